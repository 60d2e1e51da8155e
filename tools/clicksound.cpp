#include "tools/clicksound.h"

#include "tools/noise.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tubix {

namespace {

void AppendLittle16(QByteArray& out, int value) {
    const auto v = static_cast<quint16>(static_cast<qint16>(value));
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

void AppendLittle32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Qt has no WAV writer, so the RIFF header is written here: a "fmt " chunk for plain PCM
// and one "data" chunk.
QByteArray WavHeader(int dataBytes) {
    constexpr int bitsPerSample = 16;
    constexpr int blockAlign = ClickChannels * bitsPerSample / 8;
    QByteArray header;
    header.append("RIFF");
    AppendLittle32(header, static_cast<quint32>(36 + dataBytes));
    header.append("WAVEfmt ");
    AppendLittle32(header, 16);
    AppendLittle16(header, 1); // PCM
    AppendLittle16(header, ClickChannels);
    AppendLittle32(header, ClickSampleRate);
    AppendLittle32(header, ClickSampleRate * blockAlign);
    AppendLittle16(header, blockAlign);
    AppendLittle16(header, bitsPerSample);
    header.append("data");
    AppendLittle32(header, static_cast<quint32>(dataBytes));
    return header;
}

// A fade over the first and last few samples, so that the click starts and stops without
// a pop of its own.
double Fade(int frame) {
    constexpr int fadeIn = 12;
    constexpr int fadeOut = 80;
    const double in = std::min(1.0, frame / static_cast<double>(fadeIn));
    const double out = std::min(1.0, (ClickFrames - 1 - frame) / static_cast<double>(fadeOut));
    return in * out;
}

} // namespace

QByteArray ClickSoundWav() {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    SeededRandom random(0x7c11c4u);
    QByteArray data;
    double previousNoise = 0.0;
    double highPassed = 0.0;
    for (int frame = 0; frame < ClickFrames; ++frame) {
        const double t = frame / static_cast<double>(ClickSampleRate);
        // White noise through a one-pole high-pass filter gives the crisp "tick".
        const double noise = 2.0 * random.NextUnit() - 1.0;
        highPassed = 0.55 * (highPassed + noise - previousNoise);
        previousNoise = noise;
        const double tick = highPassed * std::exp(-t / 0.0022);
        // A short high tone and a lower knock give it body.
        const double tone = std::sin(twoPi * 3150.0 * t) * std::exp(-t / 0.0045);
        const double knock = std::sin(twoPi * 1250.0 * t) * std::exp(-t / 0.007);
        const double sample = Fade(frame) * (0.85 * tick + 0.32 * tone + 0.22 * knock);
        const int value = static_cast<int>(std::lround(std::clamp(sample, -1.0, 1.0) * 26000.0));
        AppendLittle16(data, value); // left
        AppendLittle16(data, value); // right
    }
    return WavHeader(static_cast<int>(data.size())) + data;
}

} // namespace tubix
