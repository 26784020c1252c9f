// The window menu of the framed windows: Alt+Space opens it as the title icon's right click
// does; Kestrin's holds "Player Profile...", which opens the profile window, after which the
// title strip names the active profile and the unload saves the score into it.
#include "Fixture.h"

#include "blackjack/frmMain.h"
#include "cardgames/NewPlayer.h"
#include "drawpoker/frmMain.h"
#include "platform/Colors.h"
#include "shell/GameInfo.h"
#include "shell/ProfileKeys.h"
#include "shell/iniFileModule.h"

#include <QMenu>
#include <QTimer>

namespace {

class WindowMenu : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        shell::PlayerName.clear();
        kestrin::Score = 0;
        kestrin::Bet = 0;
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        kestrin.reset();
        drawton.reset();
        shell::PlayerName.clear();
    }

    // Answers the next menu that pops up: notes its items, then presses key on it.
    void answerMenu(Qt::Key key)
    {
        menuItems.clear();
        QTimer::singleShot(0, [this, key] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    menuItems << a->text();
            QTest::keyClick(menu, key);
        });
    }
    // Runs `act` on the profile window once it is open (it is modal, so this waits for it).
    void onProfileWindow(std::function<void(cardgames::NewPlayer*)> act, int tries = 20)
    {
        QTimer::singleShot(0, [this, act, tries] {
            for (platform::Form* f : platform::Form::Forms())
                if (auto* p = qobject_cast<cardgames::NewPlayer*>(f); p && p->isVisible()) {
                    act(p);
                    return;
                }
            if (tries > 0)
                onProfileWindow(act, tries - 1);
        });
    }
    static void altSpace(QWidget* on)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : on;
        QTest::keyClick(target, Qt::Key_Space, Qt::AltModifier);
    }

    kestrin::frmMain* loadKestrin()
    {
        shell::setCurrentGame(shell::kestrinInfo());
        shell::IniPath = iniFile("Kestrin.ini");
        kestrin = std::make_unique<kestrin::frmMain>();
        kestrin->Load();
        kestrin->activateWindow();
        QCoreApplication::processEvents();
        return kestrin.get();
    }
    // The window menu, then "Player Profile..." by its access key, then `act` in the window.
    void openProfileWindow(std::function<void(cardgames::NewPlayer*)> act)
    {
        answerMenu(Qt::Key_P);
        onProfileWindow(std::move(act));
        altSpace(kestrin.get());
    }
    // The player label's right edge and bottom, in pixels on the window.
    static QPoint labelCorner(const QWidget* l) { return QPoint(l->x() + l->width(), l->y() + l->height()); }

    std::unique_ptr<kestrin::frmMain> kestrin;
    std::unique_ptr<drawton::frmMain> drawton;
    QStringList menuItems;
};

TEST_F(WindowMenu, AltSpaceOpensTheWindowMenuOfAGameWindow)
{
    shell::setCurrentGame(shell::drawtonInfo());
    shell::IniPath = iniFile("Drawton.ini");
    drawton = std::make_unique<drawton::frmMain>();
    drawton->Load();
    drawton->Show();
    QCoreApplication::processEvents();

    answerMenu(Qt::Key_Escape);
    altSpace(drawton.get());
    EXPECT_EQ(menuItems, (QStringList{"&Restore", "&Move", "Mi&nimize", "&Close\tAlt+F4"}));
    EXPECT_TRUE(drawton->isLoaded());

    // The menu's own keys act: N minimises.
    answerMenu(Qt::Key_N);
    altSpace(drawton.get());
    EXPECT_TRUE(drawton->isMinimized());

    // A disabled window takes no keys, Alt+Space included.
    drawton->setInputEnabled(false);
    answerMenu(Qt::Key_Escape);
    altSpace(drawton.get());
    QCoreApplication::processEvents();
    EXPECT_TRUE(menuItems.isEmpty());
}

TEST_F(WindowMenu, KestrinsMenuOffersPlayerProfileAndTheRightClickOpensItToo)
{
    auto* w = loadKestrin();
    answerMenu(Qt::Key_Escape);
    QTest::mouseClick(w->tBarIcon, Qt::RightButton);
    EXPECT_EQ(menuItems, (QStringList{"&Restore", "&Move", "Mi&nimize", "&Close\tAlt+F4", "&Player Profile..."}));
}

