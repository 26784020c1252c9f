#include "platform/Ini.h"

#include "platform/RegularFile.h"

#include <QByteArray>
#include <QFileDevice>
#include <QFileInfo>

#include <cstring>


namespace platform {

namespace {

// A settings file is a few hundred bytes; anything past this is not one of ours and is
// neither read nor rewritten.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One line of the file as byte offsets: [begin, end) is the text without its line break,
// next is where the following line starts.
struct Line {
    qsizetype begin;
    qsizetype end;
    qsizetype next;
};

// Trimmed view of a byte range.
struct Span {
    const char* data;
    qsizetype size;
};

Span trimmed(const char* data, qsizetype size)
{
    qsizetype b = 0;
    qsizetype e = size;
    while (b < e && isBlank(data[b])) ++b;
    while (e > b && isBlank(data[e - 1])) --e;
    return {data + b, e - b};
}

bool isAscii(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) return false;
    return true;
}

// Case-insensitive name match; the ASCII case needs no decoding, which keeps big files quick.
bool sameName(Span raw, const QString& name, const QByteArray& nameUtf8, bool nameAscii)
{
    if (nameAscii && isAscii(raw.data, raw.size)) {
        return raw.size == nameUtf8.size()
            && qstrnicmp(raw.data, raw.size, nameUtf8.constData(), nameUtf8.size()) == 0;
    }
    return QString::fromUtf8(raw.data, raw.size).compare(name, Qt::CaseInsensitive) == 0;
}

struct Name {
    QString text;
    QByteArray utf8;
    bool ascii;
    explicit Name(const QString& s) : text(s.trimmed()), utf8(text.toUtf8()), ascii(isAscii(utf8.constData(), utf8.size())) {}
    bool matches(Span raw) const { return sameName(raw, text, utf8, ascii); }
};

// The line starting at pos; a line ends at LF, a CR before it belongs to the break.
// Lines are walked one at a time so a file of millions of empty lines costs no memory.
Line lineAt(const QByteArray& content, qsizetype pos)
{
    const char* d = content.constData();
    const qsizetype n = content.size();
    const void* hit = memchr(d + pos, '\n', static_cast<size_t>(n - pos));
    const qsizetype lf = hit ? static_cast<const char*>(hit) - d : n;
    qsizetype end = lf;
    if (end > pos && d[end - 1] == '\r') --end;
    return {pos, end, hit ? lf + 1 : n};
}

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    Span name{nullptr, 0}; // section or key name, trimmed
    Span value{nullptr, 0}; // key value, trimmed
};

Parsed parseLine(const char* data, qsizetype size)
{
    Parsed p;
    Span t = trimmed(data, size);
    if (t.size == 0 || t.data[0] == ';') return p;
    if (t.data[0] == '[') {
        const void* close = memchr(t.data + 1, ']', static_cast<size_t>(t.size - 1));
        if (!close) return p;
        p.kind = Kind::Section;
        p.name = trimmed(t.data + 1, static_cast<const char*>(close) - (t.data + 1));
        return p;
    }
    const void* eq = memchr(t.data, '=', static_cast<size_t>(t.size));
    if (!eq) return p;
    const qsizetype at = static_cast<const char*>(eq) - t.data;
    p.kind = Kind::Key;
    p.name = trimmed(t.data, at);
    p.value = trimmed(t.data + at + 1, t.size - at - 1);
    return p;
}

enum class Load { Ok, Missing, Failed };

// Reads a regular file of bounded size. Missing = no such file.
Load loadFile(const QString& fileName, QByteArray& content)
{
    switch (readRegularFile(fileName, kMaxFileSize, content)) {
    case FileRead::Ok: return Load::Ok;
    case FileRead::Missing: return Load::Missing;
    default: return Load::Failed;
    }
}

// What must follow the file's last line before anything is added after it: nothing when it
// ends in a line break, the LF that completes a lone CR left by a hand edit (so the CR stays
// part of the break, not of the value), else a whole line break.
QByteArray closingBreak(const QByteArray& content, const QByteArray& eol)
{
    if (content.isEmpty() || content.endsWith('\n')) return {};
    if (content.endsWith('\r')) return QByteArray("\n");
    return eol;
}

// An editor may begin the file with a UTF-8 byte-order mark: it is no part of the first line,
// and a rewrite puts it back in front.
QByteArray takeByteOrderMark(QByteArray& content)
{
    static const QByteArray mark("\xEF\xBB\xBF");
    if (!content.startsWith(mark)) return {};
    content.remove(0, mark.size());
    return mark;
}

// Where a key lives in the file: the first section of that name and the first key in it.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    Line key{0, 0, 0}; // the key's line
    Line lastKey{0, 0, 0}; // last key line (or the header) of that section
};

Location locate(const QByteArray& content, const Name& section, const Name& key)
{
    Location loc;
    const char* d = content.constData();
    bool inSection = false;
    for (qsizetype pos = 0; pos < content.size();) {
        const Line l = lineAt(content, pos);
        pos = l.next;
        Parsed p = parseLine(d + l.begin, l.end - l.begin);
        if (p.kind == Kind::Section) {
            if (inSection) break; // only the first section of that name counts
            if (section.matches(p.name)) {
                inSection = true;
                loc.sectionFound = true;
                loc.lastKey = l;
            }
        } else if (p.kind == Kind::Key && inSection) {
            loc.lastKey = l;
            if (key.matches(p.name)) {
                loc.keyFound = true;
                loc.key = l;
                break;
            }
        }
    }
    return loc;
}

