#pragma once
// Steps every game window's load and unload share.
#include <QDateTime>

namespace shell {

class GameWindow;

// Start of the game window's load: PlayerNumber 0, PlayerSection "SETTINGS"; returns the
// time the load began.
QDateTime BeginGameLoad(GameWindow& w);
// End of the load: waits until 2 whole seconds have passed since loadStart, unloads the
// start window and shows the game window.
void FinishGameLoad(GameWindow& w, const QDateTime& loadStart);
// Unload: releases the single-instance guard, unhooks, closes the help viewer and
// unloads every other window.
void ReleaseGameWindow(GameWindow& w);

} // namespace shell
