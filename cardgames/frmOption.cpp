/*
 * Builds the options window in its constructor. Three speed option buttons and five switch
 * checkboxes sit hidden on the window; each is skinned with a picture and a caption drawn on
 * FormBack. The window also holds the card sample and the OK, Cancel and Change buttons. Form_Load
 * copies the card back, speed and switch globals into these controls; cmdOK_Click copies them
 * back, and Cancel leaves the globals untouched. Change opens the card-back chooser modally and
 * passes it this window, so the chooser can update CardSample.
 */
#include "frmOption.h"

#include "DialogParts.h"
#include "MyCards.h"
#include "frmCardBack.h"

#include "shell/GameWindow.h"

#include "platform/Picture.h"

namespace cardgames {

using platform::Picture;
using shell::GameWindow;

namespace {

shell::DialogFrame optionsFrame(const CardGameDialogs& program)
{
    return {program.optionsTitle(), "cardgames/options", {440, 290}, {6200, 120}, QPoint(4605, 120), program.helpFile, 2};
}

// Where a switch row stands: picture and caption inside FormBack, the hidden box on the window.
struct SwitchPlace {
    QPoint picture, label, box;
    QSize boxSize;
};

} // namespace

frmOption::frmOption(GameWindow& game, const CardGameDialogs& program)
    : DialogWindow(game, optionsFrame(program)), m_program(program)
{
    QWidget* c = client();
    // In both stores index 0 is the "off" picture and index 1 the "on" picture; the skinned rows
    // pick one by their state.
    chkO = {Picture::load("shell/check_0", "chkO(0)"), Picture::load("shell/check_1", "chkO(1)")};
    OptO = {Picture::load("shell/option_0", "OptO(0)"), Picture::load("shell/option_1", "OptO(1)")};

    cmdOK = DialogButton(FormBack, "cmdOK", "ok", 5010, 3000);
    cmdExit = DialogButton(FormBack, "cmdExit", "cancel", 5010, 3600);
    cmdChange = DialogButton(FormBack, "cmdChange", "change", 1140, 3780);
    CardSample = CardPicture(FormBack, "CardSample", 1140, 2280);

    // The speed group: pictures and captions on the panel, the option buttons in Frame1.
    Frame1 = new QWidget(c);
    Frame1->setObjectName("Frame1");
    platform::setScaleMode(Frame1, platform::vbTwips);
    GameWindow::placeOnWindow(Frame1, {210, 4770});
    // Sizes are given in twips and divided by 15: 795 by 435 twips becomes 53 by 29.
    platform::vbResize(Frame1, 795 / 15.0, 435 / 15.0);
    const char* speedNames[3] = {" Slow", " Medium", " Fast"};
    const int buttonLeft[3] = {60, 300, 510};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        optSpeed[size_t(i)] = new platform::Image(FormBack, "optSpeed" + n);
        platform::vbMove(optSpeed[size_t(i)], 1080, 1020 + i * 240);
        optSpeed[size_t(i)]->setPicture(OptO[0]);
        lblSpeed[size_t(i)] = DialogLabel(FormBack, "lblSpeed" + n, QString::fromLatin1(speedNames[i]), 1230, 990 + i * 240);
        oSpeed[size_t(i)] = new shell::OptionButton(Frame1, "oSpeed" + n);
        platform::vbPlace(oSpeed[size_t(i)], buttonLeft[i], 150, 195, 195);
        speedRow[size_t(i)] = new shell::SkinnedOptionButton(oSpeed[size_t(i)], optSpeed[size_t(i)], lblSpeed[size_t(i)], OptO);
    }
    shell::SkinnedOptionButton::makeGroup({speedRow.begin(), speedRow.end()});

