#pragma once
// A skinned option: a standard check box or option button kept out of sight holds the state
// and takes the keyboard focus, a small picture shows the state and a caption label names
// it. Clicking the picture or the label acts through the hidden control, and the label
// turns orange while the control has the focus.
#include "platform/Controls.h"

#include <QCheckBox>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <vector>

namespace shell {

constexpr uint32_t kOptionNavy = 0x800000;
constexpr uint32_t kOptionFocusColor = 0x7DC9;

// Swaps the label's text colour: the focus colour becomes navy, anything else the focus colour.
void ToggleFocus(platform::Label* fCtl);

// GotFocus and LostFocus as the windows see them: the focus moving between the controls of
// a window. The window losing or regaining activation (another program, a modal child, a
// menu) leaves its focused control focused, so it raises neither.
class FocusEvents {
public:
    bool gained(const QFocusEvent* e);
    bool lost(const QFocusEvent* e);
private:
    bool m_has = false;
};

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
private:
    FocusEvents m_focus;
};

// The standard option button: the buttons with the same container form a group in which at
// most one is selected. Click is raised whenever a button becomes the selected one (by code
// or by the player). A button that gets the focus while not selected becomes selected; Tab
// enters the group on the selected button (on either end while none is); the arrow keys
// move the focus, and so the selection, within the group.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* container, const QString& name = {});
    bool Value() const { return isChecked(); }
    void setValue(bool on);
    // The buttons of this one's group, in their container's order.
    std::vector<OptionButton*> group() const;
signals:
    void Click();
    void GotFocus();
    void LostFocus();
protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
private:
    void updateTabStops();
    FocusEvents m_focus;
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

// Ties a hidden option button, its state picture and its caption label together. The
// button's Click moves the focus to it and shows its picture "on" and the other pictures of
// its group "off"; while the window is not yet shown the focus move fails and the Click
// ends there. A click on the picture or the caption runs that Click: the focus arriving
// selects the button, which raises its Click once more, nested.
class SkinnedOptionButton : public QObject {
    Q_OBJECT
public:
    SkinnedOptionButton(OptionButton* button, platform::Image* picture, platform::Label* label,
                        std::array<platform::Picture, 2> pictures);

    OptionButton* const button;
    platform::Image* const picture;
    platform::Label* const label;

    // The skinned rows of one group, so that each Click can switch the others off.
    static void makeGroup(const std::vector<SkinnedOptionButton*>& rows);

    void Click();
    // The pictures by the selection alone: the selected row "on", the others "off".
    void ShowState();

private:
    std::array<platform::Picture, 2> m_pictures;
    std::vector<SkinnedOptionButton*> m_group;
};

} // namespace shell
