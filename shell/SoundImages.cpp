#include "shell/SoundImages.h"

#include "platform/RegularFile.h"
#include "platform/SoundPlayer.h"
#include "platform/WaveImage.h"

#include <algorithm>

namespace shell {

namespace {

void overwrite(QByteArray& bytes, qsizetype at, const char* text, qsizetype len)
{
    const qsizetype n = std::min(len, bytes.size() - at);
    if (n > 0)
        std::copy_n(text, n, bytes.data() + at);
}

// The whole file, or false on any failure: missing, unreadable, not a regular file (a pipe must
// not hold the load), too short for the repair, or larger than any sound the player takes.
bool readSoundFile(const QString& path, QByteArray& out)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, platform::kMaxWaveImageSize, bytes) != platform::FileRead::Ok
        || bytes.size() < kMinSoundFileSize)
        return false;
    out = std::move(bytes);
    return true;
}

} // namespace

QByteArray RepairSoundHeader(QByteArray bytes)
{
    overwrite(bytes, 0, "RIFF", 4);
    overwrite(bytes, 8, "WAVEfmt", 7);
    return bytes;
}

bool LoadSoundList(const QString& soundPath, const std::vector<SoundFile>& files)
{
    for (const SoundFile& file : files) {
        QByteArray bytes;
        if (!readSoundFile(soundPath + file.fileName, bytes))
            return false;
        *file.image = RepairSoundHeader(std::move(bytes));
        platform::soundPlayer().prepare(*file.image);
    }
    return true;
}

} // namespace shell
