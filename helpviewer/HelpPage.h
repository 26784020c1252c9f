#pragma once
// A help file read for the viewer: its HTML when it is a help page, else a short message
// naming the file (missing or unreadable, or no help page: too large, not a regular file,
// not UTF-8 text, or not HTML). Every other file the viewer reads gets the same checks and the
// same messages.
#include "platform/SanitizerSlowdown.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace helpviewer {

// Ours are a few kilobytes. A file far larger is no help page, nor anything a page needs.
constexpr qint64 kMaxHelpFileSize = 1024 * 1024;

// How long the viewer's window thread may work on a page (read it, lay it out, paint it)
// without waiting for events, on its own CPU time. Qt's work grows far faster than a page's
// size with much of what a page can hold, so only a bound on the work itself holds for every
// page; past it the viewer answers with the message and ends. Ours take a few milliseconds.
// Our own code runs several times slower under the sanitizers.
constexpr std::chrono::milliseconds kMaxPageWork{2000 * platform::kSanitizerSlowdown};

// Checked once Qt has read a page, before it is laid out: how deep its tables may lie inside
// one another. Qt lays out a table inside another with a call inside a call, and a few
// thousand deep spend the window thread's stack before they spend the bound above; this
// depth takes a few hundred kilobytes of it. Qt makes such tables from more than the
// page's "<table>" tags, so they are counted as it made them. Ours have no table inside
// another.
constexpr int kMaxTableNesting = 100;

struct HelpPage {
    bool isPage = false;
    QString html;  // the page, or the message
};

// The help file's page, or the message.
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
