#include "platform/RegularFile.h"
#include "platform/RegularFileDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <memory>
#include <new>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Fills buf until it is full or the file ends; the count read, -1 on error.
qint64 readInto(int fd, char* buf, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buf + got, size_t(size - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool writeAll(DiskCalls& calls, int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = calls.write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

// The copy a replacement writes is "<file>.saving-" and six letters or digits: a name nobody
// gives a backup of their own, so only such copies are ever taken for leftovers.
constexpr std::string_view kCopyMark = ".saving-";
constexpr std::string_view kCopyChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kCopyRandomChars = 6;

QByteArray copyName(const QByteArray& name)
{
    QByteArray copy = name + QByteArray(kCopyMark.data(), qsizetype(kCopyMark.size()));
    for (qsizetype i = 0; i < kCopyRandomChars; ++i)
        copy += kCopyChars[QRandomGenerator::global()->bounded(quint32(kCopyChars.size()))];
    return copy;
}

bool isCopyName(std::string_view entry, const QByteArray& name)
{
    const std::string_view file(name.constData(), size_t(name.size()));
    if (entry.size() != file.size() + kCopyMark.size() + size_t(kCopyRandomChars) || !entry.starts_with(file))
        return false;
    entry.remove_prefix(file.size());
    if (!entry.starts_with(kCopyMark))
        return false;
    entry.remove_prefix(kCopyMark.size());
    return entry.find_first_not_of(kCopyChars) == std::string_view::npos;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes a copy that a killed replacement left behind: a regular file of this user that no
// writer holds (a writer keeps its copy locked until the rename). A link is never followed.
void removeLeftover(int folder, const char* entry)
{
    struct stat named {};
    if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
        || named.st_uid != ::geteuid())
        return;
    const Fd fd(::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !sameFile(named, opened))
        return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    // Still that file under that name, now that it is locked.
    if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(named, opened))
        return;
    ::unlinkat(folder, entry, 0);
}

void removeLeftovers(int folder, const QByteArray& name)
{
    const int listFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> list(::fdopendir(listFd), ::closedir);
    if (!list) {
        ::close(listFd);
        return;
    }
    while (const dirent* e = ::readdir(list.get()))
        if (isCopyName(e->d_name, name))
            removeLeftover(folder, e->d_name);
}

// A save through a link replaces the link's target and keeps the link.
QFileInfo savedFile(const QString& path)
{
    QFileInfo f(path);
    for (int depth = 0; depth < 40 && f.isSymLink(); ++depth)
        f.setFile(f.symLinkTarget());
    return f;
}

} // namespace

FileRead readRegularFile(const QString& path, qint64 maxSize, QByteArray& content)
{
    content.clear();
    // O_NONBLOCK: opening a pipe with no writer must not wait; a regular file ignores it.
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return FileRead::Failed;
    if (!S_ISREG(st.st_mode))
        return FileRead::NotRegular;
    if (st.st_size > maxSize)
        return FileRead::TooLarge;
    try {
        // One byte more than the file holds tells whether it grew since fstat.
        QByteArray buf(qsizetype(st.st_size) + 1, Qt::Uninitialized);
        qint64 got = readInto(fd.get(), buf.data(), buf.size());
        if (got < 0)
            return FileRead::Failed;
        while (got == buf.size()) {
            if (got > maxSize)
                return FileRead::TooLarge;
            buf.resize(qsizetype(qMin(maxSize + 1, got * 2)));
            const qint64 more = readInto(fd.get(), buf.data() + got, buf.size() - got);
            if (more < 0)
                return FileRead::Failed;
            got += more;
        }
        if (got > maxSize)
            return FileRead::TooLarge;
        buf.truncate(qsizetype(got));
        content = std::move(buf);
    } catch (const std::bad_alloc&) {
        return FileRead::Failed;
    }
    return FileRead::Ok;
}

int DiskCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

ssize_t DiskCalls::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

int DiskCalls::fsync(int fd) { return ::fsync(fd); }

int DiskCalls::renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    return ::renameat(fromFolder, from, toFolder, to);
}

bool replaceRegularFile(const QString& path, const QByteArray& content)
{
    DiskCalls system;
    return replaceRegularFile(path, content, system);
}

bool replaceRegularFile(const QString& path, const QByteArray& content, DiskCalls& calls)
{
    const QFileInfo target = savedFile(path);
    const QByteArray name = QFile::encodeName(target.fileName());
    const QByteArray folderPath = QFile::encodeName(target.absolutePath());
    // A folder that may be written but not listed is held as a path only: nothing to clean
    // up there, and it cannot be synced.
    int folderFd = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 && errno == EACCES)
        folderFd = ::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const Fd folder(folderFd);
    if (folder.get() < 0)
        return false;

    removeLeftovers(folder.get(), name);

    struct stat old {};
    const bool exists = ::fstatat(folder.get(), name.constData(), &old, 0) == 0;
    QByteArray copy;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        copy = copyName(name);
        // Private until it has the old file's permissions; a new file gets the usual ones.
        fd = ::openat(folder.get(), copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                      exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    const Fd file(fd);
    if (file.get() < 0)
        return false;
    // Held until the file is closed after the rename, so a replacement of the same file in
    // another process does not take this copy for a leftover. Without locks (some network
    // file systems) that guard is lost, not the write.
    ::flock(file.get(), LOCK_EX | LOCK_NB);

    // A full disk shows only in a write or the sync: the copy must be wholly on the disk
    // before it takes the file's name.
    const bool replaced = (!exists || calls.fchmod(file.get(), old.st_mode & 0777) == 0)
        && writeAll(calls, file.get(), content) && calls.fsync(file.get()) == 0
        && calls.renameat(folder.get(), copy.constData(), folder.get(), name.constData()) == 0;
    if (!replaced) {
        ::unlinkat(folder.get(), copy.constData(), 0);
        return false;
    }
    // The new name survives a power cut only once the folder is on the disk too. The file is
    // replaced (every read sees the new content) whether or not that works, so it is no failed
    // write: reporting one would claim the old file is still in place.
    calls.fsync(folder.get());
    return true;
}

} // namespace platform
