// An unfinished game kept in the real window: written while the player plays and when the
// program closes, taken back at the next start, dropped by a new board or a win, and held by
// one running copy at a time.
#include "boardfixture.h"

#include "core/keptgame.h"
#include "settings/keptgamefile.h"
#include "ui/customsizeform.h"
#include "ui/exitsignals.h"
#include "ui/hiform.h"
#include "ui/nameform.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <csignal>
#include <functional>
#include <memory>
#include <string>

namespace tubix {

// Cells in test output; found through the cell's own namespace.
void PrintTo(const BoardCell& cell, std::ostream* os) {
    *os << "(" << cell.Column << ", " << cell.Row << ")";
}

namespace {

class KeptGameTest : public BoardTest {
  protected:
    QString StateFolder() const { return state.filePath("Quillfen/Tubix"); }
    QString KeptPath() const { return StateFolder() + "/kept-game"; }

    QByteArray KeptText() const {
        QFile file(KeptPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The kept game in the file, or nothing when there is none or it is not sound.
    std::optional<KeptGame> Kept() const {
        try {
            return DecodeKeptGame(KeptText().toStdString());
        } catch (const KeptGameError&) {
            return std::nullopt;
        }
    }

    bool WaitForKept(const std::function<bool(const KeptGame&)>& wanted) const {
        return QTest::qWaitFor([&] {
            const std::optional<KeptGame> kept = Kept();
            return kept && wanted(*kept);
        });
    }

    // The board's masks row by row, as a kept game holds them.
    static std::vector<ConnectionMask> Cells() { return GameToKeep().Cells; }

    static void Click(QPoint cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(MainForm->Display, Qt::LeftButton, modifiers, CellRect(cell).center());
    }

    // The program closed the way its main() ends it: the windows go after the event loop.
    void Close() { forms.reset(); }

    // A start after the windows have gone, with whatever game they kept dropped.
    void StartAfresh() {
        forms.reset();
        ResetGame();
        ResetBoard();
        QFile::remove(KeptPath());
        StartWithSize(5, 5);
    }

    static void SetTime(int minute, int second, int msec) {
        MainForm->SetClock([=] { return QTime(10, minute, second, msec); });
    }
};

TEST_F(KeptGameTest, AGameClosedInProgressComesBackWithItsLocksFrameAndTime) {
    StartWithSize(12, 7);
    FillWithStubs();
    SetTime(0, 0, 0);
    Click({3, 2});
    // The locking click moves the frame there, hidden until the next key.
    Click({5, 5}, Qt::ControlModifier);
    Press(Qt::Key_Right);
    Press(Qt::Key_L);
    Press(Qt::Key_Down);
    const std::vector<ConnectionMask> cells = Cells();
    SetTime(1, 2, 500);
    // Another copy chose another size meanwhile; the board shown decides.
    StoreInteger("TileMapWidth", 10);
    StoreInteger("TileMapHeight", 10);
    Close();

    ResetGame();
    ResetBoard();
    Start();
    MainForm->show();
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    EXPECT_EQ(MapWidth, 12);
    EXPECT_EQ(MapHeight, 7);
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "00:01:02.50");
    EXPECT_EQ(MainForm->StatusPanels[1]->text(), "12 x 7");
    EXPECT_TRUE(MainForm->msCustom->isChecked());
    EXPECT_EQ(StoredInteger("TileMapWidth"), 12);
    EXPECT_FALSE(ClockRunning);
    EXPECT_FALSE(MainForm->Timer->isActive());
    EXPECT_EQ(MainForm->View().LockedCells(), (QList<QPoint>{{5, 5}, {6, 5}}));
    EXPECT_EQ(MainForm->View().FrameCell(), QPoint(6, 6));
    EXPECT_TRUE(MainForm->View().FrameShown());
    EXPECT_EQ(CellsDrawnOver(), (std::vector<QPoint>{{5, 5}, {6, 5}, {6, 6}}));

    // A locked piece still does not turn; the clock runs on from the kept time at the first turn.
    MainForm->SetClock([] { return QTime(11, 0, 0, 0); });
    Press(Qt::Key_Up);
    Press(Qt::Key_Space);
    EXPECT_EQ(Cells(), cells);
    EXPECT_FALSE(ClockRunning);
    Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    EXPECT_TRUE(ClockRunning);
    EXPECT_EQ(TileMap[6][6], RotateMaskClockwise(North));
    MainForm->SetClock([] { return QTime(11, 0, 1, 250); });
    UpdateClock();
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "00:01:03.75");
}

TEST_F(KeptGameTest, WhileThePlayerPlaysEveryTurnAndLockIsKeptSoonButNotInTheClick) {
    StartWithSize(5, 5);
    FillWithStubs();
    Click({1, 1});
    EXPECT_FALSE(QFile::exists(KeptPath())) << "written in the path of the click";
    EXPECT_TRUE(WaitForKept([](const KeptGame& kept) { return kept.Cell(1, 1) == East; }));
    EXPECT_EQ(Kept()->Cells, Cells());

    Click({2, 3}, Qt::ControlModifier);
    EXPECT_TRUE(WaitForKept([](const KeptGame& kept) {
        return kept.Locked == std::vector<BoardCell>{{2, 3}};
    }));
    // Turns in quick succession are kept together.
    for (int i = 0; i < 3; ++i)
        Click({0, 4});
    EXPECT_TRUE(WaitForKept([](const KeptGame& kept) { return kept.Cell(0, 4) == West; }));
    EXPECT_EQ(Kept()->Cells, Cells());
}

TEST_F(KeptGameTest, ANewBoardOrAWinDropsTheKeptGame) {
    struct Drop {
        const char* name;
        std::function<void()> action;
    };
    const Drop drops[] = {
        {"F2", [] { Press(Qt::Key_F2); }},
        {"10 x 10", [] { MainForm->ms10->trigger(); }},
        {"Custom size",
         [] {
             WhenModal([](QWidget*) {
                 CustomSizeForm->updownWidth->setValue(7);
                 CustomSizeForm->updownHeight->setValue(9);
                 CustomSizeForm->modalOK->click();
             });
             MainForm->msCustom->trigger();
         }},
        {"win",
         [] {
             WhenModal([](QWidget*) {
                 WhenModal([](QWidget*) { QTest::keyClick(HiForm->ScoreList, Qt::Key_Return); });
                 QTest::keyClick(NameForm->TextField, Qt::Key_Return);
             });
             Click({2, 0});
         }},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        StartAfresh();
        MakeBoardOneTurnFromSolved();
        Click({4, 4});
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(KeptPath()); }));
        drop.action();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(KeptPath()); }));
        Close();
        EXPECT_FALSE(QFile::exists(KeptPath())) << "a game with no turn yet was kept";
    }
}

