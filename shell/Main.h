#pragma once
#include "GameInfo.h"

namespace shell {
// Runs one program of the suite: its start window first, the game window after Play.
int RunProgram(int argc, char** argv, GameInfo game);
// The program's last step, its windows gone and their settings saved: lets the sound device
// go and returns code, or ends the process at once with code when the device would not let
// go, so that the device never holds the program's end.
int EndProgram(int code);
}
