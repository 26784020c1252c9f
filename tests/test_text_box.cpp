// The single-line text box: whatever puts text in puts in one line of plain text that fits
// MaxLength without a character cut in half.
#include "platform/TextBox.h"
#include "platform/TextCut.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");  // outside the BMP: two UTF-16 units
const QString kEAcute = QStringLiteral("e\u0301");               // a letter and its combining mark

// LeftWhole keeps at most the given number of UTF-16 units and drops a surrogate pair or combining
// sequence that would be split by the limit.
TEST(TextCut, LeftWholeNeverCutsACharacter)
{
    struct Case {
        const char* what;
        QString text;
        qsizetype units;
        QString expected;
    };
    const QString fourteen(14, QLatin1Char('a'));
    // fourteen + kSmile is 16 units, and a limit of 15 would split the pair, so only the fourteen
    // letters stay; thirteen letters + kSmile is exactly 15, so the pair stays and the b goes; "e"
    // and its mark would be split at 15, so the e goes too; zero and negative room both give an
    // empty string.
    const Case cases[] = {
        {"shorter than the limit", "Ann", 15, "Ann"},
        {"cut between letters", "Abcdefghijklmnopqrst", 15, "Abcdefghijklmno"},
        {"a pair across the limit goes", fourteen + kSmile, 15, fourteen},
        {"a pair just within stays", fourteen.left(13) + kSmile + "b", 15, fourteen.left(13) + kSmile},
        {"a combining sequence across the limit goes", fourteen + kEAcute, 15, fourteen},
        {"nothing fits", "Ann", 0, ""},
        {"a negative room", "Ann", -2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::LeftWhole(c.text, c.units), c.expected);
    }
}

// A paste (Ctrl+V, the clipboard as another program left it), a typed key or text set by code,
// into a box of MaxLength 15 holding `before` with the cursor at `cursor`.
TEST(TextBox, InputIsOneLineOfWholeCharactersThatFits)
{
    // How the input reaches the box: through the clipboard and Ctrl+V, through typed keys, or
    // through setText.
    enum class Way { Paste, Type, SetText };
    struct Case {
        const char* what;
        QString before;
        int cursor;
        Way way;
        QString input;
        QString expected;
        int expectedCursor;
    };
    const QString fourteen(14, QLatin1Char('a'));
    const QString fifteen(15, QLatin1Char('a'));
    // Traced: "Joe" with the cursor at 2 takes the first line "hn" to give "Jo" + "hn" + "e" =
    // "Johne" with the cursor after the paste, at 4; fourteen letters leave one unit of room, too
    // little for the pair, so nothing of kSmile + "b" goes in and the cursor stays at 14; a full
    // box ignores a typed key; setText leaves the cursor at the end of what was kept.
    const Case cases[] = {
        {"a copied line loses its line break", "", 0, Way::Paste, "Ann\n", "Ann", 3},
        {"only the first line of several", "", 0, Way::Paste, "Ann\r\nBob\r\n", "Ann", 3},
        {"a tab and other control characters go", "", 0, Way::Paste, QStringLiteral("Ann\tL\u0001e\u007Fe"), "AnnLee", 6},
        {"an empty first line pastes nothing", "Jo", 2, Way::Paste, "\nAnn", "Jo", 2},
        {"a line separator ends the first line", "", 0, Way::Paste, QStringLiteral("Ann\u2028Bob"), "Ann", 3},
        {"a paragraph separator ends the first line", "", 0, Way::Paste, QStringLiteral("Ann\u2029Bob"), "Ann", 3},
        {"a next-line control ends the first line", "", 0, Way::Paste, QStringLiteral("Ann\u0085Bob"), "Ann", 3},
        {"C1 control characters go", "", 0, Way::Paste, QStringLiteral("\u0080A\u009Bn\u0090n\u009F"), "Ann", 3},
        {"the characters either side of the controls stay", "", 0, Way::Paste, QStringLiteral("~\u00A0\u00FF"),
         QStringLiteral("~\u00A0\u00FF"), 3},
        {"pasted in the middle, the rest stays", "Joe", 2, Way::Paste, "hn\nX", "Johne", 4},
        {"a long paste keeps what fits", "", 0, Way::Paste, "Abcdefghijklmnopqrst", "Abcdefghijklmno", 15},
        {"a pair that does not fit is left out", fourteen, 14, Way::Paste, kSmile + "b", fourteen, 14},
        {"a pair that fits is kept", fourteen.left(13), 13, Way::Paste, kSmile + "b", fourteen.left(13) + kSmile, 15},
        {"a combining sequence that does not fit", fourteen.left(13), 13, Way::Paste, "x" + kEAcute,
         fourteen.left(13) + "x", 14},
        {"a typed key in a full box", fifteen, 0, Way::Type, "X", fifteen, 0},
        {"a typed key with room", "Jo", 1, Way::Type, "X", "JXo", 2},
        {"text set by code", "Old", 3, Way::SetText, QStringLiteral("A\u0001B\nC"), "AB", 2},
        {"text set by code is cut whole", "", 0, Way::SetText, fourteen + kSmile, fourteen, 14},
        {"text set by code keeps its first line", "", 0, Way::SetText, QStringLiteral("Ann\u2028Bob"), "Ann", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh box with no parent for each case, so no case sees an earlier one's text or
        // cursor.
        platform::TextBox box(nullptr);
        box.setMaxLength(15);
        box.setText(c.before);
        // Every starting text fits within 15, so it must arrive unchanged before the input under
        // test.
        ASSERT_EQ(box.Text(), c.before);
        box.setCursorPosition(c.cursor);
        switch (c.way) {
        case Way::Paste:
            // The clipboard text is set directly, as another program would leave it; Ctrl+V then
            // pastes from it.
            QApplication::clipboard()->setText(c.input);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::Type:
            QTest::keyClicks(&box, c.input);
            break;
        case Way::SetText:
            box.setText(c.input);
            break;
        }
        EXPECT_EQ(box.Text(), c.expected);
        EXPECT_EQ(box.cursorPosition(), c.expectedCursor);
    }
}

} // namespace