    // The switches, in the order the load and OK take them.
    const SwitchRow rows[5] = {program.gameSwitches[0], program.gameSwitches[1],
                               {"Stats", "  Stats On Exit", program.StatsOnExit},
                               {"Sound1", "  Shuffle & Card Flips", program.Flip},
                               {"Sound2", "  Coin Payoff", program.CoinPayoff}};
    // This table runs parallel to rows: entry i holds the positions of row i's picture, caption
    // and hidden box, then the box size in twips.
    const SwitchPlace places[5] = {{{3000, 2175}, {3150, 2160}, {2400, 4950}, {255, 195}},
                                   {{3000, 2490}, {3150, 2475}, {2880, 4950}, {255, 195}},
                                   {{3000, 2805}, {3150, 2790}, {3360, 4950}, {225, 225}},
                                   {{3480, 1185}, {3630, 1170}, {1650, 4800}, {255, 195}},
                                   {{3480, 1455}, {3630, 1440}, {2010, 4800}, {255, 195}}};
    for (int i = 0; i < 5; ++i) {
        const SwitchRow& r = rows[i];
        const SwitchPlace& at = places[i];
        auto* picture = new platform::Image(FormBack, "ck" + r.name);
        platform::vbMove(picture, at.picture.x(), at.picture.y());
        picture->setPicture(chkO[0]);
        auto* label = DialogLabel(FormBack, "lbl" + r.name, r.caption, at.label.x(), at.label.y());
        auto* box = new shell::CheckBox(c, "c" + r.name);
        GameWindow::placeOnWindow(box, at.box);
        // The box size is converted the same way as Frame1's, so 255 by 195 twips becomes 17 by
        // 13.
        platform::vbResize(box, at.boxSize.width() / 15.0, at.boxSize.height() / 15.0);
        // Each row keeps its global pointer, so OK can write every box back in one pass without
        // looking anything up by name.
        switches.push_back({new shell::SkinnedOption(box, picture, label, chkO), r.global});
    }

    // The focus order of the design; the window opens on OK.
    QWidget* previous = nullptr;
    // A name that matches no child is skipped, and each widget that is found is chained to the
    // last one found, so a missing name does not break the rest of the order.
    for (const QString& name : program.focusOrder) {
        auto* w = findChild<QWidget*>(name);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }

    connect(cmdOK, &shell::iButton::Click, this, &frmOption::cmdOK_Click);
    connect(cmdExit, &shell::iButton::Click, this, &frmOption::cmdExit_Click);
    connect(cmdChange, &shell::iButton::Click, this, &frmOption::cmdChange_Click);
}

shell::SkinnedOption* frmOption::switchRow(const QString& name) const
{
    // Rows are matched by their box's object name, which is "c" followed by the row name, for
    // example "cSound1".
    for (const Switch& s : switches)
        if (s.row->box->objectName() == "c" + name)
            return s.row;
    return nullptr;
}

void frmOption::Form_Load()
{
    LoadFrame();
    HookFocus();

    CardSample->setPicture(MyCards.CardBack(*m_program.CardBack));

    // The speed: selecting a button raises its Click, whose focus move fails while the
    // window is hidden; the pictures come from here. Any other value selects nothing.
    const int16_t speed = *m_program.CardSpeed;
    if (speed >= 0 && speed <= 2)
        oSpeed[size_t(speed)]->setValue(true);
    speedRow[0]->ShowState();

    // A box set to 1 shows its "on" picture through its Click.
    for (const Switch& s : switches)
        if (*s.global)
            s.row->box->setValue(1);

    cmdOK->setFocus();
}

// ---- OK, Cancel, Change

void frmOption::cmdOK_Click()
{
    // When no button is selected, as after a load with an out-of-range speed, CardSpeed keeps its
    // old value. When several are selected, the highest index wins.
    for (int16_t i = 0; i < 3; ++i)
        if (oSpeed[size_t(i)]->Value())
            *m_program.CardSpeed = i;
    for (const Switch& s : switches)
        *s.global = s.row->box->Value() != 0;
    Unload();
}

void frmOption::cmdExit_Click() { Unload(); }

void frmOption::cmdChange_Click()
{
    // Passing *this lets the chooser's OK redraw this window's CardSample; ShowFormModal receives
    // the owning pointer.
    std::unique_ptr<platform::Form> chooser = std::make_unique<frmCardBack>(gameWindow(), m_program, *this);
    ShowFormModal(chooser);
}

} // namespace cardgames
