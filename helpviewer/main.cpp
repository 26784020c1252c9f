// TivonaHelp: the games' help viewer, a program of its own so that no page can stop a game.
// Started by a game with its help file; the places to show come on standard input, one line
// each, and what it shows goes back on standard output. It ends when its window is closed or
// its input ends.
#include "helpviewer/CommandReader.h"
#include "helpviewer/HelpViewer.h"
#include "platform/HelpProtocol.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <sys/resource.h>

namespace {

// What the viewer may hold, as a last bound for a page nobody foresaw: Qt and its fonts take
// about 80 MB, a page's pictures at their limit about 150 MB more. Past it an allocation
// fails, and the viewer ends (the game starts another on the next request) rather than
// growing until the computer swaps. The sanitizers reserve far more address space for
// themselves, so their builds go without.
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
        std::_Exit(3);
    });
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
    const helpviewer::CommandReader reader(
        &app,
        [&viewer](const QByteArray& line) {
            if (!platform::isHelpPlace(line))
                return;
            const QString place = QString::fromLatin1(line);
            const bool page = viewer.show(place);
            const QByteArray report = platform::helpReportLine({page, page ? place : QString()});
            // Nobody reads the answer any more: the game is gone.
            if (std::fwrite(report.constData(), 1, size_t(report.size()), stdout) != size_t(report.size()) ||
                std::fflush(stdout) != 0)
                QApplication::quit();
        },
        [] { QApplication::quit(); });
    return app.exec();
}
