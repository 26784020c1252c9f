// Kestrin's rounds in the game window: the deal, the player's actions, the dealer, the
// settlement with its captions, the bet, and split hands; driven by scripted cards on the
// virtual clock with the recording sound player.
#include "Fixture.h"

#include "blackjack/frmMain.h"
#include "shell/Globals.h"

#include <functional>

namespace {

using kestrin::frmMain;

// Card n of rank r (1 ace .. 13 king) in suit s (0 spades, 1 diamonds, 2 clubs, 3 hearts).
constexpr int card(int rank, int suit = 0) { return rank + 13 * suit; }
QString face(int n) { return QStringLiteral("Face(%1)").arg(n - 1); }

class KestrinRound : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        shell::IniPath = iniFile("Kestrin.ini");
        kestrin::HandsPlayed = kestrin::HandsWon = kestrin::HandsLost = kestrin::HandsTied = 0;
        kestrin::SplitCount = 0;
        w = new frmMain;
        w->Load();
        ASSERT_TRUE(w->isVisible());
        // First-run options, stated here so the tests do not lean on the settings file.
        w->SoundOn = true;
        kestrin::CardSpeed = 1;
        kestrin::CardBack = 0;
        kestrin::PlayerFirst = true;
        kestrin::ShowCardSums = true;
        kestrin::Flip = true;
        kestrin::CoinPayoff = true;
        kestrin::Bet = 2;
        kestrin::Score = 0;
        for (auto [img, name] : {std::pair{&w->sndWin, "sndWin"}, {&w->sndCard, "sndCard"}, {&w->sndShuffle, "sndShuffle"},
                                 {&w->sndLose, "sndLose"}, {&w->sndCoins, "sndCoins"}, {&w->sndFlip, "sndFlip"},
                                 {&w->sndPush, "sndPush"}}) {
            ASSERT_FALSE(img->isEmpty()) << name;
            sound->tag(*img, name);
        }
        clock.sleeps.clear();
        sound->clear();
        rnd.randomizeCalls = 0;
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        delete w;
    }

    // Scripts the next cards drawn: the deal in the order PlayerFirst gives, then `more`.
    void script(int p1, int p2, int hole, int up, std::initializer_list<int> more = {})
    {
        const int order[4] = {p1, hole, p2, up};
        const int dealerFirst[4] = {hole, p1, up, p2};
        for (int n : kestrin::PlayerFirst ? order : dealerFirst)
            rnd.pushInt(n - 1, 52);
        for (int n : more)
            rnd.pushInt(n - 1, 52);
    }
    void deal(int p1, int p2, int hole, int up, std::initializer_list<int> more = {})
    {
        script(p1, p2, hole, up, more);
        w->cmdDeal_Click();
    }

    static bool shown(const QWidget* c) { return !c->isHidden(); }
    static QString pic(const shell::MaskedSurface* c) { return c->shownPicture().name(); }
    static QString pic(const platform::Image* c) { return c->picture().isEmpty() ? QString() : c->picture().name(); }
    QString scoreShown() const { return GameFixture::scoreShown(*w); }
    bool actionsHidden() const
    {
        for (auto* b : {w->cmdHit, w->cmdStand, w->cmdDouble, w->cmdSplit, w->cmdSurrender, w->cmdHit1, w->cmdStand1,
                        w->cmdHit2, w->cmdStand2})
            if (shown(b))
                return false;
        return true;
    }
    // The state between rounds every settlement returns to.
    void expectBetweenRounds()
    {
        EXPECT_TRUE(actionsHidden());
        EXPECT_TRUE(shown(w->cmdDeal));
        EXPECT_EQ(platform::vbLeft(w->cmdDeal), 2265);
        EXPECT_TRUE(shown(w->cmdBetUp));
        EXPECT_TRUE(shown(w->cmdBetDown));
        EXPECT_FALSE(shown(w->x2));
        EXPECT_TRUE(w->inputEnabled());
        EXPECT_EQ(w->focusWidget(), w->cmdDeal);
        EXPECT_FALSE(w->DealBusy);
        EXPECT_FALSE(w->ActionsOpen);
        EXPECT_EQ(w->HandsInPlay, 0);
    }
    // The caption the animation shows after `ms` more milliseconds.
    QString captionAfter(int ms)
    {
        clock.advance(ms);
        return pic(w->iDisplay);
    }

    frmMain* w = nullptr;
};

// ---- a whole round, as a player plays it

TEST_F(KestrinRound, ARoundPlayedWithClicksOnly)
{
    // Player ten and nine; the dealer six down, ten up, draws a two: 18.
    script(card(10), card(9, 1), card(6, 2), card(10, 3), {card(2)});
    click(w->cmdDeal);
    EXPECT_EQ(pic(w->pCard[0]), face(card(10)));
    EXPECT_EQ(pic(w->pCard[1]), face(card(9, 1)));
    EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
    EXPECT_EQ(frmMain::Tag(w->dCard[0]), QString::number(card(6, 2) - 1));
    EXPECT_EQ(pic(w->dCard[1]), face(card(10, 3)));
    EXPECT_EQ(pic(w->dCard[2]), "BlankBack");
    EXPECT_TRUE(shown(w->lblPtot));
    EXPECT_EQ(w->lblPtot->Caption(), "19");
    EXPECT_FALSE(shown(w->lblDtot));
    EXPECT_TRUE(shown(w->cmdHit));
    EXPECT_TRUE(shown(w->cmdStand));
    EXPECT_TRUE(shown(w->cmdSurrender));
    EXPECT_FALSE(shown(w->cmdDouble));
    EXPECT_FALSE(shown(w->cmdSplit));
    EXPECT_FALSE(shown(w->cmdDeal));
    EXPECT_FALSE(shown(w->cmdBetUp));
    EXPECT_EQ(w->focusWidget(), w->cmdHit);
    EXPECT_EQ(w->lblMSG->Caption(), "");
    EXPECT_EQ(pic(w->iDisplay), "");

    click(w->cmdStand);
    EXPECT_EQ(pic(w->dCard[0]), face(card(6, 2)));
    EXPECT_EQ(pic(w->dCard[2]), face(card(2)));
    EXPECT_TRUE(shown(w->lblDtot));
    EXPECT_EQ(w->lblDtot->Caption(), "18");
    EXPECT_EQ(platform::vbLeft(w->lblDtot), platform::vbLeft(w->dCard[2]));
    EXPECT_EQ(w->lblMSG->Caption(), "You win!");
    EXPECT_EQ(w->lblPayout->Caption(), "You won 2");
    EXPECT_EQ(w->lblPayout->ForeColor(), 0x00008000u);
    EXPECT_EQ(pic(w->iDisplay), "iResult(0)");
    EXPECT_EQ(scoreShown(), ".....2");
    EXPECT_EQ(kestrin::Score, 2);
    EXPECT_EQ(kestrin::HandsPlayed, 1);
    EXPECT_EQ(kestrin::HandsWon, 1);
    expectBetweenRounds();
    EXPECT_EQ(sound->log(), (QStringList{"stop", "stop", "async sndShuffle",                            // the deal
                                         "stop", "async sndCard", "stop", "async sndCard", "stop", "async sndCard",
                                         "stop", "async sndCard",                                       // four cards
                                         "stop", "async sndFlip", "stop", "async sndCard",              // dealer's turn
                                         "stop", "sync sndWin", "sync sndCoins"}));                     // the win
    // The still caption stays; nothing animates.
    EXPECT_EQ(captionAfter(5000), "iResult(0)");
}

