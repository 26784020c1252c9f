#pragma once
// The profile store's key forms (profile count, profile score, time stamp) and the
// score save at exit that every game window makes into the active profile.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace shell {

// Added to the profile count before it is written as hex: every count 0 to 10 gives
// exactly five digits (0x10000 to 0x1000A).
inline constexpr int kCountOffset = 0x10000;
// Added to the score before it is written as hex: every score from -0x100000 (-1048576)
// to 0xDFFFFF (14680063) gives exactly six digits, which covers 0 to 999999 with room
// for a run of losses below zero.
inline constexpr int32_t kScoreOffset = 0x200000;
inline constexpr int32_t kScoreLowest = -0x100000;
inline constexpr int32_t kScoreHighest = 0xDFFFFF;
// Stamps count seconds from midnight at the start of this day (local wall clock).
inline constexpr int kEpochYear = 2000;
inline constexpr int kEpochMonth = 1;
inline constexpr int kEpochDay = 1;

// The PK text of a profile count: count + kCountOffset as upper-case hex, no prefix.
QString CountHexText(int count);
// A PK text of exactly five hex characters (either case) less kCountOffset; nothing for
// any other length or for characters that are not hex digits.
std::optional<int> ParseCountHex(const QString& text);

// The SKEY text of a score: score + kScoreOffset as upper-case hex, no prefix. A score
// outside kScoreLowest..kScoreHighest is written all the same; its text then has another
// length than six (a negative sum shows as the eight digits of its 32-bit pattern).
QString ScoreHexText(int32_t score);
// What the profile list makes of an SKEY text: nothing when it is not exactly six
// characters long (the entry is rejected); six hex characters (either case) give their
// value less kScoreOffset; six characters that are not all hex give 0.
std::optional<int32_t> ParseScoreHex(const QString& text);

// The PKEY text of a moment: whole seconds from the epoch to its local date and time,
// decimal, without sign, blank or leading zeros.
QString StampText(const QDateTime& now);
// A stamp padded with leading zeros to twelve characters, for sorting by text.
QString StampSortKey(const QString& stamp);

// The score save at exit into the active profile (PlayerNumber 1 to 10; 0 writes nothing).
// Sets PlayerSection to "PLAYER" & PlayerNumber; writes SKEY (the run's final score, whatever
// it is), PKEY (the clock's present moment) and BET only when bet is not 0.
void SavePlayerScore(int32_t score, int32_t bet);

// An option the run changed, written at the unload: into section "SETTINGS", where the next
// load reads it, and also into PlayerSection when that is an active profile's section.
void SaveOption(const QString& key, const QString& value);

} // namespace shell
