#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <new>

#include <fcntl.h>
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

} // namespace platform
