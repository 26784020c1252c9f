// No help page stops a game: the help viewer runs as a program of its own, so a page that
// holds it for minutes or crashes it leaves Kestrin's window working at once; a viewer that
// has not answered for 3 seconds is killed then, one that ended is started afresh on the next
// request, and the game's unload lets the viewer end by itself, normally.
#include "Fixture.h"
#include "HelpViewerWait.h"

#include "blackjack/frmMain.h"
#include "helpviewer/ExitStatus.h"
#include "platform/Help.h"

#include <algorithm>
#include <chrono>

namespace {

using helptest::answered;
using helptest::endOf;
using helptest::kAnswerMs;
using helptest::processGone;
using kestrin::frmMain;

// How long the game lets the viewer owe an answer before it kills the viewer, and how long a
// viewer whose input it has closed has to end by itself (on the program's clock).
constexpr qint64 kAnswerWaitMs = 3000;
constexpr qint64 kQuitWaitMs = 500;
// An F1 returns at once: far within the wait for an answer, with room for a busy machine.
const std::chrono::milliseconds kAtOnce(std::min(realtime::room(500), kAnswerWaitMs / 2));

// Counts the paint events of a window and its controls.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (e->type() == QEvent::Paint && w && (w == m_window || m_window->isAncestorOf(w)))
            ++count;
        return false;
    }

private:
    QWidget* m_window;
};

class HelpInGame : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The program's folder holds the help file the test writes (and no sounds).
        platform::App().overridePath = folder.path();
        shell::IniPath = iniFile("Kestrin.ini");
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        platform::setHelpViewerProgram(QString::fromUtf8(TIVONA_BIN) + "/TivonaHelp");
    }

    QString helpFile() const { return folder.filePath("Kestrin.hlp"); }
    void writeRealHelp() { ASSERT_TRUE(QFile::copy(QString::fromUtf8(TIVONA_BIN) + "/Kestrin.hlp", helpFile())); }
    void load()
    {
        w = std::make_unique<frmMain>();
        w->Load();
        w->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(platform::App().HelpFile, helpFile());
    }
    // F1 on the game window: the game has it back at once.
    void pressF1()
    {
        const auto t0 = std::chrono::steady_clock::now();
        key(w.get(), Qt::Key_F1);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, kAtOnce);
        EXPECT_TRUE(platform::helpState().open);
    }
    // The window answers the player right away: it repaints, F12 switches the sound, and a
    // round is dealt and played out on the virtual clock.
    void expectTheGamePlays()
    {
        PaintCounter paints(w.get());
        w->update();
        QCoreApplication::processEvents();
        EXPECT_GT(paints.count, 0);

        const bool soundOn = w->SoundOn;
        key(w.get(), Qt::Key_F12);
        EXPECT_NE(w->SoundOn, soundOn);

        // No ace and no ten among the first four cards: the player's turn comes.
        for (int card : {9, 22, 32, 47})
            rnd.pushInt(card - 1, 52);
        const qint64 before = clock.sleptMs();
        ASSERT_FALSE(w->cmdDeal->isHidden());
        click(w->cmdDeal);
        EXPECT_GT(clock.sleptMs(), before);
        ASSERT_FALSE(w->cmdStand->isHidden());
        click(w->cmdStand);
        EXPECT_FALSE(w->cmdDeal->isHidden());
        EXPECT_FALSE(w->lblMSG->Caption().isEmpty());
    }
    // The game's unload closes the viewer's input, and the viewer ends by itself, normally.
    void expectUnloadEndsTheViewer()
    {
        const qint64 pid = platform::helpState().pid;
        ASSERT_GT(pid, 0);
        w->Unload();
        EXPECT_FALSE(platform::helpState().open);
        EXPECT_EQ(endOf(pid), (platform::HelpViewerEnd{pid, true, 0}));
        EXPECT_TRUE(processGone(pid));
    }
    // The game's first viewer, once it has answered, stopped: nothing but a kill ends it.
    void stopTheAnsweredViewer(qint64& pid)
    {
        writeRealHelp();
        load();
        pressF1();
        ASSERT_TRUE(answered());
        pid = platform::helpState().pid;
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
    }
    static void expectKilled(qint64 pid)
    {
        const std::optional<platform::HelpViewerEnd> ended = endOf(pid);
        ASSERT_TRUE(ended) << "the viewer did not end";
        EXPECT_FALSE(ended->normal);
        EXPECT_TRUE(processGone(pid));
    }
    // A shell script in place of the viewer.
    QString standIn(const QString& name, const QByteArray& script)
    {
        const QString program = folder.filePath(name);
        QFile f(program);
        if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n" + script) < 0 ||
            !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            ADD_FAILURE() << qPrintable(program);
        return program;
    }

    QTemporaryDir folder;
    std::unique_ptr<frmMain> w;
};

