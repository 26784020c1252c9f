#include "frmMain.h"

#include "shell/GameLife.h"

namespace kestrin {

void frmMain::Form_Load()
{
    const QDateTime loadStart = shell::BeginGameLoad(*this);
    ChromeLoad();
    SetProgramHelpFile();
    Numberize(QStringLiteral("0"));
    shell::FinishGameLoad(*this, loadStart);
}

void frmMain::Form_Unload(int&)
{
    shell::ReleaseGameWindow(*this);
}

} // namespace kestrin
