// TivonaHelp: the games' help viewer, a program of its own so that no page can stop a game.
// Started by a game with its help file; the places to show come on standard input, one line
// each, and what it shows goes back on standard output. It ends when its window is closed or
// its input ends, and by itself when a page costs more than it may (see ExitStatus.h).
#include "helpviewer/BusyBound.h"
#include "helpviewer/CommandReader.h"
#include "helpviewer/ExitStatus.h"
#include "helpviewer/HelpPage.h"
#include "helpviewer/HelpViewer.h"
#include "platform/HelpProtocol.h"

#include <QApplication>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// What the viewer may hold, as a last bound for a page nobody foresaw: Qt and its fonts take
// about 80 MB, a page's pictures at their limit about 150 MB more; within the bound on its
// work no page we know of reaches 300 MB. Past it an allocation fails, and the viewer ends
// rather than growing until the computer swaps. The sanitizers reserve far more address space
// for themselves, so their builds go without.
constexpr rlim_t kMemoryLimit = rlim_t(512) << 20;

void limitMemory()
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    rlimit limit{};
    if (getrlimit(RLIMIT_DATA, &limit) == 0 && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kMemoryLimit)) {
        limit.rlim_cur = kMemoryLimit;
        setrlimit(RLIMIT_DATA, &limit);
    }
#endif
    // An allocation that failed (Qt reports it by throwing, which nothing catches) ends the
    // viewer at once, without a core dump.
    std::set_terminate([] {
        std::fputs("TivonaHelp: out of memory\n", stderr);
        std::_Exit(helpviewer::kExitOutOfMemory);
    });
}

bool writeAll(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), size_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes = bytes.sliced(n);
    }
    return true;
}

// The game reads every answer as it comes; one that has stopped reading is not waited for.
bool canWriteAtOnce()
{
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    return ::poll(&out, 1, 0) == 1 && (out.revents & POLLOUT);
}

} // namespace

int main(int argc, char** argv)
{
    limitMemory();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: TivonaHelp HELPFILE (places to show on standard input)\n", stderr);
        return 2;
    }
    helpviewer::HelpViewer viewer(args.at(1));
    // The answer owed to the request under way: the window thread gives it once the place
    // shows, unless the bound on a page's work has given the message in its place.
    std::atomic<bool> owed = false;
    const QByteArray message = platform::helpReportLine({false, QString()});
    const helpviewer::BusyBound bound(helpviewer::kMaxPageWork, [&owed, &message] {
        if (owed.exchange(false) && canWriteAtOnce())
            writeAll(message);
        std::fputs("TivonaHelp: a page kept the viewer busy too long\n", stderr);
        std::_Exit(helpviewer::kExitBusy);
    });
    const helpviewer::CommandReader reader(
        &app,
        [&viewer, &owed](const QByteArray& line) {
            if (!platform::isHelpPlace(line))
                return;
            const QString place = QString::fromLatin1(line);
            owed = true;
            const bool page = viewer.show(place);
            if (!owed.exchange(false))
                return;
            // Nobody reads the answer any more: the game is gone.
            if (!writeAll(platform::helpReportLine({page, page ? place : QString()})))
                QApplication::quit();
        },
        [] { QApplication::quit(); });
    return app.exec();
}
