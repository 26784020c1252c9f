/*
 * Skins check boxes and option buttons with a picture and a label. The Qt box or button holds the
 * state and the focus, and the wrappers show the matching picture and recolour the label when the
 * focus changes. CheckBox and OptionButton turn Qt's toggled and focus events into Click, GotFocus
 * and LostFocus, and FocusEvents filters out the focus changes that come only from window
 * activation. OptionButton keeps one tab stop per group, selects when it gains the focus, and
 * moves with the arrow keys.
 */
#include "SkinnedOption.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cstdlib>

namespace shell {

void ToggleFocus(platform::Label* fCtl)
{
    // Flips the label between the two colours, so it stays right only while GotFocus and LostFocus
    // arrive in pairs, which FocusEvents keeps.
    fCtl->setForeColor(fCtl->ForeColor() == kOptionFocusColor ? kOptionNavy : kOptionFocusColor);
}

namespace {

// Activation changes: the control keeps the focus of its window meanwhile.
bool activationOnly(const QFocusEvent* e)
{
    // Activation and popups send focus out and in while the control stays its window's focus
    // widget.
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

} // namespace

bool FocusEvents::gained(const QFocusEvent*)
{
    if (m_has)
        return false;  // the window came back: the control had the focus all along
    m_has = true;
    return true;
}

bool FocusEvents::lost(const QFocusEvent* e)
{
    // A loss caused by activation leaves m_has set, so gained ignores the focus-in that follows
    // when the window returns.
    if (!m_has || activationOnly(e))
        return false;
    m_has = false;
    return true;
}

// ---- check box

CheckBox::CheckBox(QWidget* container, const QString& name) : QCheckBox(container)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // toggled fires on programmatic changes too, so setChecked raises Click just as a mouse click
    // does.
    connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

void CheckBox::focusInEvent(QFocusEvent* e)
{
    QCheckBox::focusInEvent(e);
    if (m_focus.gained(e))
        emit GotFocus();
}

void CheckBox::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    if (m_focus.lost(e))
        emit LostFocus();
}

// ---- option button

OptionButton::OptionButton(QWidget* container, const QString& name) : QRadioButton(container)
{
    setObjectName(name);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    // In an exclusive group one change toggles two buttons, one off and one on. Each toggle
    // refreshes the tab stops of every sibling, and only the button turning on raises Click.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        for (OptionButton* b : group())
            b->updateTabStops();
        if (on)
            emit Click();
    });
}

