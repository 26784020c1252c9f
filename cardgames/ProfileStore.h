#pragma once
// The player profiles kept in a card game's settings file: the count PK in section
// "SETTINGS" and the sections PLAYER1 to PLAYER10. Plain functions, so the profile window
// only shows what these read and writes through SaveProfile.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace cardgames {

inline constexpr int kMaxProfiles = 10;
inline constexpr int kNameLength = 15;

// "PLAYER" & slot.
QString ProfileSectionName(int slot);

// The profile count: the count a PK of five characters decodes to (0 to 10; 0 for any other
// PK, missing, malformed or out of range), raised to the highest slot whose section holds a
// profile, so that the next new profile never overwrites a saved one.
int16_t ReadProfileCount(const QString& iniPath);
// Whether section PLAYER & slot holds a saved profile (its name, score or stamp key).
bool SectionHoldsProfile(const QString& iniPath, int slot);

// One saved profile as the list shows it.
struct ProfileEntry {
    int16_t slot = 0;
    QString stamp;                 // PKEY as stored
    QString name;                  // its first line without control characters, at most 15 UTF-16
                                   // units, cut on a whole character
    std::optional<int32_t> score;  // nothing when the SKEY cannot be read (not six characters)
};

// The profiles in slots 1 to count, in slot order.
std::vector<ProfileEntry> ReadProfiles(const QString& iniPath, int count);
// Newest first by stamp; of equal stamps the higher slot first. Passes over neighbouring
// pairs swapping those out of order, until a pass swaps nothing.
void SortNewestFirst(std::vector<ProfileEntry>& entries);

// The score as the list shows it: its last six digits with its sign, "###,##0".
QString ListScoreText(int32_t score);
// A list line: the name padded to 30 characters, two tabs, the score; "?" for a score that
// cannot be read.
QString ProfileLineText(const ProfileEntry& entry);
// The name a list line starts with: its first 15 characters (UTF-16 units, cut on a whole
// character) without the padding.
QString LineName(const QString& line);

// The line whose name equals name (letter case aside), searched from the second line to the
// last and then the first; -1 when none.
int FindProfileByName(const QStringList& lines, const QString& name);

// Blanks off both ends, as the name box's text is taken.
QString TrimBlanks(const QString& text);

// Writes one profile section and returns its slot. slot 0 adds a profile: count goes up by
// one, PK is rewritten and the new slot is the count. The section gets, in this order: the
// name, the score, the stamp of now, the bet and copies of the eight option keys of section
// "SETTINGS" as they are stored (switches as "True"/"False", a value the file would refuse
// as the option's default). All of it is written in one replacement of the file; when that
// fails, nothing is: the file and count stay as they were and the result is empty.
std::optional<int16_t> SaveProfile(const QString& iniPath, int16_t slot, int16_t& count, const QString& name,
                                   int32_t score, int32_t bet, const QDateTime& now);

} // namespace cardgames
