// Settings file access: private-profile reading and writing.
#include "platform/Ini.h"
#include "platform/RegularFileDisk.h"
#include "shell/iniFileModule.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <string_view>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace std::string_view_literals;
using shell::ReadIni;
using shell::WriteIni;

namespace {

// Root passes every permission check through two capabilities; while this lives, the calling
// thread goes without them, so a folder's mode holds for it as for its owner (root stays root
// and gets them back at the end). For a user without them it changes nothing.
class FolderModesApply {
public:
    // Reads the calling thread's capability sets into m_saved, then sets a copy in which only the
    // effective bits of the two permission-bypassing capabilities are cleared. The permitted set
    // is left as it was, which is what lets the destructor raise them again. On any failure m_why
    // holds the failing call and its errno text, and ok() stays false.
    FolderModesApply()
    {
        // With the version-3 header the kernel fills two data words, each covering 32
        // capabilities, which is why m_saved and lowered have two entries.
        if (syscall(SYS_capget, &m_header, m_saved) != 0) {
            m_why = std::string("capget: ") + std::strerror(errno);
            return;
        }
        // The copy starts from the saved sets, so every other capability and every permitted and
        // inheritable bit is set back unchanged.
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // CAP_TO_INDEX picks the data word (the capability number divided by 32) and CAP_TO_MASK
        // the bit within it, so the loop works whichever word a capability falls in.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        // A failed capset leaves the thread as it was and m_ok false, so the destructor does not
        // set the saved sets again.
        if (syscall(SYS_capset, &m_header, lowered) != 0) {
            m_why = std::string("capset: ") + std::strerror(errno);
            return;
        }
        m_ok = true;
    }
    // Restores the saved sets only when lowering succeeded; the result of the restoring call is
    // not checked.
    ~FolderModesApply()
    {
        if (m_ok) syscall(SYS_capset, &m_header, m_saved);
    }
    // Copies are deleted: two objects holding the same saved sets would each restore them when
    // destroyed.
    FolderModesApply(const FolderModesApply&) = delete;
    FolderModesApply& operator=(const FolderModesApply&) = delete;

    bool ok() const { return m_ok; }
    const std::string& why() const { return m_why; }

private:
    // Version 3 of the capability interface; a pid of 0 names the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
    std::string m_why;
};

// Each test gets its own temporary folder and the path of Game.ini inside it; the file itself does
// not exist until put() or a write makes it.
class IniTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("Game.ini"));
    }

    // Opening WriteOnly truncates, so the file holds exactly these bytes. A failed ASSERT here
    // returns only from put(), so the calling test goes on.
    void put(const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(content), content.size());
    }

    // A file that cannot be opened gives a marker text, so comparing against any expected content,
    // even an empty one, fails visibly.
    QByteArray content() const
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
        return f.readAll();
    }
};

// One reading case. The content is a string_view so that the binary case, written with the sv
// suffix, keeps its NUL bytes and its full length, which a plain const char* would cut at the
// first NUL.
struct ReadCase {
    const char* what;
    std::string_view content; // may hold NULs
    const char* section;
    const char* key;
    const char* deflt;
    const char* expected;
};

// Among the rules these cases fix: only the first section of a given name is searched, so a key
// that appears only in a later duplicate of that section gives the default; an empty value reads
// as empty, not as the default; blanks around names and values are trimmed; and the default itself
// loses its trailing blanks.
const ReadCase kReadCases[] = {
    {"plain value", "[SETTINGS]\nAudio=True\n", "SETTINGS", "Audio", "x", "True"},
    {"section and key ignore case", "[Settings]\nBET=25\n", "SETTINGS", "Bet", "x", "25"},
    {"missing key gives default", "[SETTINGS]\nAudio=True\n", "SETTINGS", "Speed", "5", "5"},
    {"missing section gives default", "[OTHER]\nAudio=True\n", "SETTINGS", "Audio", "False", "False"},
    {"empty value reads empty, not default", "[SETTINGS]\nAudio=\n", "SETTINGS", "Audio", "True", ""},
    {"first of duplicate keys", "[S]\nk=1\nk=2\n", "S", "k", "x", "1"},
    {"first of duplicate sections holds the key", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "x", "1"},
    {"key only in a later duplicate section", "[S]\na=1\n[s]\nk=2\n", "S", "k", "x", "x"},
    {"blanks around key and value", "[S]\n  k \t=  v w  \n", "S", "k", "x", "v w"},
    {"blanks in the section header", "  [ S ]  \nk=1\n", "S", "k", "x", "1"},
    {"blanks around the asked names", "[S]\nk=1\n", " S ", " k ", "x", "1"},
    {"line without = ignored", "[S]\nk\n", "S", "k", "x", "x"},
    {"comment line is no key", "[S]\n;k=1\n", "S", ";k", "x", "x"},
    {"key before any section", "k=1\n[S]\n", "S", "k", "x", "x"},
    {"key of another section", "[A]\nk=1\n[S]\nj=2\n", "S", "k", "x", "x"},
    {"value keeps further =", "[S]\nk=a=b\n", "S", "k", "x", "a=b"},
    {"CRLF line breaks", "[S]\r\nk=1\r\nj=2\r\n", "S", "k", "x", "1"},
    {"last line without a break", "[S]\nk=1", "S", "k", "x", "1"},
    {"text after the header", "[S] ; note\nk=1\n", "S", "k", "x", "1"},
    {"header without ] is no header", "[S\nk=1\n", "S", "k", "x", "x"},
    {"quotes around the value dropped", "[S]\nk=\"a b\"\n", "S", "k", "x", "a b"},
    {"single quote kept", "[S]\nk=\"a\n", "S", "k", "x", "\"a"},
    {"UTF-8 value", "[S]\nName=Zo\xc3\xab\n", "S", "Name", "x", "Zo\xc3\xab"},
    {"UTF-8 key ignores case", "[S]\n\xc3\x84rger=1\n", "S", "\xc3\xa4RGER", "x", "1"},
    {"default loses trailing blanks", "[S]\n", "S", "k", "d  ", "d"},
    {"empty file", "", "S", "k", "d", "d"},
    {"binary text", "\x00\xff\xfe[S\x00]\n\x01=\x02\n"sv, "S", "k", "d", "d"},
    {"truncated UTF-8 around the key", "[S]\nj=\xc3\nk=1\n\xe2\x82", "S", "k", "d", "1"},
    {"byte-order mark before the first section", "\xEF\xBB\xBF" "[SETTINGS]\r\nAudio=False\r\n", "SETTINGS", "Audio",
     "True", "False"},
};

