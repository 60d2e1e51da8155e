// Writes integers to the game's settings key the way another running copy of the game would: one
// value per call, each call on its own. Prints the number of every value once it is stored.
//   settings_writer PREFIX COUNT   stores PREFIX0 = 0, PREFIX1 = 1, ... (COUNT 0: until killed)
// It refuses to run without XDG_CONFIG_HOME, so that it never writes to the real user's store.
#include "settings/registryio.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool countIsNumber = false;
    const int count = argc == 3 ? QByteArray(argv[2]).toInt(&countIsNumber) : 0;
    if (!countIsNumber || count < 0 || qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        std::fputs("usage: XDG_CONFIG_HOME=DIR settings_writer PREFIX COUNT\n", stderr);
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    try {
        for (int i = 0; count == 0 || i < count; ++i) {
            tubix::WriteRegInteger(tubix::SettingsKey, prefix + QString::number(i), i);
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    } catch (const tubix::RegistryError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
