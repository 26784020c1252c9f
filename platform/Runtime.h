#pragma once
// The forms runtime's free services: message pumping, keystroke injection, message boxes,
// the program's folder and help file.
#include <QString>
#include <functional>

namespace platform {

// Lets pending window messages run once (and, on a virtual clock, the timers now due).
void DoEvents();

// Keystrokes the games send: "{TAB}", "+{TAB}" and "% " (Alt+Space: the system menu).
void SendKeys(const QString& keys, bool wait = false);

// Message boxes. Buttons/results as the toolkit numbers them.
enum { vbOKOnly = 0, vbOKCancel = 1, vbYesNo = 4, vbExclamation = 48, vbInformation = 64, vbQuestion = 32, vbCritical = 16,
       vbDefaultButton1 = 0, vbDefaultButton2 = 256 };
enum { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
// Tests answer message boxes themselves (nullptr = real boxes again).
using MsgBoxHandler = std::function<int(const QString& prompt, int buttons, const QString& title)>;
void setMsgBoxHandler(MsgBoxHandler h);

// App: the program's folder (ending in "/") and its help file.
struct AppInfo {
    QString Path() const;          // without trailing separator, like the toolkit
    QString HelpFile;
    QString overridePath;          // tests: another program folder
};
AppInfo& App();

} // namespace platform
