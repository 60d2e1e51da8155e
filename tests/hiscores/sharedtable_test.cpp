// Two running copies of the game that add entries to one table at the same moment.
#include "hiscores/hiscores.h"
#include "tests/hiscores/hiscorefixture.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tubix {
namespace {

using SharedTable = HiscoreFixture;

constexpr int ProcessTimeoutMs = 120'000;

TEST_F(SharedTable, TwoCopiesAddingAtOnceLoseNoEntry) {
    // Together they fill the table exactly, so that every entry stays.
    constexpr int Count = HiscoreCapacity / 2;
    const QString names[] = {QStringLiteral("A"), QStringLiteral("B")};
    std::unique_ptr<QProcess> adders[2];
    for (int i = 0; i < 2; ++i) {
        adders[i] = std::make_unique<QProcess>();
        adders[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        adders[i]->start(QStringLiteral(TUBIX_HISCORE_ADDER),
                         {programDir, names[i], QString::number(Count)});
        ASSERT_TRUE(adders[i]->waitForStarted()) << adders[i]->errorString().toStdString();
    }
    // Both start adding only when both are ready.
    for (const auto& adder : adders) {
        adder->write("go\n");
        ASSERT_TRUE(adder->waitForBytesWritten());
    }
    for (const auto& adder : adders) {
        ASSERT_TRUE(adder->waitForFinished(ProcessTimeoutMs));
        ASSERT_EQ(adder->exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(adder->exitCode(), 0);
    }
    HiscoreTable table;
    LoadHiscores(table);
    const Lines entries = table.Items();
    for (const QString& name : names)
        for (int i = 0; i < Count; ++i) {
            const std::string entry =
                EntryOf(1000 + 100 * i, name.toStdString() + std::to_string(i));
            EXPECT_NE(std::find(entries.begin(), entries.end(), entry), entries.end()) << entry;
        }
    EXPECT_EQ(table.Count(), 2 * Count);
}

} // namespace
} // namespace tubix
