#pragma once

#include "core/board.h"
#include "hiscores/hiscoreline.h"
#include "hiscores/hiscores.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tubix {

using Lines = std::vector<std::string>;

// The elapsed-time text of a number of hundredths.
inline std::string TimeOf(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hundredths / 360'000,
                  hundredths / 6'000 % 60, hundredths / 100 % 60, hundredths % 100);
    return text;
}

inline std::string EntryOf(int hundredths, const std::string& name) {
    return TimeOf(hundredths) + "   " + name;
}

// Settings and hiscore files in a fresh temporary folder; a 5 x 5 board.
class HiscoreFixture : public ::testing::Test {
  protected:
    QTemporaryDir temp;
    QString programDir = temp.filePath("program");

    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir().mkpath(programDir));
        qputenv("XDG_CONFIG_HOME", temp.filePath("config").toUtf8());
        SetHiscoreDirectory(programDir);
        ResetBoard();
    }
    void TearDown() override {
        SetHiscoreDirectory({});
        ResetBoard();
    }

    QString FilePath() const {
        return QDir(programDir).filePath(HiscoreFileName(MapWidth, MapHeight));
    }
    QByteArray FileBytes() const {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Writes the lines as they stand, each ended by CR LF, into the current size's file.
    void WriteFile(const Lines& lines) {
        ASSERT_TRUE(QDir(programDir).mkpath("Hiscores"));
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& line : lines)
            file.write(QByteArray::fromStdString(line + "\r\n"));
    }
    Lines Encoded(const Lines& entries) const {
        Lines lines;
        for (const std::string& entry : entries)
            lines.push_back(EncodeHiscoreLine(entry, MapWidth, MapHeight));
        return lines;
    }
    // Entries of distinct times, a quarter second apart from `first` on.
    static Lines Entries(int count, int first = 100) {
        Lines entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(EntryOf(first + 25 * i, "Player " + std::to_string(i)));
        return entries;
    }
};

} // namespace tubix
