// The start window and the way into the game window.
#include "Fixture.h"

#include "craps/frmMain.h"
#include "shell/CommonAppPathMod.h"
#include "shell/GameInfo.h"
#include "shell/frmSplash.h"
#include "shell/modMutex.h"

#include <QProcessEnvironment>
#include <optional>

namespace {

class StartupTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Pointing XDG_CONFIG_HOME at the temporary directory is what makes IniPath land under
        // tmp, as the first test checks against tmp.path() + "/Tivona/Tumbra.ini"; it follows
        // GameFixture::SetUp, which sets up tmp.
        qputenv("XDG_CONFIG_HOME", tmp.path().toUtf8());
        game = shell::tumbraInfo();
        // The process id in the guard name keeps one test process from finding a guard held by
        // another.
        game.mutexName = QStringLiteral("TivonaTest-%1").arg(QCoreApplication::applicationPid());
        // setCurrentGame on the next line must come after every change to game; a test that swaps
        // the factory, as the Play test does, has to call it again.
        game.makeGameWindow = [] { return new tumbra::frmMain; };
        shell::setCurrentGame(game);
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        // The variable is removed so later suites resolve the ini path as usual.
        qunsetenv("XDG_CONFIG_HOME");
    }
    shell::GameInfo game;
};

TEST_F(StartupTest, StartWindowWaitsThreeWholeSecondsThenOffersPlayAndExit)
{
    // Start 0.9 s into a second: the wait ends when the seconds have advanced by 3.
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 900)));
    auto* splash = new shell::frmSplash;
    splash->Show();
    EXPECT_TRUE(splash->isVisible());
    // From 10:00:00.900 the third whole-second change falls at 10:00:03.000, which is 2100 ms
    // later; the upper bound shows the wait stops within 100 ms of that change rather than
    // counting three full seconds.
    EXPECT_GE(clock.sleptMs(), 2100);
    EXPECT_LT(clock.sleptMs(), 2200);
    EXPECT_TRUE(splash->cmdPlay->isVisible());
    EXPECT_TRUE(splash->cmdExit->isVisible());
    EXPECT_FALSE(splash->SplashBottom->isVisible());
    EXPECT_EQ(shell::IniPath, tmp.path() + "/Tivona/Tumbra.ini");
    // Client area exactly the splash picture, inside the thin border.
    EXPECT_EQ(splash->client()->size(), QSize(344, 396));
    // A non-zero AppMutex shows that Show took the single-copy guard before waiting.
    EXPECT_NE(shell::AppMutex, 0);
    EXPECT_TRUE(shell::AppMutexExists(game.mutexName));
    click(splash->cmdExit);
    // Exit unloads the start window, and the next check shows it writes no ini file on the way
    // out.
    EXPECT_FALSE(splash->isLoaded());
    EXPECT_FALSE(QFile::exists(shell::IniPath));
    delete splash;
}

TEST_F(StartupTest, ClockSetBackWaitsUntilItIsAgainThreeSecondsPast)
{
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0)));
    // The hook runs on every sleep; once 1000 ms have been slept, the clock jumps back ten
    // seconds, to before the wait began.
    clock.onSleep = [this](int) {
        if (clock.sleptMs() == 1000)
            clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 59, 50)));
    };
    auto* splash = new shell::frmSplash;
    splash->Show();
    // 1 s before the change, then 13 s from 9:59:50 to 10:00:03.
    EXPECT_GE(clock.sleptMs(), 14000);
    EXPECT_LT(clock.sleptMs(), 14100);
    splash->Unload();
    delete splash;
}

TEST_F(StartupTest, ACloseClickDuringTheWaitActsWhenTheWaitIsOver)
{
    auto* splash = new shell::frmSplash;
    bool posted = false;
    // The press and release on the close control are posted, not sent, so they sit in the queue;
    // the flag makes only the first sleep post them.
    clock.onSleep = [&](int) {
        if (posted)
            return;
        posted = true;
        const QPoint p(8, 8);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(splash->xClose, new QMouseEvent(type, p, splash->xClose->mapToGlobal(p),
                                                                        Qt::LeftButton, held, Qt::NoModifier));
        }
    };
    splash->Show();
    // Proves the wait slept at least once, so the clicks were queued during it.
    ASSERT_TRUE(posted);
    // The wait let nothing through: the window went on to offer its buttons.
    EXPECT_TRUE(splash->isLoaded());
    EXPECT_TRUE(splash->cmdPlay->isVisible());
    // Only now are the queued press and release delivered, and the close acts on them.
    QCoreApplication::processEvents();
    EXPECT_FALSE(splash->isLoaded());
    EXPECT_FALSE(QFile::exists(shell::IniPath));
    delete splash;
}

