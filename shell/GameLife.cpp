#include "GameLife.h"

#include "AppFocusHook.h"
#include "GameWindow.h"
#include "Globals.h"
#include "StartupWait.h"
#include "frmSplash.h"
#include "modMutex.h"

#include "platform/Clock.h"
#include "platform/Help.h"
#include "platform/Runtime.h"

namespace shell {

QDateTime BeginGameLoad(GameWindow&)
{
    PlayerNumber = 0;
    PlayerSection = QStringLiteral("SETTINGS");
    return platform::clock().now();
}

QDateTime OpenGameLoad(GameWindow& w)
{
    w.hide();
    const QDateTime loadStart = platform::clock().now();
    platform::DoEvents();
    QString folder = platform::App().Path();
    if (!folder.endsWith('/'))
        folder += '/';
    w.AppPath = folder;
    platform::App().HelpFile = w.helpPath();
    return loadStart;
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
