/*
 * Turns settings text into Booleans and 16-bit integers through a shared number reader. That
 * reader trims blanks and rejects empty text, text that is not a number, and infinite or NaN
 * values.
 */
#include "OptionText.h"

#include <cmath>

namespace shell {

namespace {
bool number(const QString& text, double& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && std::isfinite(out);
}
} // namespace

bool ConvertBool(const QString& text, bool& value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    double n = 0;
    if (!number(t, n))
        return false;
    // Any non-zero number, such as -1 or 0.5, reads as true.
    value = n != 0;
    return true;
}

bool ConvertInt16(const QString& text, int16_t& value)
{
    double n = 0;
    if (!number(text, n))
        return false;
    // 2.5 gives 2 and 3.5 gives 4; 32767.5 rounds to 32768 and is rejected.
    const double r = std::nearbyint(n);  // default rounding mode: half to even
    if (r < -32768 || r > 32767)
        return false;
    value = int16_t(r);
    return true;
}

} // namespace shell
