/*
 * Creates the card-game dialog controls: each function makes one control on the given container,
 * sets its pictures or its font and colour, moves it to a twip position and returns it for the
 * caller to keep and connect.
 */
#include "DialogParts.h"

#include "platform/Picture.h"

namespace cardgames {

using platform::Picture;

shell::iButton* DialogButton(QWidget* container, const QString& name, const QString& art, double left, double top)
{
    auto* b = new shell::iButton(container, name);
    b->setMaskColor(0x00FFFF00);
    // Art "ok" loads cardgames/ok, cardgames/ok_down and cardgames/ok_focus.
    b->setPictureDown(Picture::load("cardgames/" + art + "_down"));
    b->setPictureFocus(Picture::load("cardgames/" + art + "_focus"));
    b->setPicture(Picture::load("cardgames/" + art));
    platform::vbMove(b, left, top);
    return b;
}

platform::Label* DialogLabel(QWidget* container, const QString& name, const QString& caption, double left, double top,
                             double points, bool bold)
{
    auto* l = new platform::Label(container, name);
    l->setFontVb("DejaVu Sans", points, bold);
    l->setForeColor(kNavy);
    platform::vbMove(l, left, top);
    l->setAutoSize(true);
    l->setCaption(caption);
    return l;
}

shell::ImgTrans* CardPicture(QWidget* container, const QString& name, double left, double top)
{
    auto* c = new shell::ImgTrans(container, name);
    c->setMaskColor(kCardMask);
    // 71 by 96 pixels at 15 twips each gives 1065 by 1440 twips.
    platform::vbPlace(c, left, top, 71 * 15, 96 * 15);
    return c;
}

} // namespace cardgames
