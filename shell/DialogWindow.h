#pragma once
// The frame every child window of a game carries: the background picture with its
// transparent title strip, the game's icon and title icon, the caption, the close button and
// an optional help button, the rounded region with its white outline, drag by the strip and
// the caption, the title icon's system menu and the focus hook. Each dialog hands in its
// DialogFrame and runs LoadFrame and HookFocus from its own load, in its own order.
#include "controls/ImgTrans.h"
#include "controls/iButton.h"

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QPoint>
#include <QSize>
#include <memory>
#include <optional>

namespace shell {

class GameWindow;

struct DialogFrame {
    QString caption;
    QString back;                  // background picture, e.g. "cardgames/options"
    QSize backSize;                // pixels
    QPoint tbClose;                // twips inside FormBack
    std::optional<QPoint> tbHelp;  // twips inside FormBack; none: no help button
    QString helpFile;              // in the program's folder
    int helpContext = 0;
    uint32_t backMask = 0x00FF0000;
    bool keyPreview = true;
};

class DialogWindow : public platform::Form {
    Q_OBJECT
public:
    // game: the game window whose icons the dialog takes.
    DialogWindow(GameWindow& game, const DialogFrame& frame);

    ImgTrans* FormBack;
    platform::Image* tBarIcon;
    platform::Label* FormCaption;
    iButtonNF* tbClose;
    iButtonNF* tbHelp = nullptr;

    GameWindow& gameWindow() const { return m_game; }
    const DialogFrame& frame() const { return m_frame; }

    void tbClose_Click();
    void tbHelp_Click();

    // Opens a child of this dialog modally: this window's strip (only FormCaption; a dialog
    // has no player label) shows the inactive colours while the child is open.
    void ShowFormModal(std::unique_ptr<platform::Form>& frm);

protected:
    // The load's frame steps: the game window's icons, then caption removed, size from
    // FormBack, rounded region, centred. HookFocus is the last chrome step.
    void LoadFrame();
    void HookFocus();

    void Form_Unload(int& cancel) override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void FormCaption_MouseDown(int button, int shift, double x, double y);
    void tBarIcon_MouseUp(int button, int shift, double x, double y);

private:
    void setActiveColors(bool active);
    GameWindow& m_game;
    DialogFrame m_frame;
};

} // namespace shell
