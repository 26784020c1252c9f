#include "TextBox.h"

#include "Colors.h"

#include <QKeyEvent>

namespace platform {

TextBox::TextBox(QWidget* container, const QString& name) : QLineEdit(container)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // A sunken single-line box, as the toolkit draws it.
    setFrame(true);
    applyColors();
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

void TextBox::setBackColor(uint32_t vbColor)
{
    m_back = vbColor;
    applyColors();
}

void TextBox::setForeColor(uint32_t vbColor)
{
    m_fore = vbColor;
    applyColors();
}

void TextBox::applyColors()
{
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, toQColor(m_back));
        pal.setColor(group, QPalette::Text, toQColor(m_fore));
    }
    setPalette(pal);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    if (text.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        int ascii = text.at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0)
            return;
        if (ascii == 13)
            return;  // a single-line box has no use for Enter
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace platform
