#pragma once
// The card-back chooser: the two back designs side by side, the one shown in the sample
// becomes the game's card back the moment OK is pressed.
#include "CardGameDialogs.h"

#include "shell/DialogWindow.h"

#include <array>

namespace cardgames {

class frmOption;

class frmCardBack : public shell::DialogWindow {
    Q_OBJECT
public:
    // options: the options window that opened the chooser; its sample follows OK.
    frmCardBack(shell::GameWindow& game, const CardGameDialogs& program, frmOption& options);

    std::array<shell::ImgTrans*, 2> CardBack{};
    shell::ImgTrans* CardSample;  // its Tag holds the design shown, "0" or "1"
    shell::iButton* cmdOK;
    shell::iButton* cmdExit;

    void CardBack_Click(int16_t Index);
    void cmdOK_Click();
    void cmdExit_Click();

    QString sampleTag() const;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void setSampleTag(const QString& tag);
    const CardGameDialogs& m_program;
    frmOption& m_options;
};

} // namespace cardgames
