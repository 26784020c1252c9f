#include "Figures.h"

#include <QLocale>
#include <cmath>

namespace cardgames {

QString ThousandsSeparator()
{
    // The default locale, which is the one the desktop session runs in (LC_ALL / LC_NUMERIC /
    // LANG) since the program never sets another; the "C" locale gives ",".
    return QLocale().groupSeparator();
}

QString GroupedNumber(int64_t n, const QString& sep)
{
    const QString digits = QString::number(n < 0 ? -n : n);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += sep;
        out += digits.at(i);
    }
    return n < 0 ? QStringLiteral("-") + out : out;
}

QString CountWithSuffix(int32_t count, int32_t extra, const QString& word, const QString& sep)
{
    QString text = GroupedNumber(count, sep);
    if (extra > 0)
        text += QStringLiteral("     (") + GroupedNumber(extra, sep) + QLatin1Char(' ') + word + QLatin1Char(')');
    return text;
}

QString WinningPercentage(int32_t won, int32_t played)
{
    double p = 0;
    if (won > 0)  // a won hand implies a played one
        p = std::floor(double(won) / double(played) * 100 + 0.5);
    return QString::number(int64_t(p)) + QStringLiteral(" %");
}

WinningsRow Winnings(int32_t score, int32_t startScore, const QString& sep)
{
    const int64_t d = int64_t(score) - int64_t(startScore);
    if (d >= 0)
        return {QStringLiteral("Winnings:"), GroupedNumber(d, sep), false};
    return {QStringLiteral("Losses:"), GroupedNumber(-d, sep), true};
}

} // namespace cardgames
