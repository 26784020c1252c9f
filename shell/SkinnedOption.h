#pragma once
// A skinned option: a standard check box kept out of sight holds the state (0 or 1) and
// takes the keyboard focus, a small picture shows the state and a caption label names it.
// Clicking the picture or the label toggles through the hidden box, and the label turns
// orange while the box has the focus.
#include "platform/Controls.h"

#include <QCheckBox>
#include <array>
#include <cstdint>

namespace shell {

constexpr uint32_t kOptionNavy = 0x800000;
constexpr uint32_t kOptionFocusColor = 0x7DC9;

// Swaps the label's text colour: the focus colour becomes navy, anything else the focus colour.
void ToggleFocus(platform::Label* fCtl);

// The standard check box as the windows use it: Value 0 or 1, Click whenever the value
// changes (the Space key or code), GotFocus and LostFocus.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* container, const QString& name = {});
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
signals:
    void Click();
    void GotFocus();
    void LostFocus();
protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Ties a hidden check box, its state picture and its caption label together. The controls
// are the window's own, placed by it; pictures[0] is the "off" picture, pictures[1] "on".
class SkinnedOption : public QObject {
    Q_OBJECT
public:
    SkinnedOption(CheckBox* box, platform::Image* picture, platform::Label* label,
                  std::array<platform::Picture, 2> pictures);

    CheckBox* const box;
    platform::Image* const picture;
    platform::Label* const label;

    // The picture follows the box (the box's Click).
    void ShowState();
    // A click on the picture or the label: the focus to the box, then its value toggled.
    void Toggle();
    // Box, picture and label shown or hidden together.
    void setVisible(bool on);

private:
    std::array<platform::Picture, 2> m_pictures;
};

} // namespace shell
