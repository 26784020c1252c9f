#pragma once
#include "GameInfo.h"

namespace shell {
// Runs one program of the suite: its start window first, the game window after Play.
int RunProgram(int argc, char** argv, GameInfo game);
}