TEST_F(WindowMenu, PlayerProfileOpensTheProfileWindowAndTheStripNamesTheSavedProfile)
{
    auto* w = loadKestrin();
    kestrin::Score = 40;
    kestrin::Bet = 6;
    const QPoint corner = labelCorner(w->tbPlayer);
    EXPECT_EQ(w->tbPlayer->Caption(), "");
    EXPECT_EQ(corner.y(), 20);

    // Cancelled: nothing saved, the label stays empty.
    bool opened = false;
    openProfileWindow([&](cardgames::NewPlayer* p) {
        opened = true;
        EXPECT_EQ(w->BackColor(), platform::vbInactiveTitle);  // the game window waits behind it
        EXPECT_EQ(p->ProfileScore, 40);
        GameFixture::click(p->cmdCancel);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(w->BackColor(), platform::vbActiveTitle);
    EXPECT_EQ(shell::PlayerNumber, 0);
    EXPECT_EQ(w->tbPlayer->Caption(), "");

    // Saved: the profile is active and named in the strip, right-aligned, bottom 20 pixels down.
    openProfileWindow([&](cardgames::NewPlayer* p) {
        // Alt+Space in the profile window opens its own menu.
        answerMenu(Qt::Key_Escape);
        altSpace(p);
        EXPECT_EQ(menuItems, (QStringList{"&Restore", "&Move", "Mi&nimize", "&Close\tAlt+F4"}));
        QTest::keyClicks(p->Text1, "Ann");
        GameFixture::click(p->cmdOK1);
    });
    EXPECT_EQ(shell::PlayerNumber, 1);
    EXPECT_EQ(w->tbPlayer->Caption(), "Ann");
    EXPECT_EQ(labelCorner(w->tbPlayer), corner);
    // Its right edge where it is designed (5955 twips), left of the help button, in the strip.
    EXPECT_EQ(corner.x(), 5955 / 15);
    EXPECT_LT(w->tbPlayer->mapTo(w, QPoint(w->tbPlayer->width(), 0)).x(), w->tbHelp->mapTo(w, QPoint(0, 0)).x());
    EXPECT_GT(w->tbPlayer->width(), 10);
    EXPECT_EQ(shell::ReadIni(shell::IniPath, "PLAYER1", "SKEY", ""), shell::ScoreHexText(40));
    EXPECT_EQ(shell::ReadIni(shell::IniPath, "PLAYER1", "Bet", ""), "6");
}

// The strip shows the profile's name as typed, markup and all.
TEST_F(WindowMenu, TheStripShowsTheNameAsPlainText)
{
    auto* w = loadKestrin();
    const QString name = QStringLiteral("<hr><b>X</b>");
    openProfileWindow([&](cardgames::NewPlayer* p) {
        QTest::keyClicks(p->Text1, name);
        GameFixture::click(p->cmdOK1);
    });
    ASSERT_EQ(shell::PlayerName, name);
    EXPECT_EQ(w->tbPlayer->Caption(), name);
    // Drawn as its twelve characters, not as a rule and a bold X.
    EXPECT_GE(w->tbPlayer->sizeHint().width(), w->tbPlayer->fontMetrics().horizontalAdvance(name));
}

// The unload saves the run into the active profile: the final score whatever it is (here 0
// over an earlier 1000), the stamp, and the bet.
TEST_F(WindowMenu, TheUnloadSavesTheRunIntoTheActiveProfile)
{
    auto* w = loadKestrin();
    openProfileWindow([&](cardgames::NewPlayer* p) {
        QTest::keyClicks(p->Text1, "Zero");
        GameFixture::click(p->cmdOK1);
    });
    ASSERT_EQ(shell::PlayerNumber, 1);
    shell::WriteIni(shell::IniPath, "PLAYER1", "SKEY", "2003E8");  // an earlier score of 1000
    kestrin::Bet = 8;
    clock.setNow(QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    w->Unload();
    EXPECT_EQ(shell::ReadIni(shell::IniPath, "PLAYER1", "SKEY", ""), shell::ScoreHexText(0));
    EXPECT_EQ(shell::ReadIni(shell::IniPath, "PLAYER1", "PKEY", ""),
              shell::StampText(QDateTime(QDate(2026, 2, 1), QTime(9, 0))));
    EXPECT_EQ(shell::ReadIni(shell::IniPath, "PLAYER1", "BET", ""), "8");
}

} // namespace
