#pragma once
// Steps every game window's load and unload share.
#include <QDateTime>

namespace shell {

class GameWindow;

// Start of the game window's load: PlayerNumber 0, PlayerSection "SETTINGS"; returns the
// time the load began.
QDateTime BeginGameLoad(GameWindow& w);
// The opening steps of a game window's load: the window hidden until the load ends, the
// time the load began noted, one pass over the pending messages, AppPath the program's
// folder ending in "/" and the program's help file in it; returns the time noted.
QDateTime OpenGameLoad(GameWindow& w);
// End of the load: waits until 2 whole seconds have passed since loadStart, unloads the
// start window and shows the game window.
void FinishGameLoad(GameWindow& w, const QDateTime& loadStart);
// The unload's last steps: unhooks, unloads every other window and closes the help viewer.
void CloseGameWindow(GameWindow& w);
// A bare unload: releases the single-instance guard, then CloseGameWindow.
void ReleaseGameWindow(GameWindow& w);

} // namespace shell
