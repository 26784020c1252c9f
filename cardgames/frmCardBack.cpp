/*
 * Shows the two card-back designs side by side with a larger sample of the chosen one. Clicking a
 * design, pressing 1 or 2, or pressing Ctrl with an arrow key copies that design into the sample
 * and records its index in the sample's Tag property. That Tag is the only state the window keeps.
 * OK reads it back, stores 1 or 0 in the program's CardBack value, updates the options window's
 * sample, calls showNewBack when the game supplies one, and unloads. Cancel unloads without
 * writing anything.
 */
#include "frmCardBack.h"

#include "DialogParts.h"
#include "MyCards.h"
#include "frmOption.h"

#include "platform/Form.h"

namespace cardgames {

namespace {

shell::DialogFrame cardBackFrame(const CardGameDialogs& program)
{
    return {program.cardBackTitle(), "cardgames/cardback", {500, 270}, {7100, 120}, QPoint(5505, 120), program.helpFile, 3};
}

// VB key codes of the choice keys.
enum : int { k1 = 49, k2 = 50, kPad2 = 98, kPad4 = 100, kPad6 = 102, kPad8 = 104 };

} // namespace

frmCardBack::frmCardBack(shell::GameWindow& game, const CardGameDialogs& program, frmOption& options)
    : DialogWindow(game, cardBackFrame(program)), m_program(program), m_options(options)
{
    CardBack[0] = CardPicture(FormBack, "CardBack(0)", 210, 780);
    CardBack[1] = CardPicture(FormBack, "CardBack(1)", 1320, 780);
    CardSample = CardPicture(FormBack, "CardSample", 6030, 900);
    cmdOK = DialogButton(FormBack, "cmdOK", "ok", 5970, 2730);
    cmdExit = DialogButton(FormBack, "cmdExit", "cancel", 5970, 3330);
    QWidget::setTabOrder(cmdOK, cmdExit);

    connect(CardBack[0], &shell::ImgTrans::Click, this, [this] { CardBack_Click(0); });
    connect(CardBack[1], &shell::ImgTrans::Click, this, [this] { CardBack_Click(1); });
    connect(cmdOK, &shell::iButton::Click, this, &frmCardBack::cmdOK_Click);
    connect(cmdExit, &shell::iButton::Click, this, &frmCardBack::cmdExit_Click);
}

QString frmCardBack::sampleTag() const { return CardSample->property("Tag").toString(); }
void frmCardBack::setSampleTag(const QString& tag) { CardSample->setProperty("Tag", tag); }

void frmCardBack::Form_Load()
{
    LoadFrame();
    CardBack[0]->setPicture(MyCards.CardBack(0));
    CardBack[1]->setPicture(MyCards.CardBack(1));
    // The design is read once, at load. For a value other than 0 or 1 the sample gets no picture,
    // but the Tag still records that value, and OK later turns it into design 0.
    const int16_t design = *m_program.CardBack;
    if (design == 0 || design == 1)
        CardSample->setPicture(CardBack[size_t(design)]->Picture());
    setSampleTag(QString::number(design));
    HookFocus();
    cmdOK->setFocus();
}

void frmCardBack::CardBack_Click(int16_t Index)
{
    CardSample->setPicture(CardBack[size_t(Index)]->Picture());
    setSampleTag(QString::number(Index));
}

void frmCardBack::Form_KeyDown(int& KeyCode, int Shift)
{
    // The key goes on to the focused button in every case.
    if (Shift == platform::vbCtrlMask) {
        // Ctrl with an arrow key only moves to the other design. With Tag "1", Left or Down
        // selects 0; with "0", Up or Right selects 1. Any other Tag, such as "5" left by the load,
        // moves nowhere.
        const int n = sampleTag().toInt();
        switch (KeyCode) {
        case platform::kKeyLeft:
        case kPad4:
        case platform::kKeyDown:
        case kPad2:
            if (n == 1)
                CardBack_Click(0);
            break;
        case platform::kKeyUp:
        case kPad8:
        case platform::kKeyRight:
        case kPad6:
            if (n == 0)
                CardBack_Click(1);
            break;
        default:
            break;
        }
    } else if (Shift == 0) {
        if (KeyCode == k1)
            CardBack_Click(0);
        else if (KeyCode == k2)
            CardBack_Click(1);
    }
}

void frmCardBack::cmdOK_Click()
{
    *m_program.CardBack = sampleTag().toShort() == 1 ? 1 : 0;
    const platform::Picture& back = MyCards.CardBack(*m_program.CardBack);
    m_options.CardSample->setPicture(back);
    if (m_program.showNewBack)
        m_program.showNewBack(gameWindow());
    Unload();
}

void frmCardBack::cmdExit_Click() { Unload(); }

} // namespace cardgames
