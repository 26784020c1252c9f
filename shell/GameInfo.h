#pragma once
// What differs between the four programs in the shell: one row each.
#include <QString>
#include <functional>

namespace platform { class Form; }

namespace shell {

struct GameInfo {
    QString title;          // caption of the start window and the game window
    QString mutexName;      // single-instance mutex
    QString iniFile;        // settings file appended to the common folder
    QString helpFile;       // help file in the program's folder
    QString art;            // picture prefix: "kestrin", "drawton", ...
    // Creates the game window (loaded by Play).
    std::function<platform::Form*()> makeGameWindow;
};

// The program's row, set once by main().
const GameInfo& currentGame();
void setCurrentGame(const GameInfo& g);

// The shell's table; the game windows are supplied by each program.
GameInfo kestrinInfo();
GameInfo drawtonInfo();
GameInfo tumbraInfo();
GameInfo reelwickInfo();

} // namespace shell
