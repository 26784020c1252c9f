#include "Main.h"

#include "frmSplash.h"

#include "platform/SoundPlayer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace shell {

int RunProgram(int argc, char** argv, GameInfo game)
{
    int code = 0;
    {
        QApplication app(argc, argv);
        app.setApplicationName(game.title);
        app.setQuitOnLastWindowClosed(false);  // the forms collection decides when the program ends
        setCurrentGame(game);
        auto* splash = new frmSplash;
        splash->Show();
        // No window: another copy runs, or the program was left during its start.
        if (!platform::Form::Forms().isEmpty())
            code = app.exec();
    }
    return EndProgram(code);
}

int EndProgram(int code)
{
    if (!platform::releaseSoundPlayer()) {
        // The normal exit would flush files that a stuck device thread holds, and wait on the
        // device for ever; only our own output is left to flush.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    }
    return code;
}

} // namespace shell
