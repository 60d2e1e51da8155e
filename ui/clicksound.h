#pragma once

#include "ui/soundmodule/clickplayer.h"

#include <QObject>
#include <QThread>

#include <memory>

namespace tubix {

// The click played on each rotation. It plays asynchronously; a new click cuts off one still
// playing. A machine without a sound device plays nothing and shows nothing; so does a program
// whose sound module is missing, which it says once on its standard error.
class ClickSound : public QObject {
    Q_OBJECT

  public:
    explicit ClickSound(QObject* parent = nullptr);
    ~ClickSound() override;

    // Loads the sound module in the background, so that the first click need not wait for it.
    void Prepare();
    void Play();
    // Waits, a second at most, until the sound has been read in. Qt 6.4's sample cache
    // deadlocks at exit when the program ends while it is still reading a sound, so the window
    // calls this before it goes.
    void WaitUntilLoaded();

  signals:
    // A click was played, or would have been on a machine that can play it.
    void Played();

  private:
    std::unique_ptr<QThread> loader_;
    std::unique_ptr<ClickPlayer> player_;
    bool loaded_ = false;
};

} // namespace tubix
