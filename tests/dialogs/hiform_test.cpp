/*
 * Tests the hiscore list dialog: which keys close it, where its current entry is when it opens,
 * how the entries are shown, and how its parts are laid out at various sizes. Fill replaces the
 * list's entries before a test opens the form. OpenAndLook reads the list's state inside the modal
 * loop and then closes it with Return.
 */
#include "ui/hiform.h"

#include "tests/dialogs/modal.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace tubix {
namespace {

using testing::PressKey;
using testing::RunModal;

// The list is cleared first, so each call leaves exactly the given entries in the given order.
void Fill(THiForm& form, const QStringList& entries) {
    form.ScoreList->clear();
    form.ScoreList->addItems(entries);
}

// The parameter is the set of modifiers held with F4, and every combination must close the list
// with OK.
class HiFormF4 : public ::testing::TestWithParam<Qt::KeyboardModifiers> {};

TEST_P(HiFormF4, ClosesTheListWithOK) {
    THiForm form;
    Fill(form, {"00:00:10.00   Ann", "00:00:20.00   Bob"});
    QWidget* focused = nullptr;
    const int result = RunModal(form, [&] {
        focused = QApplication::focusWidget();
        PressKey(Qt::Key_F4, GetParam());
    });
    EXPECT_EQ(focused, form.ScoreList);
    EXPECT_EQ(result, mrOK);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, HiFormF4,
                         ::testing::Values(Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                           Qt::AltModifier,
                                           Qt::ShiftModifier | Qt::ControlModifier));

TEST(HiForm, EnterClosesWithOK) {
    THiForm form;
    Fill(form, {"00:00:10.00   Ann"});
    EXPECT_EQ(RunModal(form, [] { PressKey(Qt::Key_Return); }), mrOK);
}

// Down moves the current row from 0 to 1, and F3 must neither close the dialog nor move the row.
// OK is clicked afterwards so that exec() returns.
TEST(HiForm, OtherKeysMoveThroughTheListAndLeaveItOpen) {
    THiForm form;
    Fill(form, {"00:00:10.00   Ann", "00:00:20.00   Bob", "00:00:30.00   Cid"});
    form.ScoreList->setCurrentRow(0);
    bool openAfterKeys = false;
    int rowAfterKeys = -1;
    const int result = RunModal(form, [&] {
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_F3);
        openAfterKeys = form.isVisible();
        rowAfterKeys = form.ScoreList->currentRow();
        QTest::mouseClick(form.Button, Qt::LeftButton);
    });
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(rowAfterKeys, 1);
    EXPECT_EQ(result, mrOK);
}

// Fifty entries with the seconds running from 10 to 59, enough to make the list scroll.
QStringList FiftyEntries() {
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty << QString("00:00:%1.00   Player").arg(i + 10);
    return fifty;
}

// What the list shows when it has opened: the current row, the selected rows, and whether the
// current entry lies within the visible part of the list.
struct Opened {
    // Starts at -2 rather than -1, the row of no current item, so a value never read is not
    // mistaken for "no current row".
    int current = -2;
    QList<int> selected;
    bool currentInView = false;
    // -1 marks that the scroll bar was never read.
    int scrolled = -1;
};

Opened OpenAndLook(THiForm& form) {
    Opened opened;
    RunModal(form, [&] {
        QListWidget* list = form.ScoreList;
        opened.current = list->currentRow();
        for (const QListWidgetItem* item : list->selectedItems())
            opened.selected << list->row(item);
        // Without a current item there is no rectangle to test, so currentInView stays false.
        if (list->currentItem())
            opened.currentInView =
                list->viewport()->rect().contains(list->visualItemRect(list->currentItem()));
        opened.scrolled = list->verticalScrollBar()->value();
        PressKey(Qt::Key_Return);
    });
    return opened;
}

