/*
 * The steps of a game window's life that the programs share. OpenGameLoad hides the window, notes
 * when the load started and sets the paths. The load variants add sounds, player defaults and the
 * audio setting. FinishGameLoad waits, closes the start window and shows the game. The close steps
 * unhook the focus and unload every other form.
 */
#include "GameLife.h"

#include "AppFocusHook.h"
#include "Chrome.h"
#include "GameWindow.h"
#include "Globals.h"
#include "OptionText.h"
#include "StartupWait.h"
#include "frmSplash.h"
#include "iniFileModule.h"
#include "modMutex.h"

#include "platform/Clock.h"
#include "platform/Help.h"
#include "platform/Runtime.h"
#include "platform/SoundPlayer.h"

namespace shell {

QDateTime OpenGameLoad(GameWindow& w)
{
    w.hide();
    // The time is taken before DoEvents, so FinishGameLoad's wait counts from the very start of
    // the load.
    const QDateTime loadStart = platform::clock().now();
    platform::DoEvents();
    QString folder = platform::App().Path();
    if (!folder.endsWith('/'))
        folder += '/';
    w.AppPath = folder;
    platform::App().HelpFile = w.helpPath();
    return loadStart;
}

QDateTime OpenGameLoadWithoutProfile(GameWindow& w, const std::function<bool(QString&)>& loadSounds)
{
    const QDateTime loadStart = OpenGameLoad(w);
    if (platform::waveOutGetNumDevs() >= 1)
        loadSounds(w.AppPath);
    platform::vbSetTop(w.tbPlayer, 20 - platform::vbHeight(w.tbPlayer));
    PlayerSection = QStringLiteral("SETTINGS");
    PlayerNumber = 0;
    return loadStart;
}

void ChromeLoadWithSoundSetting(GameWindow& w, bool& soundOnAtLoad)
{
    ChromeLoad(w, *w.FormBack);
    // The sound-on picture shows before the setting is read, and DoEvents lets it paint.
    w.SoundOn = true;
    w.imgAudio->setPicture(w.SoundY);
    platform::DoEvents();

    ConvertBool(ReadIni(IniPath, PlayerSection, QStringLiteral("Audio"), QStringLiteral("True")), w.SoundOn);
    soundOnAtLoad = w.SoundOn;
    w.imgAudio->setPicture(w.SoundOn ? w.SoundY : w.SoundN);
}

void FinishGameLoad(GameWindow& w, const QDateTime& loadStart)
{
    WaitWholeSeconds(loadStart, 2);
    if (frmSplash* s = startWindow())
        s->Unload();
    w.Show();
}

void CloseGameWindow(GameWindow& w)
{
    // Unhooking first puts the previous window procedure back before the other forms unload.
    UnhookAppFocus();
    for (platform::Form* f : platform::Form::Forms())
        if (f != &w)
            f->Unload();
    platform::WinHelp(&w, w.helpPath(), platform::HELP_QUIT, 0);
}

void ReleaseGameWindow(GameWindow& w)
{
    ReleaseAppMutex(AppMutex);
    CloseGameWindow(w);
}

} // namespace shell
