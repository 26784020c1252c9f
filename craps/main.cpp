/*
 * Starts the shared shell program with Tumbra's craps table as its game window.
 */
#include "craps/frmMain.h"
#include "shell/Main.h"

int main(int argc, char** argv)
{
    shell::GameInfo game = shell::tumbraInfo();
    game.makeGameWindow = [] { return new tumbra::frmMain; };
    return shell::RunProgram(argc, argv, game);
}
