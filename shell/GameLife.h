#pragma once
// Steps the game windows' loads and unloads share.
#include <QDateTime>
#include <QString>
#include <functional>

namespace shell {

class GameWindow;

// The opening steps of a game window's load: the window hidden until the load ends, the
// time the load began noted, one pass over the pending messages, AppPath the program's
// folder ending in "/" and the program's help file in it; returns the time noted.
QDateTime OpenGameLoad(GameWindow& w);
// The opening of the loads of Tumbra and Reelwick, which keep no player profile:
// OpenGameLoad; the sounds through loadSounds(AppPath) when a wave output device exists (the
// sound switch shows either way); the player label's bottom edge 20 pixels below the
// window's top; PlayerSection "SETTINGS" and PlayerNumber 0. Returns the time noted.
QDateTime OpenGameLoadWithoutProfile(GameWindow& w, const std::function<bool(QString&)>& loadSounds);
// Their chrome steps with the sound setting: the frame and the focus hook, SoundOn with
// imgAudio showing SoundY and one pass over the pending messages; then SoundOn from the key
// "Audio" (default "True"; text that is no Boolean leaves it on), soundOnAtLoad its load copy,
// and imgAudio showing it.
void ChromeLoadWithSoundSetting(GameWindow& w, bool& soundOnAtLoad);
// End of the load: waits until 2 whole seconds have passed since loadStart, unloads the
// start window and shows the game window.
void FinishGameLoad(GameWindow& w, const QDateTime& loadStart);
// The unload's last steps: unhooks, unloads every other window and closes the help viewer.
void CloseGameWindow(GameWindow& w);
// A bare unload: releases the single-instance guard, then CloseGameWindow.
void ReleaseGameWindow(GameWindow& w);

} // namespace shell
