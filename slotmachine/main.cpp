#include "slotmachine/frmMain.h"
#include "shell/Main.h"

int main(int argc, char** argv)
{
    shell::GameInfo game = shell::reelwickInfo();
    game.makeGameWindow = [] { return new reelwick::frmMain; };
    return shell::RunProgram(argc, argv, game);
}