// Each case rewrites the file and reads one key from it. SCOPED_TRACE puts the case's name into
// any failure message.
TEST_F(IniTest, ReadTable)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        // The explicit length carries NUL bytes inside the content into the file instead of
        // stopping at the first one.
        put(QByteArray(c.content.data(), static_cast<qsizetype>(c.content.size())));
        EXPECT_EQ(ReadIni(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.deflt)),
                  QString::fromUtf8(c.expected));
    }
}

// The 21 bytes are given by count because of the NULs. The expected "2" shows that the line
// holding the first [S] together with k=1 gives nothing, and that the later [S] section supplies
// the key.
TEST_F(IniTest, BinaryTextWithNuls)
{
    const QByteArray junk("\x00\xff[S]\x00k=1\n\x00\x00\n[S]\nk=2\n", 21);
    put(junk);
    EXPECT_EQ(ReadIni(file, "S", "k", "d"), "2");
    EXPECT_TRUE(platform::WritePrivateProfileString("S", "k", "3", file));
    // Only the last two bytes, "2\n", are replaced by "3\n"; the first 19 bytes, NULs included,
    // stay byte for byte.
    EXPECT_EQ(content(), junk.left(junk.size() - 2) + "3\n");
}

// A buffer size of n holds at most n-1 UTF-16 units, and the return value is the number of units
// copied. For example, "abcdef" with size 4 gives "abc" and 3. A default is cut and counted the
// same way, and size 1 gives an empty text and 0.
TEST_F(IniTest, BufferCountsAndCuts)
{
    put("[S]\nk=abcdef\ne=\nsurr=a\xf0\x9f\x98\x80z\n");
    QString buf;
    EXPECT_EQ(platform::GetPrivateProfileString("S", "k", "d", buf, 100, file), 6);
    EXPECT_EQ(buf, "abcdef");
    EXPECT_EQ(platform::GetPrivateProfileString("S", "k", "d", buf, 4, file), 3);
    EXPECT_EQ(buf, "abc");
    EXPECT_EQ(platform::GetPrivateProfileString("S", "e", "d", buf, 100, file), 0);
    EXPECT_EQ(buf, "");
    EXPECT_EQ(platform::GetPrivateProfileString("S", "missing", "default", buf, 100, file), 7);
    EXPECT_EQ(buf, "default");
    EXPECT_EQ(platform::GetPrivateProfileString("S", "missing", "default", buf, 4, file), 3);
    EXPECT_EQ(buf, "def");
    EXPECT_EQ(platform::GetPrivateProfileString("S", "k", "d", buf, 1, file), 0);
    EXPECT_EQ(buf, "");
    EXPECT_EQ(platform::GetPrivateProfileString("S", "k", "d", buf, 0, file), 0);
    // The cut never splits a character made of two UTF-16 units.
    EXPECT_EQ(platform::GetPrivateProfileString("S", "surr", "d", buf, 3, file), 1);
    EXPECT_EQ(buf, "a");
}

// Values and defaults are both cut to 2047 characters: 3000 in, 2047 out. An empty default stays
// empty.
TEST_F(IniTest, ReadIniCutsAt2047)
{
    const QString longValue(3000, QLatin1Char('v'));
    WriteIni(file, "S", "k", longValue);
    EXPECT_EQ(ReadIni(file, "S", "k", "d"), longValue.left(2047));
    const QString longDefault(3000, QLatin1Char('d'));
    EXPECT_EQ(ReadIni(file, "S", "none", longDefault), longDefault.left(2047));
    EXPECT_EQ(ReadIni(file, "S", "none", ""), "");
}

