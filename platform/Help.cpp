#include "Help.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {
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
    if (!QFileInfo(helpFile).isFile()) {
        // The viewer's own word for a missing file.
        if (!viewer())
            viewer() = new QTextBrowser;
        QTextBrowser* v = viewer();
        v->setHtml(QStringLiteral("<p>Cannot open the help file <b>%1</b>.</p>").arg(helpFile.toHtmlEscaped()));
        v->setWindowTitle(QStringLiteral("Help"));
        v->resize(420, 160);
        v->show();
        state() = {helpFile, QString(), true};
        return false;
    }
    if (!viewer()) {
        viewer() = new QTextBrowser;
        viewer()->setAttribute(Qt::WA_DeleteOnClose);
        viewer()->setOpenExternalLinks(false);
        viewer()->resize(560, 600);
    }
    QTextBrowser* v = viewer();
    if (state().file != helpFile || v->source().isEmpty())
        v->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
    const QString anchor = command == HELP_CONTEXT ? QStringLiteral("context-%1").arg(data) : QString();
    if (anchor.isEmpty())
        v->scrollToAnchor(QStringLiteral("contents"));
    else
        v->scrollToAnchor(anchor);
    v->setWindowTitle(v->documentTitle().isEmpty() ? QFileInfo(helpFile).completeBaseName() : v->documentTitle());
    v->show();
    v->raise();
    state() = {helpFile, anchor, true};
    return true;
}

} // namespace platform