// The game goes on while the viewer is stuck; within the wait a second F1 goes to the same
// viewer, and once its answer is 3 seconds late the viewer is killed, with no F1 needed; the
// next F1 starts a new viewer, and the game's unload ends that one.
TEST_F(HelpInGame, AStuckViewerIsEndedAsSoonAsItsAnswerIsLate)
{
    qint64 pid = 0;
    ASSERT_NO_FATAL_FAILURE(stopTheAnsweredViewer(pid));
    // Stuck in a page, as the game sees it: it owes its answers.
    pressF1();
    const qint64 asked = clock.elapsedMs();
    expectTheGamePlays();
    ASSERT_LT(clock.elapsedMs() - asked, kAnswerWaitMs);
    pressF1();
    EXPECT_EQ(platform::helpState().pid, pid);
    clock.advance(asked + kAnswerWaitMs - 1 - clock.elapsedMs());
    pressF1();
    EXPECT_EQ(platform::helpState().pid, pid);
    EXPECT_EQ(platform::helpState().owed, 3);

    clock.advance(1);
    EXPECT_FALSE(platform::helpState().open);
    expectKilled(pid);

    expectTheGamePlays();
    pressF1();
    EXPECT_NE(platform::helpState().pid, pid);
    ASSERT_TRUE(answered());
    EXPECT_TRUE(platform::helpState().page);
    expectUnloadEndsTheViewer();
}

// A stuck viewer is killed at once, not given the moment to end by itself that a quit gives:
// this one reads its input and never answers, and would end normally once its input closed.
TEST_F(HelpInGame, ALateViewerIsKilledWithoutTheQuitWait)
{
    platform::setHelpViewerProgram(standIn("SilentHelp", "while read -r place; do :; done\n"));
    writeRealHelp();
    load();
    pressF1();
    const qint64 pid = platform::helpState().pid;
    ASSERT_GT(pid, 0);
    clock.advance(kAnswerWaitMs - 1);
    EXPECT_EQ(platform::helpState().pid, pid);
    clock.advance(1);
    EXPECT_FALSE(platform::helpState().open);
    expectKilled(pid);
}

// A viewer that does not end once the game's unload has closed its input is killed a moment
// later, on the program's clock.
TEST_F(HelpInGame, AViewerThatDoesNotEndAfterTheQuitIsKilledAMomentLater)
{
    qint64 pid = 0;
    // It owes nothing, yet cannot end by itself.
    ASSERT_NO_FATAL_FAILURE(stopTheAnsweredViewer(pid));
    w->Unload();
    EXPECT_FALSE(platform::helpState().open);
    const qint64 quit = clock.elapsedMs();
    clock.advance(quit + kQuitWaitMs - 1 - clock.elapsedMs());
    // Stopped, it cannot end unless killed: a while of real time shows a kill that came early.
    EXPECT_FALSE(QTest::qWaitFor(
        [pid] {
            const auto e = platform::helpState().ended;
            return e && e->pid == pid;
        },
        200));
    EXPECT_FALSE(processGone(pid));
    clock.advance(1);
    expectKilled(pid);
}

// A viewer that answers each request only when the next one comes (slow, but never 3 seconds
// behind a request): each answer starts the wait afresh.
TEST_F(HelpInGame, AViewerThatAnswersWithinTheWaitOfEachRequestIsKept)
{
    platform::setHelpViewerProgram(standIn("SlowHelp", "read -r owed || exit 0\n"
                                                       "while read -r next; do echo \"page $owed\"; owed=$next; done\n"));
    writeRealHelp();
    load();
    pressF1();
    const qint64 pid = platform::helpState().pid;
    ASSERT_GT(pid, 0);
    clock.advance(kAnswerWaitMs - 1000);
    pressF1();
    EXPECT_EQ(platform::helpState().pid, pid);
    // The first answer comes with the second request.
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::helpState().owed == 1; }, kAnswerMs));
    clock.advance(kAnswerWaitMs - 1000);
    pressF1();
    EXPECT_EQ(platform::helpState().pid, pid);
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::helpState().owed == 1; }, kAnswerMs));
    expectUnloadEndsTheViewer();
}

