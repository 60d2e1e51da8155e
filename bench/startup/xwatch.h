#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace startup {

using Clock = std::chrono::steady_clock;

// A frame counts as painted once most of the window is no longer the black of the empty screen.
bool IsPainted(const std::vector<unsigned long>& pixels);

// Watches the windows of an X server from outside, as a user's eye would, and clicks in them.
class XWatch {
  public:
    explicit XWatch(const std::string& display);
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    bool IsOpen() const { return display_ != nullptr; }

    // Waits for a top-level window with that title to be mapped.
    std::optional<Window> WaitForMap(const std::string& title, Clock::time_point deadline);
    // The window's pixels as 0xRRGGBB values, row by row; empty when it cannot be read.
    std::vector<unsigned long> Pixels(Window window, int* width = nullptr, int* height = nullptr);
    // The pixels of a part of the window, which must lie inside it, and the window's size.
    std::vector<unsigned long> Pixels(Window window, int x, int y, int partWidth, int partHeight,
                                      int* width = nullptr, int* height = nullptr);
    // Presses and releases the left button at a point of the window.
    void Click(Window window, int x, int y);
    // Gives the window the keyboard focus, as a window manager would, and presses and releases
    // the key with that key symbol in it.
    void PressKey(Window window, KeySym key);

  private:
    Display* display_ = nullptr;
};

} // namespace startup
