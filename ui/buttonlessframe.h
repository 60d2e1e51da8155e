#pragma once

class QWidget;

namespace tubix {

// Asks the window manager once more for a frame without title-bar buttons for `dialog`, whose
// native window exists and is not yet shown. Qt asks for a title bar whose window may not be
// closed, minimised or maximised (the Motif hints that window managers read), and most window
// managers leave the buttons out for it. Openbox never takes a button off a title bar, whatever
// the window asks; it leaves them out only with the title bar itself. Under Openbox the dialog
// asks for its border alone, so that no button shows that would do nothing. Elsewhere, on other
// platforms included, nothing changes.
void AskForFrameWithoutButtons(QWidget& dialog);

} // namespace tubix
