#include "helpviewer/HelpPage.h"

#include "platform/RegularFile.h"

#include <QStringDecoder>
#include <QTextDocument>

namespace helpviewer {

namespace {

// Ours are a few kilobytes. A file far larger is no help page.
constexpr qint64 kMaxHelpFileSize = 1024 * 1024;

HelpPage message(const char* text, const QString& helpFile)
{
    return {false, QStringLiteral("<p>%1</p>").arg(QString::fromLatin1(text).arg(helpFile.toHtmlEscaped()))};
}

HelpPage notAPage(const QString& helpFile) { return message("The help file <b>%1</b> is not a help page.", helpFile); }

} // namespace

HelpPage loadHelpPage(const QString& helpFile)
{
    QByteArray bytes;
    switch (platform::readRegularFile(helpFile, kMaxHelpFileSize, bytes)) {
    case platform::FileRead::Ok:
        break;
    case platform::FileRead::Missing:
    case platform::FileRead::Failed:
        return message("Cannot open the help file <b>%1</b>.", helpFile);
    case platform::FileRead::NotRegular:
    case platform::FileRead::TooLarge:
        return notAPage(helpFile);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString html = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0') || !Qt::mightBeRichText(html))
        return notAPage(helpFile);
    return {true, std::move(html)};
}

} // namespace helpviewer
