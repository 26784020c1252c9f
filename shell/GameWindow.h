#pragma once
// The frame every game window carries around its game: background, title strip with its
// buttons, Exit, the sound switch with its F12 latch, the six score digits, help, and the
// modal child routine. The four programs differ only in their FrameLayout row.
#include "controls/ImgTrans.h"
#include "controls/iButton.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Picture.h"

#include <QPoint>
#include <QSize>
#include <array>
#include <memory>

namespace shell {

struct FrameLayout {
    QString art;              // picture prefix: "kestrin", "drawton", "tumbra", "reelwick"
    QString caption;          // the window's title
    QSize back;               // background picture (pixels)
    QPoint tbClose, tbMin, tbHelp, cmdExit, cmdSound, imgAudio;  // twips inside FormBack
    QPoint digit0;            // first digit place (twips inside FormBack)
    int digitStep;            // twips to the next place
    QSize digitPlace;         // twips
    QString digitArt;         // "digit" (16 x 22) or "digit19" (19 x 21)
    QPoint tbPlayer;          // twips, on the window
    QString helpFile;
    QPoint tBarIcon;          // twips, on the window
    double captionPoints;     // caption font size
};

FrameLayout kestrinFrame();
FrameLayout drawtonFrame();
FrameLayout tumbraFrame();
FrameLayout reelwickFrame();

class GameWindow : public platform::Form {
    Q_OBJECT
public:
    explicit GameWindow(const FrameLayout& layout);
    ~GameWindow() override;

    // ---- the frame's controls
    ImgTrans* FormBack;
    platform::Image* tBarIcon;
    platform::Label* FormCaption;
    platform::Label* tbPlayer;
    iButtonNF* tbClose;
    iButtonNF* tbMin;
    iButtonNF* tbHelp;
    iButton* cmdExit;
    iButton* cmdSound;
    platform::Image* imgAudio;
    platform::Picture SoundY, SoundN;
    std::array<platform::Image*, 6> iDigit{};
    std::vector<platform::Picture> iNum;  // digit pictures 0 to 9
    platform::Picture iMinus;

    // ---- the frame's variables
    bool SoundOn = false;
    bool KeyLatch = false;
    QString AppPath;  // the program's folder, ending in "/"

    // ---- frame routines
    void Numberize(const QString& NumbIn);
    void cmdSound_Click();
    void imgAudio_Click();
    void tbClose_Click();
    void cmdExit_Click();
    void tbMin_Click();
    void tbHelp_Click();
    // Shows frm modally with this window as owner, keeping the title strips and the hook right.
    // The window is released (deleted) afterwards.
    void ShowFormModal(std::unique_ptr<platform::Form>& frm);
    // Shows the score: digits through Numberize, the minus picture for a negative score.
    void ShowScore(long long score);

    const FrameLayout& layout() const { return m_layout; }
    QString helpPath() const { return AppPath + m_layout.helpFile; }

    // Places a control given in twips on the window itself (designed at 15 twips per pixel).
    static void placeOnWindow(QWidget* w, QPoint twips);

    // The text a control carries for its game: a card place's card number - 1 in the card
    // games (in Drawton empty while the draw replaces the card).
    static QString Tag(const QWidget* w);
    static void setTag(QWidget* w, const QString& tag);

protected:
    void Form_KeyUp(int& keyCode, int shift) override;
    void Form_FocusBack() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void Form_Paint() override;
    void FormCaption_MouseDown(int button, int shift, double x, double y);
    void tbPlayer_MouseDown(int button, int shift, double x, double y);
    void tBarIcon_MouseUp(int button, int shift, double x, double y);

    // The chrome sequence's parts, for the game's own Form_Load and Form_Unload.
    void ChromeLoad();
    void ChromeUnload();
    void setActiveColors(bool active);

private:
    FrameLayout m_layout;
};

} // namespace shell