// ---- the deal

TEST_F(KestrinRound, DealPausesFollowCardSpeedAndEachCardShowsBeforeItsPause)
{
    for (int speed : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(speed);
        kestrin::CardSpeed = int16_t(speed);
        const int p = speed == 0 ? 200 : speed == 1 ? 100 : speed == 2 ? 50 : 0;
        std::vector<int> cardsShown;
        clock.onSleep = [&](int) {
            int n = 0;
            for (auto* c : w->pCard)
                n += !c->shownPicture().isEmpty();
            for (auto* c : w->dCard)
                n += !c->shownPicture().isEmpty();
            cardsShown.push_back(n);
        };
        clock.sleeps.clear();
        deal(card(10), card(7), card(9), card(8));
        clock.onSleep = nullptr;
        EXPECT_EQ(clock.sleeps, (std::vector<int>{200, p, p, p}));
        EXPECT_EQ(cardsShown, (std::vector<int>{0, 1, 2, 3}));
        w->cmdStand_Click();  // 17 against 17: a push ends the round
        EXPECT_EQ(w->lblMSG->Caption(), "Push");
    }
}

TEST_F(KestrinRound, PlayerFirstDecidesTheOrderOfTheFourCards)
{
    for (bool first : {true, false}) {
        kestrin::PlayerFirst = first;
        std::vector<QString> order;
        // Record which place has just been filled at each card sound.
        std::vector<QString> before;
        auto snapshot = [&] {
            std::vector<QString> now;
            for (auto* c : w->dCard)
                now.push_back(c->objectName() + "=" + c->shownPicture().name());
            for (auto* c : w->pCard)
                now.push_back(c->objectName() + "=" + c->shownPicture().name());
            return now;
        };
        clock.onSleep = [&](int) {
            auto now = snapshot();
            for (size_t i = 0; i < now.size(); ++i)
                if (!before.empty() && now[i] != before[i])
                    order.push_back(now[i].section('=', 0, 0));
            before = now;
        };
        deal(card(10), card(7), card(9), card(8));
        clock.onSleep = nullptr;
        auto last = snapshot();
        for (size_t i = 0; i < last.size(); ++i)
            if (last[i] != before[i])
                order.push_back(last[i].section('=', 0, 0));
        const std::vector<QString> expected = first ? std::vector<QString>{"pCard(0)", "dCard(0)", "pCard(1)", "dCard(1)"}
                                                    : std::vector<QString>{"dCard(0)", "pCard(0)", "dCard(1)", "pCard(1)"};
        EXPECT_EQ(order, expected);
        EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
        EXPECT_EQ(pic(w->dCard[1]), face(card(8)));
        EXPECT_EQ(pic(w->pCard[0]), face(card(10)));
        EXPECT_EQ(pic(w->pCard[1]), face(card(7)));
        w->cmdSurrender_Click();
    }
}

TEST_F(KestrinRound, OffersAfterTheDeal)
{
    struct Case {
        int p1, p2;
        bool dbl, split;
    };
    const Case cases[] = {
        {card(1), card(1, 1), false, true},     // two aces: 12
        {card(5), card(5, 2), true, true},      // two fives: 10
        {card(11), card(13), false, false},     // jack and king
        {card(10), card(13), false, false},     // ten and king
        {card(13), card(13, 3), false, true},   // two kings
        {card(1), card(8), false, false},       // ace and eight: 19
        {card(4), card(5), true, false},        // 9
        {card(9), card(2), true, false},        // 11
        {card(10), card(2), false, false},      // 12
        {card(6), card(2), false, false},       // 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(face(c.p1).toStdString() + " " + face(c.p2).toStdString());
        deal(c.p1, c.p2, card(9, 2), card(7, 3));
        EXPECT_TRUE(shown(w->cmdHit));
        EXPECT_TRUE(shown(w->cmdStand));
        EXPECT_TRUE(shown(w->cmdSurrender));
        EXPECT_EQ(shown(w->cmdDouble), c.dbl);
        EXPECT_EQ(shown(w->cmdSplit), c.split);
        EXPECT_FALSE(shown(w->cmdDeal));
        w->cmdSurrender_Click();
    }
}

// A Deal clicked just as the caption steps on is handled inside the step's message pass;
// when that round ends at once, its captions still start from their first step.
TEST_F(KestrinRound, ADealHandledDuringACaptionStepKeepsTheNewRoundsCaptions)
{
    deal(card(10), card(6), card(9), card(8), {card(13)});
    w->cmdHit_Click();  // bust: captions 5 and 1
    EXPECT_EQ(captionAfter(1), "iResult(5)");
    script(card(1), card(13), card(9), card(8));  // the next deal: a player blackjack
    queueClick(w->cmdDeal);
    clock.advance(850);  // the step's message pass deals and settles the blackjack
    EXPECT_EQ(w->lblMSG->Caption(), "BLACKJACK!  You win!");
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(w->Timer1->interval(), 1);
    EXPECT_EQ(captionAfter(1), "iResult(3)");
    EXPECT_EQ(captionAfter(850), "iResult(0)");
}

TEST_F(KestrinRound, BlackjackOnBothSidesPaysTheHalfAndKeepsTheHoleCardDown)
{
    deal(card(1), card(13), card(1, 1), card(12, 2));
    EXPECT_EQ(w->lblMSG->Caption(), "BLACKJACK!  You win!");
    EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
    EXPECT_TRUE(shown(w->pBJtag));
    EXPECT_FALSE(shown(w->dBJtag));
    EXPECT_FALSE(shown(w->lblDtot));
    EXPECT_EQ(w->lblPayout->Caption(), "You won 3");
    EXPECT_EQ(kestrin::Score, 3);
    EXPECT_EQ(kestrin::HandsWon, 1);
    EXPECT_EQ(kestrin::HandsLost, 0);
    EXPECT_EQ(kestrin::HandsPlayed, 1);
    expectBetweenRounds();
    // The caption cycles BLACKJACK 850 ms, YOU WIN! 1500 ms.
    EXPECT_EQ(pic(w->iDisplay), "");
    EXPECT_EQ(captionAfter(1), "iResult(3)");
    EXPECT_EQ(captionAfter(849), "iResult(3)");
    EXPECT_EQ(captionAfter(1), "iResult(0)");
    EXPECT_EQ(captionAfter(1499), "iResult(0)");
    EXPECT_EQ(captionAfter(1), "iResult(3)");
    EXPECT_EQ(captionAfter(850), "iResult(0)");
    // The next deal stops it.
    deal(card(10), card(7), card(9), card(8));
    EXPECT_EQ(pic(w->iDisplay), "");
    EXPECT_EQ(captionAfter(5000), "");
}

TEST_F(KestrinRound, DealerBlackjackIsFoundWithEitherCardDown)
{
    for (bool aceDown : {true, false}) {
        SCOPED_TRACE(aceDown);
        const int ace = card(1, 2), ten = card(11, 3);
        deal(card(9), card(9, 1), aceDown ? ace : ten, aceDown ? ten : ace);  // a pair: Split is never offered
        EXPECT_EQ(w->lblMSG->Caption(), "Dealer Blackjack.  You lose.");
        EXPECT_EQ(pic(w->dCard[0]), face(aceDown ? ace : ten));
        EXPECT_TRUE(shown(w->dBJtag));
        EXPECT_TRUE(shown(w->lblDtot));
        EXPECT_EQ(w->lblDtot->Caption(), "21");
        EXPECT_TRUE(shown(w->lblPtot));
        EXPECT_EQ(w->lblPayout->Caption(), "You lost 2");
        EXPECT_EQ(w->lblPayout->ForeColor(), 0x00000080u);
        expectBetweenRounds();
        EXPECT_EQ(captionAfter(1), "iResult(4)");
        EXPECT_EQ(captionAfter(850), "iResult(1)");
    }
    EXPECT_EQ(kestrin::Score, -4);
    EXPECT_EQ(kestrin::HandsLost, 2);
    EXPECT_EQ(kestrin::HandsPlayed, 2);
    EXPECT_EQ(scoreShown(), "-....4");
}

