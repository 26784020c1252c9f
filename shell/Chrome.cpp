/*
 * The chrome steps the framed windows share. ChromeFrame hides the caption, sizes the window from
 * FormBack, rounds it and centres it. ChromeHook points the focus hook at the window.
 * ShowModalChild unhooks the owner while a modal child is open and hooks it again afterwards. The
 * rest are small title-strip handlers.
 */
#include "Chrome.h"

#include "AppFocusHook.h"
#include "RemoveTitleBar.h"
#include "RoundFormMod.h"
#include "controls/ImgTrans.h"
#include "controls/iButton.h"

#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"

#include <QWidget>
#include <cmath>

namespace shell {

using platform::Screen;

void CentreOnScreen(platform::Form& form)
{
    // With a 15360-twip screen and a 4801-twip form, the difference 10559 is halved by integer
    // division to 5279.
    form.setLeft(int(std::lrint(double(Screen().Width() - form.Width()))) / 2);
    form.setTop(int(std::lrint(double(Screen().Height() - form.Height()))) / 2);
}

void ChromeLoad(platform::Form& form, ImgTrans& back)
{
    ChromeFrame(form, back);
    ChromeHook(form);
}

void ChromeFrame(platform::Form& form, ImgTrans& back)
{
    HideTitleBar(form);
    // The caption is gone, its system menu stays: the title icon and Alt+Space open it.
    form.HasSystemMenu = true;
    // FormBack's place and size in pixels, the margin repeated right and below, plus the border.
    const double l = platform::vbLeft(&back), t = platform::vbTop(&back);
    const double w = platform::vbWidth(&back), h = platform::vbHeight(&back);
    // FormBack at 5,5 and 300 pixels high gives a window 5*2 + 300 + 2 = 312 pixels high, then
    // converted to twips.
    form.setHeight(int(std::lrint((t * 2 + h + 2) * Screen().TwipsPerPixelY)));
    form.setWidth(int(std::lrint((l * 2 + w + 2) * Screen().TwipsPerPixelY)));
    RoundForm(form);
    CentreOnScreen(form);
}

void ChromeHook(platform::Form& form)
{
    HookHwnd = &form;
    HookAppFocus();
}

void ChromeUnload(platform::Form&) { UnhookAppFocus(); }

void ChromePaint(platform::Form& form) { FrameWindowRegion(form); }

void DragWindow(platform::Form& form, int button)
{
    if (button != platform::vbLeftButton)
        return;
    // A non-client button press on HTCAPTION hands the drag to the window's own move handling.
    form.SendMessage(platform::WM_NCLBUTTONDOWN, platform::HTCAPTION, 0);
}

iButtonNF* TitleButton(QWidget* container, const QString& name, const QString& pic, uint32_t mask, QPoint at,
                       const QString& tip)
{
    auto* b = new iButtonNF(container, name);
    b->setMaskColor(mask);
    b->setPictureDown(platform::Picture::load("shell/" + pic + "_down"));
    b->setPicture(platform::Picture::load("shell/" + pic));
    platform::vbMove(b, at.x(), at.y());
    b->setToolTip(tip);
    return b;
}

void ShowModalChild(platform::Form& parent, std::unique_ptr<platform::Form>& frm,
                    const std::function<void(bool active)>& paintStrip)
{
    UnhookAppFocus();
    paintStrip(false);
    parent.Refresh();
    frm->ShowModal(&parent);
    frm.reset();
    // HookHwnd is set again because any ChromeHook the child ran pointed it at the child.
    HookHwnd = &parent;
    HookAppFocus();
    // Active whether or not the program is active at this moment.
    paintStrip(true);
}

void TitleIconMenu(int button)
{
    // "% " is Alt+Space in SendKeys notation.
    if (button == platform::vbRightButton)
        platform::SendKeys(QStringLiteral("% "), true);
}

} // namespace shell
