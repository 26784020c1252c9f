#include "ProfileStore.h"

#include "cardgames/Figures.h"

#include "shell/OptionText.h"
#include "shell/ProfileKeys.h"
#include "shell/iniFileModule.h"

#include "platform/Ini.h"
#include "platform/TextCut.h"


namespace cardgames {

using shell::ReadIni;

namespace {

const QString kSettings = QStringLiteral("SETTINGS");

// Whether a key is present at all: a missing key gives back whichever default is asked for.
bool KeyPresent(const QString& iniPath, const QString& section, const QString& key)
{
    return ReadIni(iniPath, section, key, QStringLiteral("0")) == ReadIni(iniPath, section, key, QStringLiteral("1"));
}

} // namespace

QString ProfileSectionName(int slot) { return QStringLiteral("PLAYER") + QString::number(slot); }

bool SectionHoldsProfile(const QString& iniPath, int slot)
{
    const QString section = ProfileSectionName(slot);
    for (const char* key : {"Player", "SKEY", "PKEY"})
        if (KeyPresent(iniPath, section, QString::fromLatin1(key)))
            return true;
    return false;
}

int16_t ReadProfileCount(const QString& iniPath)
{
    const QString pk = ReadIni(iniPath, kSettings, QStringLiteral("PK"), QStringLiteral("0"));
    const std::optional<int> stored = shell::ParseCountHex(pk);
    const int count = stored && *stored >= 0 && *stored <= kMaxProfiles ? *stored : 0;
    for (int slot = kMaxProfiles; slot > count; --slot)
        if (SectionHoldsProfile(iniPath, slot))
            return int16_t(slot);
    return int16_t(count);
}

std::vector<ProfileEntry> ReadProfiles(const QString& iniPath, int count)
{
    std::vector<ProfileEntry> entries;
    for (int slot = 1; slot <= count; ++slot) {
        const QString section = ProfileSectionName(slot);
        ProfileEntry e;
        e.slot = int16_t(slot);
        e.stamp = ReadIni(iniPath, section, QStringLiteral("PKEY"), QStringLiteral("000000000000"));
        // A name stored by hand may hold what the name box never lets in; it lists on one line.
        const QString stored = ReadIni(iniPath, section, QStringLiteral("Player"), QString());
        e.name = platform::LeftWhole(platform::FirstLine(stored), kNameLength);
        e.score = shell::ParseScoreHex(ReadIni(iniPath, section, QStringLiteral("SKEY"), QStringLiteral("0")));
        entries.push_back(e);
    }
    return entries;
}

void SortNewestFirst(std::vector<ProfileEntry>& entries)
{
    auto key = [](const ProfileEntry& e) {
        return shell::StampSortKey(e.stamp) + QStringLiteral("%1").arg(e.slot, 2, 10, QLatin1Char('0'));
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < entries.size(); ++i) {
            if (key(entries[i]) < key(entries[i + 1])) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
    }
}

QString ListScoreText(int32_t score)
{
    return GroupedNumber(score % 1000000, ThousandsSeparator());  // % keeps the sign
}

QString ProfileLineText(const ProfileEntry& entry)
{
    const QString score = entry.score ? ListScoreText(*entry.score) : QStringLiteral("?");
    return entry.name.leftJustified(30, QLatin1Char(' ')) + QStringLiteral("\t\t") + score;
}

QString LineName(const QString& line) { return TrimBlanks(platform::LeftWhole(line, kNameLength)); }

int FindProfileByName(const QStringList& lines, const QString& name)
{
    const int n = int(lines.size());
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;  // the second line to the last, then the first
        if (LineName(lines.at(i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TrimBlanks(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

std::optional<int16_t> SaveProfile(const QString& iniPath, int16_t slot, int16_t& count, const QString& name,
                                   int32_t score, int32_t bet, const QDateTime& now)
{
    // The options as the settings file holds them now, not as this run has changed them.
    auto readSwitch = [&](const char* key, const char* deflt) {
        bool on = false;  // text that does not convert counts as off, as the game's load takes it
        shell::ConvertBool(ReadIni(iniPath, kSettings, QString::fromLatin1(key), QString::fromLatin1(deflt)), on);
        return shell::BoolText(on);
    };
    // A stored value the file could not take back (a damaged or hand-edited line) goes in as
    // the default: one bad option must not keep every profile from being saved.
    auto readStored = [&](const char* key, const char* deflt) {
        const QString stored = ReadIni(iniPath, kSettings, QString::fromLatin1(key), QString::fromLatin1(deflt));
        return platform::IniValueAcceptable(stored) ? stored : QString::fromLatin1(deflt);
    };
    const QString audio = readSwitch("Audio", "True");
    const QString cardSpeed = readStored("CardSpeed", "1");
    const QString cardBack = readStored("CardBack", "0");
    const QString playerFirst = readSwitch("PlayerFirst", "True");
    const QString showCardSums = readSwitch("ShowCardSums", "True");
    const QString statsOnExit = readSwitch("StatsOnExit", "False");
    const QString flip = readSwitch("Flip", "True");
    const QString coinPayoff = readSwitch("CoinPayoff", "True");

    // Every key in one write: a profile is saved whole or not at all.
    QList<platform::IniKey> keys;
    const int16_t newCount = slot == 0 ? int16_t(count + 1) : count;
    if (slot == 0) {
        keys.append({kSettings, QStringLiteral("PK"), shell::CountHexText(newCount)});
        slot = newCount;
    }
    const QString section = ProfileSectionName(slot);
    auto add = [&](const char* key, const QString& value) { keys.append({section, QString::fromLatin1(key), value}); };
    add("Player", platform::LeftWhole(TrimBlanks(name), kNameLength));
    add("SKEY", shell::ScoreHexText(score));
    add("PKEY", shell::StampText(now));
    add("Bet", QString::number(bet));
    add("Audio", audio);
    add("CardSpeed", cardSpeed);
    add("CardBack", cardBack);
    add("PlayerFirst", playerFirst);
    add("ShowCardSums", showCardSums);
    add("StatsOnExit", statsOnExit);
    add("Flip", flip);
    add("CoinPayoff", coinPayoff);
    if (!shell::WriteIniKeys(iniPath, keys))
        return std::nullopt;
    count = newCount;
    return slot;
}

} // namespace cardgames