void OptionButton::setValue(bool on)
{
    if (on) {
        setChecked(true);
        return;
    }
    // An exclusive button cannot be cleared directly; nothing else of the group changes.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

std::vector<OptionButton*> OptionButton::group() const
{
    std::vector<OptionButton*> out;
    // The group is every OptionButton under the same parent, in child order, which is the same
    // grouping Qt uses for auto-exclusive buttons.
    if (QWidget* p = parentWidget())
        for (QObject* o : p->children())
            if (auto* b = qobject_cast<OptionButton*>(o))
                out.push_back(b);
    return out;
}

// Only the selected button is a tab stop; with none selected, every button is.
void OptionButton::updateTabStops()
{
    const auto g = group();
    const bool any = std::any_of(g.begin(), g.end(), [](OptionButton* b) { return b->isChecked(); });
    // ClickFocus keeps unselected buttons out of the Tab chain while a mouse click can still focus
    // them.
    setFocusPolicy(!any || isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::focusInEvent(QFocusEvent* e)
{
    QRadioButton::focusInEvent(e);
    const bool gained = m_focus.gained(e);
    if (gained)
        emit GotFocus();
    // Gaining the focus selects the button, so tabbing or arrowing to it acts as a click.
    if (gained && !isChecked())
        setChecked(true);  // raises Click
}

void OptionButton::focusOutEvent(QFocusEvent* e)
{
    QRadioButton::focusOutEvent(e);
    if (m_focus.lost(e))
        emit LostFocus();
}

void OptionButton::keyPressEvent(QKeyEvent* e)
{
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        QRadioButton::keyPressEvent(e);
        return;
    }
    const auto g = group();
    const auto at = std::find(g.begin(), g.end(), this);
    if (at == g.end() || g.size() < 2)
        return;
    const int n = int(g.size());
    // Arrows wrap around: in a group of three, Left from index 0 goes to (0 - 1 + 3) % 3 = 2, the
    // last button.
    const int next = (int(at - g.begin()) + step + n) % n;
    g[size_t(next)]->setFocus(Qt::OtherFocusReason);  // the focus selects it
}

// ---- skinned check box

SkinnedOption::SkinnedOption(CheckBox* box_, platform::Image* picture_, platform::Label* label_,
                             std::array<platform::Picture, 2> pictures)
    : QObject(box_), box(box_), picture(picture_), label(label_), m_pictures(std::move(pictures))
{
    // With the box as its QObject parent, the wrapper is deleted together with the box. Any change
    // of the box repaints the picture.
    connect(box, &CheckBox::Click, this, &SkinnedOption::ShowState);
    connect(picture, &platform::Image::Click, this, &SkinnedOption::Toggle);
    connect(label, &platform::Label::Click, this, &SkinnedOption::Toggle);
    connect(box, &CheckBox::GotFocus, this, [this] { ToggleFocus(label); });
    connect(box, &CheckBox::LostFocus, this, [this] { ToggleFocus(label); });
}

// Value 1 shows the second picture; every other value shows the first.
void SkinnedOption::ShowState() { picture->setPicture(m_pictures[box->Value() == 1 ? 1 : 0]); }

void SkinnedOption::Toggle()
{
    // The box takes the focus first, so the label gets the focus colour as it would on a direct
    // click.
    box->setFocus(Qt::OtherFocusReason);
    // abs(Value - 1) turns 0 into 1 and 1 into 0; the toggled signal that follows runs ShowState
    // through Click.
    box->setValue(std::abs(box->Value() - 1));
}

void SkinnedOption::setVisible(bool on)
{
    box->setVisible(on);
    picture->setVisible(on);
    label->setVisible(on);
}

// ---- skinned option button

SkinnedOptionButton::SkinnedOptionButton(OptionButton* button_, platform::Image* picture_, platform::Label* label_,
                                         std::array<platform::Picture, 2> pictures)
    : QObject(button_), button(button_), picture(picture_), label(label_), m_pictures(std::move(pictures))
{
    connect(button, &OptionButton::Click, this, &SkinnedOptionButton::Click);
    // A click on the picture or the label runs Click, whose focus move selects the button through
    // focusInEvent.
    connect(picture, &platform::Image::Click, this, &SkinnedOptionButton::Click);
    connect(label, &platform::Label::Click, this, &SkinnedOptionButton::Click);
    connect(button, &OptionButton::GotFocus, this, [this] { ToggleFocus(label); });
    connect(button, &OptionButton::LostFocus, this, [this] { ToggleFocus(label); });
}

void SkinnedOptionButton::makeGroup(const std::vector<SkinnedOptionButton*>& rows)
{
    // Every row gets the same vector, itself included, so any row can repaint the whole group.
    for (SkinnedOptionButton* r : rows)
        r->m_group = rows;
}

void SkinnedOptionButton::Click()
{
    // The focus move fails while the window is not on the screen, ending the handler.
    if (!button->window()->isVisible())
        return;
    button->setFocus(Qt::OtherFocusReason);
    // The clicked row shows picture 1 and every other row shows picture 0.
    for (SkinnedOptionButton* r : m_group)
        r->picture->setPicture(r->m_pictures[r == this ? 1 : 0]);
}

void SkinnedOptionButton::ShowState()
{
    // Unlike Click, this reads each button's own value, so the pictures match the state even when
    // no row was clicked.
    for (SkinnedOptionButton* r : m_group)
        r->picture->setPicture(r->m_pictures[r->button->Value() ? 1 : 0]);
}

} // namespace shell
