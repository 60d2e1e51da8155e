// Saves the two versions of a hiscore table in turn until it is killed, and says "saved" on
// its output once both versions have been written.
#include "core/board.h"
#include "hiscores/hiscores.h"
#include "tests/hiscores/saveversions.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hiscore_save_loop DIRECTORY\n");
        return 2;
    }
    tubix::SetHiscoreDirectory(QString::fromLocal8Bit(argv[1]));
    tubix::MapWidth = tubix::SaveLoopWidth;
    tubix::MapHeight = tubix::SaveLoopHeight;
    for (long round = 0;; ++round) {
        tubix::HiscoreTable table;
        for (const std::string& entry : tubix::SaveVersion(static_cast<int>(round % 2)))
            table.Add(entry);
        tubix::SaveHiscores(table);
        if (round == 1) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}
