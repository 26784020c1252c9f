#pragma once
// The chrome sequence every framed window runs in its load, unload and paint, and the
// title-strip handler bodies that the game windows and the dialogs share.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace platform { class Form; }

namespace shell {

class ImgTrans;
class iButtonNF;

// Caption removed, size from the background picture (margin repeated, 2 pixels of border),
// rounded region, centred, focus hook pointed at the window.
void ChromeLoad(platform::Form& form, ImgTrans& formBack);
// The same in two halves, for windows that do their own work before the hook.
void ChromeFrame(platform::Form& form, ImgTrans& formBack);
void ChromeHook(platform::Form& form);
void ChromeUnload(platform::Form& form);
void ChromePaint(platform::Form& form);

// Left button alone: the window follows the mouse as if dragged by a real caption.
void DragWindow(platform::Form& form, int button);
// Right button alone on the title icon: the window's system menu.
void TitleIconMenu(int button);

// A title-strip button (close, minimise, help): pictures "shell/<pic>" and "shell/<pic>_down",
// placed in twips inside its container.
iButtonNF* TitleButton(QWidget* container, const QString& name, const QString& pic, uint32_t mask, QPoint at,
                       const QString& tip);

// Shows frm modally with parent as its owner: parent unhooked and its strip inactive
// (paintStrip(false)) while frm is open, frm released afterwards, then parent hooked again
// and its strip active.
void ShowModalChild(platform::Form& parent, std::unique_ptr<platform::Form>& frm,
                    const std::function<void(bool active)>& paintStrip);

// Centres the window on the screen (twips; the difference rounded half to even, then halved).
void CentreOnScreen(platform::Form& form);

} // namespace shell
