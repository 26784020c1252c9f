#include "helpviewer/CommandReader.h"

#include "platform/HelpProtocol.h"
#include "platform/LineSplitter.h"

#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace helpviewer {

namespace {

// How long the window thread has to quit by itself after the input ends.
constexpr std::chrono::seconds kQuitGrace{2};

} // namespace

struct CommandReader::Shared {
    std::mutex mutex;
    std::condition_variable done;
    QObject* receiver;  // null once the reader is gone
    std::function<void(const QByteArray&)> onLine;
    std::function<void()> onEnd;

    void post(std::function<void()> call)
    {
        const std::lock_guard lock(mutex);
        if (receiver)
            QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
    }
};

namespace {

void readInput(const std::shared_ptr<CommandReader::Shared>& shared)
{
    platform::LineSplitter lines(platform::kMaxHelpLine);
    char buf[256];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (const QByteArray& line : lines.feed(QByteArrayView(buf, n)))
            shared->post([shared, line] { shared->onLine(line); });
    }
    shared->post([shared] { shared->onEnd(); });
    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_for(lock, kQuitGrace, [&] { return shared->receiver == nullptr; }))
        std::_Exit(0);
}

} // namespace

CommandReader::CommandReader(QObject* receiver, std::function<void(const QByteArray&)> onLine,
                             std::function<void()> onEnd)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->receiver = receiver;
    m_shared->onLine = std::move(onLine);
    m_shared->onEnd = std::move(onEnd);
    // Detached: while the input stays open the thread waits in read() until the process ends.
    std::thread(readInput, m_shared).detach();
}

CommandReader::~CommandReader()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->receiver = nullptr;
    }
    m_shared->done.notify_all();
}

} // namespace helpviewer
