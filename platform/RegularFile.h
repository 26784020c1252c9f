#pragma once
// Reading a file from outside (settings, sounds, help) whole: only a regular file, only up to
// a size the caller can use. A pipe, a device or a folder in its place is refused without
// waiting, and the buffer holds what the file holds, never the cap.
#include <QByteArray>
#include <QString>

namespace platform {

enum class FileRead {
    Ok,
    Missing,     // no such file (or a component of the path is missing)
    NotRegular,  // a folder, pipe, socket or device
    TooLarge,    // more than maxSize bytes
    Failed,      // could not be opened or read
};

FileRead readRegularFile(const QString& path, qint64 maxSize, QByteArray& content);

} // namespace platform
