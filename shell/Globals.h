#pragma once
// The suite's shell globals, shared by the start window and the game window.
#include <QString>
#include <cstdint>

namespace shell {

extern QString IniPath;        // full path of the game's settings file
extern int32_t AppMutex;       // the held single-instance mutex, 0 while none
extern int16_t PlayerNumber;   // 0 = no profile, 1 to 10 = profile slot
extern QString PlayerSection;  // "SETTINGS" or "PLAYER" & n
extern QString PlayerName;

} // namespace shell
