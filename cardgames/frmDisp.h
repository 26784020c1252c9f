#pragma once
// The statistics window: the run's figures, computed afresh from the globals at each load;
// in a game with a payoff table, that table instead when the game asks for it.
#include "CardGameDialogs.h"

#include "shell/DialogWindow.h"

#include <array>

namespace cardgames {

class frmDisp : public shell::DialogWindow {
    Q_OBJECT
public:
    frmDisp(shell::GameWindow& game, const CardGameDialogs& program);

    shell::iButton* cmdOK;
    platform::Label* lblStats;
    platform::Label* lbl1;  // "Hands Played:"
    platform::Label* lbl2;  // "Hands Won:"
    platform::Label* lbl3;  // "Winning Percentage:"
    platform::Label* lbl4;  // "Winnings:" or "Losses:"
    platform::Label* lbl5;  // "Starting Score:"
    platform::Label* lblPlayed;
    platform::Label* lblWon;
    platform::Label* lblPercent;
    platform::Label* lblStart;
    platform::Label* lblWinnings;
    shell::ImgTrans* Payoffs = nullptr;  // only in a game with a payoff view

    // The heading, the five captions and the five values.
    std::array<QWidget*, 11> statisticsLabels() const;

    void cmdOK_Click() { Unload(); }

protected:
    void Form_Load() override;

private:
    void ShowFigures();
    const CardGameDialogs& m_program;
};

} // namespace cardgames
