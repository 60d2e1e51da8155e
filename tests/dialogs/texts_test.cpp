/*
 * Checks the fixed texts of the instructions and about dialogs: line counts, section layout, line
 * breaks made by hand, required phrases, and that both text boxes are read-only. Lines splits a
 * box's plain text on newlines. Headings and credit blocks are found by lines made only of the
 * character held in Macron.
 */
#include "ui/aboutform.h"
#include "ui/helpform.h"

#include "tests/dialogs/modal.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>

#include <ostream>

namespace tubix {
namespace {

using testing::PressKey;
using testing::RunModal;

// A heading is underlined by a line of 15 of these characters, and credit blocks are separated by
// a line of 3.
const QString Macron = QString(QChar(0x00AF));

// Splitting on '\n' keeps empty lines, so blank lines count toward the totals checked below, and a
// trailing newline would add an empty last line.
QStringList Lines(const QPlainTextEdit* box) {
    return box->toPlainText().split(u'\n');
}

// The 45 lines of the original instructions, and five more (an empty line and a paragraph) on
// playing with the keyboard, five on locking pieces and three on the unfinished game that is
// kept, at the end of "How to play".
TEST(HelpForm, InstructionsHaveFourUnderlinedSectionsIn58Lines) {
    THelpForm form;
    const QStringList lines = Lines(form.Memo);
    ASSERT_EQ(lines.size(), 58);
    const QStringList headings{"What is Tubix", "The objective", "How to play",
                               "Whilst not playing"};
    QStringList found;
    // A heading is the line just above its underline, so i must be above 0. For later headings the
    // two lines before the heading must be empty and the line before those must not, which needs i
    // of at least 4.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] != Macron.repeated(15)) continue;
        ASSERT_GT(i, 0);
        found << lines[i - 1];
        // Every section but the first follows two empty lines.
        if (found.size() > 1) {
            ASSERT_GE(i, 4);
            EXPECT_TRUE(lines[i - 2].isEmpty() && lines[i - 3].isEmpty()) << i;
            EXPECT_FALSE(lines[i - 4].isEmpty()) << i;
        }
    }
    EXPECT_EQ(found, headings);
    EXPECT_EQ(lines.first(), headings.first());
    EXPECT_FALSE(lines.last().isEmpty());
    // The three paragraphs are found by a phrase each contains, each search starting where the
    // last one ended. A search that finds nothing stops at lines.size(), so the distance checks
    // fail instead of reading past the end.
    qsizetype keyboard = 0;
    while (keyboard < lines.size() && !lines[keyboard].contains("arrow keys")) ++keyboard;
    qsizetype locking = keyboard;
    while (locking < lines.size() && !lines[locking].contains("lock it")) ++locking;
    EXPECT_GT(keyboard, lines.indexOf("How to play"));
    qsizetype keeping = locking;
    while (keeping < lines.size() && !lines[keeping].contains("unfinished game")) ++keeping;
    EXPECT_EQ(keyboard + 5, locking);
    EXPECT_EQ(locking + 5, keeping);
    EXPECT_EQ(keeping + 4, lines.indexOf("Whilst not playing"));
}

TEST(HelpForm, LinesAreBrokenByHandAtAboutEightyCharacters) {
    THelpForm form;
    const QStringList lines = Lines(form.Memo);
    // The last line is left out because each check looks at the following line; it is only checked
    // for being non-empty above.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 80) << lines[i].toStdString();
        EXPECT_FALSE(lines[i].endsWith("  ")) << lines[i].toStdString();
        // A paragraph line that goes on in the next line ends in a space; its last line ends
        // with a full stop.
        const bool continues = !lines[i + 1].isEmpty() && !lines[i + 1].startsWith(Macron);
        const bool heading = lines[i + 1].startsWith(Macron);
        if (lines[i].isEmpty() || heading || lines[i].startsWith(Macron)) continue;
        if (continues)
            EXPECT_TRUE(lines[i].endsWith(' ')) << lines[i].toStdString();
        else
            EXPECT_TRUE(lines[i].endsWith('.')) << lines[i].toStdString();
    }
}

TEST(HelpForm, ShowsEveryLineWithoutWrappingItAgain) {
    THelpForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QTextDocument* text = form.Memo->document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        // Computing the block's bounding rectangle lays the block out, so lineCount reports real
        // lines. A count above one means the widget wrapped a line that was meant to fit.
        text->documentLayout()->blockBoundingRect(block); // lays the block out
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    // The button must be centred horizontally, using integer division.
    EXPECT_EQ(form.Button->x(), (form.width() - form.Button->width()) / 2);
}

