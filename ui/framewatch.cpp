#include "ui/framewatch.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xproto.h>

namespace tubix {

FrameWatch::FrameWatch(QWidget* window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameWatch::~FrameWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !window_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The frame is one of the few properties a window manager sets on a window; any of them is
    // reason enough to look at the frame again.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window != window_->internalWinId()) return false;
    // Qt takes the new frame in once this filter has passed the event on.
    QTimer::singleShot(0, window_, changed_);
    return false;
}

} // namespace tubix
