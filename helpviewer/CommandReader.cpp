#include "helpviewer/CommandReader.h"

#include "helpviewer/ExitStatus.h"
#include "helpviewer/HelpPage.h"
#include "platform/HelpProtocol.h"
#include "platform/LineSplitter.h"

#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace helpviewer {

namespace {

// After the input ends, a window thread that runs no line for this long is stuck: a page may
// keep it busy for as long as the bound on a page's work.
constexpr std::chrono::milliseconds kQuitGrace = kMaxPageWork;

} // namespace

// Runs on the window thread what the reading thread hands over.
class Mailbox : public QObject {
    Q_OBJECT
public:
    Mailbox(std::shared_ptr<CommandReader::Shared> shared, std::function<void(const QByteArray&)> onLine,
            std::function<void()> onEnd)
        : m_shared(std::move(shared)), m_onLine(std::move(onLine)), m_onEnd(std::move(onEnd))
    {
    }
    Q_INVOKABLE void deliver();

private:
    std::shared_ptr<CommandReader::Shared> m_shared;
    std::function<void(const QByteArray&)> m_onLine;
    std::function<void()> m_onEnd;
};

// What the reading thread hands over: the lines read and the end of the input. They cross
// under the mutex; Qt only carries the wake-up, by the slot's name.
struct CommandReader::Shared {
    std::mutex mutex;
    std::condition_variable done;
    Mailbox* mailbox = nullptr;     // null once the reader is gone
    std::vector<QByteArray> lines;  // read, not yet run
    bool ended = false;             // the input has ended
    bool woken = false;             // a wake-up is on its way
    std::uint64_t ran = 0;          // lines the window thread has run

    // Takes a line, or the end of the input when line is null.
    void post(const QByteArray* line)
    {
        const std::lock_guard lock(mutex);
        if (!mailbox)
            return;
        if (line)
            lines.push_back(*line);
        else
            ended = true;
        if (!std::exchange(woken, true))
            QMetaObject::invokeMethod(mailbox, "deliver", Qt::QueuedConnection);
    }
};

void Mailbox::deliver()
{
    std::vector<QByteArray> lines;
    bool ended = false;
    {
        const std::lock_guard lock(m_shared->mutex);
        lines.swap(m_shared->lines);
        ended = std::exchange(m_shared->ended, false);
        m_shared->woken = false;
    }
    for (const QByteArray& line : lines) {
        m_onLine(line);
        {
            const std::lock_guard lock(m_shared->mutex);
            ++m_shared->ran;
        }
        m_shared->done.notify_all();
    }
    if (ended)
        m_onEnd();
}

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
            shared->post(&line);
    }
    shared->post(nullptr);
    // Slow is not stuck: the grace starts afresh with each line the window thread runs.
    std::unique_lock lock(shared->mutex);
    for (;;) {
        const std::uint64_t ran = shared->ran;
        if (!shared->done.wait_for(lock, kQuitGrace, [&] { return !shared->mailbox || shared->ran != ran; }))
            std::_Exit(kExitStuck);
        if (!shared->mailbox)
            return;
    }
}

} // namespace

CommandReader::CommandReader(QObject* receiver, std::function<void(const QByteArray&)> onLine,
                             std::function<void()> onEnd)
    : m_shared(std::make_shared<Shared>())
{
    m_mailbox = std::make_unique<Mailbox>(m_shared, std::move(onLine), std::move(onEnd));
    m_mailbox->moveToThread(receiver->thread());
    m_shared->mailbox = m_mailbox.get();
    // Detached: while the input stays open the thread waits in read() until the process ends.
    std::thread(readInput, m_shared).detach();
}

CommandReader::~CommandReader()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->mailbox = nullptr;
        m_shared->lines.clear();
        m_shared->ended = false;
    }
    m_shared->done.notify_all();
}

} // namespace helpviewer

#include "CommandReader.moc"
