#pragma once

#include <QObject>

class QSoundEffect;

namespace tubix {

// The click played on each rotation. It plays asynchronously; a new click cuts off one still
// playing. A machine without a sound device plays nothing and shows nothing.
class ClickSound : public QObject {
    Q_OBJECT

  public:
    explicit ClickSound(QObject* parent = nullptr);

    void Play();
    // Waits, a second at most, until the sound has been read in. Qt 6.4's sample cache
    // deadlocks at exit when the program ends while it is still reading a sound, so the window
    // calls this before it goes.
    void WaitUntilLoaded();

  private:
    QSoundEffect* effect_ = nullptr;
};

} // namespace tubix
