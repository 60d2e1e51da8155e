// A pointer and a keyboard for a Wayland compositor that has no input devices, as a headless
// one: a virtual pointer (wlroots' virtual pointer protocol) and a virtual keyboard that live as
// long as this tool, so that the seat offers both to the windows all along. (A seat whose
// devices come and go makes the windows drop their pointer or keyboard and take it again, and
// events sent meanwhile are lost; wtype, which brings a keyboard with a keymap of its own for
// every run, lost a held Alt now and then that way.) The keyboard has the system's default
// keymap and types with it, the modifiers following the keys as on a real keyboard.
//
// It reads commands from standard input, one a line, and answers each with "ok" once the
// compositor has taken it in:
//   move <x> <y> <width> <height>   the pointer to the middle of pixel (x, y) of a width x height
//                                   grid laid over the whole output, such as its device pixels:
//                                   a compositor may place a window half a pixel off the grid,
//                                   and the middle of a pixel is in the pixel the window shows
//                                   there either way
//   press <button> | release <button>   a Linux button code: 272 left, 273 right, 274 middle
//   key <name> [<held> ...]         presses and releases the key of that keysym name (xkb's:
//                                   "F1", "space", "Return", "s"), the keys named after it
//                                   ("Alt_L", "Control_L", "Shift_L") held down meanwhile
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
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

// The virtual keyboard with its keymap and the state of its keys and modifiers.
class Keyboard {
  public:
    explicit Keyboard(zwp_virtual_keyboard_v1* device) : device_(device) {}
    ~Keyboard() {
        xkb_state_unref(state_);
        xkb_keymap_unref(keymap_);
        xkb_context_unref(context_);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Gives the keyboard the default keymap of the system's keyboard data; a keyboard without
    // one is no keyboard to the compositor.
    bool GiveKeymap() {
        context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        keymap_ = context_
                      ? xkb_keymap_new_from_names(context_, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS)
                      : nullptr;
        state_ = keymap_ ? xkb_state_new(keymap_) : nullptr;
        char* text =
            state_ ? xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
        if (!text) return false;
        // The keymap goes to the compositor as a file, with its closing zero.
        const size_t size = std::strlen(text) + 1;
        const int file = memfd_create("keymap", MFD_CLOEXEC);
        const bool written = file >= 0 && write(file, text, size) == static_cast<ssize_t>(size);
        if (written)
            zwp_virtual_keyboard_v1_keymap(device_, XKB_KEYMAP_FORMAT_TEXT_V1, file,
                                           static_cast<uint32_t>(size));
        if (file >= 0) close(file);
        std::free(text);
        return written;
    }

    // The key that gives the keysym without a modifier.
    std::optional<xkb_keycode_t> KeyOf(const std::string& name) const {
        const xkb_keysym_t wanted = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
        if (wanted == XKB_KEY_NoSymbol) return std::nullopt;
        for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap_);
             key <= xkb_keymap_max_keycode(keymap_); ++key) {
            const xkb_keysym_t* symbols = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap_, key, 0, 0, &symbols) >= 1 &&
                symbols[0] == wanted)
                return key;
        }
        return std::nullopt;
    }

    void Send(xkb_keycode_t key, bool down) {
        // Linux's key codes are xkb's less 8.
        zwp_virtual_keyboard_v1_key(device_, Now(), key - 8,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                         : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(state_, key, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(
            device_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    }

  private:
    zwp_virtual_keyboard_v1* device_;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
};

bool Type(Keyboard& keyboard, std::istringstream& words) {
    std::vector<xkb_keycode_t> keys;
    for (std::string name; words >> name;) {
        const std::optional<xkb_keycode_t> key = keyboard.KeyOf(name);
        if (!key) return false;
        keys.push_back(*key);
    }
    if (keys.empty()) return false;
    for (auto held = keys.begin() + 1; held != keys.end(); ++held)
        keyboard.Send(*held, true);
    keyboard.Send(keys.front(), true);
    keyboard.Send(keys.front(), false);
    for (auto held = keys.rbegin(); held != keys.rend() - 1; ++held)
        keyboard.Send(*held, false);
    return true;
}

bool Run(zwlr_virtual_pointer_v1* pointer, Keyboard& keyboard, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "key") return Type(keyboard, words);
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
    zwp_virtual_keyboard_v1* device =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    Keyboard keyboard(device);
    if (!keyboard.GiveKeymap()) {
        std::fprintf(stderr, "no keymap for the keyboard\n");
        return 1;
    }
    if (wl_display_roundtrip(display) < 0) return 1;
    std::cout << "ready" << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
        const bool understood = Run(pointer, keyboard, line);
        // The compositor has handled everything sent before the round trip returns.
        if (wl_display_roundtrip(display) < 0) return 1;
        std::cout << (understood ? "ok" : "what?") << std::endl;
    }
    zwp_virtual_keyboard_v1_destroy(device);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
