#pragma once
// The help viewer: a program of its own (TivonaHelp, beside the games) that shows a
// program's help file (HTML pages with one anchor per help context, "context-N") at its
// contents or at a context, or a short message when the file is missing, too large or not
// HTML text, or needs a file that is not fit to show; closed at exit. The game never waits
// for it: a page that holds or crashes the viewer leaves the game running, a viewer that has
// not answered for 3 seconds (on the program's clock) is killed then, and the next request
// starts a new viewer.
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

class Form;

constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_TAB = 15;

// False when no viewer could be asked (another file's viewer is closed first).
bool WinHelp(Form* owner, const QString& helpFile, unsigned command, uintptr_t data);

// How a viewer process ended: by itself with its exit code, or not (killed, crashed).
struct HelpViewerEnd {
    qint64 pid = 0;
    bool normal = false;
    int code = 0;
    bool operator==(const HelpViewerEnd&) const = default;
};

// What the viewer was asked for and what it reported back (tests): the file, the anchor
// ("" = contents), whether a viewer runs, and once it has answered the latest request
// whether it shows the page there or a message about the file.
struct HelpState {
    QString file;
    QString anchor;
    bool open = false;
    bool page = false;
    bool message = false;
    int owed = 0;    // answers the viewer has not yet given
    qint64 pid = 0;  // the viewer's process while one runs
    std::optional<HelpViewerEnd> ended;  // the last viewer that has ended
    bool answerAwaited = false;  // the clock is watched for a late answer (a timer runs)
};
HelpState helpState();

// Tests: the viewer program to start ("" = TivonaHelp in the program's own folder).
void setHelpViewerProgram(const QString& path);

} // namespace platform