// A null value for before means the file is removed and not made again, so the write itself has to
// create it.
struct WriteCase {
    const char* what;
    const char* before; // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// These cases fix where a write lands. A new key goes straight after the section's last key line,
// ahead of the blank and comment lines before the next section. Line breaks follow the CRLF
// already in the file. A replaced key keeps the file's spelling of the section and key but is
// written as name=value without blanks. Names are trimmed, while a value's leading blank is kept.
const WriteCase kWriteCases[] = {
    {"new file", nullptr, "SETTINGS", "Audio", "True", "[SETTINGS]\nAudio=True\n"},
    {"empty file", "", "S", "k", "v", "[S]\nk=v\n"},
    {"new section at the end", "[A]\nx=1\n", "S", "k", "v", "[A]\nx=1\n[S]\nk=v\n"},
    {"new section after a last line without break", "[A]\nx=1", "S", "k", "v", "[A]\nx=1\n[S]\nk=v\n"},
    {"new key after the section's last key",
     "; top\n[S]\na=1\n\n; about B\n[B]\nb=2\n", "S", "k", "v",
     "; top\n[S]\na=1\nk=v\n\n; about B\n[B]\nb=2\n"},
    {"new key in a section with only its header", "[S]\n[B]\nb=2\n", "S", "k", "v", "[S]\nk=v\n[B]\nb=2\n"},
    {"new key after a last line without break", "[S]\na=1", "S", "k", "v", "[S]\na=1\nk=v\n"},
    {"replace in place, the rest kept",
     "  ; odd   spacing\n[S]\n  a = 1 \nk = old\nb=2\n\n[T]\nk=x\n", "S", "k", "new",
     "  ; odd   spacing\n[S]\n  a = 1 \nk=new\nb=2\n\n[T]\nk=x\n"},
    {"replace ignores case, keeps the file's spelling", "[settings]\nbet=5\n", "SETTINGS", "BET", "10",
     "[settings]\nbet=10\n"},
    {"replace keeps the file's spelling of a UTF-8 key", "[S]\n \xc3\x84rger = 1\n", "S", "\xc3\xa4RGER", "2",
     "[S]\n\xc3\x84rger=2\n"},
    {"new key keeps the file's section spelling", "[settings]\nbet=5\n", "SETTINGS", "Audio", "True",
     "[settings]\nbet=5\nAudio=True\n"},
    {"replace the first duplicate only", "[S]\nk=1\nk=2\n", "S", "k", "9", "[S]\nk=9\nk=2\n"},
    {"first of duplicate sections", "[S]\na=1\n[S]\nb=2\n", "S", "k", "v", "[S]\na=1\nk=v\n[S]\nb=2\n"},
    {"CRLF file gets CRLF lines", "[S]\r\na=1\r\n", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
    {"CRLF file, new section", "[S]\r\na=1\r\n", "T", "k", "v", "[S]\r\na=1\r\n[T]\r\nk=v\r\n"},
    {"CRLF file, replaced key", "[S]\r\nk=1\r\nj=2\r\n", "S", "k", "v", "[S]\r\nk=v\r\nj=2\r\n"},
    {"empty value", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
    {"UTF-8 value", nullptr, "S", "Name", "Zo\xc3\xab", "[S]\nName=Zo\xc3\xab\n"},
    {"names are written trimmed", nullptr, " S ", " k ", " v", "[S]\nk= v\n"},
    {"= and ; inside a value are plain text", nullptr, "S", "k", "a=b;c", "[S]\nk=a=b;c\n"},
    {"new key after a lone CR at the end", "[S]\nBet=1\r", "S", "CardBack", "2", "[S]\nBet=1\r\nCardBack=2\n"},
    {"new section after a lone CR at the end", "[S]\r\nk=b\r", "T", "k", "v", "[S]\r\nk=b\r\n[T]\r\nk=v\r\n"},
    {"replace a key ending in a lone CR", "[S]\nk=1\r", "S", "k", "2", "[S]\nk=2\r"},
    // An editor's byte-order mark: the first section is found, the mark stays in front.
    {"byte-order mark, replaced key", "\xEF\xBB\xBF" "[SETTINGS]\r\nAudio=True\r\n", "SETTINGS", "Audio", "False",
     "\xEF\xBB\xBF" "[SETTINGS]\r\nAudio=False\r\n"},
    {"byte-order mark, new key in the first section", "\xEF\xBB\xBF" "[S]\na=1\n[T]\n", "S", "k", "v",
     "\xEF\xBB\xBF" "[S]\na=1\nk=v\n[T]\n"},
    {"byte-order mark, new section", "\xEF\xBB\xBF" "[S]\r\na=1", "T", "k", "v",
     "\xEF\xBB\xBF" "[S]\r\na=1\r\n[T]\r\nk=v\r\n"},
    {"file of only a byte-order mark", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF" "[S]\nk=v\n"},
};

// Each case starts from a removed file, writes one key, and compares the exact bytes.
TEST_F(IniTest, WriteTable)
{
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        if (c.before) put(c.before);
        EXPECT_TRUE(platform::WritePrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                                        QString::fromUtf8(c.value), file));
        EXPECT_EQ(content(), QByteArray(c.after));
        // The read-back is compared with the trimmed value, because the reader trims blanks: " v"
        // is stored as "k= v" and reads as "v".
        EXPECT_EQ(ReadIni(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key), "<none>"),
                  QString::fromUtf8(c.value).trimmed());
    }
}

// Whatever a hand edit left at the end of the file, every write reads back and every other key
// keeps its value.
TEST_F(IniTest, HandEditedEndingsKeepEveryKey)
{
    // 3 files times 7 endings times 5 writes make 105 runs. The writes cover replacing a key,
    // adding a key to the first or the last section, and adding a new section T.
    const char* const endings[] = {"", "\n", "\r\n", "\r", " \t", "\n\n", "\r\n\r"};
    const char* const files[] = {"[A]\na=1\n[S]\ns=b", "[S]\r\ns=b", "[S]\ns=b\n[A]\na=1"};
    struct Write { const char* section; const char* key; };
    const Write writes[] = {{"S", "s"}, {"S", "new"}, {"A", "a"}, {"A", "new"}, {"T", "new"}};
    for (const char* base : files) {
        for (const char* ending : endings) {
            const QByteArray before = QByteArray(base) + ending;
            for (const Write& w : writes) {
                SCOPED_TRACE(QByteArray(before + " + " + w.section + "/" + w.key).toStdString());
                put(before);
                // Both values are read before the write, so the check after it compares with
                // whatever the hand-edited ending gave, the default "-" included.
                const QString a = ReadIni(file, "A", "a", "-");
                const QString s = ReadIni(file, "S", "s", "-");
                ASSERT_TRUE(platform::WritePrivateProfileString(w.section, w.key, "written", file));
                EXPECT_EQ(ReadIni(file, w.section, w.key, "-"), "written");
                // The key just written has a new value by design, so only the other one is
                // compared; a "new" key leaves both compared.
                if (QByteArray(w.key) != "a") {
                    EXPECT_EQ(ReadIni(file, "A", "a", "-"), a);
                }
                if (QByteArray(w.key) != "s") {
                    EXPECT_EQ(ReadIni(file, "S", "s", "-"), s);
                }
            }
        }
    }
}

// The lowercase "settings"/"AUDIO" write replaces Audio in the existing section and keeps the
// file's spelling of it. Blank is added after Speed, so it goes ahead of the PLAYER1 section that
// was appended before it.
TEST_F(IniTest, RoundTrip)
{
    WriteIni(file, "SETTINGS", "Audio", "False");
    WriteIni(file, "SETTINGS", "Speed", "3");
    WriteIni(file, "PLAYER1", "Name", QString::fromUtf8("Zo\xc3\xab \xe2\x82\xac"));
    WriteIni(file, "settings", "AUDIO", "True");
    WriteIni(file, "SETTINGS", "Blank", "  padded  ");
    EXPECT_EQ(ReadIni(file, "SETTINGS", "Audio", "x"), "True");
    EXPECT_EQ(ReadIni(file, "SETTINGS", "Speed", "x"), "3");
    EXPECT_EQ(ReadIni(file, "Player1", "name", "x"), QString::fromUtf8("Zo\xc3\xab \xe2\x82\xac"));
    // The value's blanks are stored, as the expected content below shows, but reading trims them.
    EXPECT_EQ(ReadIni(file, "SETTINGS", "Blank", "x"), "padded");
    EXPECT_EQ(content(), QByteArray("[SETTINGS]\nAudio=True\nSpeed=3\nBlank=  padded  \n[PLAYER1]\nName=Zo\xc3\xab \xe2\x82\xac\n"));
}

// A value the reader would strip of a pair of quotes reads back as it was written; every other
// value is stored as it is.
TEST_F(IniTest, QuotedValuesReadBackAsWritten)
{
    // Going by these cases, a value that begins and ends with the same quote mark, double or
    // single and counted before a trailing blank, is wrapped in one more pair of double quotes.
    // That way the reader strips only the added pair. A lone quote, an unclosed one, a mixed pair,
    // or quotes that do not open the value are stored as given.
    struct QuotedCase {
        const char* value;
        const char* stored;  // the key's line in the file
    };
    const QuotedCase cases[] = {
        {"\"Al\"", "k=\"\"Al\"\""},
        {"'Al'", "k=\"'Al'\""},
        {"\"\"", "k=\"\"\"\""},
        {"\"a\" and \"b\"", "k=\"\"a\" and \"b\"\""},
        {"\"Al\" ", "k=\"\"Al\" \""},
        {"\"", "k=\""},
        {"\"Al", "k=\"Al"},
        {"'Al\"", "k='Al\""},
        {"A\"l\"", "k=A\"l\""},
    };
    for (const QuotedCase& c : cases) {
        SCOPED_TRACE(c.value);
        put("[S]\n");
        ASSERT_TRUE(platform::WritePrivateProfileString("S", "k", QString::fromUtf8(c.value), file));
        EXPECT_EQ(content(), QByteArray("[S]\n") + c.stored + "\n");
        EXPECT_EQ(ReadIni(file, "S", "k", "<none>"), QString::fromUtf8(c.value));
    }
}

// Several keys in one write: all of them, in order, or none of them.
TEST_F(IniTest, KeysWrittenTogetherAreAllOrNothing)
{
    // The lowercase "settings" key goes into the existing SETTINGS section right after PK. PLAYER2
    // is appended as a new section, every line takes the file's CRLF, and the quoted "Bo" gets the
    // extra pair of quotes.
    const QByteArray before("; kept\r\n[SETTINGS]\r\nPK=10001\r\n");
    put(before);
    const QList<platform::IniKey> keys{
        {"SETTINGS", "PK", "10002"}, {"PLAYER2", "Player", "\"Bo\""}, {"PLAYER2", "SKEY", "200000"}, {"settings", "New", "1"}};
    ASSERT_TRUE(platform::WritePrivateProfileKeys(keys, file));
    EXPECT_EQ(content(), QByteArray("; kept\r\n[SETTINGS]\r\nPK=10002\r\nNew=1\r\n"
                                    "[PLAYER2]\r\nPlayer=\"\"Bo\"\"\r\nSKEY=200000\r\n"));

    // One refused key or a file that cannot be replaced: nothing is written.
    put(before);
    QList<platform::IniKey> refused = keys;
    // A single refused key, here a value holding a line break, refuses the whole batch, so the
    // valid keys ahead of it are not written either.
    refused.append({"PLAYER2", "Bet", "1\n[X]"});
    EXPECT_FALSE(platform::WritePrivateProfileKeys(refused, file));
    EXPECT_EQ(content(), before);
    // A file without write permission cannot be replaced, and a path in a missing folder cannot be
    // created; both leave the old content, or no file at all.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    EXPECT_FALSE(shell::WriteIniKeys(file, keys));
    EXPECT_EQ(content(), before);
    QFile::remove(file);
    EXPECT_FALSE(shell::WriteIniKeys(dir.filePath("missing/Game.ini"), keys));
}

struct RefusedCase {
    const char* what;
    QString section;
    QString key;
    QString value;
};

TEST_F(IniTest, StructureChangingTextIsRefused)
{
    // Refused: control characters including tab and DEL in any name or value, a ] in a section, an
    // = in a key, a key that begins with [ or, after blanks, with ;, and names that are empty or
    // only blanks.
    const RefusedCase cases[] = {
        {"LF in value", "S", "k", "1\n[Other]\nx=1"},
        {"CR in value", "S", "k", "1\rx=2"},
        {"tab in value", "S", "k", "a\tb"},
        {"NUL in value", "S", "k", QString(QChar(0)) + "a"},
        {"control character in value", "S", "k", QString(QChar(1))},
        {"DEL in value", "S", "k", QString(QChar(0x7F))},
        {"LF in key", "S", "k\nj", "1"},
        {"CR in key", "S", "k\r", "1"},
        {"escape in key", "S", QString(QChar(0x1B)) + "k", "1"},
        {"LF in section", "S\n[T]", "k", "1"},
        {"DEL in section", QString("S") + QChar(0x7F), "k", "1"},
        {"] in section", "S]x", "k", "1"},
        {"= in key", "S", "a=b", "1"},
        {"key starting with [", "S", "[T]", "1"},
        {"key starting with ; after blanks", "S", "  ;k", "1"},
        {"empty key", "S", "", "1"},
        {"blank key", "S", "   ", "1"},
        {"empty section", "", "k", "1"},
        {"blank section", "  ", "k", "1"},
    };
    const QByteArray before("; hand-edited\n[S]\nk=0\n");
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        put(before);
        EXPECT_FALSE(platform::WritePrivateProfileString(c.section, c.key, c.value, file));
        EXPECT_EQ(content(), before);
    }
    // The refusal comes before anything touches the disk: writing to a missing file with a bad
    // value leaves no file behind.
    QFile::remove(file);
    EXPECT_FALSE(platform::WritePrivateProfileString("S", "k", "a\nb", file));
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(IniTest, InjectionThroughWriteIniAddsNothing)
{
    // WriteIni's result is not looked at. The reads and the missing file show that the value with
    // its line break was refused whole, so it added neither the SETTINGS key nor the PLAYER1 one.
    WriteIni(file, "PLAYER1", "Name", "Bob\n[SETTINGS]\nBet=1000");
    EXPECT_EQ(ReadIni(file, "SETTINGS", "Bet", "5"), "5");
    EXPECT_EQ(ReadIni(file, "PLAYER1", "Name", "none"), "none");
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(IniTest, MissingFolderGivesDefaultsAndLosesWrites)
{
    // Neither reading nor writing creates the missing folder, and the temporary folder stays
    // empty, with no copy or hidden file left in it.
    const QString folder = dir.filePath("Tivona");
    const QString missing = folder + "/Kestrin.ini";
    EXPECT_EQ(ReadIni(missing, "SETTINGS", "Audio", "True"), "True");
    WriteIni(missing, "SETTINGS", "Audio", "False");
    EXPECT_FALSE(platform::WritePrivateProfileString("SETTINGS", "Audio", "False", missing));
    EXPECT_EQ(ReadIni(missing, "SETTINGS", "Audio", "True"), "True");
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(IniTest, MissingFileIsCreatedOnFirstWrite)
{
    // Reading a missing file gives the default without creating it; the first write then creates
    // it.
    EXPECT_EQ(ReadIni(file, "SETTINGS", "Audio", "True"), "True");
    EXPECT_FALSE(QFileInfo::exists(file));
    WriteIni(file, "SETTINGS", "Audio", "False");
    EXPECT_EQ(ReadIni(file, "SETTINGS", "Audio", "True"), "False");
}

// The rename puts the copy in the file's place: the copy takes the file's mode first, whatever
// mode the copy was made with.
TEST_F(IniTest, AtomicWriteLeavesOnlyTheFileAndItsMode)
{
    // The modes are octal. After five writes the folder holds only the file, which shows no copy
    // is left, and the file still has the mode it was given, even a group-writable one.
    for (const mode_t mode : {0600, 0644, 0640, 0664, 0660}) {
        SCOPED_TRACE(QString::number(mode, 8).toStdString());
        put("[S]\nk=1\n");
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), mode), 0);
        for (int i = 0; i < 5; ++i) WriteIni(file, "S", QStringLiteral("k%1").arg(i), QString::number(i));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"Game.ini"});
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(ReadIni(file, "S", "k4", "x"), "4");
    }
}

