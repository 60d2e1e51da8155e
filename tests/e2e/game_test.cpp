// A whole game played and won from outside: the board read from the screen, solved, clicked,
// and the winner's name entered and found in the hiscores.
#include "e2etest.h"
#include "solver.h"
#include "textfinder.h"
#include "waitfor.h"

#include <QFile>
#include <QRegularExpression>

namespace e2e {
namespace {

// Opens the hiscore list with F4 from the main window, returns its picture and closes it again
// with F4.
QImage HiscoreListPicture(const XDesktop& desktop) {
    desktop.Keys({QStringLiteral("F4")});
    const std::optional<WindowId> list = desktop.WaitForWindow(QStringLiteral("Hiscores"));
    if (!list) return {};
    QImage picture;
    WaitFor([&] { return !(picture = desktop.Grab(*list)).isNull(); });
    desktop.Keys({QStringLiteral("F4")});
    desktop.WaitUntilGone(QStringLiteral("Hiscores"));
    return picture;
}

TEST_F(E2eTest, ASolvedBoardEntersTheWinnersNameInTheHiscoresOfItsSize) {
    const std::optional<WindowId> window = StartAndWaitForBoard();
    ASSERT_TRUE(window);
    const QImage emptyList = HiscoreListPicture(desktop);
    ASSERT_FALSE(emptyList.isNull()) << "F4 showed no hiscore list";
    const std::optional<Board> board = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
    ASSERT_TRUE(board);
    ASSERT_FALSE(IsSolved(*board)) << "a new game starts unsolved";
    const std::optional<std::vector<int>> turns = SolveTurns(*board);
    ASSERT_TRUE(turns) << "every board can be solved";

    desktop.Click(SolvingClicks(desktop.Geometry(*window), *board, *turns));

    const std::optional<WindowId> nameDialog = desktop.WaitForWindow(QStringLiteral("Hiscore!"));
    ASSERT_TRUE(nameDialog) << "no name dialog after the winning click";
    // The field holds the last name, selected; typing replaces it.
    desktop.Type(QStringLiteral("Ann"));
    desktop.Keys({QStringLiteral("Return")});
    const std::optional<WindowId> list = desktop.WaitForWindow(QStringLiteral("Hiscores"));
    ASSERT_TRUE(list) << "no hiscore list after the name";

    QFile file(tubix.HiscorePath(5, 5));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray content = file.readAll();
    ASSERT_TRUE(content.endsWith("\r\n")) << content.toStdString();
    const QString line = QString::fromUtf8(content.chopped(2));
    // Check values, the size, the time as hhmmsscc, then the name.
    const QRegularExpressionMatch entry =
        QRegularExpression(QStringLiteral("^\\d{8}0505(\\d\\d)(\\d\\d)(\\d\\d)(\\d\\d)Ann$"))
            .match(line);
    ASSERT_TRUE(entry.hasMatch()) << "one entry of 5 x 5 for Ann: " << content.toStdString();

    const QString shown =
        QStringLiteral("%1:%2:%3.%4   Ann")
            .arg(entry.captured(1), entry.captured(2), entry.captured(3), entry.captured(4));
    // The list has the keyboard, so its entry is drawn the same way in every run.
    QImage listPicture;
    EXPECT_TRUE(WaitFor([&] {
        listPicture = desktop.Grab(*list);
        return ShowsText(listPicture, shown, DialogFont(true));
    })) << "the list shows "
        << shown.toStdString() << "; see " << KeepPicture(listPicture, "list");
    EXPECT_FALSE(ShowsText(emptyList, shown, DialogFont(true)));
    EXPECT_TRUE(tubix.Settings().contains("\"DefaultName\"=\"Ann\""))
        << tubix.Settings().toStdString();

    desktop.Keys({QStringLiteral("Return")});
    ASSERT_TRUE(desktop.WaitUntilGone(QStringLiteral("Hiscores")));
    EXPECT_TRUE(WaitFor([&] {
        const std::optional<Board> next = ReadBoard(desktop.Grab(*window), pipes, 5, 5);
        return next && !IsSolved(*next);
    })) << "a new game follows the win";
}

} // namespace
} // namespace e2e
