/*
 * Checks a RIFF WAVE byte image and finds its PCM samples. parseWave checks the 12-byte header,
 * walks the chunks until it has the first fmt and the first data chunk, and applies the format and
 * length limits from WaveImage.h. It then returns the layout, and soundLengthMs turns that into a
 * duration.
 */
#include "platform/WaveImage.h"

#include <cstring>

namespace platform {

namespace {

// Reads byte by byte through unsigned char, so the result depends neither on the host's byte order
// nor on whether char is signed; le16 does the same.
quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

} // namespace

std::optional<WaveImage> parseWave(const QByteArray& image)
{
    const char* b = image.constData();
    const qint64 size = image.size();
    if (size < 12 || size > kMaxWaveImageSize || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WaveImage w;
    bool haveFmt = false;
    qint64 dataAt = -1, dataLen = 0;
    // Chunks are walked in 64-bit arithmetic so no size field can wrap the position.
    qint64 pos = 12;
    while (pos + 8 <= size) {
        const char* id = b + pos;
        const qint64 len = le32(b + pos + 4);
        const qint64 body = pos + 8;
        // Only the first fmt chunk counts; later ones are skipped like unknown chunks.
        if (std::memcmp(id, "fmt ", 4) == 0 && !haveFmt) {
            if (len < 16 || body + len > size)
                return std::nullopt;
            const int tag = le16(b + body);
            w.channels = le16(b + body + 2);
            const quint32 rate = le32(b + body + 4);
            const int align = le16(b + body + 12);
            w.bitsPerSample = le16(b + body + 14);
            if (tag != 1 || (w.channels != 1 && w.channels != 2)
                || (w.bitsPerSample != 8 && w.bitsPerSample != 16)
                || rate < kMinSoundRate || rate > kMaxSoundRate || align != w.channels * w.bitsPerSample / 8)
                return std::nullopt;
            w.rate = int(rate);
            haveFmt = true;
        } else if (std::memcmp(id, "data", 4) == 0 && dataAt < 0) {
            if (body + len > size)
                return std::nullopt;
            dataAt = body;
            dataLen = len;
        }
        if (haveFmt && dataAt >= 0)
            break;
        // A chunk body of odd length carries one pad byte: a chunk at 12 with length 5 puts the
        // next one at 12 + 8 + 5 + 1 = 26.
        pos = body + len + (len & 1);
    }
    if (!haveFmt || dataAt < 0)
        return std::nullopt;

    const int frameBytes = w.channels * w.bitsPerSample / 8;
    // A trailing partial frame is dropped: 4-byte frames and 1001 data bytes give 250 frames and a
    // dataBytes of 1000.
    const qint64 frames = dataLen / frameBytes;
    if (frames == 0 || frames > qint64(w.rate) * kMaxSoundSeconds)
        return std::nullopt;
    w.dataOffset = dataAt;
    w.dataBytes = frames * frameBytes;
    return w;
}

qint64 soundLengthMs(const QByteArray& image)
{
    const auto w = parseWave(image);
    return w ? w->durationMs() : 0;
}

} // namespace platform