// A settings file kept elsewhere behind a link: the write goes to the link's target, the link
// stays, and no copy is left in either folder.
TEST_F(IniTest, WriteThroughALinkKeepsTheLink)
{
    // content() reads through the link, so it shows the target's bytes. The target's folder must
    // hold only Real.ini afterwards, and the test folder only the link and that folder.
    const QString elsewhere = dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    const QString target = elsewhere + "/Real.ini";
    QFile real(target);
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write("[S]\nk=1\n");
    real.close();
    ASSERT_TRUE(QFile::link(target, file));
    EXPECT_TRUE(platform::WritePrivateProfileString("S", "k", "2", file));
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_EQ(content(), QByteArray("[S]\nk=2\n"));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Real.ini"});
    // QDir::System also lists pipes, sockets and broken links, so a link the write had replaced or
    // left broken would still show up.
    QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"Game.ini", "elsewhere"}));
}

TEST_F(IniTest, ReadOnlyFileRefusesWrites)
{
    // Both a replaced key and a new section are refused. The check on WriteOwner afterwards shows
    // that the write did not change the file's mode in order to get through.
    const QByteArray before("[S]\nk=1\n");
    put(before);
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_FALSE(platform::WritePrivateProfileString("S", "k", "2", file));
    EXPECT_FALSE(platform::WritePrivateProfileString("T", "k", "2", file));
    EXPECT_EQ(content(), before);
    EXPECT_EQ(ReadIni(file, "S", "k", "x"), "1");
    EXPECT_FALSE(QFile::permissions(file).testFlag(QFileDevice::WriteOwner));
}

