#pragma once
// Not for the game code: the system calls by which replaceRegularFile puts its copy on the
// disk, so that tests can watch their order or fail one of them.
#include "platform/RegularFile.h"

#include <sys/types.h>

namespace platform {

// The calls by which a replacement puts its copy on the disk: the old file's mode, the
// content, the copy's sync, the rename and the folder's sync. Each does what the system call
// of its name does; tests pass their own to watch or fail them.
class DiskCalls {
public:
    virtual ~DiskCalls() = default;
    virtual int fchmod(int fd, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int renameat(int fromFolder, const char* from, int toFolder, const char* to);
};

// replaceRegularFile (RegularFile.h) through these calls.
bool replaceRegularFile(const QString& path, const QByteArray& content, DiskCalls& calls);

} // namespace platform
