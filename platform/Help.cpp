#include "Help.h"

#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>

namespace platform {

namespace {

// Ours are a few kilobytes. A file far larger is no help page, and laying it out would hold
// the program for seconds.
constexpr qint64 kMaxHelpFileSize = 1024 * 1024;

QPointer<QTextBrowser>& viewer()
{
    static QPointer<QTextBrowser> v;
    return v;
}
HelpState& state()
{
    static HelpState s;
    return s;
}

QTextBrowser* openViewer()
{
    if (!viewer()) {
        viewer() = new QTextBrowser;
        viewer()->setAttribute(Qt::WA_DeleteOnClose);
        viewer()->setOpenExternalLinks(false);
        viewer()->resize(560, 600);
    }
    return viewer();
}

// The help file as HTML text, or "" with the viewer's word for why it cannot be shown.
QString readPage(const QString& helpFile, QString& why)
{
    const QString name = helpFile.toHtmlEscaped();
    QByteArray bytes;
    switch (readRegularFile(helpFile, kMaxHelpFileSize, bytes)) {
    case FileRead::Ok:
        break;
    case FileRead::Missing:
    case FileRead::Failed:
        why = QStringLiteral("<p>Cannot open the help file <b>%1</b>.</p>").arg(name);
        return {};
    case FileRead::NotRegular:
    case FileRead::TooLarge:
        why = QStringLiteral("<p>The help file <b>%1</b> is not a help page.</p>").arg(name);
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0') || !Qt::mightBeRichText(html)) {
        why = QStringLiteral("<p>The help file <b>%1</b> is not a help page.</p>").arg(name);
        return {};
    }
    return html;
}

} // namespace

HelpState helpState()
{
    HelpState s = state();
    s.open = viewer() && viewer()->isVisible();
    return s;
}

bool WinHelp(Form*, const QString& helpFile, unsigned command, uintptr_t data)
{
    if (command == HELP_QUIT) {
        if (viewer())
            viewer()->close();
        delete viewer().data();
        return true;
    }
    const bool shown = viewer() && state().page && state().file == helpFile;
    QTextBrowser* v = openViewer();
    if (!shown) {
        QString why;
        const QString html = readPage(helpFile, why);
        if (html.isEmpty()) {
            // A short message in place of the page.
            v->setHtml(why);
            v->setWindowTitle(QStringLiteral("Help"));
            v->resize(420, 160);
            v->show();
            state() = {helpFile, QString(), true, false};
            return false;
        }
        // The page's own links are anchors inside it: the viewer needs no source file.
        v->setHtml(html);
        v->resize(560, 600);
        const QString title = v->documentTitle();
        v->setWindowTitle(title.isEmpty() ? QFileInfo(helpFile).completeBaseName() : title);
    }
    const QString anchor = command == HELP_CONTEXT ? QStringLiteral("context-%1").arg(data) : QString();
    v->scrollToAnchor(anchor.isEmpty() ? QStringLiteral("contents") : anchor);
    v->show();
    v->raise();
    state() = {helpFile, anchor, true, true};
    return true;
}

} // namespace platform
