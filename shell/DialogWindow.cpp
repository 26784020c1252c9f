/*
 * Builds the shared dialog frame from a DialogFrame. The constructor creates FormBack, the title
 * icon, the caption and the title buttons, and wires their events. LoadFrame later copies the game
 * window's icons and runs the chrome frame steps, and HookFocus hooks the focus. The title-strip
 * handlers forward to the shared chrome functions. ShowFormModal hands setActiveColors to
 * ShowModalChild as the strip painter.
 */
#include "DialogWindow.h"

#include "AppFocusHook.h"
#include "Chrome.h"
#include "GameWindow.h"

#include "platform/Colors.h"
#include "platform/Help.h"
#include "platform/Picture.h"

namespace shell {

using platform::Picture;

DialogWindow::DialogWindow(GameWindow& game, const DialogFrame& frame)
    : platform::Form(platform::vbPixels), m_game(game), m_frame(frame)
{
    setCaption(frame.caption);
    setBackColor(platform::vbActiveTitle);
    KeyPreview = frame.keyPreview;
    HelpContextID = frame.helpContext;

    QWidget* c = client();
    FormBack = new ImgTrans(c, "FormBack");
    FormBack->setMaskColor(frame.backMask);
    platform::vbMove(FormBack, 5, 5);
    FormBack->setPicture(Picture::load(frame.back));
    // When the loaded picture is empty, FormBack takes backSize instead, so ChromeFrame still has
    // a size to build the window from.
    if (FormBack->Picture().isEmpty())
        platform::vbResize(FormBack, frame.backSize.width(), frame.backSize.height());

    tBarIcon = new platform::Image(c, "tBarIcon");
    GameWindow::placeOnWindow(tBarIcon, {105, 60});

    FormCaption = new platform::Label(c, "FormCaption");
    FormCaption->setFontVb("DejaVu Sans", 8.25, true);
    FormCaption->setForeColor(platform::vbTitleBarText);
    GameWindow::placeOnWindow(FormCaption, {480, 60});
    FormCaption->setAutoSize(true);
    FormCaption->setCaption(frame.caption);

    tbClose = TitleButton(FormBack, "tbClose", "tbclose", 0x000402FC, frame.tbClose, "Close");
    // Without a help place in the frame, tbHelp stays null and its Click connection is never made.
    if (frame.tbHelp)
        tbHelp = TitleButton(FormBack, "tbHelp", "tbhelp", 0x00FFFF00, *frame.tbHelp, "Help");

    connect(tbClose, &iButtonNF::Click, this, &DialogWindow::tbClose_Click);
    if (tbHelp)
        connect(tbHelp, &iButtonNF::Click, this, &DialogWindow::tbHelp_Click);
    connect(FormCaption, &platform::Label::MouseDown, this, &DialogWindow::FormCaption_MouseDown);
    connect(tBarIcon, &platform::Image::MouseUp, this, &DialogWindow::tBarIcon_MouseUp);
}

void DialogWindow::LoadFrame()
{
    // The icons are taken from the game window, so that window must have its own icons set before
    // a dialog's LoadFrame runs.
    setWindowIcon(m_game.windowIcon());
    tBarIcon->setPicture(m_game.tBarIcon->picture());
    ChromeFrame(*this, *FormBack);
}

void DialogWindow::HookFocus() { ChromeHook(*this); }

void DialogWindow::Form_Unload(int&) { ChromeUnload(*this); }
void DialogWindow::Form_Paint() { ChromePaint(*this); }

// ---- title strip

void DialogWindow::Form_MouseDown(int button, int, double, double) { DragWindow(*this, button); }
void DialogWindow::FormCaption_MouseDown(int button, int, double, double) { DragWindow(*this, button); }
void DialogWindow::tBarIcon_MouseUp(int button, int, double, double) { TitleIconMenu(button); }
void DialogWindow::tbClose_Click() { Unload(platform::vbFormCode); }

void DialogWindow::tbHelp_Click()
{
    // The help file is found through the game window's AppPath, and the context is HelpContextID,
    // which is set from frame.helpContext when the dialog is built.
    platform::WinHelp(this, m_game.AppPath + m_frame.helpFile, platform::HELP_CONTEXT, uintptr_t(HelpContextID));
}

// ---- modal child

void DialogWindow::setActiveColors(bool active)
{
    setBackColor(active ? platform::vbActiveTitle : platform::vbInactiveTitle);
    FormCaption->setForeColor(active ? platform::vbTitleBarText : platform::vbInactiveTitleBarText);
}

void DialogWindow::ShowFormModal(std::unique_ptr<platform::Form>& frm)
{
    ShowModalChild(*this, frm, [this](bool active) { setActiveColors(active); });
}

} // namespace shell
