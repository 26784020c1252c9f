#pragma once
// Reading a RIFF WAVE image held in memory: only what a sound player needs, and nothing
// that trusts the image's own sizes further than the bytes really there.
#include <QByteArray>
#include <optional>

namespace platform {

// Longer sounds are taken as broken: a game sound lasts seconds, and a huge image
// must not turn a synchronous play into a wait of minutes.
constexpr int kMaxSoundSeconds = 60;
// The formats taken: PCM, 1 or 2 channels of 8 or 16 bits, 1 to 192 kHz.
constexpr int kMinSoundRate = 1000;
constexpr int kMaxSoundRate = 192000;
// The largest image the longest sound of the largest format needs, with room for the header and
// small chunks beside the samples. Anything larger is broken and is refused unread.
constexpr qint64 kMaxWaveImageSize = qint64(kMaxSoundRate) * 2 * 2 * kMaxSoundSeconds + 64 * 1024;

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
// longer than kMaxSoundSeconds, larger than kMaxWaveImageSize).
std::optional<WaveImage> parseWave(const QByteArray& image);

// Length of a playable image in milliseconds, 0 when it is broken.
qint64 soundLengthMs(const QByteArray& image);

} // namespace platform
