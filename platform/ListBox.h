#pragma once
// The list box: unsorted lines with item data, one selected line or none, a top line that
// code can set, tabs expanded to tab stops, and the prefix search of LB_FINDSTRING. Its own
// vertical scroll bar appears while the lines do not fit (the WS_VSCROLL style).
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QScrollBar;

namespace platform {

class ListBox : public QWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* container, const QString& name = {});

    void AddItem(const QString& text);
    void Clear();
    int ListCount() const { return int(m_items.size()); }
    QString List(int index) const;
    QStringList items() const { return m_items; }
    int NewIndex() const { return m_newIndex; }
    int ItemData(int index) const;
    void setItemData(int index, int data);

    // -1 while no line is selected.
    int ListIndex() const { return m_selected; }
    void setListIndex(int index);
    // The line shown at the top; set values are held within the lines that can fill the box.
    int TopIndex() const { return m_top; }
    void setTopIndex(int index);
    int visibleRows() const;
    bool hasVerticalScrollBar() const;

    // LB_FINDSTRING: the first line after startAfter (wrapping round to the start) that begins
    // with prefix, letter case aside; -1 when none. startAfter -1 searches from the first line.
    int FindString(int startAfter, const QString& prefix) const { return FindStringIn(m_items, startAfter, prefix); }
    static int FindStringIn(const QStringList& items, int startAfter, const QString& prefix);

    void setBackColor(uint32_t vbColor);
    void setForeColor(uint32_t vbColor);
    // Tab stops every `pixels`; a tab moves the text on to the next stop.
    void setTabWidth(int pixels);
    // Lays the lines out now (the scroll bar included) and repaints.
    void Refresh();

signals:
    void Click();
    void DblClick();
    void KeyPress(int& keyAscii);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    int rowHeight() const;
    QRect rowsRect() const;
    int maxTop() const;
    void layoutBar();
    void select(int index);
    int rowAt(QPoint p) const;

    QStringList m_items;
    std::vector<int> m_data;
    int m_newIndex = -1;
    int m_selected = -1;
    int m_top = 0;
    int m_tabWidth = 32;
    uint32_t m_back = 0x80000005;
    uint32_t m_fore = 0x80000008;
    QScrollBar* m_bar;
};

} // namespace platform
