#pragma once
// The help viewer: shows a program's help file (HTML pages with one anchor per help
// context, "context-N") at its contents or at a context; closed at exit. A file that is
// missing, too large or not HTML text shows a short message instead.
#include <QString>
#include <cstdint>

namespace platform {

class Form;

constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_TAB = 15;

bool WinHelp(Form* owner, const QString& helpFile, unsigned command, uintptr_t data);

// What the viewer shows now (tests): the file, the anchor ("" = contents), visible or not,
// the page or a message about the file.
struct HelpState {
    QString file;
    QString anchor;
    bool open = false;
    bool page = false;
};
HelpState helpState();

} // namespace platform
