#pragma once
// Reelwick's game window.
#include "shell/GameWindow.h"

namespace reelwick {

class frmMain : public shell::GameWindow {
    Q_OBJECT
public:
    frmMain();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

} // namespace reelwick
