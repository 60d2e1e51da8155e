/*
 * On X11, asks one window manager, recognised by the name it advertises, to give a dialog a border
 * but limit its functions to moving, plus resizing only when the size is not fixed. The connection
 * comes from Qt's native X11 interface. The running manager is found through the root window's
 * _NET_SUPPORTING_WM_CHECK window and that window's _NET_WM_NAME; only then is the hints property
 * written. Each xcb reply is owned by a unique_ptr that frees it.
 */
#include "ui/buttonlessframe.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace tubix {

namespace {

// The Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS.
struct MotifHints {
    // The field order matches the five 32-bit words of the property, so it must not change.
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
// The flags bits say which of the functions and decorations fields the window manager should read.
constexpr std::uint32_t HintFunctions = 1;
constexpr std::uint32_t HintDecorations = 2;
constexpr std::uint32_t FunctionResize = 2;
constexpr std::uint32_t FunctionMove = 4;
constexpr std::uint32_t DecorationBorder = 2;

// xcb hands replies over as malloc'd memory, which must be released with std::free.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    // A failed request gives XCB_ATOM_NONE. Passing 0 for only_if_exists creates the atom if it is
    // missing.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type) {
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 256), nullptr),
        &std::free);
    // A missing property comes back with a type other than the one asked for, so it yields an
    // empty array.
    if (!reply || reply->type != type) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

// The running window manager names itself on the window that the root window points to.
bool IsOpenbox(xcb_connection_t* connection, xcb_window_t window) {
    // The tree query is made only to learn the root window of the dialog's screen.
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree) return false;
    const QByteArray check = Property(
        connection, tree->root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // A window id is four bytes; any other length means there is no check window.
    if (check.size() != sizeof(xcb_window_t)) return false;
    xcb_window_t manager = 0;
    // memcpy reads the id without relying on the byte array's alignment.
    std::memcpy(&manager, check.constData(), sizeof manager);
    return Property(connection, manager, Atom(connection, "_NET_WM_NAME"),
                    Atom(connection, "UTF8_STRING")) == "Openbox";
}

} // namespace

void AskForFrameWithoutButtons(QWidget& dialog) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // With no X11 connection, for example under Wayland, the dialog is left as it is.
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    // winId creates the native window if it does not exist yet, so the property has a window to go
    // on.
    const auto window = static_cast<xcb_window_t>(dialog.winId());
    if (!IsOpenbox(connection, window)) return;
    // A fixed-size dialog has equal minimum and maximum sizes, for example the about form at 200 x
    // 196, and gets no resize function.
    const bool resizable = dialog.minimumSize() != dialog.maximumSize();
    const MotifHints hints{HintFunctions | HintDecorations,
                           FunctionMove | (resizable ? FunctionResize : 0), DecorationBorder, 0, 0};
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    // Format 32, with five 32-bit words taken from the struct.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, motif, motif, 32,
                        sizeof hints / sizeof(std::uint32_t), &hints);
    // Sends the buffered request to the server now, rather than at the next flush.
    xcb_flush(connection);
}

} // namespace tubix