TEST(HiForm, OpensWithItsCurrentEntrySelectedAndScrolledIntoView) {
    THiForm form;
    // Fill runs before each row because it clears the list, and the row is set after it. Rows 40
    // and 49 lie below the first screenful, and row 0 checks the top.
    for (int row : {40, 49, 0}) {
        Fill(form, FiftyEntries());
        form.ScoreList->setCurrentRow(row);
        const Opened opened = OpenAndLook(form);
        EXPECT_EQ(opened.current, row);
        EXPECT_EQ(opened.selected, QList<int>{row});
        EXPECT_TRUE(opened.currentInView) << row;
    }
}

// No row is set after Fill, so the form itself must choose row 0 and leave the list scrolled to
// the top.
TEST(HiForm, WithoutACurrentEntryOpensAtTheTop) {
    THiForm form;
    Fill(form, FiftyEntries());
    const Opened opened = OpenAndLook(form);
    EXPECT_EQ(opened.current, 0);
    EXPECT_EQ(opened.scrolled, 0);
}

TEST(HiForm, ShowsTheEntriesInTheGivenOrder) {
    THiForm form;
    // Byte order puts "Z" before "a"; a locale-aware sort would not.
    const QStringList entries{"00:00:10.00   Zed", "00:00:10.00   abe", "00:00:09.00   Ann"};
    Fill(form, entries);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.ScoreList->count(), entries.size());
    for (int row = 0; row < entries.size(); ++row) {
        EXPECT_EQ(form.ScoreList->item(row)->text(), entries[row]);
        // Every row must be 13 pixels tall in the list's bold font.
        EXPECT_EQ(form.ScoreList->visualItemRect(form.ScoreList->item(row)).height(), 13);
    }
    EXPECT_TRUE(form.ScoreList->font().bold());
}

TEST(HiForm, ScrollsVerticallyOnlyWhenTheEntriesDoNotFit) {
    THiForm form;
    Fill(form, {"00:00:10.00   Ann"});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    EXPECT_FALSE(form.ScoreList->verticalScrollBar()->isVisible());
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty << QString("00:00:%1.00   Player").arg(i + 10);
    Fill(form, fifty);
    QApplication::processEvents();
    EXPECT_TRUE(form.ScoreList->verticalScrollBar()->isVisible());
}

struct ResizeCase {
    int clientWidth;
    int buttonLeft;
};

class HiFormResize : public ::testing::TestWithParam<ResizeCase> {};

// The button's x is (width - 48) / 2 in integer pixels: 126 at 300, 126 at 301 with the half pixel
// dropped, 176 at 400 and 76 at 201. Its y of 4 is relative to its parent, not to the form's top.
TEST_P(HiFormResize, KeepsTheButtonCentredUnderTheList) {
    THiForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.resize(GetParam().clientWidth, 250);
    QApplication::processEvents();
    EXPECT_EQ(form.Button->x(), GetParam().buttonLeft);
    EXPECT_EQ(form.Button->y(), 4);
    EXPECT_EQ(form.Button->size(), QSize(48, 20));
    // The label keeps the top edge, the panel the bottom edge, the list takes the rest.
    EXPECT_EQ(form.LabelSize->geometry(), QRect(0, 0, GetParam().clientWidth, 15));
    EXPECT_EQ(form.Panel->geometry(), QRect(0, 250 - 26, GetParam().clientWidth, 26));
    // At a height of 250, the list gets 250 - 15 - 26 = 209 pixels between the label and the
    // panel.
    EXPECT_EQ(form.ScoreList->geometry(), QRect(0, 15, GetParam().clientWidth, 250 - 15 - 26));
}

INSTANTIATE_TEST_SUITE_P(Widths, HiFormResize,
                         ::testing::Values(ResizeCase{300, 126}, ResizeCase{301, 126},
                                           ResizeCase{400, 176}, ResizeCase{201, 76}));

// At 190 pixels high, the list gets 190 - 15 - 26 = 149 pixels, which matches its expected
// geometry.
TEST(HiForm, StartsAtItsLaidOutSize) {
    THiForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), QSize(300, 190));
    EXPECT_EQ(form.Button->geometry(), QRect(126, 4, 48, 20));
    EXPECT_EQ(form.ScoreList->geometry(), QRect(0, 15, 300, 149));
}

} // namespace
} // namespace tubix
