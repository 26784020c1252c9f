#pragma once
// A help file read for the viewer: its HTML when it is a help page, else a short message
// naming the file (missing or unreadable, or no help page: too large, not a regular file,
// not UTF-8 text, not HTML, or holding more than a page may). Every other file the viewer
// reads gets the same checks and the same messages.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace helpviewer {

// Ours are a few kilobytes. A file far larger is no help page, nor anything a page needs.
constexpr qint64 kMaxHelpFileSize = 1024 * 1024;

// What one page may hold besides bytes. Qt's reading and layout of a page grow far faster
// than its size with many elements (pictures or changes of style in one paragraph, elements
// inside elements) and with tables inside tables: a page of a few kilobytes could keep the
// viewer busy for minutes. Every line of preformatted text is a paragraph of its own, so
// lines are counted too. Ours have fewer than 500 elements, 400 lines and no table inside
// another; a page at the limits shows in well under a second.
constexpr qsizetype kMaxPageElements = 2000;
constexpr qsizetype kMaxPageLines = 20000;
constexpr int kMaxTableNesting = 6;

struct HelpPage {
    bool isPage = false;
    QString html;  // the page, or the message
};

// The help file's page, or the message: also for a page of more than kMaxPageElements elements
// or kMaxPageLines lines, counted before Qt reads them.
HelpPage loadHelpPage(const QString& helpFile);

// Reads a file of the help whole, at most maxSize bytes of a regular file: nothing when it
// could be read, else the message about it.
std::optional<HelpPage> readHelpFile(const QString& file, qint64 maxSize, QByteArray& bytes);
// The text of a file of the help, when it is UTF-8 without NULs.
std::optional<QString> helpText(const QByteArray& bytes);

// The messages shown instead of a page, naming the file that is at fault: one that cannot be
// opened, and one that is there but is nothing the help can show.
HelpPage cannotOpenMessage(const QString& file);
HelpPage notAPageMessage(const QString& file);
// An address the help does not open (no file of this computer), as a message names it.
QString addressName(const QUrl& url);

} // namespace helpviewer
