#pragma once
// How settings text becomes an option and back: Booleans from "True"/"False" in any case
// or a number (0 is False); 16-bit integers from decimal numbers, a fraction rounded to the
// nearest, a half to the even one. Text that does not convert leaves the option as it was.
#include <QString>
#include <cstdint>

namespace shell {

// True when the text converted; `value` is changed only then.
bool ConvertBool(const QString& text, bool& value);
bool ConvertInt16(const QString& text, int16_t& value);

inline QString BoolText(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace shell
