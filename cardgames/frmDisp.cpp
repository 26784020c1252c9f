#include "frmDisp.h"

#include "DialogParts.h"
#include "Figures.h"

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

    connect(cmdOK, &shell::iButton::Click, this, &frmDisp::cmdOK_Click);
}

void frmDisp::Form_Load()
{
    LoadFrame();
    setCaption(m_program.statisticsTitle());
    FormCaption->setCaption(m_program.statisticsTitle());
    ShowFigures();
    HookFocus();
    cmdOK->setFocus();
}

void frmDisp::ShowFigures()
{
    const CardGameDialogs& p = m_program;
    lblPlayed->setCaption(CountWithSuffix(*p.HandsPlayed, p.SplitCount ? *p.SplitCount : 0, "split"));
    lblWon->setCaption(CountWithSuffix(*p.HandsWon, p.HandsTied ? *p.HandsTied : 0, "tied"));
    lblStart->setCaption(GroupedNumber(*p.StartScore));
    const WinningsRow last = Winnings(*p.Score, *p.StartScore);
    const uint32_t colour = last.loss ? kMaroon : kNavy;
    lbl4->setForeColor(colour);
    lblWinnings->setForeColor(colour);
    lbl4->setCaption(last.caption);
    lblWinnings->setCaption(last.value);
    lblPercent->setCaption(WinningPercentage(*p.HandsWon, *p.HandsPlayed));

    for (QWidget* l : std::initializer_list<QWidget*>{lblStats, lbl1, lbl2, lbl3, lbl4, lbl5, lblPlayed, lblWon,
                                                      lblWinnings, lblPercent, lblStart})
        l->show();

    // The value column follows the right edge of "Hands Played:" as the font sizes it.
    const double column = platform::vbLeft(lbl1) + platform::vbWidth(lbl1) + 135;
    for (platform::Label* v : {lblPlayed, lblWon, lblStart, lblWinnings, lblPercent})
        platform::vbSetLeft(v, column);
}

} // namespace cardgames
