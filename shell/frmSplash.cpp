/*
 * Builds the current game's start window: a splash picture, a hidden loading strip, a close button
 * and hidden Play and Exit buttons, all placed in twips. Form_Load unloads at once when another
 * instance holds the game's mutex; otherwise it takes the mutex, builds the settings file path,
 * fits and centres the window, shows it, waits three seconds, then reveals the buttons. Play hides
 * the controls, shows the loading strip with wait cursors and loads the game window, creating it
 * on the first click only.
 */
#include "frmSplash.h"

#include "CommonAppPathMod.h"
#include "GameInfo.h"
#include "Globals.h"
#include "RemoveTitleBar.h"
#include "RoundFormMod.h"
#include "Chrome.h"
#include "StartupWait.h"
#include "modMutex.h"

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"

#include <QPointer>

namespace shell {

using platform::Picture;

namespace {
QPointer<frmSplash> g_splash;
}

// Null when no splash exists, after it is destroyed (the QPointer clears itself), or while it is
// not loaded.
frmSplash* startWindow() { return g_splash && g_splash->isLoaded() ? g_splash.data() : nullptr; }

frmSplash::frmSplash() : platform::Form(platform::vbTwips)
{
    setObjectName("frmSplash");
    // The most recently constructed splash replaces any earlier one as the start window.
    g_splash = this;
    const GameInfo& game = currentGame();
    setCaption(game.title);
    setBackColor(0x00E0E0E0);
    setWindowIcon(QIcon(QPixmap::fromImage(Picture::load("shell/icon_" + game.art).image())));
    setLeft(1800);
    setTop(555);
    setWidth(6000);
    setHeight(6105);

    QWidget* c = client();
    imgSplash = new platform::Image(c, "imgSplash");
    platform::vbPlace(imgSplash, 0, 0, 5160, 5940);
    imgSplash->setPicture(Picture::load("shell/splash_" + game.art, "imgSplash"));

    SplashBottom = new platform::Image(c, "SplashBottom");
    platform::vbPlace(SplashBottom, 0, 3600, 5160, 330);
    SplashBottom->setPicture(Picture::load("shell/loading_strip", "SplashBottom"));
    SplashBottom->hide();

    xClose = new iButtonNF(c, "xClose");
    xClose->setMaskColor(0x000000FF);
    xClose->setPictureDown(Picture::load("shell/xclose_down"));
    xClose->setPicture(Picture::load("shell/xclose"));
    platform::vbMove(xClose, 4440, 360);
    xClose->setToolTip("Close");

    cmdPlay = new iButton(c, "cmdPlay");
    cmdPlay->setMaskColor(0x00FFFF00);
    cmdPlay->setPictureDown(Picture::load("shell/play_down"));
    cmdPlay->setPictureFocus(Picture::load("shell/play_focus"));
    cmdPlay->setPicture(Picture::load("shell/play"));
    platform::vbMove(cmdPlay, 600, 5160);
    cmdPlay->hide();

    cmdExit = new iButton(c, "cmdExit");
    cmdExit->setMaskColor(0x00FFFF00);
    cmdExit->setPictureDown(Picture::load("shell/exit_down"));
    cmdExit->setPictureFocus(Picture::load("shell/exit_focus"));
    cmdExit->setPicture(Picture::load("shell/exit"));
    platform::vbMove(cmdExit, 3420, 5250);
    cmdExit->hide();
    setTabOrder(cmdPlay, cmdExit);

    connect(cmdPlay, &iButton::Click, this, &frmSplash::cmdPlay_Click);
    connect(cmdExit, &iButton::Click, this, &frmSplash::cmdExit_Click);
    connect(xClose, &iButtonNF::Click, this, &frmSplash::xClose_Click);
}

void frmSplash::Form_Load()
{
    const GameInfo& game = currentGame();
    HideTitleBar(*this);
    // A second copy of the game unloads before showing anything or taking the mutex.
    if (AppMutexExists(game.mutexName)) {
        Unload();
        return;
    }
    AppMutex = CreateAppMutex(game.mutexName);
    IniPath = GetCommonAppPath();
    // The common path may come with or without a trailing slash; the ini file name always follows
    // exactly one added separator when none is there.
    if (!IniPath.endsWith('/'))
        IniPath += '/';
    IniPath += game.iniFile;
    // The client area is exactly the splash picture; the border stays outside it.
    setWidth(int(Width() - ScaleWidth() + platform::vbWidth(imgSplash)));
    setHeight(int(Height() - ScaleHeight() + platform::vbHeight(imgSplash)));
    // Any screen density other than 15 twips per pixel rescales the controls.
    if (platform::Screen().TwipsPerPixelX != 15)
        RescaleSplash();
    CentreOnScreen(*this);
    Show();
    // Lets the window paint before the wait, which processes no window messages.
    platform::DoEvents();
    WaitWholeSeconds(platform::clock().now(), 3);
    cmdPlay->show();
    cmdExit->show();
    // The window was shown with nothing to focus: the first in the tab order takes it now,
    // whether the window manager activated the window before the buttons appeared or after.
    cmdPlay->setFocus();
}

void frmSplash::RescaleSplash() { RescaleSplashControls(*this); }

void frmSplash::cmdPlay_Click()
{
    PlayerNumber = 0;
    SplashBottom->show();
    xClose->hide();
    cmdPlay->hide();
    cmdExit->hide();
    imgSplash->setCursor(Qt::WaitCursor);
    SplashBottom->setCursor(Qt::WaitCursor);
    // Lets the hidden buttons and wait cursors take effect before the game window loads.
    platform::DoEvents();
    // The game window is created once; a game without a maker leaves m_game empty, and nothing
    // loads.
    if (!m_game && currentGame().makeGameWindow)
        m_game = currentGame().makeGameWindow();
    if (m_game)
        m_game->Load();
}

void frmSplash::cmdExit_Click() { Unload(); }

void frmSplash::xClose_Click() { Unload(); }

} // namespace shell
