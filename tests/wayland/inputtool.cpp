// Input devices for a Wayland compositor that has none, as a headless one: a virtual pointer
// (wlroots' virtual pointer protocol) and a virtual keyboard that live as long as this tool, so
// that the seat keeps offering a pointer and a keyboard to the windows. A seat whose devices
// come and go makes the windows drop their pointer or keyboard and take it again, and events
// sent meanwhile are lost: wtype, which brings a keyboard of its own for each run, types into
// windows that hold the seat's keyboard all along thanks to the one held here.
//
// It reads pointer commands from standard input, one a line, and answers each with "ok" once
// the compositor has taken it in:
//   move <x> <y> <width> <height>   the pointer to the middle of pixel (x, y) of a width x height
//                                   grid laid over the whole output, such as its device pixels:
//                                   a compositor may place a window half a pixel off the grid,
//                                   and the middle of a pixel is in the pixel the window shows
//                                   there either way
//   press <button> | release <button>   a Linux button code: 272 left, 273 right, 274 middle
#include "virtual-keyboard-v1-client.h"
#include "virtual-pointer-v1-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

void Announce(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void Withdraw(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Announce, Withdraw};

// Milliseconds for the events' time stamps; the compositor only compares them.
uint32_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Gives the keyboard the default keymap of the system's keyboard data; a keyboard without one is
// no keyboard to the compositor.
bool GiveKeymap(zwp_virtual_keyboard_v1* keyboard) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS)
                : nullptr;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    bool given = false;
    if (text) {
        // The keymap goes to the compositor as a file, with its closing zero.
        const size_t size = std::strlen(text) + 1;
        const int file = memfd_create("keymap", MFD_CLOEXEC);
        if (file >= 0 && write(file, text, size) == static_cast<ssize_t>(size)) {
            zwp_virtual_keyboard_v1_keymap(keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, file,
                                           static_cast<uint32_t>(size));
            given = true;
        }
        if (file >= 0) close(file);
        std::free(text);
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return given;
}

bool Run(zwlr_virtual_pointer_v1* pointer, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "move") {
        uint32_t x = 0, y = 0, width = 0, height = 0;
        if (!(words >> x >> y >> width >> height) || x >= width || y >= height) return false;
        zwlr_virtual_pointer_v1_motion_absolute(pointer, Now(), 2 * x + 1, 2 * y + 1, 2 * width,
                                                2 * height);
    } else if (command == "press" || command == "release") {
        uint32_t button = 0;
        if (!(words >> button)) return false;
        zwlr_virtual_pointer_v1_button(pointer, Now(), button,
                                       command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
        return false;
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    return true;
}

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display to connect to\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.pointers || !globals.keyboards) {
        std::fprintf(stderr,
                     "the compositor offers no seat, or no virtual pointers or keyboards\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    if (!GiveKeymap(keyboard)) {
        std::fprintf(stderr, "no keymap for the keyboard\n");
        return 1;
    }
    if (wl_display_roundtrip(display) < 0) return 1;
    std::cout << "ready" << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
        const bool understood = Run(pointer, line);
        // The compositor has handled everything sent before the round trip returns.
        if (wl_display_roundtrip(display) < 0) return 1;
        std::cout << (understood ? "ok" : "what?") << std::endl;
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
