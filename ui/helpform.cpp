/*
 * Builds the instructions dialog: a read-only text box holding the hand-broken instruction text,
 * and an OK button that ends the dialog with mrOK. The constructor fixes the form at 400 by 276
 * and gives the box the top 250 pixels and the button the strip below. It then measures the
 * longest line with NeededWidth and hands that width, with the box, to WidenTo; the measure needs
 * the box to hold its text already.
 */
#include "ui/helpform.h"

#include "ui/textbox.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QtMath>

#include <algorithm>

namespace tubix {

namespace {

// Room for the text cursor at the end of a line, which the layout keeps free.
constexpr int CursorRoom = 4;

// Four sections, their lines broken by hand; a line that goes on in the next one ends in a
// space, so that the text also reads well when the box wraps it.
QString Instructions() {
    // Each string becomes one line: a heading is followed by a line of macron characters drawn
    // under it, one empty string separates paragraphs and two separate sections.
    return JoinLines({
        u"What is Tubix",
        u"¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯",
        u"Tubix is a simple puzzle game for the desktop, in which you turn pieces of pipe ",
        u"until every pipe on the board belongs to a closed network. ",
        u"It's a game of quick and complex thinking and quick decision making.",
        u"",
        u"",
        u"The objective",
        u"¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯",
        u"The objective of Tubix is to connect all the pipe ends to each other, so that ",
        u"only closed figures remain on the board. It does not matter how the pipes are ",
        u"connected, as long as no piece is left with an open end.",
        u"",
        u"The pieces can only be rotated; they can never be moved or changed. Every map ",
        u"can be solved, and a larger map can often be solved in several ways.",
        u"",
        u"A place in the hiscores goes to the best times for the size of the map being ",
        u"played. The bigger the map, the harder it is to solve.",
        u"",
        u"",
        u"How to play",
        u"¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯",
        u"A new game is started with the menu option \"New\" from the \"Game\" menu, or by ",
        u"pressing F2.",
        u"",
        u"Click on a piece with the left mouse button to rotate it clockwise, and with ",
        u"the right mouse button to rotate it the other way. The middle mouse button ",
        u"turns a piece half way round.",
        u"",
        u"When you think you are done but the game goes on, the menu option \"Mark Ends\" ",
        u"from the \"Game\" menu (F3) shows whether any open ends are left. A click ",
        u"anywhere on the map, or choosing that option again, removes the marks.",
        u"",
        u"The keyboard works too: the arrow keys move a frame from piece to piece, and ",
        u"Home and End take it to the first and last piece of its row. Space rotates the ",
        u"framed piece clockwise and Shift+Space the other way; like a click, it only ",
        u"removes the marks while they are shown.",
        u"",
        u"Once you are sure of a piece, lock it: hold Ctrl and click it with the left ",
        u"mouse button, or press L while it is framed. A locked piece is hatched with ",
        u"blue stripes, and nothing rotates it until you unlock it the same way. ",
        u"Every new map starts with no piece locked.",
        u"",
        u"An unfinished game is kept when Tubix closes, however it closes, and the next ",
        u"start brings it back with its locks and its time. A new game (F2) drops it.",
        u"",
        u"",
        u"Whilst not playing",
        u"¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯",
        u"The hiscores of the current map size are shown by the menu option \"Hiscores\" ",
        u"from the \"Game\" menu, or by pressing F4.",
        u"",
        u"The \"Size\" menu changes the size of the map. Its \"Custom\" option takes any ",
        u"dimensions up to 50 x 50.",
        u"",
        u"The \"Tiles\" menu offers many different graphics for the pipes. Changing them ",
        u"is also allowed during a game, and a different look can help you to see the ",
        u"problem in a different way.",
    });
}

// The width at which the text box shows the longest line unwrapped: the lines are broken by
// hand, and wrapping them once more makes the text hard to read.
int NeededWidth(const QPlainTextEdit* box) {
    int longest = 0;
    // The lines are measured trimmed, so the trailing space that marks a line going on in the next
    // one adds no width.
    for (const QString& line : box->toPlainText().split(u'\n'))
        longest = std::max(longest, box->fontMetrics().horizontalAdvance(line.trimmed()));
    // The document margin and the frame count on both sides, the margin rounded up: a margin of 4
    // and a frame of 1 give 2*4 + 2*1 = 10.
    const int margins = 2 * qCeil(box->document()->documentMargin()) + 2 * box->frameWidth();
    // The scroll bar's width is always counted, so the lines stay whole when it appears; a longest
    // line of 380, margins of 10 and a bar of 15 give 380 + 10 + 15 + 4 = 409.
    return longest + margins + box->verticalScrollBar()->sizeHint().width() + CursorRoom;
}

} // namespace

// The button's rectangle centres it under the box, since (400 - 48) / 2 = 176, and 254 leaves two
// pixels below the 250-pixel box, so the button ends at 274, inside the form's 276.
THelpForm::THelpForm(QWidget* parent)
    : TDialogForm(QStringLiteral("HelpForm"), QStringLiteral("Instructions..."), parent),
      Memo(MakeReadOnlyTextBox(QStringLiteral("Memo"), Instructions(), this)),
      Button(AddButton(QStringLiteral("Button"), QStringLiteral("OK"), {176, 254, 48, 20})) {
    setFixedSize(400, 276);
    Memo->setGeometry(0, 0, 400, 250);
    WidenTo(NeededWidth(Memo), {Memo});

    // As the default button, OK takes Enter, and with the focus on it Space closes the dialog too.
    Button->setDefault(true);
    connect(Button, &QPushButton::clicked, this, [this] { done(mrOK); });
    SetFocusControl(Button);
}

} // namespace tubix
