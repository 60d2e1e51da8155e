/*
 * Runs the save-loop helper as a child process and kills it at a later point in each of twelve
 * rounds. After each kill, the hiscore file on disk must equal, byte for byte, one of the two full
 * versions the helper alternates between, and it must load as that same table. MapWidth and
 * MapHeight are set to the helper's board size before loading, because the encoding uses that
 * size.
 */
#include "core/board.h"
#include "hiscores/hiscores.h"
#include "tests/hiscores/hiscorefixture.h"
#include "tests/hiscores/saveversions.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace tubix {
namespace {

using InterruptedSave = HiscoreFixture;

// Builds the exact file the helper would leave for one version: each entry encoded for the
// helper's board size, with CRLF after every line.
QByteArray FileOf(const Lines& entries) {
    QByteArray bytes;
    for (const std::string& entry : entries)
        bytes += QByteArray::fromStdString(EncodeHiscoreLine(entry, SaveLoopWidth, SaveLoopHeight) +
                                           "\r\n");
    return bytes;
}

TEST_F(InterruptedSave, KilledSaverLeavesTheOldOrTheNewFile) {
    MapWidth = SaveLoopWidth;
    MapHeight = SaveLoopHeight;
    const QByteArray versions[] = {FileOf(SaveVersion(0)), FileOf(SaveVersion(1))};
    for (int round = 0; round < 12; ++round) {
        QProcess saver;
        saver.start(TUBIX_SAVE_LOOP, {programDir});
        ASSERT_TRUE(saver.waitForStarted());
        // The helper prints only after its second save, so once output arrives both versions have
        // been written at least once and a file already exists to compare.
        ASSERT_TRUE(saver.waitForReadyRead(30'000)) << saver.errorString().toStdString();
        // Kill it at a different point of its saving each round.
        QThread::usleep(static_cast<unsigned long>(round) * 700);
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(30'000));

        const QByteArray bytes = FileBytes();
        EXPECT_TRUE(bytes == versions[0] || bytes == versions[1]) << "round " << round;
        HiscoreTable table;
        LoadHiscores(table);
        EXPECT_TRUE(table.Items() == SaveVersion(0) || table.Items() == SaveVersion(1));
    }
}

} // namespace
} // namespace tubix
