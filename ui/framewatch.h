#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tubix {

// Tells a window when its window manager may have changed the frame round it. On X11 the frame
// arrives as a property of the window, which Qt reads without sending the window any event; a
// change of the frame alone, as when a window manager drops the resize handle of a window that
// can no longer be resized, would otherwise go unseen until the window next moves.
class FrameWatch : public QAbstractNativeEventFilter {
  public:
    // `changed` runs from the window's event loop after Qt has taken the new frame in.
    FrameWatch(QWidget* window, std::function<void()> changed);
    ~FrameWatch() override;
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QPointer<QWidget> window_;
    std::function<void()> changed_;
};

} // namespace tubix
