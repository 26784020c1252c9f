#pragma once
// Keeps the drawn title strip in the active or inactive caption colours: one window at a
// time has its window procedure replaced, and application activation recolours it.
#include "platform/Form.h"

#include <QPointer>

namespace shell {

extern QPointer<platform::Form> HookHwnd;
extern platform::WndProc PrevWndProc;

void HookAppFocus();
void UnhookAppFocus();
intptr_t AppFocusWndProc(platform::Form* hwnd, unsigned msg, uintptr_t wParam, intptr_t lParam);
void SetCaptionColors(bool active);

} // namespace shell
