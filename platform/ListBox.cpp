/*
 * A hand-drawn list widget: item texts and integer data are kept side by side, m_top is the first
 * row drawn and m_selected the chosen row (-1 for none). layoutBar sets the scroll bar's range,
 * page and visibility and clamps m_top whenever the item count, size or font changes. The bar's
 * valueChanged feeds m_top back. select brings the chosen row into view and emits Click only when
 * the selection changes. Navigation keys, clicks and setListIndex all go through select, and other
 * single characters are passed out as KeyPress.
 */
#include "ListBox.h"

#include "Colors.h"
#include "Containers.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace platform {

namespace {
constexpr int kBorder = 2;  // the sunken 3-D edge
}

ListBox::ListBox(QWidget* container, const QString& name) : QWidget(container), m_bar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->hide();
    // The check stops a second repaint when setTopIndex or layoutBar set the bar to the value
    // m_top already holds.
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int v) {
        if (v != m_top) {
            m_top = v;
            update();
        }
    });
}

void ListBox::AddItem(const QString& text)
{
    m_items.append(text);
    m_data.push_back(0);
    m_newIndex = int(m_items.size()) - 1;
    layoutBar();
    update();
}

void ListBox::Clear()
{
    m_items.clear();
    m_data.clear();
    m_newIndex = -1;
    m_selected = -1;
    m_top = 0;
    layoutBar();
    update();
}

// Out-of-range indexes read as an empty string here and 0 in ItemData, and setItemData ignores
// them.
QString ListBox::List(int index) const { return index >= 0 && index < m_items.size() ? m_items.at(index) : QString(); }

int ListBox::ItemData(int index) const { return index >= 0 && index < int(m_data.size()) ? m_data[size_t(index)] : 0; }

void ListBox::setItemData(int index, int data)
{
    if (index >= 0 && index < int(m_data.size()))
        m_data[size_t(index)] = data;
}

void ListBox::setListIndex(int index)
{
    // -1 is allowed and clears the selection; select then skips scrolling but still emits Click if
    // a row was chosen.
    if (index < -1 || index >= ListCount())
        return;
    select(index);
}

void ListBox::select(int index)
{
    const bool changed = index != m_selected;
    m_selected = index;
    if (index >= 0) {
        // The chosen line comes into view.
        if (index < m_top)
            setTopIndex(index);
        else if (index >= m_top + visibleRows())
            setTopIndex(index - visibleRows() + 1);
    }
    update();
    if (changed)
        emit Click();
}

void ListBox::setTopIndex(int index)
{
    // The clamp keeps the last page full: with 10 items and 4 visible rows, setTopIndex(9) gives
    // m_top 6.
    m_top = std::clamp(index, 0, maxTop());
    m_bar->setValue(m_top);
    update();
}

int ListBox::rowHeight() const { return fontMetrics().height() + 1; }

QRect ListBox::rowsRect() const
{
    QRect r = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    // When the bar shows, the rows end at its left edge so text is not drawn under it.
    if (m_bar->isVisibleTo(this))
        r.setRight(r.right() - m_bar->width());
    return r;
}

int ListBox::visibleRows() const
{
    const int h = height() - 2 * kBorder;
    // At least one row, so paging and maxTop still work on a box shorter than a row; height 40
    // with rowHeight 17 gives 36 / 17 = 2.
    return std::max(1, h / rowHeight());
}

int ListBox::maxTop() const { return std::max(0, ListCount() - visibleRows()); }

bool ListBox::hasVerticalScrollBar() const { return ListCount() > visibleRows(); }

void ListBox::layoutBar()
{
    const bool need = hasVerticalScrollBar();
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_bar->setGeometry(width() - kBorder - w, kBorder, w, std::max(0, height() - 2 * kBorder));
    m_bar->setRange(0, maxTop());
    m_bar->setPageStep(visibleRows());
    m_bar->setVisible(need);
    // A resize, font change or Clear can shrink maxTop, so m_top is clamped again before the bar
    // takes it.
    m_top = std::clamp(m_top, 0, maxTop());
    m_bar->setValue(m_top);
}

void ListBox::Refresh()
{
    layoutBar();
    repaint();
}

