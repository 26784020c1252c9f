// TivonaHelp: the games' help viewer, a program of its own so that no page can stop a game.
// Started by a game with its help file; the places to show come on standard input, one line
// each, and what it shows goes back on standard output. It ends when its window is closed or
// its input ends.
#include "helpviewer/CommandReader.h"
#include "helpviewer/HelpViewer.h"
#include "platform/HelpProtocol.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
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
