/*
 * Builds a statistics window with a heading, five captions and five value labels, plus a payoff
 * picture when the program has a DispMode. At each load it picks one of two views from DispMode.
 * The payoff view hides all eleven statistics labels and shows the picture. The other view fills
 * the values from the program's counters and lines the value column up after the first caption. OK
 * only unloads.
 */
#include "frmDisp.h"

#include "DialogParts.h"
#include "Figures.h"

#include "platform/Picture.h"

namespace cardgames {

namespace {

shell::DialogFrame statsFrame(const CardGameDialogs& program)
{
    return {program.program, "cardgames/stats", {300, 240}, {4100, 120}, std::nullopt, {}, 0};
}

// The captions' right edges meet at this line (twips inside FormBack).
constexpr double kCaptionRight = 2385;

// A right-aligned caption growing to the left from the common right edge.
platform::Label* RowCaption(QWidget* back, const QString& name, const QString& text, double top)
{
    auto* l = new platform::Label(back, name);
    l->setFontVb("DejaVu Sans", 8.25, false);
    l->setForeColor(kNavy);
    l->setAlignmentVb(1);
    // The box starts 15 twips wide, so its right edge sits exactly on kCaptionRight before
    // auto-size and the caption change its width.
    platform::vbPlace(l, kCaptionRight - 15, top, 15, 195);
    l->setAutoSize(true);
    l->setCaption(text);
    return l;
}

} // namespace

frmDisp::frmDisp(shell::GameWindow& game, const CardGameDialogs& program)
    : DialogWindow(game, statsFrame(program)), m_program(program)
{
    cmdOK = DialogButton(FormBack, "cmdOK", "ok", 1665, 2970);
    lblStats = DialogLabel(FormBack, "lblStats", "Game Statistics", 1260, 450, 12, true);
    lblStats->setForeColor(0x8000);

    lbl1 = RowCaption(FormBack, "lbl1", "Hands Played:", 990);
    lbl2 = RowCaption(FormBack, "lbl2", "Hands Won:", 1290);
    lbl3 = RowCaption(FormBack, "lbl3", "Winning Percentage:", 1680);
    lbl5 = RowCaption(FormBack, "lbl5", "Starting Score:", 2130);
    lbl4 = RowCaption(FormBack, "lbl4", "Winnings:", 2430);
    lblPlayed = DialogLabel(FormBack, "lblPlayed", "0", 2520, 990);
    lblWon = DialogLabel(FormBack, "lblWon", "0", 2520, 1290);
    lblPercent = DialogLabel(FormBack, "lblPercent", "0%", 2520, 1680);
    lblStart = DialogLabel(FormBack, "lblStart", "0", 2520, 2130);
    lblWinnings = DialogLabel(FormBack, "lblWinnings", "0", 2520, 2430);

    // Payoffs is created only when the program has a DispMode; otherwise it stays nullptr, which
    // is why the load tests it before hiding it.
    if (program.DispMode) {
        Payoffs = new shell::ImgTrans(FormBack, "Payoffs");
        Payoffs->setMaskColor(0xFFFFFF);
        platform::vbPlace(Payoffs, 1140, 600, 2220, 2070);
        Payoffs->setPicture(platform::Picture::load(program.payoffPicture, "Payoffs"));
    }

    connect(cmdOK, &shell::iButton::Click, this, &frmDisp::cmdOK_Click);
}

std::array<QWidget*, 11> frmDisp::statisticsLabels() const
{
    return {lblStats, lbl1, lbl2, lbl3, lbl4, lbl5, lblPlayed, lblWon, lblWinnings, lblPercent, lblStart};
}

void frmDisp::Form_Load()
{
    LoadFrame();
    // The view is chosen once, here; the window cannot switch while open.
    const bool payoffView = m_program.DispMode && *m_program.DispMode == 1;
    const QString title = payoffView ? m_program.payoffsTitle() : m_program.statisticsTitle();
    setCaption(title);
    FormCaption->setCaption(title);
    if (payoffView) {
        for (QWidget* l : statisticsLabels())
            l->hide();
        Payoffs->show();
    } else {
        if (Payoffs)
            Payoffs->hide();
        ShowFigures();
    }
    HookFocus();
    cmdOK->setFocus();
}

void frmDisp::ShowFigures()
{
    const CardGameDialogs& p = m_program;
    // The split and tied counts are optional; a game that lacks them passes 0 to CountWithSuffix.
    lblPlayed->setCaption(CountWithSuffix(*p.HandsPlayed, p.SplitCount ? *p.SplitCount : 0, "split"));
    lblWon->setCaption(CountWithSuffix(*p.HandsWon, p.HandsTied ? *p.HandsTied : 0, "tied"));
    lblStart->setCaption(GroupedNumber(*p.StartScore));
    const WinningsRow last = Winnings(*p.Score, *p.StartScore);
    // Winnings decides from the current and starting scores whether the row is a loss; the caption
    // and its value then turn maroon together, and navy otherwise.
    const uint32_t colour = last.loss ? kMaroon : kNavy;
    lbl4->setForeColor(colour);
    lblWinnings->setForeColor(colour);
    lbl4->setCaption(last.caption);
    lblWinnings->setCaption(last.value);
    lblPercent->setCaption(WinningPercentage(*p.HandsWon, *p.HandsPlayed));

    // The labels are shown explicitly because the payoff branch of the load hides these same
    // eleven widgets.
    for (QWidget* l : statisticsLabels())
        l->show();

    // The value column follows the right edge of "Hands Played:" as the font sizes it.
    const double column = platform::vbLeft(lbl1) + platform::vbWidth(lbl1) + 135;
    for (platform::Label* v : {lblPlayed, lblWon, lblStart, lblWinnings, lblPercent})
        platform::vbSetLeft(v, column);
}

} // namespace cardgames
