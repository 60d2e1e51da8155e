/*
 * Watches and drives an X server through its own client connection: the constructor asks for the
 * root window's substructure events, WaitForMap reads them, Pixels copies a viewable window's
 * image and Click and PressKey send XTest input. Maps that happen before construction are never
 * reported.
 */
#include "xwatch.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>

#include <algorithm>

namespace startup {

bool IsPainted(const std::vector<unsigned long>& pixels) {
    const auto lit =
        std::count_if(pixels.begin(), pixels.end(), [](unsigned long p) { return p != 0; });
    // More than half must be non-black: of 100 pixels, 51 lit ones count as painted; an empty
    // vector never does.
    return !pixels.empty() && lit * 2 > static_cast<long>(pixels.size());
}

XWatch::XWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_) {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        // XSync makes the selection take effect before the constructor returns.
        XSync(display_, False);
    }
}

XWatch::~XWatch() {
    if (display_) XCloseDisplay(display_);
}

namespace {

bool HasTitle(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

} // namespace

std::optional<Window> XWatch::WaitForMap(const std::string& title, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            // The name is read when the event is handled; a window whose name is not set by then
            // does not match, and its map event is not seen again.
            if (event.type == MapNotify && HasTitle(display_, event.xmap.window, title))
                return event.xmap.window;
        }
        pollfd watch{ConnectionNumber(display_), POLLIN, 0};
        // Waits at most 1 ms for new events, so the deadline is checked about every millisecond.
        poll(&watch, 1, 1);
    }
    return std::nullopt;
}

std::vector<unsigned long> XWatch::Pixels(Window window, int* width, int* height) {
    return Pixels(window, 0, 0, 0, 0, width, height);
}

// A part of no size stands for the whole window.
std::vector<unsigned long> XWatch::Pixels(Window window, int x, int y, int partWidth,
                                          int partHeight, int* width, int* height) {
    XWindowAttributes attributes;
    // A window that is unmapped or has an unmapped ancestor yields an empty vector, and width and
    // height stay unchanged.
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable)
        return {};
    if (partWidth <= 0 || partHeight <= 0) {
        partWidth = attributes.width;
        partHeight = attributes.height;
    }
    XImage* image = XGetImage(display_, window, x, y, partWidth, partHeight, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned long> pixels;
    pixels.reserve(static_cast<std::size_t>(partWidth) * partHeight);
    for (int row = 0; row < partHeight; ++row)
        for (int column = 0; column < partWidth; ++column)
            pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
    XDestroyImage(image);
    if (width) *width = attributes.width;
    if (height) *height = attributes.height;
    return pixels;
}

void XWatch::Click(Window window, int x, int y) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    // attributes.x and y are relative to the parent, so the point lands in the window only when
    // its parent is the root; screen -1 is the current screen.
    XTestFakeMotionEvent(display_, -1, attributes.x + x, attributes.y + y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void XWatch::PressKey(Window window, KeySym key) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

} // namespace startup