TEST_F(KestrinRound, ASecondDealWhileOneRunsChangesNothing)
{
    int attempts = 0;
    clock.onSleep = [&](int) {
        if (attempts++ == 1) {
            click(w->cmdDeal);    // the window takes no input and the button is out of sight
            w->cmdDeal_Click();   // and the busy flag turns the handler away
            EXPECT_FALSE(w->inputEnabled());
            EXPECT_EQ(platform::vbLeft(w->cmdDeal), -10000);
        }
    };
    deal(card(10), card(7), card(9), card(8));
    clock.onSleep = nullptr;
    EXPECT_EQ(rnd.drawn, 4);
    EXPECT_EQ(rnd.randomizeCalls, 1);
    EXPECT_EQ(clock.sleeps.size(), 4u);
    EXPECT_EQ(pic(w->pCard[2]), "BlankBack");
    EXPECT_TRUE(w->inputEnabled());
    EXPECT_FALSE(w->DealBusy);
}

TEST_F(KestrinRound, ACardAlreadyOutIsDrawnAgain)
{
    // The scripted source offers the ten twice; the deal skips the second and takes the next.
    rnd.pushInt(card(10) - 1, 52);
    rnd.pushInt(card(10) - 1, 52);
    rnd.pushInt(card(9) - 1, 52);
    rnd.pushInt(card(7) - 1, 52);
    rnd.pushInt(card(8) - 1, 52);
    w->cmdDeal_Click();
    EXPECT_EQ(pic(w->pCard[0]), face(card(10)));
    EXPECT_EQ(frmMain::Tag(w->dCard[0]), QString::number(card(9) - 1));
    EXPECT_EQ(pic(w->pCard[1]), face(card(7)));
    EXPECT_EQ(pic(w->dCard[1]), face(card(8)));
    EXPECT_EQ(w->CardUsed[size_t(card(10))], card(10));
    EXPECT_EQ(w->CardUsed[size_t(card(5))], 0);
}

TEST_F(KestrinRound, ShowCardSumsOffKeepsThePlayersTotalHiddenUntilTheRoundIsDecided)
{
    kestrin::ShowCardSums = false;
    deal(card(10), card(2), card(9), card(8), {card(3)});
    EXPECT_FALSE(shown(w->lblPtot));
    w->cmdHit_Click();
    EXPECT_FALSE(shown(w->lblPtot));
    EXPECT_EQ(w->lblPtot->Caption(), "15");
    w->cmdStand_Click();
    EXPECT_TRUE(shown(w->lblPtot));
    EXPECT_EQ(w->lblMSG->Caption(), "You lose");
}

TEST_F(KestrinRound, BackDesignOfTheHoleCardFollowsTheOption)
{
    kestrin::CardBack = 1;
    deal(card(10), card(7), card(1), card(8));
    EXPECT_EQ(pic(w->dCard[0]), "CardBack(1)");
    EXPECT_EQ(frmMain::Tag(w->dCard[0]), "0");
    EXPECT_EQ(w->DealerTotal, 19);  // the face-down ace already counts
}

// ---- Hit

TEST_F(KestrinRound, HitToABustLosesWithTheHoleCardDown)
{
    deal(card(10), card(6), card(9), card(8), {card(13)});
    w->cmdHit_Click();
    EXPECT_EQ(w->lblMSG->Caption(), "Bust.  You lose.");
    EXPECT_EQ(w->lblPtot->Caption(), "26");
    EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
    EXPECT_FALSE(shown(w->lblDtot));
    EXPECT_EQ(kestrin::Score, -2);
    EXPECT_EQ(kestrin::HandsLost, 1);
    expectBetweenRounds();
    EXPECT_EQ(captionAfter(1), "iResult(5)");
    EXPECT_EQ(captionAfter(850), "iResult(1)");
}

TEST_F(KestrinRound, HittingToTwentyOneWithFewerThanSixCardsEndsNothing)
{
    deal(card(10), card(6), card(9), card(8), {card(5)});
    w->cmdHit_Click();
    EXPECT_EQ(w->PlayerTotal, 21);
    EXPECT_TRUE(shown(w->cmdHit));
    EXPECT_TRUE(shown(w->cmdStand));
    EXPECT_FALSE(shown(w->cmdSurrender));
    EXPECT_EQ(kestrin::HandsPlayed, 0);
}

TEST_F(KestrinRound, SixCardsUnderWinsWithoutTheDealer)
{
    deal(card(2), card(3), card(9), card(8), {card(2, 1), card(3, 1), card(4), card(5)});  // 19 in six
    for (int i = 0; i < 4; ++i)
        w->cmdHit_Click();
    EXPECT_EQ(w->lblMSG->Caption(), "Six cards under.  You win!");
    EXPECT_EQ(pic(w->pCard[5]), face(card(5)));
    EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
    EXPECT_EQ(w->DealerCount, 2);
    EXPECT_EQ(kestrin::Score, 2);
    EXPECT_EQ(kestrin::HandsWon, 1);
    expectBetweenRounds();
    EXPECT_EQ(captionAfter(1), "iResult(7)");
    EXPECT_EQ(captionAfter(850), "iResult(0)");
}

TEST_F(KestrinRound, SixCardsOverTwentyOneLoseAsABust)
{
    deal(card(2), card(3), card(9), card(8), {card(2, 1), card(3, 1), card(4), card(9, 1)});  // 23 in six
    for (int i = 0; i < 4; ++i)
        w->cmdHit_Click();
    EXPECT_EQ(w->lblMSG->Caption(), "Bust.  You lose.");
    EXPECT_EQ(kestrin::HandsLost, 1);
    EXPECT_EQ(kestrin::HandsWon, 0);
}

// A click or key that reaches the window while a Hit card is dealt (the card's message pass)
// does nothing and is not kept for later: a double click on Hit deals one card, and a Stand
// clicked meanwhile neither ends the hand nor settles a six-card or bust round again.
TEST_F(KestrinRound, ClicksDuringAHitCardDoNothing)
{
    deal(card(2), card(3), card(9), card(8), {card(2, 1), card(3, 1), card(4), card(5), card(6, 1)});
    int cardsAtPress = 0;
    const auto spy = QObject::connect(w->cmdHit, &shell::iButton::MouseDown, [&] { cardsAtPress = w->PlayerCount; });
    queueClick(w->cmdHit);  // a double click on Hit
    queueClick(w->cmdStand);
    w->cmdHit_Click();
    QObject::disconnect(spy);
    platform::DoEvents();
    EXPECT_EQ(cardsAtPress, 3);  // the second click came in during the card
    EXPECT_EQ(w->PlayerCount, 3);
    EXPECT_EQ(pic(w->pCard[3]), "BlankBack");
    EXPECT_EQ(w->DealerCount, 2);
    EXPECT_TRUE(shown(w->cmdHit));
    EXPECT_TRUE(shown(w->cmdStand));
    EXPECT_EQ(kestrin::HandsPlayed, 0);

    w->cmdHit->setFocus();
    queueKey(Qt::Key_Return);  // the same from the keyboard
    w->cmdHit_Click();
    platform::DoEvents();
    EXPECT_EQ(w->PlayerCount, 4);

    w->cmdHit_Click();
    ASSERT_EQ(w->PlayerCount, 5);
    queueClick(w->cmdHit);
    w->cmdHit_Click();
    EXPECT_EQ(w->PlayerCount, 6);
    EXPECT_EQ(w->lblMSG->Caption(), "Six cards under.  You win!");
    EXPECT_EQ(kestrin::HandsWon, 1);
    EXPECT_EQ(kestrin::Score, 2);

    deal(card(10), card(6), card(9), card(8), {card(13), card(5)});
    queueClick(w->cmdStand);  // Stand clicked just after a Hit that busts
    w->cmdHit_Click();
    EXPECT_EQ(w->lblMSG->Caption(), "Bust.  You lose.");
    EXPECT_EQ(kestrin::HandsLost, 1);
    EXPECT_EQ(kestrin::Score, 0);
    EXPECT_EQ(w->DealerCount, 2);
}

