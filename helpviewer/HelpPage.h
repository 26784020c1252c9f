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

// What one page may hold besides bytes, counted before Qt reads it. Qt's reading and layout
// of a page grow far faster than its size with some of what it holds, so that a page of a
// few kilobytes could keep the viewer busy for minutes:
// - elements (pictures or changes of style in one paragraph, elements inside elements), and
//   closing tags, each of which Qt also makes a node of and looks up among the open elements;
constexpr qsizetype kMaxPageElements = 2000;
// - paragraphs: every line of preformatted text is one, however its break is written (a line
//   feed, &#10;, or a paragraph separator);
constexpr qsizetype kMaxPageParagraphs = 20000;
// - the cells of the tables' grids: Qt fills every row of a table up to its widest, so that
//   a cell spanning many columns, or one long row, gives every other row as many cells;
constexpr qint64 kMaxTableCells = 10000;
// - style sheets (the page's own and those it links) against the elements: each element is
//   matched against every rule and takes what matches, so their product is what it costs.
constexpr qint64 kMaxStyleWork = 2000000;  // bytes of style sheets x elements
// Checked once Qt has read the page, before its layout, which lays out what a table holds
// again for each table around it:
// - tables inside tables;
constexpr int kMaxTableNesting = 6;
// - paragraphs (each cell of a table holds one), each counting double for every table around
//   it (four times inside two tables).
constexpr qint64 kMaxLaidOutParagraphs = 50000;
// Ours have fewer than 500 elements and closing tags, 350 paragraphs (400 laid out), 110 cells,
// 250 bytes of style sheet (6% of the style cap) and no table inside another; a page at the
// limits shows within a second.

struct HelpPage {
    bool isPage = false;
    QString html;  // the page, or the message
    // How many bytes of style sheets the page may still link: what its elements leave of
    // kMaxStyleWork after its own.
    qint64 styleBytesLeft = 0;
};

// The help file's page, or the message: also for a page over any of the limits above.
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
