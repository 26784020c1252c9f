#pragma once
// A help file read for the viewer: its HTML when it is a help page, else a short message
// naming the file (missing or unreadable, or no help page: too large, not a regular file,
// not UTF-8 text, or not HTML).
#include <QString>

namespace helpviewer {

struct HelpPage {
    bool isPage = false;
    QString html;  // the page, or the message
};

HelpPage loadHelpPage(const QString& helpFile);

} // namespace helpviewer
