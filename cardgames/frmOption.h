#pragma once
// The options window of the card games: dealing speed, the two sound switches, the game's
// own two switches, statistics at exit, and the card back with its Change button. It reads
// the option globals at load and writes them back only on OK.
#include "CardGameDialogs.h"

#include "shell/DialogWindow.h"
#include "shell/SkinnedOption.h"

#include <array>
#include <vector>

namespace cardgames {

class frmOption : public shell::DialogWindow {
    Q_OBJECT
public:
    frmOption(shell::GameWindow& game, const CardGameDialogs& program);

    // ---- inside FormBack
    shell::iButton* cmdOK;
    shell::iButton* cmdExit;
    shell::iButton* cmdChange;
    shell::ImgTrans* CardSample;
    std::array<platform::Image*, 3> optSpeed{};
    std::array<platform::Label*, 3> lblSpeed{};

    // ---- hidden controls on the window, below its region
    QWidget* Frame1;
    std::array<shell::OptionButton*, 3> oSpeed{};
    std::array<shell::SkinnedOptionButton*, 3> speedRow{};

    // One switch row: hidden box, picture, caption and the global it stands for.
    struct Switch {
        shell::SkinnedOption* row;
        bool* global;
    };
    // In the order the load and OK take them: the game's two switches, "Stats On Exit",
    // then the two sounds.
    std::vector<Switch> switches;
    // A switch row by its name ("Sound1", "DealTo", ...); nullptr when there is none.
    shell::SkinnedOption* switchRow(const QString& name) const;

    // ---- picture stores: index 0 "off", 1 "on"
    std::array<platform::Picture, 2> chkO;
    std::array<platform::Picture, 2> OptO;

    void ToggleFocus(platform::Label* fCtl) { shell::ToggleFocus(fCtl); }

    void cmdOK_Click();
    void cmdExit_Click();
    void cmdChange_Click();

    const CardGameDialogs& program() const { return m_program; }

protected:
    void Form_Load() override;

private:
    const CardGameDialogs& m_program;
};

} // namespace cardgames
