#pragma once
// Cutting text to what one line of a given length shows: its first line without control
// characters, and a length in UTF-16 units without splitting a character (a surrogate pair or
// a letter with its combining marks stays whole or goes as one).
#include <QString>
#include <QStringView>

namespace platform {

// The longest start of text of at most maxUnits UTF-16 units that ends between two
// characters as the reader sees them (grapheme clusters).
QString LeftWhole(const QString& text, qsizetype maxUnits);

// The text up to its first line break (CR, LF, NEL U+0085, line separator U+2028, paragraph
// separator U+2029) without the control characters it holds (U+0000 to U+001F, U+007F to
// U+009F): what a single line can show of it.
QString FirstLine(QStringView text);

} // namespace platform
