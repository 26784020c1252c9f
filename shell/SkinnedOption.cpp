#include "SkinnedOption.h"

#include <cstdlib>

namespace shell {

void ToggleFocus(platform::Label* fCtl)
{
    fCtl->setForeColor(fCtl->ForeColor() == kOptionFocusColor ? kOptionNavy : kOptionFocusColor);
}

CheckBox::CheckBox(QWidget* container, const QString& name) : QCheckBox(container)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

void CheckBox::focusInEvent(QFocusEvent* e)
{
    QCheckBox::focusInEvent(e);
    emit GotFocus();
}

void CheckBox::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    emit LostFocus();
}

SkinnedOption::SkinnedOption(CheckBox* box_, platform::Image* picture_, platform::Label* label_,
                             std::array<platform::Picture, 2> pictures)
    : QObject(box_), box(box_), picture(picture_), label(label_), m_pictures(std::move(pictures))
{
    connect(box, &CheckBox::Click, this, &SkinnedOption::ShowState);
    connect(picture, &platform::Image::Click, this, &SkinnedOption::Toggle);
    connect(label, &platform::Label::Click, this, &SkinnedOption::Toggle);
    connect(box, &CheckBox::GotFocus, this, [this] { ToggleFocus(label); });
    connect(box, &CheckBox::LostFocus, this, [this] { ToggleFocus(label); });
}

void SkinnedOption::ShowState() { picture->setPicture(m_pictures[box->Value() == 1 ? 1 : 0]); }

void SkinnedOption::Toggle()
{
    box->setFocus(Qt::OtherFocusReason);
    box->setValue(std::abs(box->Value() - 1));
}

void SkinnedOption::setVisible(bool on)
{
    box->setVisible(on);
    picture->setVisible(on);
    label->setVisible(on);
}

} // namespace shell
