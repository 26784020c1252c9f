#include "TextBox.h"

#include "Colors.h"
#include "TextCut.h"

#include <QKeyEvent>
#include <QValidator>

namespace platform {

// Every change of the line edit's text passes here before it shows, however it was made.
class TextBox::OneLine : public QValidator {
public:
    explicit OneLine(TextBox* box) : QValidator(box), m_box(box) {}
    State validate(QString& text, int& cursor) const override
    {
        m_box->tidy(text, cursor);
        return Acceptable;
    }

private:
    TextBox* m_box;
};

TextBox::TextBox(QWidget* container, const QString& name) : QLineEdit(container)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // A sunken single-line box, as the toolkit draws it.
    setFrame(true);
    applyColors();
    // The limit is kept here, not by the line edit, which would cut a pasted text in the
    // middle of a character.
    setValidator(new OneLine(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_text = t;
        emit Change();
    });
}

void TextBox::setMaxLength(int n)
{
    m_maxLength = n;
    setText(LeftWhole(text(), n));
}

// What the change put in lies between the start it shares with the old text and the old
// text's end that follows the cursor; only that part is cleaned and cut.
void TextBox::tidy(QString& text, int& cursor) const
{
    const qsizetype shared = qMin(text.size(), m_text.size());
    const qsizetype tailMax = qBound<qsizetype>(0, text.size() - cursor, shared);
    qsizetype tail = 0;
    while (tail < tailMax && text.at(text.size() - 1 - tail) == m_text.at(m_text.size() - 1 - tail))
        ++tail;
    qsizetype head = 0;
    while (head < shared - tail && text.at(head) == m_text.at(head))
        ++head;

    // A paste keeps its first line.
    const QString added =
        LeftWhole(FirstLine(QStringView(text).sliced(head, text.size() - tail - head)), m_maxLength - head - tail);

    text = text.left(head) + added + text.right(tail);
    cursor = int(head + added.size());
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
        if (ascii == '\r')
            return;  // a single-line box has no use for Enter
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace platform