TEST_F(IniTest, ReadOnlyFolderRefusesWrites)
{
    // The folder gets read and search permission but no write. FolderModesApply is needed because,
    // for root, the capabilities it lowers would make the mode count for nothing.
    QDir(dir.path()).mkdir("ro");
    const QString roFolder = dir.filePath("ro");
    ASSERT_TRUE(QFile::setPermissions(roFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        const FolderModesApply modes;
        ASSERT_TRUE(modes.ok()) << modes.why();
        EXPECT_FALSE(platform::WritePrivateProfileString("S", "k", "2", roFolder + "/Game.ini"));
    }
    EXPECT_EQ(QDir(roFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // Write permission is given back so that QTemporaryDir can remove the folder and its contents
    // at the end.
    QFile::setPermissions(roFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(IniTest, HugeFileIsHandled)
{
    // About 50 MB of keys; the one asked for is at the very end.
    QByteArray big("[S]\n");
    // Each filler line is 108 bytes, so the loop adds about 485,000 lines before the wanted key.
    const QByteArray filler = QByteArray("filler=") + QByteArray(100, 'x') + '\n';
    while (big.size() < 50 * 1024 * 1024) big += filler;
    big += "Wanted=yes\n";
    put(big);
    EXPECT_EQ(ReadIni(file, "S", "Wanted", "no"), "yes");
    EXPECT_TRUE(platform::WritePrivateProfileString("S", "Wanted", "again", file));
    EXPECT_EQ(ReadIni(file, "S", "Wanted", "no"), "again");
    // "again" is two bytes longer than "yes", and nothing else in the file changes size.
    EXPECT_EQ(QFileInfo(file).size(), big.size() + 2);
}

// Up to two million lines before the key: no count of lines stops the search (a walk whose
// cost per line grew with the lines before it would not end in the test's time).
TEST_F(IniTest, HugeFilesOfTinyLines)
{
    // Blank lines, empty [x] sections, CRLF blank lines and bare "=" lines. 2 MiB divided by each
    // filler's length gives 2,097,152, 524,288, 1,048,576 and 1,048,576 lines.
    const QByteArray fillers[] = {"\n", "[x]\n", "\r\n", "=\n"};
    for (const QByteArray& filler : fillers) {
        SCOPED_TRACE(filler.toStdString());
        put(filler.repeated(2 * 1024 * 1024 / filler.size()) + "[S]\nk=1\n");
        EXPECT_EQ(ReadIni(file, "S", "k", "d"), "1");
        EXPECT_TRUE(platform::WritePrivateProfileString("S", "j", "2", file));
        EXPECT_EQ(ReadIni(file, "S", "j", "d"), "2");
    }
}

// ---------------------------------------------------------------- files that are no settings file

struct BadFileCase {
    // One kind of thing put at the settings file's path; make builds it there.
    const char* name;
    void (*make)(const QString& file);
};

void makeFolder(const QString& file) { ASSERT_TRUE(QDir().mkdir(file)); }
void makePipe(const QString& file) { ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0); }
// A link to /dev/zero, a device whose reads never reach an end, so a reader that took it for a
// file would not finish within the test's one-second bound.
void makeDevice(const QString& file) { ASSERT_TRUE(QFile::link("/dev/zero", file)); }
void makeOversized(const QString& file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[S]\nk=1\n");
    // Resizing makes a 100 MiB sparse file with a valid section at its start; the test expects it
    // to be read as the default all the same.
    ASSERT_TRUE(f.resize(100LL * 1024 * 1024)); // sparse: no real disk use
}

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

const BadFileCase kBadFiles[] = {
    {"Folder", makeFolder},
    {"NamedPipe", makePipe},
    {"DeviceLink", makeDevice},
    {"Oversized", makeOversized},
};

class IniBadFile : public IniTest, public ::testing::WithParamInterface<BadFileCase> {};

// Read gives the default and a write is refused, at once, and the thing stays as it was.
TEST_P(IniBadFile, IsNeitherReadNorReplaced)
{
    // The one-second bound covers both the read and the write. The attributes compared afterwards,
    // and the listing with QDir::System (which shows the pipe), show that the thing was neither
    // replaced nor joined by a copy.
    GetParam().make(file);
    const QFileInfo before(file);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadIni(file, "S", "k", "d"), "d");
    EXPECT_FALSE(platform::WritePrivateProfileString("S", "k", "2", file));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    const QFileInfo after(file);
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Game.ini"});
}

// The name generator turns each case into a test name suffix such as Folder or NamedPipe.
INSTANTIATE_TEST_SUITE_P(InPlaceOfTheFile, IniBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a full disk

// A folder whose file system is really full: a small tmpfs of its own where the test may mount
// one, else the process's file-size limit, with SIGXFSZ ignored so that a write past the limit
// fails instead of ending the process.
enum class FullWay { Tmpfs, FileSizeLimit };

// Gives a folder a real shortage of space. The tmpfs way needs the right to mount, and without it
// ready() is false and the test skips; the file-size limit way is always ready.
class FullDisk {
public:
    FullDisk(FullWay way, const QString& folder) : m_way(way), m_folder(folder)
    {
        if (way == FullWay::Tmpfs) {
            // A 1 MiB tmpfs private to the folder, mounted without setuid, device or exec use.
            if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                      "size=1m,mode=0700") != 0) {
                m_why = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
                return;
            }
            m_mounted = true;
        }
        m_ready = true;
    }
    // Frees the space first, then detaches the mount; MNT_DETACH unmounts it even while something
    // still uses it.
    ~FullDisk()
    {
        makeRoom();
        if (m_mounted) umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ready() const { return m_ready; }
    const std::string& why() const { return m_why; }

    // From now on no more than freeBytes can be written.
    void fill(qint64 freeBytes)
    {
        // The limit caps the size every file this process writes may reach, not the free space of
        // one folder. With SIGXFSZ ignored, a write past it fails with EFBIG instead of ending the
        // test.
        if (m_way == FullWay::FileSizeLimit) {
            m_oldSigxfsz = std::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &m_oldLimit), 0);
            // Only the soft limit changes; the hard one is kept, so makeRoom can raise the soft
            // one back.
            const rlimit limit{rlim_t(freeBytes), m_oldLimit.rlim_max};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            m_limited = true;
            return;
        }
        // The tmpfs is filled in 64 KiB chunks until a write fails, then the filler is shortened
        // by freeBytes, so exactly that much is free; statvfs checks the exact count.
        const QByteArray filler = QFile::encodeName(m_folder + "/filler");
        const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(64 * 1024, 'f');
        qint64 size = 0;
        // The loop ends at the first write that returns 0 or -1; the ASSERT after it requires the
        // reason to be a full disk.
        for (ssize_t n; (n = write(fd, chunk.constData(), size_t(chunk.size()))) > 0;) size += n;
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(ftruncate(fd, size - freeBytes), 0);
        close(fd);
        struct statvfs st {};
        ASSERT_EQ(statvfs(QFile::encodeName(m_folder).constData(), &st), 0);
        ASSERT_EQ(qint64(st.f_bavail * st.f_frsize), freeBytes);
    }

    // Space again, as after the player cleaned up.
    void makeRoom()
    {
        // Sets back the limit and the signal handler only if fill set them, so the destructor's
        // second call does nothing more; removing a filler that does not exist is harmless.
        if (m_limited) {
            setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            std::signal(SIGXFSZ, m_oldSigxfsz);
            m_limited = false;
        }
        QFile::remove(m_folder + "/filler");
    }

private:
    FullWay m_way;
    QString m_folder;
    bool m_ready = false;
    bool m_mounted = false;
    bool m_limited = false;
    std::string m_why;
    rlimit m_oldLimit{};
    // SIG_DFL is only the starting value; fill stores the real previous handler before makeRoom
    // uses it.
    void (*m_oldSigxfsz)(int) = SIG_DFL;
};

struct FullDiskCase {
    const char* name;
    FullWay way;
    qint64 freeBytes;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

// The 4096-byte cases leave some room, but less than the more than 7 KiB file the test writes, so
// a write fails partway instead of at its first byte.
const FullDiskCase kFullDisks[] = {
    {"Tmpfs_NoSpaceLeft", FullWay::Tmpfs, 0},
    {"Tmpfs_4KbLeftFor7Kb", FullWay::Tmpfs, 4096},
    {"FileSizeLimit_NoSpaceLeft", FullWay::FileSizeLimit, 0},
    {"FileSizeLimit_4KbLeftFor7Kb", FullWay::FileSizeLimit, 4096},
};

class IniFullDisk : public IniTest, public ::testing::WithParamInterface<FullDiskCase> {};

// A write that cannot be completed leaves the old file byte for byte and reports failure.
TEST_P(IniFullDisk, WriteFailsAndKeepsTheOldFile)
{
    // The old file is written before fill, so it exists whole. HasFatalFailure is needed because a
    // failed ASSERT in fill returns only from fill.
    const FullDiskCase& c = GetParam();
    const QString folder = dir.filePath("full");
    ASSERT_TRUE(QDir().mkdir(folder));
    FullDisk disk(c.way, folder);
    if (!disk.ready()) GTEST_SKIP() << disk.why();
    file = folder + "/Kestrin.ini";

    QByteArray before("; kept as the player left it\n[SETTINGS]\n");
    // Option lines are added until the text reaches 7 KiB, so no new copy of the file fits in 4
    // KiB.
    for (int i = 0; before.size() < 7 * 1024; ++i)
        before += QStringLiteral("Option%1=some longer value %1\n").arg(i).toUtf8();
    before += "[PLAYER1]\nName=Zo\xc3\xab\n";
    put(before);
    disk.fill(c.freeBytes);
    if (HasFatalFailure()) return;

    // A replaced key, a new key, a new section and a batch of keys all have to fail. After
    // makeRoom the old bytes must be intact and no copy may remain.
    EXPECT_FALSE(platform::WritePrivateProfileString("SETTINGS", "Option3", "changed", file)) << "replace";
    EXPECT_FALSE(platform::WritePrivateProfileString("SETTINGS", "Audio", "False", file)) << "new key";
    EXPECT_FALSE(platform::WritePrivateProfileString("NEW", "k", "v", file)) << "new section";
    EXPECT_FALSE(platform::WritePrivateProfileKeys({{"SETTINGS", "Option3", "changed"}, {"NEW", "k", "v"}}, file))
        << "several keys";
    disk.makeRoom();
    EXPECT_EQ(content(), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Kestrin.ini"});

    // With room again the same write goes through.
    EXPECT_TRUE(platform::WritePrivateProfileString("SETTINGS", "Audio", "False", file));
    EXPECT_EQ(ReadIni(file, "SETTINGS", "Audio", "x"), "False");
}

INSTANTIATE_TEST_SUITE_P(Settings, IniFullDisk, ::testing::ValuesIn(kFullDisks),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys written together go into the file together: room for the first of them alone is no room
// for the write, and the file stays byte for byte as it was.
TEST_F(IniTest, SeveralKeysNeedRoomForAllOfThem)
{
    // The limit is set to the exact size of the file with only the first key written. A write that
    // put the keys in one after another could succeed for the first key alone; only a write that
    // needs room for all of them fails.
    const QByteArray before("; kept\n[SETTINGS]\nPK=10001\n");
    const QList<platform::IniKey> keys{
        {"SETTINGS", "PK", "10002"}, {"PLAYER2", "Player", "Bo"}, {"PLAYER2", "SKEY", "200000"}};
    // The size of the file with the first key written alone, found without any limit.
    put(before);
    ASSERT_TRUE(platform::WritePrivateProfileKeys({keys.first()}, file));
    const qint64 firstKeyOnly = QFileInfo(file).size();

    put(before);
    // The file-size limit applies to the whole process, so no mount or folder of its own is needed
    // here.
    FullDisk disk(FullWay::FileSizeLimit, dir.path());
    disk.fill(firstKeyOnly);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(platform::WritePrivateProfileKeys(keys, file));
    disk.makeRoom();
    EXPECT_EQ(content(), before);

    // The limit did leave room for the first key.
    disk.fill(firstKeyOnly);
    if (HasFatalFailure()) return;
    // The same limit lets the first key alone through, which shows that the failure above came
    // from the other keys and not from too tight a limit.
    EXPECT_TRUE(platform::WritePrivateProfileKeys({keys.first()}, file));
    disk.makeRoom();
    EXPECT_EQ(ReadIni(file, "SETTINGS", "PK", "x"), "10002");
}

// The data is wholly in the file when a write returns, also in a folder that may be written
// but not listed, which cannot be synced: the file is replaced all the same.
TEST_F(IniTest, FolderThatCannotBeSyncedStillTakesTheWrite)
{
    // The folder gets write and search permission but no read, so the file can be replaced while
    // the folder itself cannot be opened to be synced.
    const QString folder = dir.filePath("unlisted");
    ASSERT_TRUE(QDir().mkdir(folder));
    file = folder + "/Game.ini";
    put("[S]\nk=1\n");
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    {
        const FolderModesApply modes;
        ASSERT_TRUE(modes.ok()) << modes.why();
        EXPECT_TRUE(platform::WritePrivateProfileKeys({{"S", "k", "2"}, {"S", "j", "3"}}, file));
    }
    // Read permission is given back so that the folder can be listed below and removed at the end.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(content(), QByteArray("[S]\nk=2\nj=3\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Game.ini"});
}

// ---------------------------------------------------------------- the order of a write on the disk

// Watches the calls of one replacement, naming each file by what it is (the copy, the folder),
// and fails the call of one step when asked, as a disk that is full or gone would.
class RecordedDisk : public platform::DiskCalls {
public:
    // Stands between the write and the disk. Each overridden call is recorded as a step named
    // after its file, and the step named by failing returns -1 with EIO instead of being carried
    // out.
    RecordedDisk(const QString& folder, QString failing = {}) : m_folder(folder), m_failing(std::move(failing)) {}

    QStringList steps;

    int fchmod(int fd, mode_t mode) override
    {
        return step(QStringLiteral("mode %1 %2").arg(what(fd)).arg(mode, 0, 8)) ? DiskCalls::fchmod(fd, mode) : -1;
    }
    // A call that comes right after a recorded write to the same file passes straight through, so
    // only the first piece of a write is recorded, and only that piece can be made to fail.
    ssize_t write(int fd, const void* data, size_t size) override
    {
        // A write in several pieces is one step.
        const QString name = "write " + what(fd);
        if (!steps.isEmpty() && steps.last() == name) return DiskCalls::write(fd, data, size);
        return step(name) ? DiskCalls::write(fd, data, size) : -1;
    }
    int fsync(int fd) override { return step("sync " + what(fd)) ? DiskCalls::fsync(fd) : -1; }
    int renameat(int fromFolder, const char* from, int toFolder, const char* to) override
    {
        return step(QStringLiteral("rename %1 to %2").arg(what(fromFolder, from), QFile::decodeName(to)))
            ? DiskCalls::renameat(fromFolder, from, toFolder, to)
            : -1;
    }

private:
    // Records the step; false (with errno set) when it is the one to fail.
    bool step(const QString& name)
    {
        steps += name;
        if (name != m_failing) return true;
        errno = EIO;
        return false;
    }
    // Names a descriptor through its /proc/self/fd link, adding the entry name for the calls that
    // take one relative to a folder. The folder is compared with its canonical path because the
    // link shows resolved paths, and any name that begins with the copy prefix becomes "copy".
    QString what(int fd, const char* entry = nullptr) const
    {
        QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        if (entry) path += '/' + QFile::decodeName(entry);
        if (path == QDir(m_folder).canonicalPath()) return "folder";
        const QString name = QFileInfo(path).fileName();
        return name.startsWith("Game.ini.saving-") ? QStringLiteral("copy") : name;
    }

    QString m_folder;
    QString m_failing;
};

// The new content is wholly on the disk under the copy's name before the rename gives it the
// file's name, and the rename is on the disk before the write is done.
TEST_F(IniTest, AWriteReachesTheDiskInOrder)
{
    // Setting a known mode makes the step read "mode copy 644": the copy is given the old file's
    // mode before any data goes into it.
    const QByteArray content("[S]\nk=2\n");
    put("[S]\nk=1\n");
    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0644), 0);
    RecordedDisk replacing(dir.path());
    ASSERT_TRUE(platform::replaceRegularFile(file, content, replacing));
    EXPECT_EQ(replacing.steps.join(" | ").toStdString(),
              "mode copy 644 | write copy | sync copy | rename copy to Game.ini | sync folder");
    EXPECT_EQ(this->content(), content);

    // With no old file there is no mode to copy, so the sequence starts with the write.
    QFile::remove(file);
    RecordedDisk creating(dir.path());
    ASSERT_TRUE(platform::replaceRegularFile(file, content, creating));
    EXPECT_EQ(creating.steps.join(" | ").toStdString(), "write copy | sync copy | rename copy to Game.ini | sync folder");
    EXPECT_EQ(this->content(), content);
}

// A step that fails before the rename leaves the old file as it was and no copy; once the
// rename is done the file is replaced, whether or not the folder could be synced.
TEST_F(IniTest, AFailedStepOfAWriteKeepsTheOldFile)
{
    const QByteArray before("[S]\nk=1\n");
    const QByteArray after("[S]\nk=2\n");
    // Failing each step in turn: every failure up to and including the rename must return false
    // and leave the old bytes. A failed folder sync still returns true, because the file was
    // already renamed into place.
    const struct {
        const char* step;
        bool replaced;
    } cases[] = {
        {"mode copy 644", false}, {"write copy", false}, {"sync copy", false},
        {"rename copy to Game.ini", false}, {"sync folder", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        put(before);
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0644), 0);
        RecordedDisk disk(dir.path(), QString::fromLatin1(c.step));
        EXPECT_EQ(platform::replaceRegularFile(file, after, disk), c.replaced);
        EXPECT_TRUE(disk.steps.contains(QString::fromLatin1(c.step))) << disk.steps.join(" | ").toStdString();
        EXPECT_EQ(content(), c.replaced ? after : before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"Game.ini"});
    }
}

