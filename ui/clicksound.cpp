#include "clicksound.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThread>

namespace tubix {
namespace {

// The sound module where the install rules put it, seen from the program's folder, or beside
// the program, as in a build or a copy unpacked by hand.
QStringList SoundModulePaths() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString module = QStringLiteral(TUBIX_SOUND_MODULE);
    return {programFolder.filePath(QStringLiteral(TUBIX_SOUND_MODULE_DIR) + u'/' + module),
            programFolder.filePath(module)};
}

std::unique_ptr<ClickPlayer> LoadClickPlayer() {
    QString errors;
    for (const QString& path : SoundModulePaths()) {
        QLibrary library(path);
        const auto create =
            reinterpret_cast<CreateClickPlayerFunction>(library.resolve(CreateClickPlayerName));
        if (create) return std::unique_ptr<ClickPlayer>(create("qrc:/sounds/click.wav"));
        errors += u'\n' + library.errorString();
    }
    qWarning("Tubix plays no sound: its sound module cannot be loaded.%s", qPrintable(errors));
    return nullptr;
}

} // namespace

ClickSound::ClickSound(QObject* parent) : QObject(parent) {}

// The module stays loaded for the whole run, so the player can always be destroyed.
ClickSound::~ClickSound() {
    if (loader_) loader_->wait();
}

void ClickSound::Prepare() {
    if (loaded_ || loader_) return;
    // Loading a library runs no code of the program's; the player itself is made at the first
    // click, on the thread of the window.
    loader_.reset(QThread::create([paths = SoundModulePaths()] {
        for (const QString& path : paths)
            if (QLibrary(path).load()) return;
    }));
    loader_->start(QThread::LowPriority);
}

void ClickSound::Play() {
    // The sound system is loaded and opened after the first frame or at the first click rather
    // than at start-up, which keeps the start quick and small; the player is then kept for the
    // whole run.
    if (!loaded_) {
        if (loader_) loader_->wait();
        loaded_ = true;
        player_ = LoadClickPlayer();
    }
    if (player_) player_->Play();
    emit Played();
}

void ClickSound::WaitUntilLoaded() {
    if (player_) player_->WaitUntilLoaded();
}

} // namespace tubix
