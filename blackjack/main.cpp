/*
 * Runs the shared program shell with Kestrin's game info and window factory.
 */
#include "blackjack/frmMain.h"
#include "shell/Main.h"

int main(int argc, char** argv)
{
    shell::GameInfo game = shell::kestrinInfo();
    game.makeGameWindow = [] { return new kestrin::frmMain; };
    return shell::RunProgram(argc, argv, game);
}
