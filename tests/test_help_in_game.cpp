// No help page stops a game: the help viewer runs as a program of its own, so a page that
// holds it for minutes or crashes it leaves Kestrin's window working at once, a viewer that
// ended, or that has not answered for 3 seconds, is started afresh on the next request, and
// the game's unload ends the viewer.
#include "Fixture.h"
#include "HelpViewerWait.h"

#include "blackjack/frmMain.h"
#include "platform/Help.h"

#include <chrono>

namespace {

using helptest::answered;
using helptest::kAnswerMs;
using helptest::processGone;
using kestrin::frmMain;

// How long the game lets the viewer owe an answer before the next request replaces it.
constexpr qint64 kAnswerWaitMs = 3000;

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
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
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
    // The game's unload closes the viewer and ends its process.
    void expectUnloadEndsTheViewer()
    {
        const qint64 pid = platform::helpState().pid;
        w->Unload();
        EXPECT_FALSE(platform::helpState().open);
        if (pid) {
            EXPECT_TRUE(processGone(pid));
        }
    }

    QTemporaryDir folder;
    std::unique_ptr<frmMain> w;
};

// The game goes on while the viewer is stuck; within the wait a second F1 goes to the same
// viewer, at the end of the wait the next one replaces it at once, and the game's unload ends
// the new viewer.
TEST_F(HelpInGame, AStuckViewerIsReplacedAtOnceAfterTheWait)
{
    writeRealHelp();
    load();
    pressF1();
    ASSERT_TRUE(answered());
    const qint64 pid = platform::helpState().pid;
    ASSERT_GT(pid, 0);
    // Stuck in a page, as the game sees it: it owes its answers and nothing but a kill ends it.
    ASSERT_EQ(::kill(pid_t(pid), SIGSTOP), 0);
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

    // A stuck viewer is not given the moment to end by itself that a quit gives.
    clock.advance(1);
    const auto t0 = std::chrono::steady_clock::now();
    key(w.get(), Qt::Key_F1);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
    EXPECT_NE(platform::helpState().pid, pid);
    EXPECT_TRUE(processGone(pid));
    ASSERT_TRUE(answered());
    EXPECT_TRUE(platform::helpState().page);
    expectTheGamePlays();
    expectUnloadEndsTheViewer();
}

// A viewer that answers each request only when the next one comes (slow, but never 3 seconds
// behind a request): each answer starts the wait afresh.
TEST_F(HelpInGame, AViewerThatAnswersWithinTheWaitOfEachRequestIsKept)
{
    const QString program = folder.filePath("SlowHelp");
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "read -r owed || exit 0\n"
                "while read -r next; do echo \"page $owed\"; owed=$next; done\n");
    }
    ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    platform::setHelpViewerProgram(program);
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
    click(w->tbHelp);
    ASSERT_TRUE(answered());
    const platform::HelpState s = platform::helpState();
    EXPECT_TRUE(s.page);
    EXPECT_EQ(s.anchor, "");
    EXPECT_NE(s.pid, pid);
    expectTheGamePlays();
    expectUnloadEndsTheViewer();
}

} // namespace
