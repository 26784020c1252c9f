#include "helpviewer/HelpPage.h"

#include "platform/RegularFile.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextDocument>

#include <vector>

namespace helpviewer {

namespace {

// Every element opens with a "<" that no "/" follows, and a closing tag with "</"; a "<" in
// a comment or in text counts too, which only errs high.
qsizetype closingTagCount(const QString& html) { return html.count(QLatin1String("</")); }
qsizetype elementCount(const QString& html) { return html.count(QLatin1Char('<')) - closingTagCount(html); }

// What Qt makes a paragraph break of: a line feed (in preformatted text; elsewhere it is a
// space, unless a style keeps it), a paragraph separator, and the two marks it keeps for
// the start and end of a frame. A carriage return makes none: Qt drops it.
bool breaksParagraph(char32_t c) { return c == u'\n' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1; }
bool breaksParagraph(QChar c) { return breaksParagraph(char32_t(c.unicode())); }

// Reads a page as Qt's HTML reader does: its tags, its attributes, its entities, and the
// element each new element goes into, as far as the tables' grids depend on it. Qt puts an
// element where it may stand (a cell into a row, a row into a table, making either when
// there is none) and closes what lies between; a closing tag closes its element and all
// inside it, and goes unheeded where no such element is open. A style that makes an element
// show otherwise can move what follows elsewhere in Qt; such a page is still weighed once
// read, before its layout (kMaxLaidOutParagraphs), and the viewer's memory is bounded.
class PageScan {
public:
    explicit PageScan(const QString& html) : m_text(html), m_len(html.size()) {}

    void run()
    {
        while (m_pos < m_len) {
            const QChar c = m_text.at(m_pos++);
            if (c == u'<') {
                tag();
                continue;
            }
            m_afterVoid.text = true;
            if (c == u'&')
                countBreaks(entity());
            else if (breaksParagraph(c))
                ++m_paragraphs;
        }
    }

    qsizetype paragraphs() const { return m_paragraphs; }
    qint64 styleBytes() const { return m_styleBytes; }
    // Rows times columns over all tables: a table is as wide as its widest row, each row
    // counting its cells' spans and those of cells above that span down into it.
    qint64 cells() const
    {
        qint64 all = 0;
        for (const Table& t : m_tables)
            all += t.rows * qMax(t.widest, t.width);
        return all;
    }

private:
    enum class Kind { Other, Void, Table, Section, Row, Cell, Td, Caption, P, Li, Dl, DlItem, Body, Head };
    struct Open {
        QString tag;
        Kind kind;
        bool block;
        int table = -1;  // a table's own, or a row's
    };
    struct Span {
        qint64 lastRow;  // the last row it spans
        qint64 columns;
    };
    struct Table {
        qint64 rows = 0;
        qint64 width = 0;   // of its last row
        qint64 widest = 0;  // of its rows before that
        std::vector<Span> spans;
    };

    // What an element is to Qt, and whether Qt counts it as a block of text.
    static Kind kindOf(const QString& tag, bool& block)
    {
        static const QStringList blocks = {"blockquote", "body", "caption", "center", "dd", "div", "dl", "dt",
                                           "h1", "h2", "h3", "h4", "h5", "h6", "hr", "li", "ol", "p", "pre",
                                           "qt", "td", "th", "ul"};
        static const QHash<QString, Kind> kinds = {
            {"img", Kind::Void},       {"hr", Kind::Void},        {"br", Kind::Void},    {"meta", Kind::Void},
            {"table", Kind::Table},    {"thead", Kind::Section},  {"tbody", Kind::Section},
            {"tfoot", Kind::Section},  {"tr", Kind::Row},         {"td", Kind::Td},      {"th", Kind::Cell},
            {"caption", Kind::Caption}, {"p", Kind::P},           {"li", Kind::Li},      {"dl", Kind::Dl},
            {"dd", Kind::DlItem},      {"dt", Kind::DlItem},      {"body", Kind::Body},  {"qt", Kind::Body},
            {"head", Kind::Head}};
        block = blocks.contains(tag);
        return kinds.value(tag, Kind::Other);
    }

