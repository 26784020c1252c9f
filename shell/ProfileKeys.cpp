/*
 * Writes and reads the profile store's texts: the hex count, the hex score and the decimal time
 * stamp. Offsets keep counts at five hex digits and scores at six, and StampText counts local
 * seconds from the epoch. SavePlayerScore and SaveOption write into IniPath through WriteIni,
 * using the shared PlayerNumber and PlayerSection.
 */
#include "shell/ProfileKeys.h"

#include "platform/Clock.h"
#include "shell/Globals.h"
#include "shell/iniFileModule.h"

namespace shell {

namespace {

bool AllHex(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
        if (!hex) return false;
    }
    return true;
}

} // namespace

QString CountHexText(int count)
{
    // Count 3 gives 0x10003, written "10003".
    return QString::number(static_cast<uint32_t>(count + kCountOffset), 16).toUpper();
}

std::optional<int> ParseCountHex(const QString& text)
{
    if (text.size() != 5 || !AllHex(text)) return std::nullopt;
    // Lower-case digits parse too: "1000a" gives 10.
    return text.toInt(nullptr, 16) - kCountOffset;
}

QString ScoreHexText(int32_t score)
{
    // Wrapping in 32 bits keeps any score writable; out-of-range sums just lose the six digits.
    const uint32_t sum = static_cast<uint32_t>(score) + static_cast<uint32_t>(kScoreOffset);
    // Score 0 gives "200000" and -1 gives "1FFFFF"; -0x200001 wraps to "FFFFFFFF".
    return QString::number(sum, 16).toUpper();
}

std::optional<int32_t> ParseScoreHex(const QString& text)
{
    if (text.size() != 6) return std::nullopt;
    if (!AllHex(text)) return 0;
    return static_cast<int32_t>(text.toInt(nullptr, 16)) - kScoreOffset;
}

QString StampText(const QDateTime& now)
{
    // Wall-clock difference, so a daylight-saving change does not shift the count.
    const QDateTime local = now.toLocalTime();
    const QDate epoch(kEpochYear, kEpochMonth, kEpochDay);
    // Days times 86400 plus the seconds of the day: one day after the epoch at 00:00:30 gives
    // 86430.
    qint64 seconds = epoch.daysTo(local.date()) * 86400 + local.time().msecsSinceStartOfDay() / 1000;
    if (seconds < 0) seconds = 0;  // a clock set before the epoch must not put a sign in the text
    return QString::number(seconds);
}

QString StampSortKey(const QString& stamp)
{
    // "86430" becomes "000000086430", so text order follows numeric order for stamps of up to
    // twelve digits.
    return stamp.rightJustified(12, QLatin1Char('0'));
}

void SavePlayerScore(int32_t score, int32_t bet)
{
    // Without a profile nothing is written and PlayerSection keeps its value.
    if (PlayerNumber == 0) return;
    PlayerSection = QStringLiteral("PLAYER") + QString::number(PlayerNumber);
    WriteIni(IniPath, PlayerSection, QStringLiteral("SKEY"), ScoreHexText(score));
    WriteIni(IniPath, PlayerSection, QStringLiteral("PKEY"), StampText(platform::clock().now()));
    if (bet != 0)
        WriteIni(IniPath, PlayerSection, QStringLiteral("BET"), QString::number(bet));
}

void SaveOption(const QString& key, const QString& value)
{
    const QString settings = QStringLiteral("SETTINGS");
    WriteIni(IniPath, settings, key, value);
    // The compare ignores case, so a PlayerSection that already names SETTINGS is not written a
    // second time.
    if (PlayerSection.compare(settings, Qt::CaseInsensitive) != 0)
        WriteIni(IniPath, PlayerSection, key, value);
}

} // namespace shell
