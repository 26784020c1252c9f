#pragma once
// Cutting text to a length in UTF-16 units without splitting a character: a surrogate pair or
// a letter with its combining marks stays whole or goes as one.
#include <QString>

namespace platform {

// The longest start of text of at most maxUnits UTF-16 units that ends between two
// characters as the reader sees them (grapheme clusters).
QString LeftWhole(const QString& text, qsizetype maxUnits);

} // namespace platform