TEST(HelpForm, InstructionsNameTheCommandsAndKeys) {
    THelpForm form;
    // simplified() collapses the hand-made breaks and runs of spaces, so a phrase split across two
    // lines is still found.
    const QString text = form.Memo->toPlainText().simplified();
    for (const char* phrase :
         {"simple puzzle game for the desktop",
          "It's a game of quick and complex thinking and quick decision making.", "\"New\"", "(F3)",
          "F2", "F4", "\"Mark Ends\"", "\"Hiscores\"", "\"Size\"", "\"Custom\"", "50 x 50",
          "\"Tiles\"", "left mouse button", "right mouse button", "middle mouse button",
          "half way round", "arrow keys", "Home and End", "Space rotates", "Shift+Space",
          "hold Ctrl and click it with the left mouse button", "press L",
          "no piece locked", "An unfinished game is kept when Tubix closes",
          "brings it back with its locks and its time", "A new game (F2) drops it."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
}

TEST(AboutForm, CreditsHaveNineteenLinesInFourBlocks) {
    TAboutForm form;
    const QStringList lines = Lines(form.Text);
    ASSERT_EQ(lines.size(), 19);
    // The list starts with one empty block so the lines before the first separator have a home.
    // Each separator opens a new block, so four blocks means three separators.
    QList<QStringList> blocks{{}};
    for (const QString& line : lines) {
        if (line == Macron.repeated(3))
            blocks.append(QStringList());
        else
            blocks.last() << line;
    }
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_EQ(blocks[0], (QStringList{"", "Tubix v" TUBIX_VERSION, ""}));
    // The two middle blocks must start with text and end with an empty line before the next
    // separator.
    for (int i = 1; i < 3; ++i) {
        EXPECT_GE(blocks[i].size(), 2) << i;
        EXPECT_FALSE(blocks[i].first().isEmpty()) << i;
        EXPECT_TRUE(blocks[i].last().isEmpty()) << i;
    }
    // The last block holds exactly two lines: one starting with the https scheme and one
    // containing an at sign.
    ASSERT_EQ(blocks[3].size(), 2);
    EXPECT_TRUE(blocks[3][0].startsWith("https://")) << blocks[3][0].toStdString();
    EXPECT_TRUE(blocks[3][1].contains('@')) << blocks[3][1].toStdString();
}

TEST(AboutForm, CreditsAreCentred) {
    TAboutForm form;
    // Only the horizontal bits of the alignment are compared, so a vertical flag does not change
    // the result.
    EXPECT_EQ(form.Text->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

struct TextBoxCase {
    const char* name;
    // box reads the text box out of a dialog built by make. Each row's box function casts to that
    // row's form type, so a row's two functions must be used together.
    QPlainTextEdit* (*box)(QDialog&);
    QDialog* (*make)();
};

// Names the case in test output.
void PrintTo(const TextBoxCase& entry, std::ostream* os) {
    *os << entry.name;
}

class ReadOnlyTextBox : public ::testing::TestWithParam<TextBoxCase> {};

// Enter in the box inserts nothing and goes on to the default button; Tab never reaches it.
TEST_P(ReadOnlyTextBox, TakesNoInputAndNoTab) {
    // The dialog comes from the row's factory and is owned here, so it is deleted at the end of
    // each case.
    std::unique_ptr<QDialog> form(GetParam().make());
    QPlainTextEdit* box = GetParam().box(*form);
    const QString before = box->toPlainText();
    QWidget* afterTab = nullptr;
    QWidget* afterClick = nullptr;
    const int result = RunModal(*form, [&] {
        // Tab must move the focus away from the box, yet a click on its viewport must still focus
        // it. After that, X must insert nothing, and Return must reach the default button so that
        // exec() returns mrOK.
        PressKey(Qt::Key_Tab);
        afterTab = QApplication::focusWidget();
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        afterClick = QApplication::focusWidget();
        PressKey(Qt::Key_X);
        PressKey(Qt::Key_Return);
    });
    EXPECT_NE(afterTab, box);
    EXPECT_EQ(afterClick, box);
    EXPECT_EQ(result, mrOK);
    EXPECT_EQ(box->toPlainText(), before);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ReadOnlyTextBox,
    ::testing::Values(TextBoxCase{"Instructions",
                                  [](QDialog& form) { return static_cast<THelpForm&>(form).Memo; },
                                  []() -> QDialog* { return new THelpForm; }},
                      TextBoxCase{"Credits",
                                  [](QDialog& form) { return static_cast<TAboutForm&>(form).Text; },
                                  []() -> QDialog* { return new TAboutForm; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tubix
