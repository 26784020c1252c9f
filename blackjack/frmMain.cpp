#include "frmMain.h"

#include "shell/GameLife.h"

namespace kestrin {

frmMain::frmMain() : shell::GameWindow(shell::kestrinFrame()) {}

} // namespace kestrin