// Input left queued (a busy machine, a double click) can reach the action buttons in the
// settlement's own message pass, while they still show: none of it acts, and the round is
// paid once, with its own cards.
TEST_F(KestrinRound, ActionsQueuedIntoTheSettlementDoNothing)
{
    using Action = void (frmMain::*)();
    struct Case {
        const char* name;
        std::vector<int> cards;  // the player's two, the hole card, the dealer's up card, then the draws
        std::vector<Action> actions;
        shell::iButton* frmMain::*queued;
        int pass;  // the message pass of the last action that is the settlement's
        QString message;
        int score, won, lost;
        std::vector<int> playerCards;
    };
    const Case cases[] = {
        {"SecondSurrender", {card(10), card(6), card(9), card(8)}, {&frmMain::cmdSurrender_Click},
         &frmMain::cmdSurrender, 1, "You surrendered this hand.  You lose half your wager.", -1, 0, 0,
         {card(10), card(6)}},
        {"HitIntoABust", {card(10), card(6), card(9), card(8), card(13)}, {&frmMain::cmdHit_Click},
         &frmMain::cmdHit, 2, "Bust.  You lose.", -2, 0, 1, {card(10), card(6), card(13)}},
        {"StandIntoSixCardsUnder",
         {card(2), card(3), card(9), card(8), card(2, 1), card(3, 1), card(4), card(5)},
         {&frmMain::cmdHit_Click, &frmMain::cmdHit_Click, &frmMain::cmdHit_Click, &frmMain::cmdHit_Click},
         &frmMain::cmdStand, 2, "Six cards under.  You win!", 2, 1, 0,
         {card(2), card(3), card(2, 1), card(3, 1), card(4), card(5)}},
        {"DoubleIntoASurrender", {card(5), card(5, 1), card(10, 1), card(8, 1)}, {&frmMain::cmdSurrender_Click},
         &frmMain::cmdDouble, 1, "You surrendered this hand.  You lose half your wager.", -1, 0, 0,
         {card(5), card(5, 1)}},
        {"SplitIntoASurrender", {card(8), card(8, 1), card(10, 1), card(7, 1)},
         {&frmMain::cmdSurrender_Click}, &frmMain::cmdSplit, 1,
         "You surrendered this hand.  You lose half your wager.", -1, 0, 0, {card(8), card(8, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kestrin::Score = kestrin::HandsPlayed = kestrin::HandsWon = kestrin::HandsLost = kestrin::HandsTied = 0;
        rnd.values.clear();  // what a settled-twice round drew must not deal the next case
        script(c.cards[0], c.cards[1], c.cards[2], c.cards[3]);
        for (size_t i = 4; i < c.cards.size(); ++i)
            rnd.pushInt(c.cards[i] - 1, 52);
        w->cmdDeal_Click();
        shell::iButton* queued = w->*c.queued;
        ASSERT_TRUE(shown(queued));
        for (size_t i = 0; i + 1 < c.actions.size(); ++i)
            std::invoke(c.actions[i], *w);
        bool inSettlement = false;
        const auto spy = QObject::connect(queued, &shell::iButton::MouseDown, [&] {
            inSettlement = kestrin::HandsPlayed == 1 && shown(queued);
        });
        queueClick(queued, c.pass);
        // std::invoke rather than ->*: GCC's vptr check misreads a call through a member
        // function pointer of a class with several bases.
        std::invoke(c.actions.back(), *w);
        QObject::disconnect(spy);
        EXPECT_TRUE(inSettlement);

        EXPECT_EQ(w->lblMSG->Caption(), c.message);
        EXPECT_EQ(kestrin::Score, c.score);
        EXPECT_EQ(kestrin::HandsPlayed, 1);
        EXPECT_EQ(kestrin::HandsWon, c.won);
        EXPECT_EQ(kestrin::HandsLost, c.lost);
        EXPECT_EQ(kestrin::HandsTied, 0);
        EXPECT_EQ(kestrin::SplitCount, 0);
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(pic(w->pCard[k]), k < c.playerCards.size() ? face(c.playerCards[k]) : "BlankBack") << k;
        EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
        EXPECT_EQ(pic(w->dCard[1]), face(c.cards[3]));
        EXPECT_EQ(w->DealerCount, 2);
        EXPECT_FALSE(shown(w->Split1[0]));
        expectBetweenRounds();
    }
}

TEST_F(KestrinRound, SixCardsOfExactlyTwentyOneLeaveOnlyStand)
{
    deal(card(2), card(3), card(10), card(8), {card(2, 1), card(3, 1), card(5), card(6)});  // 21 in six
    for (int i = 0; i < 4; ++i)
        w->cmdHit_Click();
    EXPECT_EQ(w->PlayerTotal, 21);
    EXPECT_FALSE(shown(w->cmdHit));
    EXPECT_TRUE(shown(w->cmdStand));
    EXPECT_EQ(w->focusWidget(), w->cmdStand);
    EXPECT_EQ(kestrin::HandsPlayed, 0);
    w->cmdStand_Click();
    EXPECT_EQ(w->lblMSG->Caption(), "You win!");
}

// ---- the dealer

// Stand pressed from the keyboard leaves the focus on Exit once the action buttons hide;
// another Enter or Space while the dealer draws must not close the window mid-round.
TEST_F(KestrinRound, KeysPressedWhileTheDealerDrawsDoNotReachExit)
{
    struct Case {
        bool split;
        Qt::Key key;
    };
    for (const Case& c : {Case{false, Qt::Key_Return}, Case{false, Qt::Key_Space}, Case{true, Qt::Key_Return}}) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        if (c.split) {
            // Hand 1: 8 + 10 = 18; hand 2: 8 + 10 = 18; dealer 6 + 10 draws a 2: 18.
            deal(card(8), card(8, 1), card(6, 1), card(10, 1), {card(10), card(10, 2), card(2)});
            w->cmdSplit_Click();
            w->cmdHit1_Click();
            w->cmdStand1_Click();
            w->cmdHit2_Click();
            w->cmdStand2->setFocus();
        } else {
            // Player 10 + 9 = 19; dealer 6 + 10 draws a 2: 18.
            deal(card(10), card(9), card(6, 1), card(10, 1), {card(2)});
            w->cmdStand->setFocus();
        }
        bool queued = false;
        clock.onSleep = [&](int) {
            if (!queued) {  // the first pause of the dealer's turn
                queued = true;
                queueKey(c.key);
            }
        };
        key(w, c.key);
        clock.onSleep = nullptr;
        ASSERT_TRUE(queued);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->DealerCount, 3);
        EXPECT_EQ(w->lblMSG->Caption(), c.split ? "Hand 1 push.  Hand 2 push." : "You win!");
        expectBetweenRounds();
    }
}


TEST_F(KestrinRound, DealerDrawsToSeventeenAndStopsAtSixCards)
{
    struct Case {
        const char* name;
        int hole, up;
        std::initializer_list<int> draws;
        int dealerCount, dealerTotal;
        QString message;
    };
    // The player stands on 18 (ten and eight).
    const Case cases[] = {
        {"soft 17 stands", card(1, 1), card(6, 1), {}, 2, 17, "You win!"},
        {"16 draws", card(1, 1), card(5, 1), {card(2, 2)}, 3, 18, "Push"},
        {"hard 17 stands", card(10, 1), card(7, 1), {}, 2, 17, "You win!"},
        {"16 after five cards draws a sixth", card(2, 1), card(2, 2), {card(2, 3), card(3, 1), card(7, 1), card(13, 2)}, 6, 26,
         "Dealer busts.  You win!"},
        {"six cards stand on 15", card(2, 1), card(2, 2), {card(2, 3), card(3, 1), card(3, 2), card(3, 3)}, 6, 15, "You win!"},
        {"21 in three beats 18", card(6, 1), card(5, 1), {card(10, 1)}, 3, 21, "You lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal(card(10), card(8), c.hole, c.up, c.draws);
        clock.sleeps.clear();
        w->cmdStand_Click();
        EXPECT_EQ(w->DealerCount, c.dealerCount);
        EXPECT_EQ(w->DealerTotal, c.dealerTotal);
        EXPECT_EQ(w->lblDtot->Caption(), QString::number(c.dealerTotal));
        EXPECT_EQ(w->lblMSG->Caption(), c.message);
        // q = 300 ms before each drawn card, then the settlement's 50 ms.
        std::vector<int> expected(size_t(c.dealerCount - 2), 300);
        expected.push_back(50);
        EXPECT_EQ(clock.sleeps, expected);
        expectBetweenRounds();
    }
}

TEST_F(KestrinRound, DealerTurnEndings)
{
    struct Case {
        int p2, hole, up;
        std::initializer_list<int> draws;
        QString message, payout;
        int score, won, lost, tied;
        QString caption;
        std::vector<QString> cycle;
        QStringList settleSounds;
    };
    const Case cases[] = {
        {card(9), card(10, 1), card(6, 1), {card(10, 2)}, "Dealer busts.  You win!", "You won 2", 2, 1, 0, 0, "", {"iResult(6)", "iResult(0)"},
         {"stop", "sync sndWin", "sync sndCoins"}},
        {card(9), card(10, 1), card(8, 1), {}, "You win!", "You won 2", 2, 1, 0, 0, "iResult(0)", {}, {"stop", "sync sndWin", "sync sndCoins"}},
        {card(7), card(10, 1), card(8, 1), {}, "You lose", "You lost 2", -2, 0, 1, 0, "iResult(1)", {}, {"stop", "async sndLose"}},
        {card(8), card(10, 1), card(8, 1), {}, "Push", "Tie", 0, 0, 0, 1, "iResult(2)", {}, {"stop", "async sndPush"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        kestrin::Score = kestrin::HandsWon = kestrin::HandsLost = kestrin::HandsTied = 0;
        deal(card(10), c.p2, c.hole, c.up, c.draws);
        sound->clear();
        w->cmdStand_Click();
        EXPECT_EQ(w->lblMSG->Caption(), c.message);
        EXPECT_EQ(w->lblPayout->Caption(), c.payout);
        EXPECT_EQ(kestrin::Score, c.score);
        EXPECT_EQ(kestrin::HandsWon, c.won);
        EXPECT_EQ(kestrin::HandsLost, c.lost);
        EXPECT_EQ(kestrin::HandsTied, c.tied);
        EXPECT_EQ(pic(w->iDisplay), c.caption);
        if (!c.cycle.empty()) {
            EXPECT_EQ(captionAfter(1), c.cycle[0]);
            EXPECT_EQ(captionAfter(850), c.cycle[1]);
        }
        const QStringList log = sound->log();
        EXPECT_EQ(log.mid(log.size() - c.settleSounds.size()), c.settleSounds);
        if (c.payout == "Tie") {
            EXPECT_EQ(w->lblPayout->ForeColor(), 0x00800000u);
        }
        expectBetweenRounds();
    }
}

// ---- Double and Surrender

TEST_F(KestrinRound, DoubleTakesOneCardAndSettlesTwiceTheBet)
{
    kestrin::Bet = 4;
    deal(card(5), card(5, 1), card(10, 1), card(8, 1), {card(1)});  // 10 + ace = 21 against 18
    EXPECT_TRUE(shown(w->cmdDouble));
    clock.sleeps.clear();
    bool x2Shown = false;
    clock.onSleep = [&](int) { x2Shown = x2Shown || shown(w->x2); };
    w->cmdDouble_Click();
    clock.onSleep = nullptr;
    EXPECT_TRUE(x2Shown);
    EXPECT_EQ(w->PlayerCount, 3);
    EXPECT_EQ(w->PlayerTotal, 21);
    EXPECT_EQ(w->lblMSG->Caption(), "You win!");
    EXPECT_EQ(w->lblPayout->Caption(), "You won 8");
    EXPECT_EQ(kestrin::Score, 8);
    EXPECT_EQ(clock.sleeps, (std::vector<int>{300, 50}));  // q after the card, then the settlement
    expectBetweenRounds();
}

// Double pressed from the keyboard hides itself, which hands the focus to Exit while the
// doubled card is still to come: an Enter queued meanwhile must not close the window.
TEST_F(KestrinRound, AnEnterQueuedBehindDoubleDoesNotReachExit)
{
    deal(card(5), card(5, 1), card(10, 1), card(8, 1), {card(1)});
    w->cmdDouble->setFocus();
    QWidget* focusAtKey = nullptr;
    // Runs in the handler's first message pass; the Enter it posts comes in the next one.
    QMetaObject::invokeMethod(w, [&] {
        focusAtKey = QApplication::focusWidget();
        queueKey(Qt::Key_Return);
    }, Qt::QueuedConnection);
    key(w, Qt::Key_Return);
    platform::DoEvents();
    EXPECT_EQ(focusAtKey, w->cmdExit);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->PlayerCount, 3);
    EXPECT_EQ(w->lblMSG->Caption(), "You win!");
    EXPECT_EQ(kestrin::Score, 4);
    expectBetweenRounds();
}

TEST_F(KestrinRound, SurrenderLosesHalfTheBetAndIsNotCountedAsLost)
{
    for (int bet : {2, 10}) {
        kestrin::Bet = bet;
        kestrin::Score = 0;
        deal(card(10), card(6), card(9), card(8));
        w->cmdSurrender_Click();
        EXPECT_EQ(w->lblMSG->Caption(), "You surrendered this hand.  You lose half your wager.");
        EXPECT_EQ(w->lblPayout->Caption(), QStringLiteral("You lost %1").arg(bet / 2));
        EXPECT_EQ(kestrin::Score, -bet / 2);
        EXPECT_EQ(pic(w->iDisplay), "iResult(10)");
        EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
        EXPECT_EQ(w->DealerCount, 2);
        expectBetweenRounds();
        EXPECT_EQ(captionAfter(3000), "iResult(10)");
    }
    EXPECT_EQ(kestrin::HandsLost, 0);
    EXPECT_EQ(kestrin::HandsPlayed, 2);
}

// ---- settlement

TEST_F(KestrinRound, MaximumTotalIsReported)
{
    kestrin::Score = 999998;
    deal(card(1), card(13), card(9), card(8));  // blackjack pays 3
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].prompt, "MAXIMUM TOTAL EXCEEDED!\n\nTotal will be reset.");
    EXPECT_EQ(msgBoxes[0].title, "MAXIMUM EXCEEDED");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(kestrin::Score, 2);
    EXPECT_EQ(scoreShown(), ".....2");
    // Exactly 999999 is allowed.
    kestrin::Score = 999997;
    deal(card(10), card(9), card(10, 1), card(8, 1));
    w->cmdStand_Click();
    EXPECT_EQ(kestrin::Score, 999999);
    EXPECT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(scoreShown(), "999999");
}

TEST_F(KestrinRound, NegativeScoreShowsTheMinusInTheLeftmostPlace)
{
    kestrin::Score = 3;
    kestrin::Bet = 10;
    deal(card(10), card(7), card(10, 1), card(9, 1));
    w->cmdStand_Click();
    EXPECT_EQ(kestrin::Score, -7);
    EXPECT_EQ(scoreShown(), "-....7");
}

TEST_F(KestrinRound, SoundsFollowTheSwitchesFlipAndCoinPayoff)
{
    // Sound off: nothing plays and the settlement does not wait its 50 ms.
    w->SoundOn = false;
    deal(card(10), card(9), card(10, 1), card(8, 1));
    w->cmdStand_Click();
    EXPECT_TRUE(sound->log().isEmpty());
    EXPECT_EQ(std::count(clock.sleeps.begin(), clock.sleeps.end(), 50), 0);

    // Flip off: every card and the hole card still stop the sound in progress, silently.
    w->SoundOn = true;
    kestrin::Flip = false;
    kestrin::CoinPayoff = false;
    sound->clear();
    deal(card(10), card(9), card(10, 1), card(8, 1));
    w->cmdStand_Click();
    EXPECT_EQ(sound->log(), (QStringList{"stop", "stop", "stop", "stop", "stop", "stop", "stop", "stop", "sync sndWin"}));

    // A won amount of 0 plays no coins: a split with one hand won and one lost.
    kestrin::CoinPayoff = true;
    kestrin::Flip = true;
    deal(card(8), card(8, 1), card(10, 1), card(7, 1), {card(13), card(6)});
    w->cmdSplit_Click();
    w->cmdHit1_Click();  // 18 against 17
    w->cmdStand1_Click();
    sound->clear();
    w->cmdHit2_Click();  // 14
    w->cmdStand2_Click();
    EXPECT_EQ(w->lblPayout->Caption(), "You won 0");
    EXPECT_TRUE(sound->log().contains("sync sndWin"));
    EXPECT_FALSE(sound->log().contains("sync sndCoins"));
}

TEST_F(KestrinRound, BetButtonsStayWithinTwoToTen)
{
    auto betShown = [&] { return QString(shown(w->bOne) ? "1" : "") + pic(w->iBet); };
    kestrin::Bet = 2;
    w->cmdBetDown_Click();
    EXPECT_EQ(kestrin::Bet, 2);
    const QString expected[] = {"iNum(4)", "iNum(6)", "iNum(8)", "1iNum(0)"};
    for (const QString& e : expected) {
        click(w->cmdBetUp);
        EXPECT_EQ(betShown(), e);
    }
    EXPECT_EQ(kestrin::Bet, 10);
    click(w->cmdBetUp);
    EXPECT_EQ(kestrin::Bet, 10);
    EXPECT_EQ(betShown(), "1iNum(0)");
    click(w->cmdBetDown);
    EXPECT_EQ(kestrin::Bet, 8);
    EXPECT_EQ(betShown(), "iNum(8)");
    // During a round the buttons are out of sight.
    deal(card(10), card(7), card(9), card(8));
    EXPECT_FALSE(shown(w->cmdBetUp));
    EXPECT_FALSE(shown(w->cmdBetDown));
}

TEST_F(KestrinRound, EveryDealReseedsTheGenerator)
{
    deal(card(10), card(7), card(9), card(8));
    w->cmdSurrender_Click();
    deal(card(10), card(7), card(9), card(8));
    EXPECT_EQ(rnd.randomizeCalls, 2);
}

TEST_F(KestrinRound, TwoDealsInTheSameSecondDifferWithTheRealGenerator)
{
    platform::setRandom(nullptr);
    auto dealt = [&] {
        w->cmdDeal_Click();
        QStringList cards{frmMain::Tag(w->dCard[0])};
        for (auto* c : {w->pCard[0], w->pCard[1], w->dCard[1]})
            cards << pic(c);
        if (shown(w->cmdSurrender))
            w->cmdSurrender_Click();
        return cards;
    };
    // The deals run back to back in real time, well within one second.
    const QStringList first = dealt();
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(dealt(), first);
    platform::setRandom(&rnd);
}

// ---- split hands

TEST_F(KestrinRound, SplitTurnsThePairIntoTwoHands)
{
    deal(card(8), card(8, 1), card(10, 1), card(9, 1));
    w->cmdSplit_Click();
    EXPECT_EQ(kestrin::SplitCount, 1);
    EXPECT_EQ(w->HandsInPlay, 2);
    EXPECT_TRUE(shown(w->x2));
    EXPECT_EQ(pic(w->pCard[3]), face(card(8, 1)));
    EXPECT_TRUE(w->pCard[1]->shownPicture().isEmpty());
    EXPECT_TRUE(shown(w->lblStot1));
    EXPECT_TRUE(shown(w->lblStot2));
    EXPECT_EQ(w->lblStot1->Caption(), "8");
    EXPECT_EQ(w->lblStot2->Caption(), "");
    EXPECT_EQ(w->lblPtot->Caption(), "");
    EXPECT_EQ(platform::vbLeft(w->lblStot2), platform::vbLeft(w->pCard[3]));
    for (auto* c : w->Split1)
        EXPECT_TRUE(shown(c));
    EXPECT_TRUE(shown(w->cmdHit1));
    EXPECT_FALSE(shown(w->cmdStand1));
    EXPECT_EQ(w->focusWidget(), w->cmdHit1);
    for (auto* b : {w->cmdHit, w->cmdStand, w->cmdSplit, w->cmdDouble, w->cmdSurrender})
        EXPECT_FALSE(shown(b));
}

TEST_F(KestrinRound, SplitRoundPlayedToAWinOnBothHands)
{
    // Dealer 10 + 7 stands; hand 1: 8 + 10 = 18, hand 2: 8 + 3 + 9 = 20.
    deal(card(8), card(8, 1), card(10, 1), card(7, 1), {card(10), card(3), card(9)});
    w->cmdSplit_Click();
    w->cmdHit1_Click();
    EXPECT_EQ(pic(w->Split1[0]), face(card(10)));
    EXPECT_EQ(w->lblStot1->Caption(), "18");
    EXPECT_EQ(platform::vbLeft(w->lblStot1), platform::vbLeft(w->Split1[0]));
    EXPECT_TRUE(shown(w->cmdStand1));
    w->cmdStand1_Click();
    EXPECT_TRUE(shown(w->cmdHit2));
    EXPECT_FALSE(shown(w->cmdStand2));
    EXPECT_FALSE(shown(w->cmdHit1));
    EXPECT_EQ(w->lblStot2->Caption(), "8");
    EXPECT_EQ(w->focusWidget(), w->cmdHit2);
    w->cmdHit2_Click();
    w->cmdHit2_Click();
    EXPECT_EQ(pic(w->Split2[1]), face(card(9)));
    EXPECT_EQ(w->lblStot2->Caption(), "20");
    clock.sleeps.clear();
    w->cmdStand2_Click();
    EXPECT_EQ(clock.sleeps, (std::vector<int>{200, 50}));  // the split's own pause before the hole card
    EXPECT_EQ(pic(w->dCard[0]), face(card(10, 1)));
    EXPECT_EQ(w->lblMSG->Caption(), "Hand 1 wins!  Hand 2 wins!");
    EXPECT_EQ(w->lblPayout->Caption(), "You won 4");
    EXPECT_EQ(kestrin::Score, 4);
    EXPECT_EQ(kestrin::HandsWon, 2);
    EXPECT_EQ(kestrin::HandsPlayed, 2);
    expectBetweenRounds();
    EXPECT_EQ(captionAfter(1), "iResult(8)");
    EXPECT_EQ(captionAfter(850), "iResult(0)");
    EXPECT_EQ(captionAfter(1500), "iResult(9)");
    EXPECT_EQ(captionAfter(850), "iResult(0)");
    EXPECT_EQ(captionAfter(1500), "iResult(8)");
    // The split places keep their cards until the next deal clears them.
    EXPECT_TRUE(shown(w->Split1[0]));
    deal(card(10), card(7), card(9), card(8));
    for (auto* c : w->Split1)
        EXPECT_FALSE(shown(c));
    EXPECT_FALSE(shown(w->lblStot1));
    EXPECT_EQ(w->lblStot1->Caption(), "");
    EXPECT_EQ(w->Hand1Count, 0);
}

TEST_F(KestrinRound, BothSplitHandsBustWithoutTheDealer)
{
    deal(card(8), card(8, 1), card(10, 1), card(7, 1), {card(6), card(10), card(5), card(13)});
    w->cmdSplit_Click();
    w->cmdHit1_Click();  // 14
    w->cmdHit1_Click();  // 24: bust, hand 1 ends
    EXPECT_EQ(w->lblMSG->Caption(), "Bust.  Hand 1 loses.");
    EXPECT_TRUE(shown(w->cmdHit2));
    EXPECT_FALSE(shown(w->cmdHit1));
    w->cmdHit2_Click();  // 13
    w->cmdHit2_Click();  // 23: bust, the round is settled
    EXPECT_EQ(w->lblMSG->Caption(), "Hand 1 loses.  Hand 2 loses.");
    EXPECT_EQ(pic(w->dCard[0]), "CardBack(0)");
    EXPECT_FALSE(shown(w->lblDtot));
    EXPECT_EQ(w->DealerCount, 2);
    EXPECT_EQ(kestrin::Score, -4);
    EXPECT_EQ(kestrin::HandsLost, 2);
    EXPECT_EQ(kestrin::HandsPlayed, 2);
    expectBetweenRounds();
}

TEST_F(KestrinRound, DealerBustAfterHandOneBustLeavesTheScore)
{
    // Hand 1: 8 + 10 + 7 = 25; hand 2: 8 + 10 = 18 stands; dealer 10 + 6 + 9 = 25.
    deal(card(8), card(8, 1), card(10, 1), card(6, 1), {card(10), card(7), card(10, 2), card(9)});
    w->cmdSplit_Click();
    w->cmdHit1_Click();
    w->cmdHit1_Click();
    w->cmdHit2_Click();
    w->cmdStand2_Click();
    EXPECT_EQ(w->lblMSG->Caption(), "Dealer busts.  Hand 2 wins!");
    EXPECT_EQ(w->lblPayout->Caption(), "You won 0");
    EXPECT_EQ(kestrin::Score, 0);
    EXPECT_EQ(kestrin::HandsWon, 1);
    EXPECT_EQ(kestrin::HandsLost, 1);
    EXPECT_EQ(captionAfter(1), "iResult(6)");
    EXPECT_EQ(captionAfter(850), "iResult(9)");
    EXPECT_EQ(captionAfter(850), "iResult(0)");
}

TEST_F(KestrinRound, DealerBustAfterHandTwoBustHoldsItsFirstCaptionLonger)
{
    // Hand 1: 8 + 10 = 18 stands; hand 2: 8 + 10 + 7 = 25; dealer 10 + 6 + 9 = 25.
    deal(card(8), card(8, 1), card(10, 1), card(6, 1), {card(10), card(10, 2), card(7), card(9)});
    w->cmdSplit_Click();
    w->cmdHit1_Click();
    w->cmdStand1_Click();
    w->cmdHit2_Click();
    w->cmdHit2_Click();  // bust: the dealer still plays for hand 1
    EXPECT_EQ(w->lblMSG->Caption(), "Dealer busts.  Hand 1 wins!");
    EXPECT_EQ(pic(w->dCard[2]), face(card(9)));
    EXPECT_EQ(captionAfter(1), "iResult(6)");
    EXPECT_EQ(captionAfter(999), "iResult(6)");
    EXPECT_EQ(captionAfter(1), "iResult(8)");
    expectBetweenRounds();
}

TEST_F(KestrinRound, SixCardSplitHandEndsByItselfAndWins)
{
    // Hand 1: 2 + 2 + 3 + 2 + 3 + 4 = 16 in six cards; hand 2: 2 + 10 + 7 = 19; dealer 10 + 9.
    deal(card(2), card(2, 1), card(10, 1), card(9, 1), {card(2, 2), card(3), card(2, 3), card(3, 1), card(4), card(10), card(7)});
    w->cmdSplit_Click();
    for (int i = 0; i < 5; ++i)
        w->cmdHit1_Click();
    EXPECT_EQ(w->Hand1Count, 6);
    EXPECT_FALSE(shown(w->cmdHit1));
    EXPECT_TRUE(shown(w->cmdHit2));
    EXPECT_EQ(w->lblStot2->Caption(), "2");
    w->cmdHit2_Click();
    w->cmdHit2_Click();
    w->cmdStand2_Click();
    EXPECT_EQ(w->lblMSG->Caption(), "Hand 1 wins!  Hand 2 push.");
    EXPECT_EQ(kestrin::Score, 2);
    EXPECT_EQ(kestrin::HandsTied, 1);
}

TEST_F(KestrinRound, SplitTotalsWithShowCardSumsOff)
{
    kestrin::ShowCardSums = false;
    deal(card(1), card(1, 1), card(10, 1), card(7, 1), {card(10), card(9)});
    w->cmdSplit_Click();
    EXPECT_EQ(w->lblStot1->Caption(), "11");  // a first ace counts 11
    EXPECT_FALSE(shown(w->lblStot1));
    EXPECT_FALSE(shown(w->lblStot2));
    w->cmdHit1_Click();  // 21 with two cards: an ordinary 21
    EXPECT_EQ(w->lblStot1->Caption(), "21");
    w->cmdStand1_Click();
    EXPECT_TRUE(shown(w->lblStot1));
    EXPECT_FALSE(shown(w->lblStot2));
    w->cmdHit2_Click();  // 20
    w->cmdStand2_Click();
    EXPECT_TRUE(shown(w->lblStot2));
    EXPECT_EQ(w->lblMSG->Caption(), "Hand 1 wins!  Hand 2 wins!");
    EXPECT_EQ(w->lblPayout->Caption(), "You won 4");  // no blackjack after a split
}

TEST_F(KestrinRound, ASecondStandTwoWhileTheDealerPlaysDoesNotSettleAgain)
{
    deal(card(8), card(8, 1), card(10, 1), card(5, 1), {card(10), card(10, 2), card(4)});
    w->cmdSplit_Click();
    w->cmdHit1_Click();
    w->cmdStand1_Click();
    w->cmdHit2_Click();
    int again = 0;
    clock.onSleep = [&](int) {
        if (again++ == 0) {
            w->cmdStand2_Click();  // queued activations reaching their handlers mid-play
            w->cmdHit2_Click();
        }
    };
    w->cmdStand2_Click();
    clock.onSleep = nullptr;
    EXPECT_EQ(kestrin::HandsPlayed, 2);
    EXPECT_EQ(w->Hand2Count, 2);
    EXPECT_EQ(w->DealerTotal, 19);
    EXPECT_EQ(w->lblMSG->Caption(), "Hand 1 loses.  Hand 2 loses.");
    EXPECT_EQ(kestrin::Score, -4);
    w->cmdStand2_Click();
    EXPECT_EQ(kestrin::HandsPlayed, 2);
}

// A Deal clicked or pressed while the sounds that end a round play (the win, the coins) is
// dropped, whether the settlement pays split hands or one: the result stays to be read and
// no round is dealt.
TEST_F(KestrinRound, ADealQueuedDuringTheSettlementsSoundsLeavesTheResult)
{
    using enum Press;
    struct Case {
        const char* name;
        std::vector<int> cards;  // the player's two, the hole card, the dealer's up card, then the draws
        std::vector<void (frmMain::*)()> play;  // the last one settles the round
        QByteArray frmMain::*during;             // the synchronous sound the input comes in
        Press input;
        QString message, payout;
        int handsPlayed;
    };
    const Case cases[] = {
        // Hand 1: 8 + 10 = 18 stands; hand 2: 8 + 10 + 7 = 25 busts; dealer 10 + 7 stands.
        {"a split, hand 2 busting, a click during the win sound",
         {card(8), card(8, 1), card(10, 1), card(7, 1), card(10), card(10, 2), card(7)},
         {&frmMain::cmdSplit_Click, &frmMain::cmdHit1_Click, &frmMain::cmdStand1_Click, &frmMain::cmdHit2_Click,
          &frmMain::cmdHit2_Click},
         &frmMain::sndWin, Click, "Hand 1 wins!  Hand 2 loses.", "You won 0", 2},
        {"a split, hand 2 busting, Space during the win sound",
         {card(8), card(8, 1), card(10, 1), card(7, 1), card(10), card(10, 2), card(7)},
         {&frmMain::cmdSplit_Click, &frmMain::cmdHit1_Click, &frmMain::cmdStand1_Click, &frmMain::cmdHit2_Click,
          &frmMain::cmdHit2_Click},
         &frmMain::sndWin, Space, "Hand 1 wins!  Hand 2 loses.", "You won 0", 2},
        // Both hands 8 + 10 = 18 against 10 + 7.
        {"a split won on both hands, Enter during the coins",
         {card(8), card(8, 1), card(10, 1), card(7, 1), card(10), card(10, 2)},
         {&frmMain::cmdSplit_Click, &frmMain::cmdHit1_Click, &frmMain::cmdStand1_Click, &frmMain::cmdHit2_Click,
          &frmMain::cmdStand2_Click},
         &frmMain::sndCoins, Enter, "Hand 1 wins!  Hand 2 wins!", "You won 4", 2},
        // 10 + 9 = 19 against 6 + 10 + 2.
        {"one hand standing, a click during the win sound", {card(10), card(9), card(6, 1), card(10, 1), card(2)},
         {&frmMain::cmdStand_Click}, &frmMain::sndWin, Click, "You win!", "You won 2", 1},
        // Six cards under 21: settled from Hit, with the window taking input all along.
        {"six cards under, Space during the coins",
         {card(2), card(3), card(9), card(8), card(2, 1), card(3, 1), card(4), card(5)},
         {&frmMain::cmdHit_Click, &frmMain::cmdHit_Click, &frmMain::cmdHit_Click, &frmMain::cmdHit_Click},
         &frmMain::sndCoins, Space, "Six cards under.  You win!", "You won 2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kestrin::Score = kestrin::HandsPlayed = kestrin::HandsWon = kestrin::HandsLost = kestrin::HandsTied = 0;
        rnd.values.clear();
        script(c.cards[0], c.cards[1], c.cards[2], c.cards[3]);
        for (size_t i = 4; i < c.cards.size(); ++i)
            rnd.pushInt(c.cards[i] - 1, 52);
        script(card(10, 3), card(6), card(9, 3), card(8, 3));  // what a Deal let through would deal
        w->cmdDeal_Click();
        for (size_t i = 0; i + 1 < c.play.size(); ++i)
            std::invoke(c.play[i], *w);
        bool queued = false;
        // Read after the sounds, the input goes where Deal stands and to Deal's focus.
        onceDuringSound((*w).*c.during, queued, [&] { queuePress(c.input, w->cmdDeal); });
        std::invoke(c.play.back(), *w);
        QCoreApplication::processEvents();  // whatever is left queued
        sound->onSync = nullptr;

        ASSERT_TRUE(queued);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->lblMSG->Caption(), c.message);
        EXPECT_EQ(w->lblPayout->Caption(), c.payout);
        EXPECT_EQ(pic(w->pCard[0]), face(c.cards[0]));
        EXPECT_EQ(pic(w->dCard[1]), face(c.cards[3]));
        EXPECT_EQ(kestrin::HandsPlayed, c.handsPlayed);
        expectBetweenRounds();
    }
}

// A Deal clicked just after the sounds of a split round, when the window takes input again, is
// run by the settlement's last message pass; the hand-2 bust that led there must not then put
// Deal back beside the new round's Hit and Stand.
TEST_F(KestrinRound, ADealClickedJustAfterTheSplitSettlementsSoundsKeepsTheNewRoundsButtons)
{
    // Hand 1: 8 + 10 = 18 stands; hand 2: 8 + 10 + 7 = 25 busts; dealer 10 + 7 stands.
    deal(card(8), card(8, 1), card(10, 1), card(7, 1), {card(10), card(10, 2), card(7)});
    script(card(10, 3), card(6), card(9, 3), card(8, 3));  // the next deal: 16 against 9 + 8
    w->cmdSplit_Click();
    w->cmdHit1_Click();
    w->cmdStand1_Click();
    w->cmdHit2_Click();
    bool queued = false;
    // The pass after the one that drops what came in during the sound.
    onceDuringSound(w->sndWin, queued, [&] { queueClick(w->cmdDeal, 2); });
    w->cmdHit2_Click();  // bust: the dealer plays for hand 1, the round is settled
    sound->onSync = nullptr;
    ASSERT_TRUE(queued);
    EXPECT_EQ(kestrin::HandsPlayed, 2);
    EXPECT_EQ(kestrin::HandsWon, 1);
    EXPECT_EQ(kestrin::HandsLost, 1);
    // The new round waits for the player.
    EXPECT_EQ(pic(w->pCard[0]), face(card(10, 3)));
    EXPECT_EQ(w->HandsInPlay, 1);
    EXPECT_TRUE(shown(w->cmdHit));
    EXPECT_TRUE(shown(w->cmdStand));
    EXPECT_FALSE(shown(w->cmdDeal));
    EXPECT_FALSE(shown(w->cmdBetUp));
    EXPECT_EQ(w->focusWidget(), w->cmdHit);
}

} // namespace
