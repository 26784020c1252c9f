#pragma once
// Reading a RIFF WAVE image held in memory: only what a sound player needs, and nothing
// that trusts the image's own sizes further than the bytes really there.
#include <QByteArray>
#include <optional>

namespace platform {

// Longer sounds are taken as broken: a game sound lasts seconds, and a huge image
// must not turn a synchronous play into a wait of minutes.
constexpr int kMaxSoundSeconds = 60;

struct WaveImage {
    int rate = 0;           // frames per second
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    qsizetype dataOffset = 0;  // first sample byte inside the image
    qsizetype dataBytes = 0;   // whole frames only
    qsizetype frames() const { return dataBytes / (channels * bitsPerSample / 8); }
    qint64 durationMs() const { return qint64(frames()) * 1000 / rate; }
};

// The PCM layout of a playable image, or nothing when the image is empty or broken
// (no RIFF/WAVE tags, no usable fmt chunk, a data chunk running past the end, no frames,
// longer than kMaxSoundSeconds).
std::optional<WaveImage> parseWave(const QByteArray& image);

// Length of a playable image in milliseconds, 0 when it is broken.
qint64 soundLengthMs(const QByteArray& image);

} // namespace platform
