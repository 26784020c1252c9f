#pragma once
// The chrome sequence every framed window runs in its load, unload and paint, and the
// title-strip handler bodies that the game windows and the dialogs share.
namespace platform { class Form; }

namespace shell {

class ImgTrans;

// Caption removed, size from the background picture (margin repeated, 2 pixels of border),
// rounded region, centred, focus hook pointed at the window.
void ChromeLoad(platform::Form& form, ImgTrans& formBack);
void ChromeUnload(platform::Form& form);
void ChromePaint(platform::Form& form);

// Left button alone: the window follows the mouse as if dragged by a real caption.
void DragWindow(platform::Form& form, int button);
// Right button alone on the title icon: the window's system menu.
void TitleIconMenu(int button);

// Centres the window on the screen (twips; the difference rounded half to even, then halved).
void CentreOnScreen(platform::Form& form);

} // namespace shell
