#pragma once
// The statistics window's figures as text: plain functions a test can call.
#include <QString>
#include <cstdint>

namespace cardgames {

// The thousands separator of the default locale: the desktop's.
QString ThousandsSeparator();

// "#,##0": whole number, thousands grouped with sep, at least one digit, "-" when negative.
QString GroupedNumber(int64_t n, const QString& sep = ThousandsSeparator());

// A count with its suffix: "37     (2 split)"; the suffix only for a count above 0.
QString CountWithSuffix(int32_t count, int32_t extra, const QString& word, const QString& sep = ThousandsSeparator());

// Won of played in whole percent, rounded half up, as "49 %"; "0 %" with none won.
QString WinningPercentage(int32_t won, int32_t played);

// The last row: "Winnings:" and the difference, or "Losses:" and its magnitude.
struct WinningsRow {
    QString caption;
    QString value;
    bool loss;
};
WinningsRow Winnings(int32_t score, int32_t startScore, const QString& sep = ThousandsSeparator());

} // namespace cardgames
