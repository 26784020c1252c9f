/*
 * Builds the HelpPage the viewer shows, which holds a file's HTML when the file passes the checks
 * and otherwise a message naming it. loadHelpPage runs the checks in order: readHelpFile reads at
 * most kMaxHelpFileSize bytes, helpText requires UTF-8 without NULs, and Qt::mightBeRichText must
 * take the text for HTML. The first check that refuses gives the result.
 */
#include "helpviewer/HelpPage.h"

#include "platform/RegularFile.h"

#include <QStringDecoder>
#include <QTextDocument>

namespace helpviewer {

namespace {

// The file name is HTML-escaped before it fills the %1 in text, so a name that holds markup shows
// as plain text.
HelpPage message(const char* text, const QString& file)
{
    return {false, QStringLiteral("<p>%1</p>").arg(QString::fromLatin1(text).arg(file.toHtmlEscaped()))};
}

} // namespace

HelpPage cannotOpenMessage(const QString& file) { return message("Cannot open the help file <b>%1</b>.", file); }

HelpPage notAPageMessage(const QString& file) { return message("The help file <b>%1</b> is not a help page.", file); }

QString addressName(const QUrl& url)
{
    // An address can be as long as the page that holds it: its start names it well enough.
    constexpr qsizetype kShown = 60;
    const QString name = url.toDisplayString();
    // A 100-character address becomes its first 59 characters plus an ellipsis, 60 in all, while
    // one of 60 or fewer stays whole.
    return name.size() > kShown ? name.first(kShown - 1) + QChar(0x2026) : name;
}

std::optional<HelpPage> readHelpFile(const QString& file, qint64 maxSize, QByteArray& bytes)
{
    switch (platform::readRegularFile(file, maxSize, bytes)) {
    case platform::FileRead::Ok:
        return std::nullopt;
    case platform::FileRead::Missing:
    case platform::FileRead::Failed:
        return cannotOpenMessage(file);
    // A file that exists but is not regular or is over maxSize is no page, whereas a missing or
    // unreadable file cannot be opened.
    case platform::FileRead::NotRegular:
    case platform::FileRead::TooLarge:
        break;
    }
    return notAPageMessage(file);
}

std::optional<QString> helpText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return std::nullopt;
    return text;
}

HelpPage loadHelpPage(const QString& helpFile)
{
    QByteArray bytes;
    if (auto refused = readHelpFile(helpFile, kMaxHelpFileSize, bytes))
        return *refused;
    std::optional<QString> html = helpText(bytes);
    if (!html || !Qt::mightBeRichText(*html))
        return notAPageMessage(helpFile);
    return {true, std::move(*html)};
}

} // namespace helpviewer
