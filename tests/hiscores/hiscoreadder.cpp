// Adds hiscore entries to the table of the 5 x 5 board the way another running copy of the game
// would, one whole addition per entry, once a line on its input says go:
//   hiscore_adder DIRECTORY NAME COUNT   adds "NAME0", "NAME1", ... with times a second apart
// It refuses to run without XDG_CONFIG_HOME, so that it never writes to the real user's settings.
#include "core/board.h"
#include "hiscores/hiscores.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    bool countIsNumber = false;
    const int count = argc == 4 ? QByteArray(argv[3]).toInt(&countIsNumber) : 0;
    if (!countIsNumber || count < 0 || qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        std::fputs("usage: XDG_CONFIG_HOME=DIR hiscore_adder DIRECTORY NAME COUNT\n", stderr);
        return 2;
    }
    tubix::SetHiscoreDirectory(QString::fromLocal8Bit(argv[1]));
    tubix::MapWidth = 5;
    tubix::MapHeight = 5;
    char go[8];
    if (!std::fgets(go, sizeof go, stdin)) return 2;
    try {
        for (int i = 0; i < count; ++i) {
            char time[32];
            std::snprintf(time, sizeof time, "00:00:%02d.00", 10 + i);
            tubix::HiscoreTable table;
            tubix::AddHiscore(table, time, argv[2] + std::to_string(i));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
