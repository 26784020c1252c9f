#include "Main.h"

#include "frmSplash.h"

#include <QApplication>

namespace shell {

int RunProgram(int argc, char** argv, GameInfo game)
{
    QApplication app(argc, argv);
    app.setApplicationName(game.title);
    app.setQuitOnLastWindowClosed(false);  // the forms collection decides when the program ends
    setCurrentGame(game);
    auto* splash = new frmSplash;
    splash->Show();
    if (platform::Form::Forms().isEmpty())
        return 0;  // another copy runs, or the program was left during its start
    return app.exec();
}

} // namespace shell
