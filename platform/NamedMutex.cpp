/*
 * Provides per-user named mutexes on Linux abstract-namespace Unix sockets. CreateMutex takes a
 * name by binding a listening socket to it, and the name stays taken as long as that socket is
 * open. When the bind fails with EADDRINUSE, CreateMutex returns a handle that owns nothing and
 * sets ERROR_ALREADY_EXISTS. OpenMutex checks whether a name is held by trying to connect to it.
 * Handles are keys in one process-wide table guarded by tableLock, and each call leaves its result
 * code in a per-thread value that GetLastError returns.
 */
#include "platform/NamedMutex.h"

#include <QByteArray>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr uint32_t ERROR_FILE_NOT_FOUND = 2;
constexpr uint32_t ERROR_INVALID_HANDLE = 6;
constexpr uint32_t ERROR_INVALID_PARAMETER = 87;
constexpr uint32_t ERROR_NOT_OWNER = 288;
constexpr uint32_t ERROR_GEN_FAILURE = 31;

// Kept per thread so that a call on one thread cannot overwrite the code another thread is about
// to read; each call sets it, and 0 means success.
thread_local uint32_t lastError = 0;

struct Entry {
    int fd = -1; // the bound socket of the owning handle; -1 for a handle to another's mutex
    bool owned = false;
};

std::mutex tableLock;
std::map<int32_t, Entry> table;
int32_t nextHandle = 1;

int32_t addHandle(const Entry& e)
{
    std::lock_guard<std::mutex> lock(tableLock);
    while (nextHandle <= 0 || table.count(nextHandle)) nextHandle = nextHandle <= 0 ? 1 : nextHandle + 1;
    const int32_t h = nextHandle++;
    table[h] = e;
    return h;
}

// The abstract-namespace address "\0tivona-<uid>-<name>": per user, gone with the process.
bool makeAddress(const QString& name, sockaddr_un& addr, socklen_t& len)
{
    if (name.isEmpty()) return false;
    const QByteArray id = "tivona-" + QByteArray::number(static_cast<qulonglong>(getuid())) + '-' + name.toUtf8();
    // The name plus the leading NUL byte that marks the abstract namespace must fit in sun_path; a
    // longer name is refused as an invalid parameter.
    if (id.size() + 1 > static_cast<qsizetype>(sizeof(addr.sun_path))) return false;
    std::memset(&addr, 0, sizeof(addr));
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path + 1, id.constData(), static_cast<size_t>(id.size()));
    // The length covers only the bytes in use, with no trailing NUL, because abstract names are
    // matched by length and padding bytes would become part of the name.
    len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(id.size()));
    return true;
}

} // namespace

int32_t CreateMutex(bool initialOwner, const QString& name)
{
    sockaddr_un addr;
    socklen_t len = 0;
    if (!makeAddress(name, addr, len)) {
        lastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        lastError = ERROR_GEN_FAILURE;
        return 0;
    }
    // The bind is the ownership test: it succeeds only while no socket, in any process of this
    // user, is bound to the name.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EADDRINUSE) {
            // Someone holds it: hand back a handle to theirs, owned by them.
            const int32_t h = addHandle(Entry{-1, false});
            lastError = ERROR_ALREADY_EXISTS;
            return h;
        }
        lastError = ERROR_GEN_FAILURE;
        return 0;
    }
    // Listening lets OpenMutex tell a held name by connecting to it.
    if (::listen(fd, 1) != 0) {
        ::close(fd);
        lastError = ERROR_GEN_FAILURE;
        return 0;
    }
    // The bound socket stays in the table, and the name stays taken until CloseHandle closes it or
    // the process ends.
    const int32_t h = addHandle(Entry{fd, initialOwner});
    lastError = 0;
    return h;
}

int32_t OpenMutex(const QString& name)
{
    sockaddr_un addr;
    socklen_t len = 0;
    if (!makeAddress(name, addr, len)) {
        lastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
    // Non-blocking, so a connect to a holder whose backlog is full returns at once instead of
    // waiting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        lastError = ERROR_GEN_FAILURE;
        return 0;
    }
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len);
    } while (rc != 0 && errno == EINTR);
    // A full backlog (EAGAIN) still means the name is held.
    const bool held = rc == 0 || errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    if (!held) {
        lastError = ERROR_FILE_NOT_FOUND;
        return 0;
    }
    lastError = 0;
    return addHandle(Entry{-1, false});
}

bool ReleaseMutex(int32_t handle)
{
    std::lock_guard<std::mutex> lock(tableLock);
    auto it = table.find(handle);
    if (it == table.end()) {
        lastError = ERROR_INVALID_HANDLE;
        return false;
    }
    // Only a handle from CreateMutex with initialOwner set can release; the call clears the flag,
    // but the socket and the name stay held until CloseHandle.
    if (!it->second.owned) {
        lastError = ERROR_NOT_OWNER;
        return false;
    }
    it->second.owned = false;
    lastError = 0;
    return true;
}

bool CloseHandle(int32_t handle)
{
    std::lock_guard<std::mutex> lock(tableLock);
    auto it = table.find(handle);
    if (it == table.end()) {
        lastError = ERROR_INVALID_HANDLE;
        return false;
    }
    // Closing the bound socket is what frees the name for the next CreateMutex.
    if (it->second.fd >= 0) ::close(it->second.fd);
    table.erase(it);
    lastError = 0;
    return true;
}

uint32_t GetLastError()
{
    return lastError;
}

} // namespace platform
