#include "clicksound.h"

#include <QSoundEffect>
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

} // namespace tubix
