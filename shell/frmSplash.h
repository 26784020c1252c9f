#pragma once
// The start window: guards against a second copy, builds the settings path, shows the
// splash picture for its wait and then offers Play and Exit.
#include "controls/iButton.h"

#include "platform/Controls.h"
#include "platform/Form.h"

namespace shell {

class frmSplash : public platform::Form {
    Q_OBJECT
public:
    frmSplash();

    platform::Image* imgSplash;
    platform::Image* SplashBottom;
    iButtonNF* xClose;
    iButton* cmdPlay;
    iButton* cmdExit;

    void cmdPlay_Click();
    void cmdExit_Click();
    void xClose_Click();

    // The window of the program's game, once Play has loaded it.
    platform::Form* gameWindow() const { return m_game; }

protected:
    void Form_Load() override;

private:
    void RescaleSplash();
    platform::Form* m_game = nullptr;
};

// The start window while it is loaded (the game window's load unloads it).
frmSplash* startWindow();

} // namespace shell
