#pragma once
// Pieces the card-game windows are built from: their picture buttons, caption labels and
// the card pictures, placed in twips inside FormBack as the designs give them.
#include "shell/controls/ImgTrans.h"
#include "shell/controls/iButton.h"

#include "platform/Controls.h"

namespace cardgames {

constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kMaroon = 0x80;
constexpr uint32_t kCardMask = 0x8000;

// An OK / Cancel / Change button: pictures "cardgames/<art>" with "_down" and "_focus".
shell::iButton* DialogButton(QWidget* container, const QString& name, const QString& art, double left, double top);
// A transparent, auto-sized navy label in the dialogs' font.
platform::Label* DialogLabel(QWidget* container, const QString& name, const QString& caption, double left, double top,
                             double points = 8.25, bool bold = false);
// A card-sized picture (71 x 96) with the cards' mask colour.
shell::ImgTrans* CardPicture(QWidget* container, const QString& name, double left, double top);

} // namespace cardgames