    static bool allowedIn(Kind kind, Kind parent)
    {
        switch (kind) {
        case Kind::DlItem:
            return parent == Kind::Dl;
        case Kind::Row:
            return parent == Kind::Table || parent == Kind::Section;
        case Kind::Td:
        case Kind::Cell:
            return parent == Kind::Row;
        case Kind::Section:
        case Kind::Caption:
            return parent == Kind::Table;
        case Kind::Body:
            return parent != Kind::Head;
        default:
            return true;
        }
    }

    void countBreaks(const QString& text)
    {
        for (const char32_t c : text.toUcs4())
            if (breaksParagraph(c))
                ++m_paragraphs;
    }

    bool isSpace(qsizetype at) const { return at < m_len && m_text.at(at).isSpace(); }
    void eatSpace()
    {
        while (isSpace(m_pos) && m_text.at(m_pos) != QChar::ParagraphSeparator)
            ++m_pos;
    }
    bool next(char16_t c, qsizetype ahead = 0) const { return m_pos + ahead < m_len && m_text.at(m_pos + ahead) == c; }

    // After "&": the character a number names, else "&" with nothing read. A named entity is
    // left to be read as text: no name stands for a break, and none holds a "<".
    QString entity()
    {
        const qsizetype start = m_pos;
        qsizetype length = 0;
        while (m_pos < m_len) {
            const QChar c = m_text.at(m_pos++);
            if (c.isSpace() || m_pos - start > 9) {
                m_pos = start;
                return QStringLiteral("&");
            }
            if (c == u';')
                break;
            ++length;
        }
        QStringView name = QStringView(m_text).mid(start, length);
        if (name.size() > 1 && name.at(0) == u'#') {
            name = name.mid(1);
            int base = 10;
            if (name.at(0).toLower() == u'x') {
                name = name.mid(1);
                base = 16;
            }
            bool ok = false;
            const uint code = name.toUInt(&ok, base);
            if (ok)
                return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
        m_pos = start;
        return QStringLiteral("&");
    }

    QString word()
    {
        QString w;
        if (next(u'"') || next(u'\'')) {
            const QChar quote = m_text.at(m_pos++);
            while (m_pos < m_len) {
                const QChar c = m_text.at(m_pos++);
                if (quote == u'\'') {
                    if (c == u'\'' && m_text.at(m_pos - 2) != u'\\')
                        break;
                    w += c;
                } else if (c == u'"') {
                    break;
                } else {
                    w += c == u'&' ? entity() : QString(c);
                }
            }
            return w;
        }
        while (m_pos < m_len) {
            const QChar c = m_text.at(m_pos++);
            if (c == u'>' || (c == u'/' && next(u'>')) || c == u'<' || c == u'=' || c.isSpace()) {
                --m_pos;
                break;
            }
            w += c == u'&' ? entity() : QString(c);
        }
        return w;
    }

    void tag()
    {
        eatSpace();
        if (next(u'!')) {
            ++m_pos;
            if (next(u'-') && next(u'-', 1)) {
                const qsizetype end = m_text.indexOf(QLatin1String("-->"), m_pos + 2);
                m_pos = end >= 0 ? end + 3 : m_len;
            } else {
                skipPast(u'>');
            }
            return;
        }
        if (next(u'/')) {
            ++m_pos;
            const QString name = word().toLower().trimmed();
            skipPast(u'>');
            // Right after an element that holds nothing (such as <br>) and one element
            // opened straight after it, closing the former closes the latter.
            if (m_afterVoid.opened && m_afterVoid.tag == name) {
                m_open = m_afterVoid.before;
                m_afterVoid = {};
                return;
            }
            if (close(name))
                m_afterVoid = {};
            return;
        }
        const QString name = word().toLower();
        qint64 colspan = 1, rowspan = 1;
        if (isSpace(m_pos)) {
            while (m_pos < m_len) {
                eatSpace();
                if (next(u'>') || next(u'/'))
                    break;
                const QString key = word().toLower();
                if (key.isEmpty())
                    break;
                QString value = QStringLiteral("1");
                eatSpace();
                if (next(u'=')) {
                    ++m_pos;
                    eatSpace();
                    value = word();
                }
                bool ok = false;
                const int n = value.toInt(&ok);
                if (ok && key == u"colspan")
                    colspan = qMax(1, n);
                else if (ok && key == u"rowspan")
                    rowspan = qMax(1, n);
            }
        }
        bool closed = false;
        while (m_pos < m_len && m_text.at(m_pos) != u'>')
            closed = m_text.at(m_pos++) == u'/' || closed;
        ++m_pos;
        open(name, closed, colspan, rowspan);
        m_afterVoid.text = false;
        // A style sheet is the text up to the next tag.
        if (name == u"style") {
            const qsizetype end = m_text.indexOf(QLatin1Char('<'), qMin(m_pos, m_len));
            m_styleBytes += (end >= 0 ? end : m_len) - qMin(m_pos, m_len);
        }
    }

    void skipPast(char16_t c)
    {
        while (m_pos < m_len && m_text.at(m_pos++) != c) {
        }
    }

    void open(const QString& name, bool closed, qint64 colspan, qint64 rowspan)
    {
        bool block = false;
        const Kind kind = kindOf(name, block);
        qsizetype p = m_open.size();
        bool made = false;  // a table or row Qt makes for it
        const auto findUp = [this](qsizetype from, Kind k) {
            while (from && m_open[from - 1].kind != k)
                --from;
            return from;
        };
        if (kind == Kind::Td && !findUp(p, Kind::Row)) {
            push({QStringLiteral("table"), Kind::Table, false});
            push({QStringLiteral("tr"), Kind::Row, false});
            p = m_open.size();
            made = true;
        }
        if (kind == Kind::Row && !findUp(p, Kind::Table)) {
            push({QStringLiteral("table"), Kind::Table, false});
            p = m_open.size();
            made = true;
        }
        if (kind == Kind::P) {
            qsizetype q = p;
            while (q && !m_open[q - 1].block)
                --q;
            if (q && m_open[q - 1].kind == Kind::P)
                p = q;
        }
        if (p && m_open[p - 1].kind == kind && (kind == Kind::P || kind == Kind::Li))
            --p;
        while (p && !allowedIn(kind, m_open[p - 1].kind))
            --p;
        m_open.resize(p);
        if (kind == Kind::Td || kind == Kind::Cell) {
            if (p && m_open[p - 1].kind == Kind::Row && m_open[p - 1].table >= 0)
                addCell(m_tables[m_open[p - 1].table], colspan, rowspan);
        }
        const bool followsVoid = !m_afterVoid.tag.isEmpty() && !m_afterVoid.text && !m_afterVoid.opened && !made;
        m_afterVoid.opened = false;
        if (kind == Kind::Void || closed || name.isEmpty()) {
            // Nothing goes into it, but a table or a row is there all the same.
            if (kind == Kind::Table || kind == Kind::Row)
                registerOpen({name, kind, block});
            m_afterVoid = {};
            if (kind == Kind::Void) {
                m_afterVoid.tag = name;
                m_afterVoid.before = m_open;
            }
            return;
        }
        push({name, kind, block});
        if (followsVoid)
            m_afterVoid.opened = true;
        else
            m_afterVoid = {};
    }

    // A new table, or a new row of the table it stands in.
    int registerOpen(const Open& o)
    {
        if (o.kind == Kind::Table) {
            m_tables.emplace_back();
            return int(m_tables.size()) - 1;
        }
        if (o.kind != Kind::Row)
            return -1;
        const qsizetype p = m_open.size();
        int table = -1;
        if (p && m_open[p - 1].kind == Kind::Table)
            table = m_open[p - 1].table;
        else if (p > 1 && m_open[p - 1].kind == Kind::Section && m_open[p - 2].kind == Kind::Table)
            table = m_open[p - 2].table;
        if (table >= 0)
            startRow(m_tables[table]);
        return table;
    }

    void push(Open o)
    {
        o.table = registerOpen(o);
        m_open.push_back(std::move(o));
    }

    static void startRow(Table& t)
    {
        if (t.rows)
            t.widest = qMax(t.widest, t.width);
        t.width = 0;
        std::erase_if(t.spans, [&t](const Span& s) { return s.lastRow < t.rows; });
        for (const Span& s : t.spans)
            t.width += s.columns;
        ++t.rows;
    }

    static void addCell(Table& t, qint64 colspan, qint64 rowspan)
    {
        t.width += colspan;
        if (rowspan > 1)
            t.spans.push_back({t.rows - 1 + rowspan - 1, colspan});
    }

    // False when no such element is open: the tag is passed over.
    bool close(const QString& name)
    {
        for (qsizetype i = m_open.size(); i > 0; --i) {
            if (m_open[i - 1].tag == name) {
                m_open.resize(i - 1);
                return true;
            }
        }
        return false;
    }

    const QString& m_text;
    const qsizetype m_len;
    qsizetype m_pos = 0;
    std::vector<Open> m_open;
    std::vector<Table> m_tables;
    qsizetype m_paragraphs = 0;
    qint64 m_styleBytes = 0;
    // The last element that holds nothing, while Qt's last node but one may still be it.
    struct {
        QString tag;
        std::vector<Open> before;  // what was open where it stands
        bool text = false;         // text follows it
        bool opened = false;       // an element was opened right after it
    } m_afterVoid;
};

HelpPage message(const char* text, const QString& file)
{
    return {false, QStringLiteral("<p>%1</p>").arg(QString::fromLatin1(text).arg(file.toHtmlEscaped()))};
}

} // namespace
HelpPage cannotOpenMessage(const QString& file) { return message("Cannot open the help file <b>%1</b>.", file); }

HelpPage notAPageMessage(const QString& file) { return message("The help file <b>%1</b> is not a help page.", file); }

QString addressName(const QUrl& url)
{
    // An address can be as long as the page that holds it: its start names it well enough.
    constexpr qsizetype kShown = 60;
    const QString name = url.toDisplayString();
    return name.size() > kShown ? name.first(kShown - 1) + QChar(0x2026) : name;
}

std::optional<HelpPage> readHelpFile(const QString& file, qint64 maxSize, QByteArray& bytes)
{
    switch (platform::readRegularFile(file, maxSize, bytes)) {
    case platform::FileRead::Ok:
        return std::nullopt;
    case platform::FileRead::Missing:
    case platform::FileRead::Failed:
        return cannotOpenMessage(file);
    case platform::FileRead::NotRegular:
    case platform::FileRead::TooLarge:
        break;
    }
    return notAPageMessage(file);
}

std::optional<QString> helpText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return std::nullopt;
    return text;
}

HelpPage loadHelpPage(const QString& helpFile)
{
    QByteArray bytes;
    if (auto refused = readHelpFile(helpFile, kMaxHelpFileSize, bytes))
        return *refused;
    std::optional<QString> html = helpText(bytes);
    if (!html || !Qt::mightBeRichText(*html))
        return notAPageMessage(helpFile);
    // The counts that bound the scan's own work come first.
    const qsizetype elements = elementCount(*html);
    if (elements > kMaxPageElements || closingTagCount(*html) > kMaxPageElements)
        return notAPageMessage(helpFile);
    PageScan scan(*html);
    scan.run();
    const qint64 styleBytesLeft = kMaxStyleWork / qMax<qsizetype>(elements, 1) - scan.styleBytes();
    if (scan.paragraphs() > kMaxPageParagraphs || scan.cells() > kMaxTableCells || styleBytesLeft < 0)
        return notAPageMessage(helpFile);
    return {true, std::move(*html), styleBytesLeft};
}

} // namespace helpviewer
