#pragma once
// What a card game hands the shared options, statistics and card-back windows: its name
// (the windows' titles), its help file, the globals behind the options and the figures, its
// two game switches and the focus order of the options window, the statistics window's
// payoff-table view if it has one, and what the chooser's OK does to its table. Each program builds its own once, at start-up; the windows never ask
// which program they run in.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace shell { class GameWindow; }

namespace cardgames {

// A switch of the options window: hidden check box c<name>, state picture ck<name>,
// caption label lbl<name>, and the global it stands for.
struct SwitchRow {
    QString name;
    QString caption;
    bool* global;
};

struct CardGameDialogs {
    QString program;   // "Kestrin": "Kestrin Options", "Kestrin - Statistics", ...
    QString helpFile;  // in the program's folder

    // ---- options
    int16_t* CardSpeed;
    int16_t* CardBack;
    bool* Flip;
    bool* CoinPayoff;
    bool* StatsOnExit;
    // The game's own two switches, in the rows above "Stats On Exit".
    std::array<SwitchRow, 2> gameSwitches;
    // The options window's focus order, by control name.
    QStringList focusOrder;

    // ---- statistics
    int32_t* HandsPlayed;
    int32_t* HandsWon;
    int32_t* Score;
    int32_t* StartScore;
    int32_t* SplitCount = nullptr;  // "(n split)" after the hands played; none without
    int32_t* HandsTied = nullptr;   // "(n tied)" after the hands won; none without
    // The statistics window's second view: the payoff table in place of the figures while
    // *DispMode is 1, fixed at load (no such view without).
    int16_t* DispMode = nullptr;
    QString payoffPicture = {};  // the table's picture, white letting the panel through

    // ---- card-back chooser: what its OK does to the game's table besides the options
    // window's sample (nothing when empty).
    std::function<void(shell::GameWindow&)> showNewBack = {};

    QString optionsTitle() const { return program + QStringLiteral(" Options"); }
    QString statisticsTitle() const { return program + QStringLiteral(" - Statistics"); }
    QString payoffsTitle() const { return program + QStringLiteral(" - Payoffs"); }
    QString cardBackTitle() const { return program + QStringLiteral(" - Select Card Back"); }
};

} // namespace cardgames
