#include "shell/SoundImages.h"

#include <QFile>

#include <algorithm>
#include <new>

namespace shell {

namespace {

void overwrite(QByteArray& bytes, qsizetype at, const char* text, qsizetype len)
{
    const qsizetype n = std::min(len, bytes.size() - at);
    if (n > 0)
        std::copy_n(text, n, bytes.data() + at);
}

// The whole file, or false on any failure (missing, unreadable, a directory, too short).
bool readSoundFile(const QString& path, QByteArray& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    if (size < kMinSoundFileSize)
        return false;
    try {
        // The buffer has the file's length up front; a file that shrank meanwhile leaves NULs.
        QByteArray buf(size, '\0');
        qint64 got = 0;
        while (got < size) {
            const qint64 n = f.read(buf.data() + got, size - got);
            if (n < 0)
                return false;
            if (n == 0)
                break;
            got += n;
        }
        out = std::move(buf);
    } catch (const std::bad_alloc&) {
        return false;
    }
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
    }
    return true;
}

} // namespace shell
