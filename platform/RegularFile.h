#pragma once
// A file from outside (settings, sounds, help) read whole: only a regular file, only up to a size
// the caller can use. A pipe, a device or a folder in its place is refused without waiting, and
// the buffer holds what the file holds, never the cap.
// A file written whole: the new content is wholly on the disk under a temporary name before it
// replaces the file in one rename, so a crash leaves the old file or the new one, never a mix.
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

// Replaces the file at path (a link's target when path is a link) with content, keeping its
// permissions; creates it when missing. False when it could not be replaced: the file is then
// as it was. Copies that an earlier replacement of the same file left behind (a kill before
// its rename) are removed first.
bool replaceRegularFile(const QString& path, const QByteArray& content);

} // namespace platform
