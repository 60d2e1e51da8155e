// The click sound is a plain PCM WAV of the right length; the icon uses the 16 VGA colours.
#include "resources/builtinresources.h"
#include "tools/clicksound.h"
#include "tools/programicon.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace tubix {
namespace {

// Reads the committed sound through its compiled-in resource path; a failed open is reported but
// yields an empty array, which the caller's size assertion then stops on.
QByteArray CommittedSound() {
    QFile file(ClickSoundPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Le32 and Le16 read unsigned little-endian values at byte offset `at` without a bounds check, so
// the size must be checked before they are called.
quint32 Le32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 Le16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
// Samples follow the 44-byte header as frames of four bytes, two 16-bit channels each: frame 10,
// channel 1 starts at 44 + 40 + 2 = 86.
int Sample(const QByteArray& wav, int frame, int channel) {
    return qFromLittleEndian<qint16>(wav.constData() + 44 + 4 * frame + 2 * channel);
}

// The 44-byte RIFF header: the RIFF size leaves out its own eight bytes, the fmt chunk is 16
// bytes, the byte rate is 22050 frames a second times 4 bytes a frame, and the data chunk holds
// 679 * 4 = 2716 bytes.
TEST(ClickSound, HeaderDescribes679StereoFramesOf16BitPcmAt22050Hz) {
    const QByteArray wav = CommittedSound();
    ASSERT_EQ(wav.size(), 44 + 679 * 4);
    EXPECT_EQ(wav.mid(0, 4), "RIFF");
    EXPECT_EQ(Le32(wav, 4), static_cast<quint32>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 16), 16u);
    EXPECT_EQ(Le16(wav, 20), 1u); // PCM
    EXPECT_EQ(Le16(wav, 22), 2u);
    EXPECT_EQ(Le32(wav, 24), 22050u);
    EXPECT_EQ(Le32(wav, 28), 22050u * 4);
    EXPECT_EQ(Le16(wav, 32), 4u);
    EXPECT_EQ(Le16(wav, 34), 16u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(Le32(wav, 40), 679u * 4);
}

// Checks the generated sound from ClickSoundWav rather than the committed file; the peak is taken
// over both channels, and peakFrame is the first frame reaching the largest magnitude.
TEST(ClickSound, IsAnAudibleClickThatStartsAndEndsInSilence) {
    const QByteArray wav = ClickSoundWav();
    ASSERT_EQ(wav.size(), 44 + ClickFrames * 4);
    int peak = 0;
    int peakFrame = 0;
    for (int frame = 0; frame < ClickFrames; ++frame)
        for (int channel = 0; channel < 2; ++channel)
            if (std::abs(Sample(wav, frame, channel)) > peak) {
                peak = std::abs(Sample(wav, frame, channel));
                peakFrame = frame;
            }
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peakFrame, ClickFrames / 4) << "a click is loudest at its start";
    EXPECT_LT(std::abs(Sample(wav, 0, 0)), 2000);
    EXPECT_EQ(Sample(wav, ClickFrames - 1, 0), 0);
    EXPECT_EQ(Sample(wav, ClickFrames - 1, 1), 0);
}

// A positive colorCount shows the icon is indexed; every pixel it uses must be one of the 16
// distinct IconPalette colours.
TEST(ProgramIcon, Is32By32InTheSixteenStandardColours) {
    const QImage icon(ProgramIconPath);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_GT(icon.colorCount(), 0) << "an indexed image";
    EXPECT_LE(icon.colorCount(), 16);
    const std::set<QRgb> palette(IconPalette().begin(), IconPalette().end());
    ASSERT_EQ(palette.size(), 16u);
    std::set<QRgb> used;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            used.insert(icon.pixel(x, y));
    for (QRgb colour : used)
        EXPECT_TRUE(palette.count(colour)) << std::hex << colour;
    // Light grey squares with white and grey bevels, and black strokes.
    for (QRgb colour :
         {qRgb(192, 192, 192), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(0, 0, 0)})
        EXPECT_TRUE(used.count(colour)) << std::hex << colour;
}

} // namespace
} // namespace tubix