TEST_F(KeptGameTest, AChangeOfTilesKeepsTheGame) {
    StartWithSize(5, 5);
    FillWithStubs();
    Click({1, 1});
    MainForm->mtMini->trigger();
    const std::vector<ConnectionMask> cells = Cells();
    QTest::qWait(700);
    EXPECT_EQ(Kept()->Cells, cells);
    Restart();
    EXPECT_EQ(Cells(), cells);
    EXPECT_TRUE(MainForm->mtMini->isChecked());
    EXPECT_EQ(MainForm->Display->size(), QSize(80, 80));
}

TEST_F(KeptGameTest, AGameWithNoTurnYetIsNotKept) {
    StartWithSize(5, 5);
    Click({1, 1}, Qt::ControlModifier);
    Press(Qt::Key_L);
    Restart();
    EXPECT_FALSE(QFile::exists(KeptPath()));
    EXPECT_FALSE(GameInProgress());
    EXPECT_TRUE(MainForm->View().LockedCells().empty());
    EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
}

// The program's warnings, caught while the object lives.
class CaughtWarnings {
  public:
    CaughtWarnings() {
        caught_ = &lines;
        former_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                            const QString& text) { caught_->append(text); });
    }
    ~CaughtWarnings() {
        qInstallMessageHandler(former_);
        caught_ = nullptr;
    }
    QStringList lines;

  private:
    static inline QStringList* caught_ = nullptr;
    QtMessageHandler former_;
};

