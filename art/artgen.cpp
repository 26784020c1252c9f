// Draws every registered picture into PNG files and lists them in a Qt resource file.
#include "ArtKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

// The application object comes first because drawing uses fonts. Each registered picture becomes a
// PNG named after its key, and art.qrc lists it under the /art prefix. Exits with 2 if the
// directory argument is missing, and with 1 if the list file cannot be opened or a picture cannot
// be drawn or saved.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    art::registerAll();
    QFile qrc(out + "/art.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream ts(&qrc);
    ts << "<RCC><qresource prefix=\"/art\">\n";
    for (const auto& [name, draw] : art::all()) {
        const QString file = out + "/" + name + ".png";
        // Keys such as "cards/face_0" contain slashes, so their subdirectory must exist before the
        // save.
        QDir().mkpath(QFileInfo(file).path());
        const QImage img = draw();
        // A null image counts as a failure. The run stops at the first failure.
        if (img.isNull() || !img.save(file, "PNG")) {
            std::fprintf(stderr, "artgen: could not draw %s\n", qPrintable(name));
            return 1;
        }
        ts << "  <file alias=\"" << name << ".png\">" << name << ".png</file>\n";
    }
    ts << "</qresource></RCC>\n";
    return 0;
}
