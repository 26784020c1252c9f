#include "Help.h"

#include "platform/Clock.h"
#include "platform/HelpProtocol.h"
#include "platform/LineSplitter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

#include <optional>

namespace platform {

namespace {

// At quit the viewer ends by itself once its input is closed; one that has not ended by
// then is stuck in a page and is killed.
constexpr int kQuitWaitMs = 500;
constexpr int kKillWaitMs = 1000;
// A viewer that has not answered for this long is stuck in a page: the next request
// replaces it rather than queueing behind it.
constexpr qint64 kAnswerWaitMs = 3000;

struct Viewer {
    QPointer<QProcess> process;
    QString file;  // the file the running viewer shows
    QString place; // the place asked for last
    LineSplitter reports{kMaxHelpLine};
    std::optional<HelpReport> lastReport;
    int unanswered = 0;      // requests the viewer has not answered yet
    qint64 waitingSince = 0; // on the clock: the request or answer since which it owes one
};

Viewer& viewer()
{
    static Viewer v;
    return v;
}

QString& programOverride()
{
    static QString p;
    return p;
}

QString viewerProgram()
{
    return programOverride().isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/TivonaHelp")
                                       : programOverride();
}

bool running()
{
    return viewer().process && viewer().process->state() != QProcess::NotRunning;
}

// The viewer's output is outside input: whole short lines of the talk only.
void readReports(QProcess& p)
{
    Viewer& v = viewer();
    for (const QByteArray& line : v.reports.feed(p.readAllStandardOutput())) {
        if (const auto report = parseHelpReport(line)) {
            v.lastReport = report;
            v.unanswered = qMax(0, v.unanswered - 1);
            v.waitingSince = clock().elapsedMs();
        }
    }
}

bool stuck()
{
    const Viewer& v = viewer();
    return v.unanswered > 0 && clock().elapsedMs() - v.waitingSince >= kAnswerWaitMs;
}

// Closes the viewer's input and gives it a moment to end by itself, then kills it; a stuck
// viewer is killed at once.
void endViewer(bool isStuck = false)
{
    Viewer& v = viewer();
    QProcess* p = v.process;
    v = Viewer{};
    if (!p)
        return;
    p->disconnect();
    if (p->state() != QProcess::NotRunning) {
        p->closeWriteChannel();
        if (isStuck || !p->waitForFinished(kQuitWaitMs)) {
            p->kill();
            p->waitForFinished(kKillWaitMs);
        }
    }
    delete p;
}

void startViewer(const QString& helpFile)
{
    Viewer& v = viewer();
    auto* p = new QProcess(QCoreApplication::instance());
    v.process = p;
    v.file = helpFile;
    // Its warnings go where ours go; nothing of them is kept here.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(p, &QProcess::readyReadStandardOutput, p, [p] { readReports(*p); });
    // A viewer that ended (closed by the player, or crashed) is started again on the next request.
    QObject::connect(p, &QProcess::finished, p, [p] { p->deleteLater(); });
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            p->deleteLater();
    });
    // An absolute path is never taken for one of the viewer's own options.
    p->start(viewerProgram(), {QFileInfo(helpFile).absoluteFilePath()});
}

} // namespace

HelpState helpState()
{
    const Viewer& v = viewer();
    HelpState s;
    if (!running())
        return s;
    s.file = v.file;
    s.anchor = v.place == helpPlace(false, 0) ? QString() : v.place;
    s.open = true;
    s.pid = v.process->processId();
    s.owed = v.unanswered;
    if (v.lastReport && v.unanswered == 0) {
        s.page = v.lastReport->page && v.lastReport->place == v.place;
        s.message = !v.lastReport->page;
    }
    return s;
}

bool WinHelp(Form*, const QString& helpFile, unsigned command, uintptr_t data)
{
    if (command == HELP_QUIT) {
        endViewer();
        return true;
    }
    const bool isStuck = running() && stuck();
    if (!running() || viewer().file != helpFile || isStuck) {
        endViewer(isStuck);
        startViewer(helpFile);
    }
    Viewer& v = viewer();
    v.place = helpPlace(command == HELP_CONTEXT, data);
    // Buffered by the process: a viewer that does not read never holds the game.
    v.process->write(v.place.toLatin1() + '\n');
    if (v.unanswered++ == 0)
        v.waitingSince = clock().elapsedMs();
    return v.process->state() != QProcess::NotRunning;
}

void setHelpViewerProgram(const QString& path) { programOverride() = path; }

} // namespace platform
