/*
 * Plays the click through a QSoundEffect that starts reading its sound as soon as it is built. The
 * exported factory is the function the program looks up by name in the module, and the caller owns
 * the player it returns.
 */
#include "ui/soundmodule/clickplayer.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>

namespace tubix {
namespace {

class SoundEffectPlayer : public ClickPlayer {
  public:
    explicit SoundEffectPlayer(const char* source) {
        effect_.setSource(QUrl(QString::fromUtf8(source)));
    }

    void Play() override {
        effect_.stop();
        effect_.play();
    }

    void WaitUntilLoaded() override {
        if (effect_.status() != QSoundEffect::Loading) return;
        QEventLoop loop;
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        // The loop quits on whichever comes first, a status change or the one-second timer, and
        // holds back user input in the meantime.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

  private:
    QSoundEffect effect_;
};

} // namespace
} // namespace tubix

extern "C" Q_DECL_EXPORT tubix::ClickPlayer* TubixCreateClickPlayer(const char* source) {
    return new tubix::SoundEffectPlayer(source);
}
