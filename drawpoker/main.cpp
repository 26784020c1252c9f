/*
 * Starts the program with Drawton's game info, using frmMain as its game window.
 */
#include "drawpoker/frmMain.h"
#include "shell/Main.h"

int main(int argc, char** argv)
{
    shell::GameInfo game = shell::drawtonInfo();
    game.makeGameWindow = [] { return new drawton::frmMain; };
    return shell::RunProgram(argc, argv, game);
}
