/*
 * Tests TFormEnhance as one component on a plain QWidget form: which owners it refuses, its
 * default values, its properties set by name, the stream format of its size limits, and how it
 * takes files dropped on the form. Each test runs in a TempConfigTest fixture, and most switch
 * SavePlacement off so that stored placement plays no part. The Drops fixture calls Loaded()
 * before showing the form, because drops are taken only after loading. It then delivers drag-enter
 * and drop events straight to the form and doesn't go through a real drag.
 */
#include "ui/formenh.h"

#include "tests/formenh/tempconfig.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace tubix {
namespace {

class FormEnhance : public testing::TempConfigTest {};

// Builds a component on owner and returns the message of the EFormEnhanceError it throws, or "no
// error"; a component that does build is destroyed as the try block ends.
std::string ErrorOf(QObject* owner) {
    try {
        TFormEnhance enhance(owner);
    } catch (const EFormEnhanceError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(FormEnhance, OwnersThatAreNoFormsAreRefused) {
    QWidget form;
    QWidget* child = new QWidget(&form);
    QObject plain;
    // A null owner, an object that is no widget and a widget inside another one all give the same
    // message.
    EXPECT_EQ(ErrorOf(nullptr), "Control parent must be a form!");
    EXPECT_EQ(ErrorOf(&plain), "Control parent must be a form!");
    EXPECT_EQ(ErrorOf(child), "Control parent must be a form!");
    // The refused component must not stay behind as a child of the owner it was given.
    EXPECT_TRUE(child->findChildren<TFormEnhance*>().isEmpty());
    EXPECT_TRUE(plain.children().isEmpty());
}

TEST_F(FormEnhance, ASecondComponentOnTheSameFormIsRefused) {
    QWidget form;
    auto* first = new TFormEnhance(&form);
    first->SavePlacement = false;
    // The second component throws while it is built.
    EXPECT_EQ(ErrorOf(&form), "The form already contains a TFormEnhance component!");
    EXPECT_EQ(form.findChildren<TFormEnhance*>(), QList<TFormEnhance*>{first});
    // The refused one left nothing behind: the first still does its work alone.
    first->MaxSize->SetSize(400, 300);
    form.resize(600, 600);
    // Compared as a frame size because the limits hold for outer sizes.
    EXPECT_EQ(form.frameGeometry().size(), QSize(400, 300));
}

TEST_F(FormEnhance, StartsWithTheDefaults) {
    QWidget form;
    form.setObjectName("MainForm");
    TFormEnhance enhance(&form);
    EXPECT_TRUE(enhance.AcceptFiles());
    EXPECT_TRUE(enhance.BringToFront);
    EXPECT_EQ(enhance.MaxSize->Width(), 0);
    EXPECT_EQ(enhance.MaxSize->Height(), 0);
    EXPECT_EQ(enhance.MinSize->Width(), 0);
    EXPECT_EQ(enhance.MinSize->Height(), 0);
    EXPECT_TRUE(enhance.SavePlacement);
    // The key is the form's object name, "MainForm", followed by " Placement".
    EXPECT_EQ(enhance.SaveName, "\\Software\\My Application");
    EXPECT_EQ(enhance.SaveKey, "MainForm Placement");
    // No drop handler is set at first.
    EXPECT_FALSE(enhance.OnDropFiles);
    EXPECT_EQ(enhance.parent(), &form);
}

TEST_F(FormEnhance, PropertiesCanBeSetByName) {
    QWidget form;
    TFormEnhance enhance(&form);
    // setProperty gives true only for a declared Qt property, so each of these is known to the
    // meta-object system.
    EXPECT_TRUE(enhance.setProperty("SavePlacement", false));
    EXPECT_TRUE(enhance.setProperty("AcceptFiles", false));
    EXPECT_TRUE(enhance.setProperty("SaveKey", QString("Other Placement")));
    EXPECT_FALSE(enhance.SavePlacement);
    EXPECT_FALSE(enhance.AcceptFiles());
    // Switching AcceptFiles off by name also clears the form's own acceptDrops.
    EXPECT_FALSE(form.acceptDrops());
    EXPECT_EQ(enhance.SaveKey, "Other Placement");
}

// Reads the bytes back as qint32 values in QDataStream's default big-endian order, until the
// stream is at its end.
std::vector<qint32> Streamed(const QByteArray& bytes) {
    QDataStream stream(bytes);
    std::vector<qint32> values;
    qint32 value = 0;
    while (!stream.atEnd()) {
        stream >> value;
        values.push_back(value);
    }
    return values;
}

TEST_F(FormEnhance, SizeLimitsStreamAsFourIntegers) {
    QWidget form;
    TFormEnhance enhance(&form);
    enhance.SavePlacement = false;
    enhance.MinSize->SetSize(100, 150);
    QByteArray bytes;
    {
        QDataStream writer(&bytes, QIODevice::WriteOnly);
        enhance.WriteData(writer);
    }
    // MaxSize comes first, then MinSize, each as width then height: the unset maximum gives 0, 0,
    // then 100, 150 follow.
    EXPECT_EQ(Streamed(bytes), (std::vector<qint32>{0, 0, 100, 150}));

    QWidget other;
    TFormEnhance restored(&other);
    restored.SavePlacement = false;
    // A maximum set beforehand must be overwritten by the streamed zeros.
    restored.MaxSize->SetSize(7, 8);
    QDataStream reader(bytes);
    restored.ReadData(reader);
    EXPECT_EQ(restored.MaxSize->Width(), 0);
    EXPECT_EQ(restored.MaxSize->Height(), 0);
    EXPECT_EQ(restored.MinSize->Width(), 100);
    EXPECT_EQ(restored.MinSize->Height(), 150);
}

TEST_F(FormEnhance, ShortSizeLimitDataIsAnErrorAndChangesNothing) {
    QWidget form;
    TFormEnhance enhance(&form);
    enhance.SavePlacement = false;
    enhance.MinSize->SetSize(100, 150);
    QByteArray bytes;
    // Three integers where four are read.
    QDataStream(&bytes, QIODevice::WriteOnly) << qint32(1) << qint32(2) << qint32(3);
    QDataStream reader(bytes);
    // The short read throws, and the limits checked after it keep the values they had.
    EXPECT_THROW(enhance.ReadData(reader), EFormEnhanceError);
    EXPECT_EQ(enhance.MaxSize->Width(), 0);
    EXPECT_EQ(enhance.MinSize->Width(), 100);
    EXPECT_EQ(enhance.MinSize->Height(), 150);
}

// A form that takes drops, with a handler that records every call.
class Drops : public FormEnhance {
  protected:
    void SetUp() override {
        FormEnhance::SetUp();
        enhance = new TFormEnhance(&form);
        enhance->SavePlacement = false;
        enhance->OnDropFiles = [this](const QStringList& files, const QPoint& pos) {
            calls.push_back({files, pos});
        };
        // Loaded() is what turns drops on, as DropsAreTakenOnlyOnceLoaded shows.
        enhance->Loaded();
        form.resize(300, 200);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Drags the data onto the form and lets it go there, as the window system delivers a drop;
    // true when the form took it.
    bool Drop(const QMimeData& data, const QPoint& pos) {
        QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        // As in a real drag, an ignored enter ends it, and no drop follows.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        return drop.isAccepted();
    }

    static std::unique_ptr<QMimeData> Files(const QStringList& names) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& name : names)
            urls << QUrl::fromLocalFile(name);
        data->setUrls(urls);
        return data;
    }

    struct Call {
        QStringList files;
        QPoint pos;
    };

    QWidget form;
    TFormEnhance* enhance = nullptr;
    std::vector<Call> calls;
};

TEST_F(Drops, ThreeFilesReachTheHandlerOnceWithTheDropPoint) {
    // A name with a space in it comes through unchanged.
    const QStringList names{"/tmp/a.set", "/tmp/b c.set", "/home/user/d.bmp"};
    EXPECT_TRUE(Drop(*Files(names), {40, 25}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].files, names);
    EXPECT_EQ(calls[0].pos, QPoint(40, 25));
}

TEST_F(Drops, BringTheFormToTheFront) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(Drop(*Files({"/tmp/a.set"}), {1, 1}));
    // With BringToFront on by default, the drop makes the form the active window again.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
}

TEST_F(Drops, LeaveTheActiveWindowAloneWithoutBringToFront) {
    enhance->BringToFront = false;
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(Drop(*Files({"/tmp/a.set"}), {1, 1}));
    // Processing events first gives any activation the drop might ask for time to happen before
    // the check.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

// longName has 305 characters and is cut to 254; exact has 5 + 249 = 254 and stays whole; astral
// has 253 units before its two-unit character, which would end at 255, so the cut falls at 253 and
// leaves the whole character out.
TEST_F(Drops, LongNamesAreCutTo254Characters) {
    const QString longName = "/tmp/" + QString(300, 'x');
    const QString exact = "/tmp/" + QString(249, 'y');
    // A character outside the basic plane is two UTF-16 units; a cut never splits it.
    const QString astral =
        "/tmp/" + QString(248, 'z') + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    EXPECT_TRUE(Drop(*Files({longName, exact, astral}), {5, 5}));
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].files.size(), 3);
    EXPECT_EQ(calls[0].files[0], longName.left(254));
    EXPECT_EQ(calls[0].files[1], exact);
    EXPECT_EQ(calls[0].files[2], astral.left(253));
}