// Windows discards one pair of matching quotes around a value.
Span unquoted(Span v)
{
    if (v.size >= 2 && (v.data[0] == '"' || v.data[0] == '\'') && v.data[v.size - 1] == v.data[0])
        return {v.data + 1, v.size - 2};
    return v;
}

int copyOut(const QString& text, QString& buffer, int bufferSize)
{
    if (bufferSize <= 0) return 0;
    qsizetype n = qMin<qsizetype>(text.size(), bufferSize - 1);
    // Never leave half of a surrogate pair at the cut.
    if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate()) --n;
    buffer = text.left(n);
    return static_cast<int>(n);
}

bool hasControl(const QString& s)
{
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

// What would change the file's structure or add lines to it is refused, not cleaned.
bool acceptable(const QString& section, const QString& key, const QString& value)
{
    if (hasControl(section) || hasControl(key) || hasControl(value)) return false;
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    if (s.isEmpty() || k.isEmpty()) return false;
    if (s.contains(QLatin1Char(']'))) return false;
    if (k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char('[')) || k.startsWith(QLatin1Char(';')))
        return false;
    return true;
}

// The value as it goes into the file: one that the reader would strip of a pair of quotes is
// put inside one more pair, so it reads back as itself.
QByteArray storedValue(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    const Span t = trimmed(utf8.constData(), utf8.size());
    if (unquoted(t).size != t.size) return '"' + utf8 + '"';
    return utf8;
}

// content with the key set: replaced in place, added after the last key of its section, or
// added in a new section at the end. Names already in the file keep the file's spelling.
QByteArray withKey(const QByteArray& content, const IniKey& k)
{
    const Name sectionName(k.section);
    const Location loc = locate(content, sectionName, Name(k.key));
    QByteArray keyName = k.key.trimmed().toUtf8();
    if (loc.keyFound) {
        const Span inFile = parseLine(content.constData() + loc.key.begin, loc.key.end - loc.key.begin).name;
        keyName = QByteArray(inFile.data, inFile.size);
    }
    const QByteArray keyLine = keyName + '=' + storedValue(k.value);

    // New lines follow the file's own line breaks.
    const Line first = lineAt(content, 0);
    const QByteArray eol = first.end < first.next - 1 ? QByteArray("\r\n") : QByteArray("\n");

    QByteArray out;
    out.reserve(content.size() + keyLine.size() + sectionName.utf8.size() + 8);
    if (loc.keyFound) {
        const Line& l = loc.key;
        out.append(content.constData(), l.begin);
        out.append(keyLine);
        out.append(content.constData() + l.end, content.size() - l.end);
    } else if (loc.sectionFound) {
        const Line& l = loc.lastKey;
        out.append(content.constData(), l.next);
        if (l.next == content.size()) out.append(closingBreak(content, eol));
        out.append(keyLine);
        out.append(eol);
        out.append(content.constData() + l.next, content.size() - l.next);
    } else {
        out = content;
        out.append(closingBreak(content, eol));
        out.append('[' + sectionName.utf8 + ']');
        out.append(eol);
        out.append(keyLine);
        out.append(eol);
    }
    return out;
}

} // namespace

int GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                            QString& buffer, int bufferSize, const QString& fileName)
{
    QString deflt = defaultValue;
    // Windows drops trailing blanks of the default.
    while (!deflt.isEmpty() && (deflt.back() == QLatin1Char(' ') || deflt.back() == QLatin1Char('\t')))
        deflt.chop(1);

    QByteArray content;
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty() || loadFile(fileName, content) != Load::Ok)
        return copyOut(deflt, buffer, bufferSize);
    takeByteOrderMark(content);

    const Location loc = locate(content, Name(section), Name(key));
    if (!loc.keyFound) return copyOut(deflt, buffer, bufferSize);

    const Line& l = loc.key;
    const Span value = unquoted(parseLine(content.constData() + l.begin, l.end - l.begin).value);
    return copyOut(QString::fromUtf8(value.data, value.size), buffer, bufferSize);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName)
{
    return WritePrivateProfileKeys({{section, key, value}}, fileName);
}

bool IniValueAcceptable(const QString& value) { return !hasControl(value); }

bool WritePrivateProfileKeys(const QList<IniKey>& keys, const QString& fileName)
{
    for (const IniKey& k : keys)
        if (!acceptable(k.section, k.key, k.value)) return false;

    const QFileInfo info(fileName);
    // The folder is never created: without it the write is lost.
    if (!QFileInfo(info.absolutePath()).isDir()) return false;

    QByteArray content;
    const Load load = loadFile(fileName, content);
    if (load == Load::Failed) return false;
    // The rename would replace a read-only file; keep the file's own protection, also
    // against a user the mode does not stop.
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (load == Load::Ok && (!info.isWritable() || !(info.permissions() & anyWrite))) return false;

    const QByteArray mark = takeByteOrderMark(content);
    for (const IniKey& k : keys)
        content = withKey(content, k);
    return replaceRegularFile(fileName, mark + content);
}

} // namespace platform
