/*
 * Implements the runtime services over Qt. DoEvents pumps the event loop and then runs the timers
 * now due; SendKeys mimics its three keystrokes by moving the focus or opening the system menu.
 * MsgBox turns the numeric flags into a QMessageBox unless a test handler answers.
 */
#include "Runtime.h"

#include "Clock.h"
#include "Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace platform {

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    clock().runDueTimers();
}

void SendKeys(const QString& keys, bool wait)
{
    (void)wait;  // our keystrokes act at once
    QWidget* focus = QApplication::focusWidget();
    // The target form is the window of the focused widget, or the active form when nothing has
    // focus; then the walk starts from the form itself.
    Form* form = focus ? qobject_cast<Form*>(focus->window()) : Form::ActiveForm();
    if (keys == QLatin1String("{TAB}") || keys == QLatin1String("+{TAB}")) {
        if (!form)
            return;
        const bool next = keys == QLatin1String("{TAB}");
        // Walk the focus chain to the next control that can take the focus.
        QWidget* w = focus ? focus : form;
        // The guard bounds the walk, and stopping on the way back to the starting widget ends it
        // when no other control takes the focus.
        for (int guard = 0; guard < 1000; ++guard) {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (!w || w == focus)
                break;
            if (w->window() == form && w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        }
    } else if (keys == QLatin1String("% ")) {
        if (form)
            form->ShowSystemMenu();
    }
}

namespace {
MsgBoxHandler& handler()
{
    static MsgBoxHandler h;
    return h;
}
} // namespace

void setMsgBoxHandler(MsgBoxHandler h) { handler() = std::move(h); }

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    if (handler())
        return handler()(prompt, buttons, title);
    QMessageBox box(QApplication::activeWindow());
    box.setText(prompt);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    // Bits 0x70 pick the icon, 0x7 the buttons and 0x300 the default; for example 292 = 4+32+256
    // gives Yes/No buttons, a question icon and No as the default.
    switch (buttons & 0x70) {
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    default: break;
    }
    switch (buttons & 0x7) {
    case vbOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case vbYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    if ((buttons & 0x300) == vbDefaultButton2) {
        // Whichever of Cancel or No the box has becomes the default; the button it lacks is null,
        // and the cast skips it.
        const QList<QAbstractButton*> order{box.button(QMessageBox::Cancel), box.button(QMessageBox::No)};
        for (QAbstractButton* b : order)
            if (auto* pb = qobject_cast<QPushButton*>(b))
                box.setDefaultButton(pb);
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    // Any other result, Ok included, maps to vbOK.
    default: return vbOK;
    }
}

AppInfo& App()
{
    static AppInfo a;
    return a;
}

QString AppInfo::Path() const
{
    if (!overridePath.isEmpty())
        return overridePath;
    return QCoreApplication::applicationDirPath();
}

} // namespace platform
