#pragma once
// What a game and its help viewer say to each other, one short line each way: the game names
// the place to show ("contents" or "context-N") on the viewer's standard input, the viewer
// answers on its standard output with what it shows ("page " and the place, or "message"
// when the file is no help page). Each side reads the other's lines as outside input.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// Longer lines are no line of this talk.
constexpr qsizetype kMaxHelpLine = 40;

// The place of a help request: "contents", or the anchor of a help context.
QString helpPlace(bool context, quint64 contextId);
bool isHelpPlace(QByteArrayView text);

struct HelpReport {
    bool page = false;  // false: a message about the file
    QString place;      // where the page shows
    bool operator==(const HelpReport&) const = default;
};
QByteArray helpReportLine(const HelpReport& report);
std::optional<HelpReport> parseHelpReport(QByteArrayView line);

} // namespace platform
