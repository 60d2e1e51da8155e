#pragma once

#include <QByteArray>

namespace tubix {

inline constexpr int ClickSampleRate = 22050;
inline constexpr int ClickChannels = 2;
inline constexpr int ClickFrames = 679;

// The click played on every rotation: a complete 16-bit PCM WAV file of ClickFrames stereo
// frames, a fast-decaying noise burst over a short high tone.
QByteArray ClickSoundWav();

} // namespace tubix