// ---------------------------------------------------------------- copies a killed write left

// The names of the copies that writes to the file make, as the folder sees them created.
QStringList copiesMadeBy(const QString& folder, const std::function<void()>& writes)
{
    // Watches the folder for created entries while the writes run, then drains the queued events.
    // The watch is non-blocking, so the read loop ends once the queue is empty. If the watch
    // cannot be set up, the result is empty and the caller's count check fails.
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0) return {};
    QStringList created;
    if (inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE) >= 0) {
        writes();
        alignas(inotify_event) char events[64 * 1024];
        // Events have a variable length: each one is the fixed header plus e->len bytes of name,
        // so at steps over both.
        for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                if (e->len > 0) created += QFile::decodeName(e->name);
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }
    close(watch);
    return created;
}

// A kill just before the rename leaves the copy being written: the next write removes it, and
// nothing else: not a copy another write holds right now, not a link, folder or pipe of that
// name, not a file of another user, not a file named otherwise.
TEST_F(IniTest, LeftoverCopiesAreRemovedAtTheNextWrite)
{
    // Six writes are expected to create six copies, one each; a failed ASSERT inside the lambda
    // returns only from the lambda.
    const QStringList copies = copiesMadeBy(dir.path(), [this] {
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(platform::WritePrivateProfileString("S", "k", QString::number(i), file));
    });
    ASSERT_EQ(copies.size(), 6) << copies.join(' ').toStdString();
    for (const QString& copy : copies) ASSERT_TRUE(copy.startsWith("Game.ini")) << copy.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"Game.ini"});
    // makeFile writes a cut-off settings text, as a write killed partway would leave it.
    auto path = [this](const QString& name) { return dir.filePath(name); };
    auto makeFile = [&](const QString& name) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[S]\nk=ha");
    };

    // Left by killed writes: removed.
    makeFile(copies[0]);
    makeFile(copies[1]);
    // Of the same name but no copy of ours: kept.
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(QDir().mkdir(outside));
    makeFile("outside/target");
    // The names below are real copy names taken by things that are not plain files of this user: a
    // link to a file outside, a folder and a pipe.
    ASSERT_TRUE(QFile::link(outside + "/target", path(copies[2])));
    ASSERT_TRUE(QDir().mkdir(path(copies[3])));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(copies[4])).constData(), 0600), 0);
    QStringList kept{copies[2], copies[3], copies[4]};
    // Only root can give a file to another user id, so the case for another user's file runs only
    // as root.
    if (geteuid() == 0) {
        makeFile(copies[5]);
        ASSERT_EQ(chown(QFile::encodeName(path(copies[5])).constData(), 4242, 4242), 0);
        kept += copies[5];
    }
    // Other names: kept.
    const QStringList otherNames{"Game.ini.backup", "Game.ini.bak", "Game.ini~", "game.ini" + copies[0].mid(8),
                                 "Other.ini" + copies[0].mid(8), copies[0] + "x", copies[0].chopped(1)};
    for (const QString& name : otherNames) makeFile(name);
    kept += otherNames;
    // Being written by another write right now, which holds a lock on it: kept until it lets go.
    const QString busy = copiesMadeBy(dir.path(), [this] { WriteIni(file, "S", "k", "busy"); }).value(0);
    ASSERT_FALSE(busy.isEmpty());
    makeFile(busy);
    const int holder = open(QFile::encodeName(path(busy)).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    kept += busy;

    // This write must remove the first two leftover copies and nothing else, leaving exactly the
    // kept names, the file and the outside folder.
    ASSERT_TRUE(platform::WritePrivateProfileString("S", "k", "after", file));
    QStringList expected = kept;
    expected << "Game.ini" << "outside";
    expected.sort();
    QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    entries.sort();
    EXPECT_EQ(entries.join(" | ").toStdString(), expected.join(" | ").toStdString());
    EXPECT_TRUE(QFileInfo(outside + "/target").isFile());
    EXPECT_EQ(ReadIni(file, "S", "k", "x"), "after");

    // Closing the descriptor releases the lock, so the following write removes the copy that was
    // busy.
    close(holder);
    WriteIni(file, "S", "k", "later");
    EXPECT_FALSE(QFileInfo::exists(path(busy)));
}

} // namespace
