#include "helpviewer/CommandReader.h"

#include "platform/HelpProtocol.h"
#include "platform/LineSplitter.h"

#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace helpviewer {

namespace {

// How long the window thread has to quit by itself after the input ends.
constexpr std::chrono::seconds kQuitGrace{2};

} // namespace

// Runs on the window thread what the reading thread hands over. The calls cross under the
// mutex; Qt only carries the wake-up, by the slot's name.
class Mailbox : public QObject {
    Q_OBJECT
public:
    explicit Mailbox(std::shared_ptr<CommandReader::Shared> shared) : m_shared(std::move(shared)) {}
    Q_INVOKABLE void deliver();

private:
    std::shared_ptr<CommandReader::Shared> m_shared;
};

struct CommandReader::Shared {
    std::mutex mutex;
    std::condition_variable done;
    Mailbox* mailbox = nullptr;  // null once the reader is gone
    std::vector<std::function<void()>> calls;  // handed over, not yet run
    std::function<void(const QByteArray&)> onLine;
    std::function<void()> onEnd;

    void post(std::function<void()> call)
    {
        const std::lock_guard lock(mutex);
        if (!mailbox)
            return;
        calls.push_back(std::move(call));
        if (calls.size() == 1)
            QMetaObject::invokeMethod(mailbox, "deliver", Qt::QueuedConnection);
    }
};

void Mailbox::deliver()
{
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(m_shared->mutex);
        calls.swap(m_shared->calls);
    }
    for (const auto& call : calls)
        call();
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
            shared->post([shared, line] { shared->onLine(line); });
    }
    shared->post([shared] { shared->onEnd(); });
    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_for(lock, kQuitGrace, [&] { return shared->mailbox == nullptr; }))
        std::_Exit(0);
}

} // namespace

CommandReader::CommandReader(QObject* receiver, std::function<void(const QByteArray&)> onLine,
                             std::function<void()> onEnd)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->onLine = std::move(onLine);
    m_shared->onEnd = std::move(onEnd);
    m_mailbox = std::make_unique<Mailbox>(m_shared);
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
    }
    m_shared->done.notify_all();
}

} // namespace helpviewer

#include "CommandReader.moc"