int ListBox::FindStringIn(const QStringList& items, int startAfter, const QString& prefix)
{
    const int n = int(items.size());
    if (n == 0)
        return -1;
    // The search wraps round: with 5 items and startAfter 3 it checks 4, 0, 1, 2, 3; an
    // out-of-range startAfter starts at 0.
    const int first = startAfter < 0 || startAfter >= n ? 0 : startAfter + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (items.at(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void ListBox::setBackColor(uint32_t vbColor)
{
    m_back = vbColor;
    update();
}

void ListBox::setForeColor(uint32_t vbColor)
{
    m_fore = vbColor;
    update();
}

void ListBox::setTabWidth(int pixels)
{
    m_tabWidth = std::max(1, pixels);
    update();
}

void ListBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawSunkenEdge(p, rect());

    const QRect rows = rowsRect();
    p.fillRect(rows, toQColor(m_back));
    p.setClipRect(rows);
    const int h = rowHeight();
    const QPalette pal = palette();
    for (int i = m_top, y = rows.top(); i < ListCount() && y < rows.bottom(); ++i, y += h) {
        const QRect line(rows.left(), y, rows.width(), h);
        // A disabled box draws grey text and no selection highlight.
        QColor ink = isEnabled() ? toQColor(m_fore) : QColor(128, 128, 128);
        if (i == m_selected && isEnabled()) {
            p.fillRect(line, pal.color(QPalette::Active, QPalette::Highlight));
            ink = pal.color(QPalette::Active, QPalette::HighlightedText);
        }
        p.setPen(ink);
        // Tabs move on to the next stop, so columns after them line up.
        int x = 2;
        const QStringList parts = m_items.at(i).split(QLatin1Char('\t'));
        for (qsizetype k = 0; k < parts.size(); ++k) {
            // Next tab stop strictly after x: with m_tabWidth 32, x 40 goes to 64 and x 64 to 96.
            if (k > 0)
                x = (x / m_tabWidth + 1) * m_tabWidth;
            p.drawText(QRect(line.left() + x, y, rows.width(), h), Qt::AlignLeft | Qt::AlignVCenter, parts.at(k));
            x += fontMetrics().horizontalAdvance(parts.at(k));
        }
        // The dotted focus frame marks the selected row, or row 0 while nothing is selected.
        if (hasFocus() && i == std::max(m_selected, 0)) {
            QPen dots(pal.color(QPalette::Text), 1, Qt::DotLine);
            p.setPen(dots);
            p.setBrush(Qt::NoBrush);
            p.drawRect(line.adjusted(0, 0, -1, -1));
        }
    }
}

int ListBox::rowAt(QPoint pos) const
{
    const QRect rows = rowsRect();
    if (!rows.contains(pos))
        return -1;
    // For example, rows.top 2, rowHeight 17 and y 40 give m_top + 2; a point below the last item
    // gives -1.
    const int i = m_top + (pos.y() - rows.top()) / rowHeight();
    return i < ListCount() ? i : -1;
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const int i = rowAt(e->position().toPoint());
    if (i >= 0)
        select(i);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int i = rowAt(e->position().toPoint());
    if (i < 0)
        return;
    select(i);
    emit DblClick();
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    const int rows = visibleRows();
    // -2 means no navigation key, since End on an empty list yields -1.
    int to = -2;
    switch (e->key()) {
    case Qt::Key_Up: to = std::max(0, m_selected - 1); break;
    case Qt::Key_Down: to = std::min(ListCount() - 1, m_selected + 1); break;
    // Moves one page less a row: selected 10 with 5 visible rows goes to 6.
    case Qt::Key_PageUp: to = std::max(0, m_selected - rows + 1); break;
    case Qt::Key_PageDown: to = std::min(ListCount() - 1, std::max(m_selected, 0) + rows - 1); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = ListCount() - 1; break;
    default: break;
    }
    if (to != -2) {
        // On an empty list the key is taken but nothing is selected.
        if (ListCount() > 0)
            select(to);
        return;
    }
    const QString text = e->text();
    // A key with a single character is passed out as its UTF-16 code and not to QWidget; keys with
    // no text, such as modifiers, go on to the base class.
    if (text.size() == 1) {
        int ascii = text.at(0).unicode();
        emit KeyPress(ascii);
        return;
    }
    QWidget::keyPressEvent(e);
}

void ListBox::wheelEvent(QWheelEvent* e)
{
    // 120 is one wheel notch, scrolling three rows; smaller deltas from fine-step devices are lost
    // to the integer division.
    const int steps = e->angleDelta().y() / 120;
    if (steps != 0)
        setTopIndex(m_top - steps * 3);
}

void ListBox::resizeEvent(QResizeEvent*) { layoutBar(); }

void ListBox::changeEvent(QEvent* e)
{
    // A new font changes rowHeight, hence the visible rows and the bar's range.
    if (e->type() == QEvent::FontChange)
        layoutBar();
    QWidget::changeEvent(e);
}

} // namespace platform