// The game's unload closes the viewer's input while a request is still unanswered: the viewer
// still ends by itself, normally.
TEST_F(HelpInGame, AViewerWhoseInputClosesWithARequestInFlightEndsNormally)
{
    writeRealHelp();
    load();
    pressF1();
    ASSERT_TRUE(answered());
    click(w->tbHelp);
    ASSERT_EQ(platform::helpState().owed, 1);
    expectUnloadEndsTheViewer();
}

// A page that keeps the viewer busy past its bound ends the viewer by itself, on the viewer's
// own time, not the game's; the game plays on, and its next F1 starts a new viewer.
TEST_F(HelpInGame, AViewerThatAPageKeepsBusyEndsByItselfAndTheNextF1StartsAnother)
{
    {
        QFile page(helpFile());
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        ASSERT_GT(page.write("<html><body><p style=\"line-height:100000000%\">x<br>y</p></body></html>"), 0);
    }
    load();
    pressF1();
    const qint64 pid = platform::helpState().pid;
    ASSERT_GT(pid, 0);
    EXPECT_EQ(endOf(pid), (platform::HelpViewerEnd{pid, true, helpviewer::kExitBusy}));
    EXPECT_FALSE(platform::helpState().open);
    expectTheGamePlays();

    ASSERT_TRUE(QFile::remove(helpFile()));
    writeRealHelp();
    pressF1();
    EXPECT_NE(platform::helpState().pid, pid);
    ASSERT_TRUE(answered());
    EXPECT_TRUE(platform::helpState().page);
    expectUnloadEndsTheViewer();
}

TEST_F(HelpInGame, AViewerThatAnswersIsKeptHoweverLongThePlayerReads)
{
    writeRealHelp();
    load();
    pressF1();
    ASSERT_TRUE(answered());
    const qint64 pid = platform::helpState().pid;
    clock.advance(20 * kAnswerWaitMs);
    click(w->tbHelp);
    ASSERT_TRUE(answered());
    EXPECT_TRUE(platform::helpState().page);
    EXPECT_EQ(platform::helpState().pid, pid);
    expectUnloadEndsTheViewer();
}

TEST_F(HelpInGame, AViewerEndedFromOutsideIsStartedAgainOnTheNextRequest)
{
    writeRealHelp();
    load();
    pressF1();
    ASSERT_TRUE(answered());
    ASSERT_TRUE(platform::helpState().page);
    const qint64 pid = platform::helpState().pid;
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return !platform::helpState().open; }, kAnswerMs));
    expectKilled(pid);
    click(w->tbHelp);
    ASSERT_TRUE(answered());
    const platform::HelpState s = platform::helpState();
    EXPECT_TRUE(s.page);
    EXPECT_EQ(s.anchor, "");
    EXPECT_NE(s.pid, pid);
    expectTheGamePlays();
    expectUnloadEndsTheViewer();
}

// A viewer that ends owing an answer (killed from outside, or never started) leaves nothing
// watching for that answer: no timer goes on firing for it until the next F1.
TEST_F(HelpInGame, AViewerThatEndsOwingAnAnswerLeavesNothingWatchingTheClock)
{
    writeRealHelp();
    load();
    struct Case {
        const char* name;
        QString program;
        bool killed;  // started and then killed; else its program cannot be started
    };
    const Case cases[] = {
        {"killed while silent", standIn("SilentHelp", "while read -r place; do :; done\n"), true},
        {"failed to start", folder.filePath("NoSuchHelp"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setHelpViewerProgram(c.program);
        pressF1();
        const qint64 asked = clock.elapsedMs();
        ASSERT_EQ(platform::helpState().owed, 1);
        ASSERT_TRUE(platform::helpState().answerAwaited);
        if (c.killed) {
            const qint64 pid = platform::helpState().pid;
            ASSERT_GT(pid, 0);
            ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
            expectKilled(pid);
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return !platform::helpState().open; }, kAnswerMs));
        EXPECT_FALSE(platform::helpState().answerAwaited);

        // Past the wait for the answer, and on well beyond it, step by step.
        clock.advance(asked + kAnswerWaitMs + 1 - clock.elapsedMs());
        for (int step = 0; step < 10 && !platform::helpState().answerAwaited; ++step)
            clock.advance(kAnswerWaitMs / 4);
        EXPECT_FALSE(platform::helpState().answerAwaited) << clock.elapsedMs() - asked << " ms after the F1";
    }
}

} // namespace
