#pragma once
// The single-line text box: Text, MaxLength, colours, the Change event on every change of
// the text (typed or set by code) and KeyPress with the character's code, which a handler
// can set to 0 to swallow the key. Whatever puts text in (typing, a paste, a drop, an input
// method, code) puts in one line: its first line, without control characters, cut on a whole
// character to the room MaxLength (in UTF-16 units) leaves.
#include <QLineEdit>
#include <cstdint>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* container, const QString& name = {});
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    void setMaxLength(int n);
    void setBackColor(uint32_t vbColor);
    void setForeColor(uint32_t vbColor);

signals:
    void Change();
    void KeyPress(int& keyAscii);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    class OneLine;
    void tidy(QString& text, int& cursor) const;
    void applyColors();
    uint32_t m_back = 0x80000005;
    uint32_t m_fore = 0x80000008;
    int m_maxLength = 32767;
    QString m_text;  // the text as of the last change
};

} // namespace platform
