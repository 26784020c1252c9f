#include "AppFocusHook.h"

#include "platform/Colors.h"
#include "platform/Controls.h"

namespace shell {

QPointer<platform::Form> HookHwnd;
platform::WndProc PrevWndProc;

void HookAppFocus()
{
    if (HookHwnd)
        PrevWndProc = HookHwnd->setWindowProc(&AppFocusWndProc);
}

void UnhookAppFocus()
{
    if (HookHwnd)
        HookHwnd->setWindowProc(PrevWndProc);
}

intptr_t AppFocusWndProc(platform::Form* hwnd, unsigned msg, uintptr_t wParam, intptr_t lParam)
{
    if (msg == platform::WM_ACTIVATEAPP)
        SetCaptionColors(wParam != 0);
    // The message always goes on, whatever the recolouring did.
    return PrevWndProc ? PrevWndProc(hwnd, msg, wParam, lParam) : 0;
}

void SetCaptionColors(bool active)
{
    for (platform::Form* f : platform::Form::Forms()) {
        if (f != HookHwnd)
            continue;
        f->setBackColor(active ? platform::vbActiveTitle : platform::vbInactiveTitle);
        const uint32_t text = active ? platform::vbTitleBarText : platform::vbInactiveTitleBarText;
        // Looked up by name: a window without one of the labels is recoloured without it.
        for (const char* name : {"FormCaption", "tbPlayer"})
            if (auto* label = f->findChild<platform::Label*>(QLatin1String(name)))
                label->setForeColor(text);
        f->Refresh();
    }
}

} // namespace shell