TEST_F(StartupTest, SecondCopyEndsBeforeShowingAnything)
{
    // Holding a guard of the same name stands in for a copy that is already running.
    int32_t other = shell::CreateAppMutex(game.mutexName);
    ASSERT_NE(other, 0);
    auto* splash = new shell::frmSplash;
    splash->Show();
    EXPECT_FALSE(splash->isVisible());
    // An empty form list and no sleep show that Show gave up before registering any form and
    // before the wait.
    EXPECT_TRUE(platform::Form::Forms().isEmpty());
    EXPECT_EQ(clock.sleptMs(), 0);
    shell::ReleaseAppMutex(other);
    delete splash;
}

TEST_F(StartupTest, PlayHidesTheButtonsAndTheGameWindowReplacesTheStartWindow)
{
    auto* splash = new shell::frmSplash;
    // What the start window shows when the game window starts loading.
    struct AtLoad {
        // Visibility of the bottom strip, Play, Exit and the close control.
        bool strip, play, exit, close;
        Qt::CursorShape pointer;
        int player;
    };
    std::optional<AtLoad> atLoad;
    // The factory runs at the moment the game window is created, so atLoad records the start
    // window's state at that point.
    game.makeGameWindow = [&] {
        atLoad = AtLoad{splash->SplashBottom->isVisible(), splash->cmdPlay->isVisible(), splash->cmdExit->isVisible(),
                        splash->xClose->isVisible(), splash->imgSplash->cursor().shape(), shell::PlayerNumber};
        return new tumbra::frmMain;
    };
    shell::setCurrentGame(game);
    splash->Show();
    // A player number of 4 before Play shows that Play resets it to 0 before the game window
    // exists (atLoad->player).
    shell::PlayerNumber = 4;
    const qint64 before = clock.sleptMs();
    click(splash->cmdPlay);
    EXPECT_EQ(shell::PlayerNumber, 0);
    EXPECT_FALSE(splash->isLoaded());
    EXPECT_FALSE(splash->cmdPlay->isVisible());
    EXPECT_FALSE(splash->cmdExit->isVisible());
    EXPECT_FALSE(splash->xClose->isVisible());
    ASSERT_TRUE(atLoad.has_value());
    EXPECT_TRUE(atLoad->strip);
    EXPECT_FALSE(atLoad->play || atLoad->exit || atLoad->close);
    EXPECT_EQ(atLoad->pointer, Qt::WaitCursor);
    EXPECT_EQ(atLoad->player, 0);
    auto* game = splash->gameWindow();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_GE(clock.sleptMs() - before, 1000);  // at least two whole-second changes
    // The start window is gone from the form list; only the game window remains.
    EXPECT_EQ(platform::Form::Forms(), QList<platform::Form*>{game});
    // The guard is held while the game window runs: a second copy would end at once.
    EXPECT_TRUE(shell::AppMutexExists(this->game.mutexName));
    game->Unload();
    // Unloading the game window is what releases the guard.
    EXPECT_EQ(shell::AppMutex, 0);
    EXPECT_FALSE(shell::AppMutexExists(this->game.mutexName));
    delete game;
    delete splash;
}

TEST_F(StartupTest, PlayHasTheFocusWhenTheButtonsAppearSoEnterPlays)
{
    auto* splash = new shell::frmSplash;
    splash->Show();
    // Lets the focus settle on Play before checking it.
    QCoreApplication::processEvents();
    ASSERT_EQ(splash->focusWidget(), splash->cmdPlay);
    EXPECT_EQ(splash->cmdPlay->shownPicture().name(), splash->cmdPlay->PictureFocus().name());
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // Each event gets a fresh timestamp.
        e.setTimestamp(nextStamp());
        QApplication::sendEvent(splash->focusWidget(), &e);
    }
    EXPECT_FALSE(splash->isLoaded());
    auto* game = splash->gameWindow();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    game->Unload();
    delete game;
    delete splash;
}

TEST_F(StartupTest, AtTwelveTwipsPerPixelControlsMoveAndButtonsShrinkButTheWindowKeepsItsSize)
{
    // Set before the splash is built, so its layout is computed at twelve twips per pixel.
    platform::Screen().TwipsPerPixelX = 12;
    platform::Screen().TwipsPerPixelY = 12;
    auto* splash = new shell::frmSplash;
    splash->Show();
    // 600 x 5160 twips moved by 0.8 stay at 40, 344 pixels at 12 twips per pixel.
    EXPECT_EQ(splash->cmdPlay->pos(), QPoint(40, 344));
    EXPECT_EQ(splash->cmdExit->size(), QSize(64, 20));  // 80 x 25 pictures, sizes times 0.8
    // Play has the focus: it shows its focus picture, and a picture gives a button its size.
    EXPECT_EQ(splash->cmdPlay->size(), QSize(100, 32));
    // The same client size as at the default scale: only controls move and shrink.
    EXPECT_EQ(splash->client()->size(), QSize(344, 396));
    splash->Unload();
    delete splash;
}

} // namespace
