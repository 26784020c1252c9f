#include "helpviewer/HelpViewer.h"

#include <QFileInfo>

namespace helpviewer {

HelpViewer::HelpViewer(QString helpFile) : m_page(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath())) {}

bool HelpViewer::show(const QString& place)
{
    // The help file again while it gives a message, or after a link led away from it.
    if (!m_shown || m_browser.source().adjusted(QUrl::RemoveFragment) != m_page) {
        // At a page's size before the page is read, so that it is laid out at its width once,
        // not again as the window takes that size.
        m_browser.resize(560, 600);
        m_browser.show();
        m_browser.open(m_page);
        m_shown = m_browser.showsPage();
        if (m_shown) {
            const QString title = m_browser.documentTitle();
            m_browser.setWindowTitle(title.isEmpty() ? QFileInfo(m_page.toLocalFile()).completeBaseName() : title);
        } else {
            m_browser.resize(420, 160);
            m_browser.setWindowTitle(QStringLiteral("Help"));
        }
    }
    m_browser.show();
    // Nothing of the page is left to run once the game hears that it shows.
    m_browser.layOutWhole();
    if (m_shown)
        m_browser.scrollToAnchor(place);
    m_browser.raise();
    m_browser.activateWindow();
    return m_shown;
}

} // namespace helpviewer
