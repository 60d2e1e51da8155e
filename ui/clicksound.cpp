#include "clicksound.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace tubix {

ClickSound::ClickSound(QObject* parent) : QObject(parent) {}

void ClickSound::Play() {
    // The sound system is opened at the first click rather than at start-up, which keeps the
    // start quick; the effect is then kept for the whole run.
    if (!effect_) {
        effect_ = new QSoundEffect(this);
        effect_->setSource(QUrl(QStringLiteral("qrc:/sounds/click.wav")));
    }
    effect_->stop();
    effect_->play();
}

void ClickSound::WaitUntilLoaded() {
    if (!effect_ || effect_->status() != QSoundEffect::Loading)
        return;
    QEventLoop loop;
    connect(effect_, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tubix
