#include "configdirtest.h"

#include "settings/registryio.h"
#include "settings/registryline.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace tubix {
namespace {

using SharedStoreTest = ConfigDirTest;
using namespace std::chrono_literals;

constexpr int ProcessTimeoutMs = 120'000;

std::unique_ptr<QProcess> startWriter(const QString& prefix, int count) {
    auto writer = std::make_unique<QProcess>();
    writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer->start(QStringLiteral(TUBIX_SETTINGS_WRITER), {prefix, QString::number(count)});
    return writer;
}

// The last number the writer reported as stored, reading what it has printed so far.
int lastStored(QProcess& writer, int last) {
    while (writer.canReadLine())
        last = writer.readLine().trimmed().toInt();
    return last;
}

void expectStored(const QString& prefix, int count) {
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(ReadRegInteger(SettingsKey, prefix + QString::number(i), -1), i)
            << prefix.toStdString() << i;
}

// The second writer's whole run falls while the first one writes on, so that every one of its
// writes meets the other's; a few dozen show what hundreds would.
TEST_F(SharedStoreTest, TwoProcessesWritingAtOnceLoseNoValue) {
    constexpr int Count = 40;
    const std::unique_ptr<QProcess> first = startWriter(QStringLiteral("A"), 0);
    int firstStored = -1;
    while (firstStored < 0) {
        ASSERT_TRUE(first->waitForReadyRead(ProcessTimeoutMs)) << "the first writer wrote nothing";
        firstStored = lastStored(*first, firstStored);
    }
    const std::unique_ptr<QProcess> second = startWriter(QStringLiteral("B"), Count);
    ASSERT_TRUE(second->waitForFinished(ProcessTimeoutMs)) << second->errorString().toStdString();
    ASSERT_EQ(second->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(second->exitCode(), 0);
    ASSERT_FALSE(first->waitForFinished(0)) << "the first writer ended before the second";
    first->kill();
    ASSERT_TRUE(first->waitForFinished(ProcessTimeoutMs));
    expectStored(QStringLiteral("A"), lastStored(*first, firstStored) + 1);
    expectStored(QStringLiteral("B"), Count);
}

TEST_F(SharedStoreTest, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    // Each round kills the writer at another moment of its loop: after some writes and a pause
    // that is a different part of the next write's time.
    const struct {
        const char* prefix;
        int killAfter;
        std::chrono::microseconds pause;
    } rounds[] = {{"K", 3, 0us},     {"L", 8, 700us},   {"M", 13, 1500us},
                  {"N", 21, 2300us}, {"O", 34, 3100us}, {"P", 55, 4700us}};
    std::vector<std::pair<QString, int>> stored;
    for (const auto& round : rounds) {
        const QString prefix = QString::fromLatin1(round.prefix);
        const std::unique_ptr<QProcess> writer = startWriter(prefix, 0);
        int last = -1;
        while (last < round.killAfter) {
            ASSERT_TRUE(writer->waitForReadyRead(ProcessTimeoutMs)) << round.prefix;
            last = lastStored(*writer, last);
        }
        std::this_thread::sleep_for(round.pause);
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished(ProcessTimeoutMs));
        stored.emplace_back(prefix, lastStored(*writer, last) + 1);

        for (const QByteArray& line : readFile(settingsFile()).split('\n')) {
            if (!line.isEmpty()) {
                ASSERT_EQ(ParseRegistryLine(line).type, RegistryLine::Type::Value) << line.data();
            }
        }
        for (const auto& [storedPrefix, count] : stored)
            expectStored(storedPrefix, count);
        // A lock the writer may have held when it was killed does not stop the next write.
        WriteRegInteger(SettingsKey, prefix + QStringLiteral("after"), 1);
        EXPECT_EQ(ReadRegInteger(SettingsKey, prefix + QStringLiteral("after"), 0), 1);
    }
}

// A writer killed between creating its lock file and writing its process id into it leaves an
// empty lock file; so does one killed while it was removing such a stale lock, beside the lock.
// The next write does not wait out the stale time of ten seconds.
TEST_F(SharedStoreTest, AnEmptyLockFileOfAKilledWriterHoldsUpNoWrite) {
    const QString lock = settingsFile() + QStringLiteral(".lock");
    const struct {
        const char* prefix;
        const char* file;
        std::chrono::seconds age;
    } rounds[] = {{"E", ".lock", 0s},
                  {"F", ".lock", 1s},
                  {"G", ".lock.rmlock", 0s},
                  {"H", ".lock.rmlock", 1s}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.prefix);
        const QString left = settingsFile() + QString::fromLatin1(round.file);
        writeFile(left, {});
        if (QString::fromLatin1(round.file) != QStringLiteral(".lock")) {
            // A stale lock of a writer long gone, to be removed under the removal lock.
            writeFile(lock,
                      "999999999\nsettings_writer\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-round.age.count()),
                                     QFileDevice::FileModificationTime));
        file.close();

        const std::unique_ptr<QProcess> writer = startWriter(QString::fromLatin1(round.prefix), 1);
        // Far beyond the fraction of a second such a lock may cost, far below the stale time.
        const bool finished = writer->waitForFinished(5'000);
        if (!finished) {
            writer->kill();
            writer->waitForFinished(ProcessTimeoutMs);
        }
        ASSERT_TRUE(finished);
        EXPECT_EQ(writer->exitCode(), 0);
        expectStored(QString::fromLatin1(round.prefix), 1);
        EXPECT_FALSE(QFile::exists(lock));
        EXPECT_FALSE(QFile::exists(left));
    }
}

} // namespace
} // namespace tubix
