#include "platform/Help.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

static void quietPlatformNotes(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    // The offscreen platform notes every raise() and window mask it cannot do.
    if (msg.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, ctx, msg) + '\n'), stderr);
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietPlatformNotes);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The real sound player's tests play into SDL's silent driver, never the machine's speakers.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // The help viewer sits beside the programs, not beside the tests.
    platform::setHelpViewerProgram(QStringLiteral(TIVONA_BIN "/TivonaHelp"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
