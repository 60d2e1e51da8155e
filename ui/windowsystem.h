#pragma once

namespace tubix {

// Whether the program itself places its windows on the screen and hands the keyboard from one
// of its windows to another, as on X11. A Wayland compositor does both on its own: it ignores
// the position a window asks for, and takes a request to activate a window as a request for
// the user's attention.
bool ProgramPlacesWindows();

} // namespace tubix