TEST_F(Drops, OnlyLocalFilesAreTaken) {
    auto data = Files({"/tmp/a.set"});
    // A drop mixing a remote URL with a local file is taken, and only the local file is passed on.
    data->setUrls({QUrl("https://quillfen.example/x.set"), QUrl::fromLocalFile("/tmp/a.set")});
    EXPECT_TRUE(Drop(*data, {3, 4}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].files, QStringList{"/tmp/a.set"});

    QMimeData text;
    text.setText("just text");
    // Plain text and remote-only URLs are refused at drag-enter, so the handler isn't called
    // again.
    EXPECT_FALSE(Drop(text, {3, 4}));
    QMimeData remote;
    remote.setUrls({QUrl("https://quillfen.example/x.set")});
    EXPECT_FALSE(Drop(remote, {3, 4}));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Drops, AreTakenWithoutAHandlerToo) {
    enhance->OnDropFiles = nullptr;
    // Without a handler the drop is still accepted.
    EXPECT_TRUE(Drop(*Files({"/tmp/a.set"}), {1, 1}));
}

TEST_F(Drops, AreRefusedWhileAcceptFilesIsOff) {
    // On a loaded component, SetAcceptFiles changes the form's acceptDrops at once, both ways.
    enhance->SetAcceptFiles(false);
    EXPECT_FALSE(form.acceptDrops());
    EXPECT_FALSE(Drop(*Files({"/tmp/a.set"}), {1, 1}));
    EXPECT_TRUE(calls.empty());
    enhance->SetAcceptFiles(true);
    EXPECT_TRUE(form.acceptDrops());
    EXPECT_TRUE(Drop(*Files({"/tmp/a.set"}), {1, 1}));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FormEnhance, AcceptFilesOffBeforeLoadingNeverTakesDrops) {
    QWidget form;
    TFormEnhance enhance(&form);
    enhance.SavePlacement = false;
    enhance.SetAcceptFiles(false);
    // Loading keeps the earlier off setting and doesn't turn drops on.
    enhance.Loaded();
    EXPECT_FALSE(form.acceptDrops());
}

TEST_F(FormEnhance, DropsAreTakenOnlyOnceLoaded) {
    QWidget form;
    TFormEnhance enhance(&form);
    enhance.SavePlacement = false;
    EXPECT_FALSE(form.acceptDrops());
    enhance.Loaded();
    EXPECT_TRUE(form.acceptDrops());
}

} // namespace
} // namespace tubix
