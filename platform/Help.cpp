#include "Help.h"

#include "platform/Clock.h"
#include "platform/HelpProtocol.h"
#include "platform/LineSplitter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A viewer whose input the game has closed ends by itself; one that has not ended this long
// after (on the clock) is stuck in a page and is killed.
constexpr int kQuitWaitMs = 500;
// At the program's end, how long a killed viewer is waited for.
constexpr int kKillWaitMs = 1000;
// A viewer that has not answered for this long is stuck in a page: it is killed then, and the
// next request starts a new one.
constexpr qint64 kAnswerWaitMs = 3000;

struct Viewer {
    QPointer<QProcess> process;
    qint64 pid = 0;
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

std::optional<HelpViewerEnd>& lastEnd()
{
    static std::optional<HelpViewerEnd> e;
    return e;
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

void noteEnd(qint64 pid, const QProcess& p)
{
    if (pid > 0)
        lastEnd() = HelpViewerEnd{pid, p.exitStatus() == QProcess::NormalExit, p.exitCode()};
}

bool stuck()
{
    const Viewer& v = viewer();
    return v.unanswered > 0 && clock().elapsedMs() - v.waitingSince >= kAnswerWaitMs;
}

void onLateAnswer();

// Due when the answer the viewer owes is late, off while it owes none.
Timer& lateAnswer()
{
    static QPointer<Timer> t;
    if (!t) {
        t = new Timer(QCoreApplication::instance());
        QObject::connect(t, &Timer::Tick, t, &onLateAnswer);
    }
    return *t;
}

void watchAnswer()
{
    const Viewer& v = viewer();
    Timer& t = lateAnswer();
    if (!running() || v.unanswered == 0) {
        t.setEnabled(false);
        return;
    }
    t.setInterval(int(qMax<qint64>(1, kAnswerWaitMs - (clock().elapsedMs() - v.waitingSince))));
    t.setEnabled(true);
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
    watchAnswer();
}

// Viewers the game has let go, until they have ended.
struct Leaving {
    QPointer<QProcess> process;
    qint64 since = 0;  // on the clock
};

std::vector<Leaving>& leaving()
{
    static std::vector<Leaving> l;
    return l;
}

// Lets the viewer go without waiting for it: its input is closed and it ends by itself, or it
// is killed kQuitWaitMs later. A stuck viewer reads no input and is killed at once.
void endViewer(bool isStuck = false)
{
    Viewer& v = viewer();
    QProcess* p = v.process;
    const qint64 pid = v.pid;
    v = Viewer{};
    watchAnswer();
    if (!p)
        return;
    p->disconnect();
    // Not running: its end is noted already, or it never started.
    if (p->state() == QProcess::NotRunning) {
        p->deleteLater();
        return;
    }
    QObject::connect(p, &QProcess::finished, p, [p, pid] {
        noteEnd(pid, *p);
        p->deleteLater();
    });
    auto& l = leaving();
    l.erase(std::remove_if(l.begin(), l.end(), [](const Leaving& e) { return !e.process; }), l.end());
    l.push_back({p, clock().elapsedMs()});
    if (isStuck) {
        p->kill();
        return;
    }
    p->closeWriteChannel();
    auto* deadline = new Timer(p);
    QObject::connect(deadline, &Timer::Tick, p, [p, deadline] {
        deadline->setEnabled(false);
        p->kill();
    });
    deadline->setInterval(kQuitWaitMs);
    deadline->setEnabled(true);
}

void onLateAnswer()
{
    if (running() && stuck())
        endViewer(true);
    else
        watchAnswer();
}

// The program ends: a viewer it let go has the rest of its moment to end by itself, and is
// killed then.
void endAtExit()
{
    endViewer();
    for (const Leaving& e : leaving()) {
        if (!e.process || e.process->state() == QProcess::NotRunning)
            continue;
        const qint64 left = kQuitWaitMs - (clock().elapsedMs() - e.since);
        if (left <= 0 || !e.process->waitForFinished(int(left))) {
            e.process->kill();
            e.process->waitForFinished(kKillWaitMs);
        }
    }
}

void startViewer(const QString& helpFile)
{
    static bool hooked = false;
    if (!std::exchange(hooked, true))
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &endAtExit);
    Viewer& v = viewer();
    auto* p = new QProcess(QCoreApplication::instance());
    v.process = p;
    v.file = helpFile;
    // Its warnings go where ours go; nothing of them is kept here.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(p, &QProcess::readyReadStandardOutput, p, [p] { readReports(*p); });
    // A viewer that ended (closed by the player, or crashed) is started again on the next request.
    QObject::connect(p, &QProcess::finished, p, [p] {
        if (viewer().process == p)
            noteEnd(viewer().pid, *p);
        watchAnswer();
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            p->deleteLater();
            watchAnswer();
        }
    });
    // An absolute path is never taken for one of the viewer's own options.
    p->start(viewerProgram(), {QFileInfo(helpFile).absoluteFilePath()});
    v.pid = p->processId();
}

} // namespace

HelpState helpState()
{
    const Viewer& v = viewer();
    HelpState s;
    s.ended = lastEnd();
    s.answerAwaited = lateAnswer().enabled();
    if (!running())
        return s;
    s.file = v.file;
    s.anchor = v.place == helpPlace(false, 0) ? QString() : v.place;
    s.open = true;
    s.pid = v.pid;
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
    watchAnswer();
    return v.process->state() != QProcess::NotRunning;
}

void setHelpViewerProgram(const QString& path) { programOverride() = path; }

} // namespace platform