TEST_F(KeptGameTest, AKeptGameThatFailsItsChecksIsDroppedWithALineSayingWhy) {
    KeptGame sound;
    sound.Width = 7;
    sound.Height = 6;
    sound.Cells.assign(42, North);
    sound.Elapsed = 500;
    const std::string text = EncodeKeptGame(sound);
    KeptGame tooLarge = sound;
    tooLarge.Width = 51;
    tooLarge.Cells.assign(51 * 6, North);
    struct Case {
        std::string content;
        const char* reason;
    };
    const Case cases[] = {
        {text.substr(0, text.size() / 2), "it is cut short"},
        {std::string(text).replace(text.find("time 500"), 8, "time 900"), "check values"},
        {std::string(text).replace(0, 17, "Tubix kept game 2"), "unknown version 2"},
        {EncodeKeptGame(tooLarge), "outside 5..50"},
        {"", "it is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        forms.reset();
        ResetGame();
        ResetBoard();
        ASSERT_TRUE(QDir().mkpath(StateFolder()));
        QFile file(KeptPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content.data(), static_cast<qint64>(c.content.size()));
        file.close();
        CaughtWarnings warnings;
        Start();
        EXPECT_EQ(MapWidth, 5);
        EXPECT_FALSE(GameInProgress());
        EXPECT_EQ(MainForm->StatusPanels[0]->text(), "---");
        const QStringList lines = warnings.lines.filter("unfinished game");
        ASSERT_EQ(lines.size(), 1) << warnings.lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains(KeptPath())) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(c.reason)) << lines[0].toStdString();
        EXPECT_FALSE(QFile::exists(KeptPath()));
    }
}

// Two running copies: the test holds the kept game as a copy started first would.
TEST_F(KeptGameTest, OnlyTheCopyThatHoldsTheKeptGameTakesItBackOrKeepsItUp) {
    auto first = std::make_unique<KeptGameFile>(StateFolder());
    ASSERT_TRUE(first->Hold());
    KeptGame firstGame;
    firstGame.Width = 6;
    firstGame.Height = 6;
    firstGame.Cells.assign(36, South);
    const QByteArray firstText = QByteArray::fromStdString(EncodeKeptGame(firstGame));
    ASSERT_TRUE(first->Write(firstText));

    // The second copy makes a new board and leaves the first's game alone while it plays.
    StartWithSize(5, 5);
    EXPECT_EQ(MapWidth, 5);
    EXPECT_FALSE(GameInProgress());
    FillWithStubs();
    Click({1, 1});
    QTest::qWait(1000);
    EXPECT_EQ(KeptText(), firstText);

    // Closed last, it keeps its game, though it never held it.
    const std::vector<ConnectionMask> secondCells = Cells();
    Close();
    ASSERT_TRUE(Kept());
    EXPECT_EQ(Kept()->Cells, secondCells);

    // Started again while the first still runs, it takes nothing back; once the first has
    // ended, its next turn takes the hold over and keeps its game.
    ResetGame();
    ResetBoard();
    StartWithSize(5, 5);
    EXPECT_FALSE(GameInProgress());
    FillWithStubs();
    first.reset();
    Click({3, 3});
    EXPECT_TRUE(WaitForKept([](const KeptGame& kept) {
        return kept.Width == 5 && kept.Cell(3, 3) == East && kept.Cell(1, 1) == North;
    }));
    EXPECT_FALSE(KeptGameFile(StateFolder()).Hold());
}

// However the program is asked to end, the game in progress is kept at once, not only by the
// keeping up a moment after the last turn.
TEST_F(KeptGameTest, EveryWayOfEndingTheProgramKeepsTheGame) {
    struct Ending {
        const char* name;
        std::function<void()> action;
    };
    const Ending endings[] = {
        {"Game -> Exit", [] { MainForm->mgExit->trigger(); }},
        {"window closed", [] { MainForm->close(); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        StartAfresh();
        FillWithStubs();
        SetTime(0, 0, 0);
        Click({2, 2});
        SetTime(0, 7, 0);
        const ExitOnSignals exitOnSignals;
        QTimer::singleShot(0, ending.action);
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        EXPECT_EQ(QApplication::exec(), 0);
        stuck.stop();
        const std::vector<ConnectionMask> cells = Cells();
        Close();
        const std::optional<KeptGame> kept = Kept();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->Cells, cells);
        EXPECT_EQ(kept->Elapsed, 700);
    }
}

} // namespace
} // namespace tubix
