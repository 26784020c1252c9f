/*
 * Builds and runs the profile window. The constructor creates the controls in twips and connects
 * their events; Form_Load sizes the list, fills it from the saved profiles and opens in entry
 * mode, or in replace mode when every slot is taken. OK in replace mode only picks a slot and
 * switches to entry mode; OK in entry mode saves the window's copies of score and bet into that
 * slot, a same-named profile's slot or a new one, then makes it the active player and closes. The
 * scroll buttons run a timer that moves the list's top line.
 */
#include "NewPlayer.h"

#include "DialogParts.h"
#include "ProfileStore.h"

#include "shell/GameWindow.h"
#include "shell/Globals.h"

#include "platform/Runtime.h"

namespace cardgames {

using platform::Picture;

namespace {

// The one grey shared by the list, its box, the frame over the list's right end and the name box.
constexpr uint32_t kListGrey = 0x00E0E0E0;

shell::DialogFrame profileFrame()
{
    shell::DialogFrame f;
    f.caption = QStringLiteral("Kestrin - Game Profile");
    f.back = QStringLiteral("profile/back");
    f.backSize = {350, 250};
    f.tbClose = {4850, 120};
    f.backMask = 0x00FF0800;
    f.keyPreview = false;
    return f;
}

// Unlike DialogButton, gives only the normal and pressed pictures, on a button that takes no
// focus.
shell::iButtonNF* scrollButton(QWidget* in, const QString& name, const QString& art, QPoint at)
{
    auto* b = new shell::iButtonNF(in, name);
    b->setMaskColor(0x00FFFF00);
    b->setPictureDown(Picture::load("profile/" + art + "_down"));
    b->setPicture(Picture::load("profile/" + art));
    platform::vbMove(b, at.x(), at.y());
    return b;
}

// The entry-mode message when there is still room for a new profile.
const QString kEntryText = QStringLiteral("Enter a player name/identifier, up to 15 characters.");

} // namespace

// The game's score and bet are held by reference and written only after a successful save.
NewPlayer::NewPlayer(shell::GameWindow& game, int32_t& score, int32_t& bet)
    : shell::DialogWindow(game, profileFrame()), m_score(score), m_bet(bet)
{
    QWidget* back = FormBack;

    // The list, clipped by Picture1; Frame1 covers its right end and holds the scroll buttons.
    Picture1 = new platform::PictureBox(back, "Picture1");
    platform::vbPlace(Picture1, 390, 480, 4335, 1275);
    Picture1->setBackColor(kListGrey);
    QWidget* box = Picture1->client();
    List1 = new platform::ListBox(box, "List1");
    // One pixel (15 twips) up and left of Picture1's client area.
    platform::vbPlace(List1, -15, -15, 4395, 1005);
    List1->setBackColor(kListGrey);
    List1->setForeColor(kNavy);
    // A fixed-pitch face: names padded to 30 characters put the scores in one column.
    QFont listFont(QStringLiteral("DejaVu Sans Mono"));
    listFont.setPixelSize(10);
    List1->setFont(listFont);
    // Tab stops every two space widths: a name padded to 30 characters followed by "\t\t" puts
    // every score at column 34.
    List1->setTabWidth(2 * List1->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    Frame1 = new platform::Frame(box, "Frame1");
    // At left 3930 in a 4335-twip box it covers the list's last 405 twips.
    platform::vbPlace(Frame1, 3930, -450, 735, 1875);
    Frame1->setBackColor(kListGrey);
    Line1 = new platform::Line(Frame1, "Line1", 15, 0, 15, 1830, 0x00FFFFFF);
    Line2 = new platform::Line(Frame1, "Line2", 0, 0, 0, 1800, 0x00808080);
    bScrollUp = scrollButton(Frame1, "bScrollUp", "scrollup", {45, 465});
    bScrollDn = scrollButton(Frame1, "bScrollDn", "scrolldn", {45, 1125});
    // Off until a scroll button is pressed.
    TimerScroll = new platform::Timer(this);
    TimerScroll->setEnabled(false);

    Text1 = new platform::TextBox(back, "Text1");
    platform::vbPlace(Text1, 660, 1890, 2685, 285);
    Text1->setMaxLength(kNameLength);
    Text1->setBackColor(kListGrey);
    Text1->setForeColor(kNavy);
    QFont textFont(QStringLiteral("DejaVu Sans"));
    textFont.setPixelSize(11);
    Text1->setFont(textFont);

    Label1 = DialogLabel(back, "Label1", QStringLiteral("Player Name/Identifier"), 1200, 2220);
    Label1->setAlignmentVb(2);

    lblMSG = new platform::Label(back, "lblMSG");
    lblMSG->setFontVb(QStringLiteral("DejaVu Sans"), 8.25, false);
    lblMSG->setForeColor(kNavy);
    lblMSG->setWordWrap(true);
    platform::vbPlace(lblMSG, 150, 2550, 4905, 1035);

    // cmdOK1 saves the typed name and cmdOK2 picks a profile to replace; once Form_Load has run,
    // only one of them is shown at a time.
    cmdOK1 = DialogButton(back, "cmdOK1", "ok", 3450, 1845);
    cmdOK2 = DialogButton(back, "cmdOK2", "ok", 1950, 1830);
    cmdCancel = DialogButton(back, "cmdCancel", "cancel", 3810, 3210);

    // Tab order: Text1, cmdOK1, List1, Picture1, cmdOK2, cmdCancel.
    const QList<QWidget*> order{Text1, cmdOK1, List1, Picture1, cmdOK2, cmdCancel};
    // Each control is chained to the one before it, starting from the second.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(Text1, &platform::TextBox::Change, this, &NewPlayer::Text1_Change);
    connect(Text1, &platform::TextBox::KeyPress, this, &NewPlayer::Text1_KeyPress);
    connect(cmdOK1, &shell::iButton::Click, this, &NewPlayer::cmdOK1_Click);
    connect(List1, &platform::ListBox::DblClick, this, &NewPlayer::List1_DblClick);
    connect(List1, &platform::ListBox::KeyPress, this, &NewPlayer::List1_KeyPress);
    connect(cmdOK2, &shell::iButton::Click, this, &NewPlayer::cmdOK2_Click);
    connect(cmdCancel, &shell::iButton::Click, this, &NewPlayer::cmdCancel_Click);
    // Press, move and release rather than Click, because holding a button keeps stepping the list.
    connect(bScrollUp, &shell::iButtonNF::MouseDown, this, &NewPlayer::bScrollUp_MouseDown);
    connect(bScrollUp, &shell::iButtonNF::MouseMove, this, &NewPlayer::bScrollUp_MouseMove);
    connect(bScrollUp, &shell::iButtonNF::MouseUp, this, &NewPlayer::bScrollUp_MouseUp);
    connect(bScrollDn, &shell::iButtonNF::MouseDown, this, &NewPlayer::bScrollDn_MouseDown);
    connect(bScrollDn, &shell::iButtonNF::MouseMove, this, &NewPlayer::bScrollDn_MouseMove);
    connect(bScrollDn, &shell::iButtonNF::MouseUp, this, &NewPlayer::bScrollDn_MouseUp);
    connect(TimerScroll, &platform::Timer::Tick, this, &NewPlayer::TimerScroll_Timer);
}

NewPlayer::~NewPlayer() = default;

// ---- load

void NewPlayer::Form_Load()
{
    // The game's icons, then caption removed, size from FormBack, rounded and centred.
    LoadFrame();

    // The list 1000 twips wider than its box, so its own scroll bar lies outside the clip;
    // the scroll buttons stand in for it.
    platform::vbSetHeight(Picture1, platform::vbHeight(List1) - 15);
    // With Picture1 sized first, the list is made 1000 twips wider than its clip.
    platform::vbSetWidth(List1, platform::vbWidth(Picture1) + 1000);
    platform::vbSetTop(Frame1, 0);
    platform::vbSetTop(bScrollUp, 30);
    // The down button sits 30 twips above the box's bottom, as the up button sits 30 below its
    // top.
    platform::vbSetTop(bScrollDn, Picture1->ScaleHeight() - platform::vbHeight(bScrollDn) - 30);
    platform::vbSetTop(cmdOK2, platform::vbTop(Picture1) + platform::vbHeight(Picture1) + 90);

    // Sets ProfileCount, which the test below needs.
    GetPlayers();
    // Slot 0 asks the store for a new slot after the last one.
    ReplaceSlot = 0;

    if (ProfileCount < kMaxProfiles) {
        EntryMode(kEntryText);
    } else {
        Text1->hide();
        Label1->hide();
        cmdOK1->hide();
        cmdOK2->show();
        // In replace mode the message goes 90 twips under cmdOK2, since the name box is hidden.
        platform::vbSetTop(lblMSG, platform::vbTop(cmdOK2) + platform::vbHeight(cmdOK2) + 90);
        lblMSG->setCaption(QStringLiteral(
            "Maximum number of players already exist.  To save another player profile, you will need to replace an "
            "existing one.  Select an existing player profile to replace from the list, then click OK to proceed."));
        List1->setFocus();
    }

    // The save uses these copies; the game's own values change only when a save succeeds.
    ProfileScore = m_score;
    ProfileBet = m_bet;

    HookFocus();
}

void NewPlayer::GetPlayers()
{
    // The count stored in SETTINGS, raised to the highest slot that still holds a profile.
    ProfileCount = ReadProfileCount(shell::IniPath);
    std::vector<ProfileEntry> entries = ReadProfiles(shell::IniPath, ProfileCount);
    SortNewestFirst(entries);
    for (const ProfileEntry& e : entries) {
        List1->AddItem(ProfileLineText(e));
        // The slot rides with each line, because sorting newest first breaks any link between line
        // index and slot.
        List1->setItemData(List1->NewIndex(), e.slot);
    }
    List1->Refresh();
    // The scroll buttons appear only when the list has more lines than it can show.
    const bool scrolls = List1->hasVerticalScrollBar();
    bScrollUp->setVisible(scrolls);
    bScrollDn->setVisible(scrolls);
}

// Name box, its label and OK shown, the list only for looking at.
void NewPlayer::EntryMode(const QString& message)
{
    Text1->show();
    Label1->show();
    cmdOK1->show();
    // In entry mode the list is only for looking at; Text1_Change scrolls it.
    List1->setEnabled(false);
    cmdOK2->hide();
    platform::vbSetTop(lblMSG, platform::vbTop(Label1) + platform::vbHeight(Label1) + 90);
    lblMSG->setCaption(message);
    Text1->setFocus();
}

// ---- entry mode

void NewPlayer::Text1_Change()
{
    // When List1 finds a line for the typed text, that line becomes the top one; no match leaves
    // the list where it is.
    const int found = List1->FindString(0, Text1->Text());
    if (found >= 0)
        List1->setTopIndex(found);
}

void NewPlayer::Text1_KeyPress(int& KeyAscii)
{
    // Enter in the name box acts as OK.
    if (KeyAscii == '\r')
        cmdOK1_Click();
}

void NewPlayer::cmdOK1_Click()
{
    // Every return path below clears the flag again.
    if (m_okBusy)
        return;
    m_okBusy = true;
    // Only spaces are trimmed, and the box is given the trimmed name so it shows what will be
    // saved.
    Text1->setText(TrimBlanks(Text1->Text()));
    if (Text1->Text().isEmpty()) {
        platform::MsgBox(QStringLiteral("Can't be blank"), platform::vbOKOnly, QStringLiteral("Player Name/Identifier"));
        Text1->setFocus();
        m_okBusy = false;
        return;
    }
    // Names are compared case-insensitively against each line's first kNameLength characters, so
    // "bob" finds "Bob".
    const int found = FindProfileByName(List1->items(), Text1->Text());
    if (found >= 0) {
        // No is the default button, so Enter keeps the existing profile.
        const int answer = platform::MsgBox(
            QStringLiteral("The entered player name/identifier already exists.\r\n\r\n"
                           "Do you want to replace the existing profile?"),
            platform::vbYesNo | platform::vbDefaultButton2, QStringLiteral("Player Name/Identifier"));
        if (answer == platform::vbNo) {
            Text1->setFocus();
            m_okBusy = false;
            return;
        }
    }
    // A same-named profile's slot wins; otherwise ReplaceSlot, which is 0 for a new slot or the
    // slot picked in replace mode.
    const int16_t target = found >= 0 ? int16_t(List1->ItemData(found)) : ReplaceSlot;
    if (!SaveProfile(target)) {
        // Nothing was written: the player may free some room and try again, or cancel.
        platform::MsgBox(QStringLiteral("The player profile could not be saved.\r\n\r\n"
                                        "The settings file could not be written; no profile was changed."),
                         platform::vbOKOnly, QStringLiteral("Player Name/Identifier"));
        Text1->setFocus();
        m_okBusy = false;
        return;
    }
    ReplaceSlot = target;
    Unload(platform::vbFormCode);
    m_okBusy = false;
}

bool NewPlayer::SaveProfile(int16_t Slot)
{
    const QString name = TrimBlanks(Text1->Text());
    // With slot 0 and ProfileCount 3 the store writes PK as 4 and section PLAYER4, then returns 4
    // and sets ProfileCount to 4; on failure neither changes.
    const std::optional<int16_t> saved = cardgames::SaveProfile(shell::IniPath, Slot, ProfileCount, name, ProfileScore,
                                                                ProfileBet, platform::clock().now());
    if (!saved)
        return false;
    // Only after a write that succeeds does this become the active player, and the game's score
    // and bet take the saved values.
    shell::PlayerNumber = *saved;
    shell::PlayerName = name;
    ProfileSection = ProfileSectionName(shell::PlayerNumber);
    m_score = ProfileScore;
    m_bet = ProfileBet;
    return true;
}

// ---- replace mode

void NewPlayer::List1_DblClick() { cmdOK2_Click(); }

void NewPlayer::List1_KeyPress(int& KeyAscii)
{
    // Enter on the list acts as OK.
    if (KeyAscii == '\r')
        cmdOK2_Click();
}

void NewPlayer::cmdOK2_Click()
{
    if (m_okBusy)
        return;
    m_okBusy = true;
    // -1 when no line is selected.
    const int line = List1->ListIndex();
    if (line == -1) {
        platform::MsgBox(QStringLiteral("You did not select a player profile to replace."), platform::vbOKOnly,
                         QStringLiteral("Replace Player Profile"));
        m_okBusy = false;
        return;
    }
    // The slot comes from the item data, not from the line index.
    ReplaceSlot = int16_t(List1->ItemData(line));
    // LineName gives the line's name without padding or score.
    EntryMode(QStringLiteral("Enter a player name/identifier, up to 15 characters.  This new profile will replace the "
                             "profile for ") +
              LineName(List1->List(line)) + QStringLiteral(", including score and settings."));
    m_okBusy = false;
}

// Closes without writing, leaving the game's score and bet as they were.
void NewPlayer::cmdCancel_Click() { Unload(platform::vbFormCode); }

// ---- scroll buttons: a step about 2 ms after the press, then one every 150 ms while held on
// the button; off the button pauses, back on resumes, the release stops.

void NewPlayer::ScrollPress(const QString& tag, int Button)
{
    // Only the left button starts scrolling.
    if (Button != platform::vbLeftButton)
        return;
    // The tag gives the direction that TimerScroll_Timer reads.
    TimerScroll->Tag = tag;
    // The first step comes about 2 ms after the press; the tick then raises the interval to 150
    // ms.
    TimerScroll->setInterval(2);
    TimerScroll->setEnabled(true);
}

void NewPlayer::ScrollMove(const shell::iButtonNF* button, int Button, double X, double Y)
{
    // X and Y are in the button's own units; a point outside 1 to width or 1 to height stops the
    // timer but keeps the tag, so coming back with the left button still held resumes in the same
    // direction.
    if (X < 1 || X > platform::vbWidth(button) || Y < 1 || Y > platform::vbHeight(button)) {
        TimerScroll->setEnabled(false);
    } else if (Button == platform::vbLeftButton) {
        // Moving on the button keeps the steps' rhythm; only coming back on starts it again.
        if (!TimerScroll->enabled())
            TimerScroll->setEnabled(true);
    }
}

void NewPlayer::ScrollRelease()
{
    TimerScroll->setEnabled(false);
    // With the tag cleared, a stray tick returns without stepping or changing the interval.
    TimerScroll->Tag.clear();
}

// Both buttons share the helpers and differ only in their tag and in the button used for the
// bounds test.
void NewPlayer::bScrollUp_MouseDown(int Button, int, double, double) { ScrollPress(QStringLiteral("U"), Button); }
void NewPlayer::bScrollUp_MouseMove(int Button, int, double X, double Y) { ScrollMove(bScrollUp, Button, X, Y); }
void NewPlayer::bScrollUp_MouseUp(int, int, double, double) { ScrollRelease(); }
void NewPlayer::bScrollDn_MouseDown(int Button, int, double, double) { ScrollPress(QStringLiteral("D"), Button); }
void NewPlayer::bScrollDn_MouseMove(int Button, int, double X, double Y) { ScrollMove(bScrollDn, Button, X, Y); }
void NewPlayer::bScrollDn_MouseUp(int, int, double, double) { ScrollRelease(); }

void NewPlayer::TimerScroll_Timer()
{
    if (TimerScroll->Tag == QLatin1String("U")) {
        // The top line stops at 0 going up and at the last line going down.
        if (List1->TopIndex() > 0)
            List1->setTopIndex(List1->TopIndex() - 1);
    } else if (TimerScroll->Tag == QLatin1String("D")) {
        if (List1->TopIndex() < List1->ListCount() - 1)
            List1->setTopIndex(List1->TopIndex() + 1);
    } else {
        return;
    }
    // Set after every step, even one at an end that moved nothing, so the held rhythm stays at 150
    // ms.
    TimerScroll->setInterval(150);
}

// ---- unload

void NewPlayer::Form_Unload(int& Cancel)
{
    // The scroll timer is stopped before the base class closes the window.
    TimerScroll->setEnabled(false);
    DialogWindow::Form_Unload(Cancel);
}

} // namespace cardgames
