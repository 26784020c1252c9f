// Drawton's game window: the deal, holds and the draw, the payoff with its sounds and the
// flashing caption, the bet and keys, and the window's life with its settings; driven by
// scripted cards on the virtual clock with the recording sound player.
#include "DrawtonFixture.h"

#include "shell/modMutex.h"

namespace {

using namespace drawton_test;
using drawton::frmMain;

// ---- load

TEST_F(Drawton, FirstRunShowsTheEmptyTableWithDefaultsAndWritesNothingAtExit)
{
    load();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->SoundOn);
    EXPECT_EQ(pic(w->imgAudio), "SoundY");
    EXPECT_EQ(drawton::CardSpeed, 1);
    EXPECT_EQ(drawton::CardBack, 0);
    EXPECT_TRUE(drawton::CardLabels);
    EXPECT_TRUE(drawton::FlashLED);
    EXPECT_FALSE(drawton::StatsOnExit);
    EXPECT_TRUE(drawton::Flip);
    EXPECT_TRUE(drawton::CoinPayoff);
    // The table: no cards, Deal, bet 1, score 0, the start text, the service buttons.
    for (auto* c : w->dCard) {
        EXPECT_FALSE(shown(c));
        EXPECT_EQ(pic(c), "CardBack(0)");
    }
    EXPECT_EQ(holds(), QList<bool>(5, false));
    EXPECT_FALSE(shown(w->kLabel[0]));
    EXPECT_TRUE(shown(w->cmdDeal));
    EXPECT_FALSE(shown(w->cmdDraw));
    EXPECT_EQ(platform::vbLeft(w->cmdDraw), platform::vbLeft(w->cmdDeal));
    EXPECT_EQ(platform::vbTop(w->cmdDraw), platform::vbTop(w->cmdDeal));
    EXPECT_EQ(drawton::Bet, 1);
    EXPECT_EQ(pic(w->iBet), "iNum(1)");
    EXPECT_EQ(scoreShown(), ".....0");
    EXPECT_EQ(w->lblInfo->Caption(), "Jacks or better to win.\r\nClick DEAL to deal hand.");
    EXPECT_EQ(w->lblWL->Caption(), "");
    EXPECT_EQ(pic(w->iDisplay), "");
    for (QWidget* b : std::initializer_list<QWidget*>{w->iButton1, w->iButton2, w->iButton3, w->cmdExit, w->cmdSound, w->cmdBetUp, w->cmdBetDown})
        EXPECT_TRUE(shown(b)) << b->objectName().toStdString();
    EXPECT_EQ(pic(w->iHold[4]), "iHold");
    w->Unload();
    EXPECT_FALSE(QFile::exists(iniFile("Drawton.ini")));
}

// Each case starts from a written settings file, runs an optional change during play and compares
// the whole file after the unload, so keys that were read but not changed keep their original
// text.
TEST_F(Drawton, SettingsAreReadConvertedAndWrittenBackOnlyWhenChanged)
{
    struct Case {
        const char* name;
        QString file;
        std::function<void(frmMain&)> check;
        std::function<void(frmMain&)> change;  // during play; nullptr changes nothing
        QString after;                         // the file after the unload
    };
    // Every file and every expected result begins with the same section header, and each line ends
    // in CR LF.
    const QString head = "[SETTINGS]\r\n";
    const Case cases[] = {
        {"maroon back", head + "CardBack=1\r\n",
         [](frmMain& f) {
             EXPECT_EQ(drawton::CardBack, 1);
             EXPECT_EQ(f.dCard[2]->shownPicture().name(), "CardBack(1)");
         },
         nullptr, head + "CardBack=1\r\n"},
        {"back 7 shows navy and is rewritten", head + "CardBack=7\r\n",
         [](frmMain& f) {
             // A back number of 7 loads as 0 and shows the first back, and the unload writes
             // CardBack=0 even though play changed nothing.
             EXPECT_EQ(drawton::CardBack, 0);
             EXPECT_EQ(f.dCard[0]->shownPicture().name(), "CardBack(0)");
         },
         nullptr, head + "CardBack=0\r\n"},
        {"speed 5 kept", head + "CardSpeed=5\r\n", [](frmMain&) { EXPECT_EQ(drawton::CardSpeed, 5); }, nullptr,
         head + "CardSpeed=5\r\n"},
        {"speed 5 changed", head + "CardSpeed=5\r\n", [](frmMain&) {}, [](frmMain&) { drawton::CardSpeed = 2; },
         head + "CardSpeed=2\r\n"},
        {"flip yes", head + "Flip=yes\r\n", [](frmMain&) { EXPECT_FALSE(drawton::Flip); }, nullptr, head + "Flip=yes\r\n"},
        {"flip empty", head + "Flip=\r\n", [](frmMain&) { EXPECT_FALSE(drawton::Flip); }, nullptr, head + "Flip=\r\n"},
        {"flip empty switched on", head + "Flip=\r\n", [](frmMain&) {}, [](frmMain&) { drawton::Flip = true; },
         head + "Flip=True\r\n"},
        {"audio empty", head + "Audio=\r\n",
         [](frmMain& f) {
             // An empty Audio value reads as sound off, so the speaker picture is SoundN from the
             // start.
             EXPECT_FALSE(f.SoundOn);
             EXPECT_EQ(f.imgAudio->picture().name(), "SoundN");
         },
         nullptr, head + "Audio=\r\n"},
        {"switches in any case and as numbers", head + "CardLabels=fALSE\r\nFlashLED=0\r\nStatsOnExit=-1\r\nCoinPayoff=2\r\n",
         [](frmMain&) {
             // Switch values are read regardless of letter case and as numbers: fALSE and 0 are
             // off, while -1 and 2 are on, so any nonzero number counts as on.
             EXPECT_FALSE(drawton::CardLabels);
             EXPECT_FALSE(drawton::FlashLED);
             EXPECT_TRUE(drawton::StatsOnExit);
             EXPECT_TRUE(drawton::CoinPayoff);
         },
         nullptr, head + "CardLabels=fALSE\r\nFlashLED=0\r\nStatsOnExit=-1\r\nCoinPayoff=2\r\n"},
        {"missing keys written when changed, in order", head,
         [](frmMain&) {},
         [](frmMain& f) {
             // The change order here is Audio, then CoinPayoff, then FlashLED, yet the expected
             // file lists FlashLED before CoinPayoff, so added keys follow a fixed order and not
             // the order of the changes.
             f.cmdSound_Click();
             drawton::CoinPayoff = false;
             drawton::FlashLED = false;
         },
         head + "Audio=False\r\nFlashLED=False\r\nCoinPayoff=False\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drawton globals survive between windows, so they are reset here to keep one case's
        // values out of the next.
        resetDrawtonGlobals();
        writeFile(iniFile("Drawton.ini"), c.file);
        load();
        c.check(*w);
        if (c.change)
            c.change(*w);
        w->Unload();
        EXPECT_EQ(readFile(iniFile("Drawton.ini")), c.after);
        // The window is destroyed so that the next case's load builds a fresh one from the new
        // file.
        w.reset();
    }
}

// ---- the deal

TEST_F(Drawton, DealTurnsFiveBacksUpOneByOneAndWaitsForTheHolds)
{
    loadPlaying();
    std::vector<QStringList> seen;  // the five places at each pause
    // Each time the window pauses, a snapshot of the five card pictures is taken, giving one entry
    // per sleep.
    clock.onSleep = [&](int) { seen.push_back(cardPics()); };
    deal({card(5, 1), card(10), card(J, 1), card(2, 1), card(3, 3)});

    // Six pauses are expected: 222 ms once the backs are shown, then 92 ms before each of the five
    // cards turns.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], QStringList(5, "CardBack(0)"));  // the backs, before the 222 ms
    // At the third pause only the first card shows its face, so each card turns after its own
    // pause and not before it.
    EXPECT_EQ(seen[2], (QStringList{face(card(5, 1)), "CardBack(0)", "CardBack(0)", "CardBack(0)", "CardBack(0)"}));
    EXPECT_EQ(cardPics(), (QStringList{face(card(5, 1)), face(card(10)), face(card(J, 1)), face(card(2, 1)), face(card(3, 3))}));
    // The Tag keeps the card's number less one, so card(5, 1) is stored as card(5, 1) - 1.
    EXPECT_EQ(frmMain::Tag(w->dCard[0]), QString::number(card(5, 1) - 1));
    EXPECT_EQ(clock.sleeps, (std::vector<int>{222, 92, 92, 92, 92, 92}));
    // The deal plays the shuffle asynchronously, issues a stop request, then plays one
    // asynchronous card sound per turned card.
    EXPECT_EQ(sound->log(), (QStringList{"async sndShuffle", "stop", "async sndCard", "async sndCard", "async sndCard",
                                         "async sndCard", "async sndCard"}));
    EXPECT_EQ(rnd.randomizeCalls, 1);  // reseeded from the sub-second clock for every deal

    // The hold phase.
    for (auto* c : w->dCard)
        EXPECT_TRUE(shown(c));
    // In the hold phase Draw replaces Deal and takes the focus, Deal and both bet buttons are
    // hidden, and Draw's left edge is 2910.
    EXPECT_TRUE(shown(w->cmdDraw));
    EXPECT_EQ(platform::vbLeft(w->cmdDraw), 2910);
    EXPECT_EQ(w->focusWidget(), w->cmdDraw);
    EXPECT_FALSE(shown(w->cmdDeal));
    EXPECT_FALSE(shown(w->cmdBetUp));
    EXPECT_FALSE(shown(w->cmdBetDown));
    EXPECT_TRUE(labelsShown());
    EXPECT_EQ(w->lblInfo->Caption(), "Click on the cards you wish to keep or hold.\r\n"
                                     "Click on held cards to release hold.\r\n"
                                     "Click DRAW to draw new cards for the ones not held.");
    // Once the deal returns, the window takes input again and DealBusy is cleared.
    EXPECT_TRUE(w->inputEnabled());
    EXPECT_FALSE(w->DealBusy);
}

TEST_F(Drawton, CardPauseFollowsTheSpeedAndTheFixedPausesRemain)
{
    // Speed 0 pauses 190 ms per card, 1 pauses 92 ms and 2 pauses 45 ms, while 3, 5 and -1 all
    // give 0, yet the zero pauses are still slept and recorded.
    const std::pair<int16_t, int> speeds[] = {{0, 190}, {1, 92}, {2, 45}, {3, 0}, {5, 0}, {-1, 0}};
    loadPlaying();
    for (auto [speed, pause] : speeds) {
        SCOPED_TRACE(speed);
        drawton::CardSpeed = speed;
        clock.sleeps.clear();
        deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
        // The 222 ms pause after the backs stays the same whatever the speed.
        EXPECT_EQ(clock.sleeps, (std::vector<int>{222, pause, pause, pause, pause, pause}));
        clock.sleeps.clear();
        // With the first three held, two cards are replaced: 200 ms at the start, one card pause
        // for each replacement, and 100 ms at the end.
        draw({1, 2, 3}, {card(K), card(Q, 1)});
        EXPECT_EQ(clock.sleeps, (std::vector<int>{200, pause, pause, 100}));
    }
}

TEST_F(Drawton, SoundOffOrFlipOffDealsSilently)
{
    loadPlaying();
    drawton::Flip = false;
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    // None are held, so all five cards are replaced with Flip off, and the loss sound is the only
    // sound after the stop request.
    draw({}, {card(3), card(5, 1), card(7, 2), card(9, 3), card(J)});
    EXPECT_EQ(sound->log(), (QStringList{"stop", "async sndLose"}));  // the stop request stays; no card sounds

    sound->clear();
    w->cmdSound_Click();  // sound off
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    draw({}, {card(3), card(5, 1), card(7, 2), card(9, 3), card(J)});
    // With the sound off, even the stop request that Flip-off play still makes is gone.
    EXPECT_TRUE(sound->log().isEmpty());
}

TEST_F(Drawton, TheLaterDealsFindTheCardsVisibleAndTurnThemToBacks)
{
    loadPlaying();
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    // Holding all five leaves five faces showing, so the next deal has visible cards to turn back.
    draw({1, 2, 3, 4, 5}, {});
    std::vector<QStringList> seen;
    clock.onSleep = [&](int) { seen.push_back(cardPics()); };
    deal({card(3), card(5, 1), card(7, 2), card(9, 3), card(J)});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], QStringList(5, "CardBack(0)"));
    EXPECT_EQ(pic(w->iDisplay), "");  // the previous result is gone
    EXPECT_EQ(w->lblWL->Caption(), "");
}

// ---- holding

TEST_F(Drawton, ClickOrKeyTogglesTheHoldOnlyInTheHoldPhase)
{
    loadPlaying();
    // Before the first deal nothing holds.
    w->DCard_Click(2);
    press(Qt::Key_2, Qt::NoModifier, "2");
    EXPECT_EQ(holds(), QList<bool>(5, false));

    deal({card(5, 1), card(10), card(J, 1), card(2, 1), card(3, 3)});
    click(w->dCard[0]);
    press(Qt::Key_3, Qt::NoModifier, "3");                  // main row
    press(Qt::Key_5, Qt::KeypadModifier, "5");              // numeric pad with Num Lock
    press(Qt::Key_End, Qt::KeypadModifier);                 // numeric pad 1 without Num Lock: nothing
    press(Qt::Key_6, Qt::NoModifier, "6");                  // not a card
    press(Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier, "2");  // a bet key types no digit
    press(Qt::Key_4, Qt::AltModifier, "4");
    // Only the first, third and fifth cards end up held, by the mouse, the main-row 3 and the
    // keypad 5. Keypad End, 6, the Ctrl-keypad 2 and Alt+4 hold nothing.
    EXPECT_EQ(holds(), (QList<bool>{true, false, true, false, true}));
    // A held card shows its HiLite picture in place of the plain face.
    EXPECT_EQ(cardPics(), (QStringList{hilite(card(5, 1)), face(card(10)), hilite(card(J, 1)), face(card(2, 1)),
                                       hilite(card(3, 3))}));
    // Again: released, the plain face back.
    press(Qt::Key_1, Qt::NoModifier, "1");
    click(w->dCard[2]);
    EXPECT_EQ(holds(), (QList<bool>{false, false, false, false, true}));
    EXPECT_EQ(pic(w->dCard[0]), face(card(5, 1)));
    EXPECT_EQ(pic(w->dCard[2]), face(card(J, 1)));

    // With the fifth card held, four replacements are supplied for the four other places.
    draw({}, {card(9), card(8, 2), card(7, 3), card(6, 3)});
    // After the draw nothing holds, and the next deal starts without any hold.
    press(Qt::Key_1, Qt::NoModifier, "1");
    w->DCard_Click(4);
    EXPECT_EQ(holds(), QList<bool>(5, false));
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    EXPECT_EQ(holds(), QList<bool>(5, false));
}

TEST_F(Drawton, ClicksQueuedDuringTheDealOrTheDrawHoldNothingAndActOnce)
{
    loadPlaying();
    // The first pause lets a click on a card, a second Deal and a Draw reach the handlers.
    bool queued = false;
    // The hook fires at the first pause only. It posts the input through a zero-delay timer and
    // runs the event loop, so the handlers run in the middle of the deal or draw, as queued user
    // input would.
    auto queueOnce = [&](std::function<void()> input) {
        // The input is captured by value because it is queueOnce's parameter, which is gone by the
        // time the pause calls the hook.
        clock.onSleep = [&, input](int) {
            if (queued)
                return;
            queued = true;
            QTimer::singleShot(0, w.get(), input);
            QCoreApplication::processEvents();
        };
    };
    queueOnce([&] {
        w->DCard_Click(1);
        w->cmdDeal_Click();
        w->cmdDraw_Click();
    });
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    EXPECT_TRUE(queued);
    // The click held nothing, and the second Deal dealt no new hand, since the first card is still
    // card(2). Draw is shown but has not run.
    EXPECT_EQ(holds(), QList<bool>(5, false));
    EXPECT_EQ(pic(w->dCard[0]), face(card(2)));
    EXPECT_TRUE(shown(w->cmdDraw));
    EXPECT_EQ(drawton::HandsPlayed, 0);  // no draw ran inside the deal

    // This hold on the first card is made in the hold phase, before the draw starts.
    w->DCard_Click(1);
    // The flag is cleared so the hook fires once more, now at the draw's first pause.
    queued = false;
    queueOnce([&] {
        w->DCard_Click(2);
        w->cmdDraw_Click();
        w->cmdDeal_Click();
    });
    draw({}, {card(3), card(5, 1), card(7, 2), card(9, 3)});
    clock.onSleep = nullptr;
    EXPECT_TRUE(queued);
    EXPECT_EQ(drawton::HandsPlayed, 1);  // settled once
    EXPECT_EQ(holds(), QList<bool>(5, false));
    // The first card survives from the hold made before the draw, and the queued click on place 2
    // held nothing, so that place received card(3).
    EXPECT_EQ(pic(w->dCard[0]), face(card(2)));
    EXPECT_EQ(pic(w->dCard[1]), face(card(3)));
    // The queued Deal dealt nothing, so the table waits with Deal shown after the single
    // settlement.
    EXPECT_TRUE(shown(w->cmdDeal));
    EXPECT_FALSE(shown(w->cmdDraw));
}

// ---- the draw

TEST_F(Drawton, AllFiveHeldReplacesNothingAndStillPauses)
{
    loadPlaying();
    deal({card(5, 1), card(10), card(J, 1), card(2, 1), card(3, 3)});
    sound->clear();
    clock.sleeps.clear();
    draw({1, 2, 3, 4, 5}, {});
    // Five, ten, jack, two and three hold a single jack and no pair, so the hand loses.
    EXPECT_EQ(cardPics(), (QStringList{face(card(5, 1)), face(card(10)), face(card(J, 1)), face(card(2, 1)), face(card(3, 3))}));
    // With nothing replaced, only the opening 200 ms pause is slept, without card pauses or the
    // closing 100 ms.
    EXPECT_EQ(clock.sleeps, (std::vector<int>{200}));
    EXPECT_EQ(sound->log(), (QStringList{"async sndLose"}));
    expectReadyForNextHand();
}

TEST_F(Drawton, NoneHeldReplacesAllFiveWaitingForTheLastCardSound)
{
    loadPlaying();
    deal({card(5, 1), card(10), card(J, 1), card(2, 1), card(3, 3)});
    sound->clear();
    clock.sleeps.clear();
    std::vector<QStringList> seen;
    clock.onSleep = [&](int) { seen.push_back(cardPics()); };
    draw({}, {card(A), card(A, 1), card(7, 2), card(8, 3), card(9)});
    // The snapshot at the 200 ms pause shows all five cards turned to backs before any replacement
    // arrives.
    EXPECT_EQ(seen[0], QStringList(5, "CardBack(0)"));
    EXPECT_EQ(cardPics(), (QStringList{face(card(A)), face(card(A, 1)), face(card(7, 2)), face(card(8, 3)), face(card(9))}));
    // Five replacements give 200 ms, five card pauses and the closing 100 ms.
    EXPECT_EQ(clock.sleeps, (std::vector<int>{200, 92, 92, 92, 92, 92, 100}));
    // The fifth card sound is synchronous, so the win waits for it. The pair of aces wins at row
    // 1, whose single coin count plays just sndCoins.
    EXPECT_EQ(sound->log(), (QStringList{"async sndCard", "async sndCard", "async sndCard", "async sndCard", "sync sndCard",
                                         "sync sndWin", "sync sndCoins"}));
}

TEST_F(Drawton, HeldCardsLoseTheirHighlightAndMarkerAtTheDraw)
{
    loadPlaying();
    deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
    std::vector<std::pair<QStringList, QList<bool>>> seen;
    clock.onSleep = [&](int) { seen.push_back({cardPics(), holds()}); };
    draw({1, 2}, {card(3), card(4, 1), card(K, 2)});
    // At the first draw pause the held jacks already show their plain faces and no hold remains
    // set.
    EXPECT_EQ(seen[0].first, (QStringList{face(card(J)), face(card(J, 1)), "CardBack(0)", "CardBack(0)", "CardBack(0)"}));
    EXPECT_EQ(seen[0].second, QList<bool>(5, false));
    // The kept pair of jacks wins at result row 1.
    EXPECT_EQ(pic(w->iDisplay), "iResult(1)");
}

TEST_F(Drawton, TheTenCardsOfAHandNeverRepeat)
{
    loadPlaying();
    // The script offers already dealt cards again and again; each is drawn anew.
    deal({card(2), card(2), card(3), card(2), card(3), card(4), card(5), card(4), card(6)});
    EXPECT_EQ(cardPics(), (QStringList{face(card(2)), face(card(3)), face(card(4)), face(card(5)), face(card(6))}));
    // The draw never brings back any dealt card, the discarded ones included.
    draw({}, {card(2), card(3), card(4), card(5), card(6), card(7), card(2), card(8), card(9), card(6), card(10),
              card(K, 3)});
    EXPECT_EQ(cardPics(), (QStringList{face(card(7)), face(card(8)), face(card(9)), face(card(10)), face(card(K, 3))}));
    QSet<int> all;
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, card(K, 3)})
        all.insert(n);
    // The ten numbers of the hand are all different, as the set's size shows.
    EXPECT_EQ(all.size(), 10);
    // The next hand may deal them again.
    deal({card(2), card(3), card(4), card(5), card(6)});
    EXPECT_EQ(pic(w->dCard[0]), face(card(2)));
}

// ---- payoff

TEST_F(Drawton, PayoffScoreTextAndCoinsPerMultiplier)
{
    struct Case {
        const char* name;
        std::initializer_list<int> five;
        // The row picks the result picture and the coin count, and the payoff multiplies the bet.
        int row, payoff;
    };
    const Case cases[] = {
        {"high pair", {card(J), card(J, 1), card(2, 2), card(5, 3), card(9)}, 1, 1},
        {"two pair", {card(5), card(5, 1), card(J, 2), card(J, 3), card(9)}, 2, 2},
        {"trips", {card(7), card(7, 1), card(7, 2), card(2, 3), card(K)}, 3, 3},
        {"straight", {card(A), card(2, 1), card(3, 2), card(4, 3), card(5)}, 4, 4},
        {"flush", {card(2, 3), card(5, 3), card(9, 3), card(J, 3), card(K, 3)}, 5, 5},
        {"full house", {card(A), card(A, 1), card(A, 2), card(K, 3), card(K)}, 6, 8},
        {"four of a kind", {card(5), card(5, 1), card(5, 2), card(5, 3), card(K)}, 7, 25},
        {"straight flush", {card(9, 2), card(10, 2), card(J, 2), card(Q, 2), card(K, 2)}, 8, 50},
        {"royal flush", {card(10), card(J), card(Q), card(K), card(A)}, 9, 100},
    };
    // For row r the sounds are coins[r] - 1 single sndCoin plays and then one sndCoins. A full
    // house at row 6 gives 7 sndCoin and 1 sndCoins, and row 1 gives only sndCoins.
    const int coins[10] = {0, 1, 2, 3, 4, 5, 8, 10, 15, 20};
    loadPlaying();
    // At bet 5 each score is five times the multiplier, so the royal flush pays 500 and the full
    // house 40.
    drawton::Bet = 5;
    for (const Case& c : cases) {
        for (bool coinPayoff : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << " coins " << coinPayoff);
            drawton::CoinPayoff = coinPayoff;
            // The score is zeroed each time so that it equals this hand's payoff alone.
            drawton::Score = 0;
            deal(c.five);
            sound->clear();
            const int won = drawton::HandsWon;
            // All five are held, so the dealt hand is the one scored. The straight from ace to
            // five shows the ace counting low.
            draw({1, 2, 3, 4, 5}, {});
            EXPECT_EQ(drawton::Score, 5 * c.payoff);
            EXPECT_EQ(drawton::HandsWon, won + 1);
            EXPECT_EQ(pic(w->iDisplay), QStringLiteral("iResult(%1)").arg(c.row));
            EXPECT_EQ(w->lblWL->Caption(), QStringLiteral("YOU WIN!  Payoff is %1").arg(5 * c.payoff));
            QStringList expected{"sync sndWin"};
            if (coinPayoff) {
                for (int i = 1; i < coins[c.row]; ++i)
                    expected << "sync sndCoin";
                expected << "sync sndCoins";
            }
            EXPECT_EQ(sound->log(), expected);
            expectReadyForNextHand();
        }
    }
}

// A Deal pressed while the sounds that end a hand play (the win and its coins, or the last
// card of a loss) reaches the window while it is still disabled and is dropped: the result
// stays to be read and no hand is dealt.
TEST_F(Drawton, ADealQueuedDuringTheClosingSoundsLeavesTheResult)
{
    using enum Press;
    struct Case {
        const char* name;
        std::initializer_list<int> five;
        std::initializer_list<int> held, replacements;
        // A pointer to member chooses which of the window's sound data the input arrives during.
        QByteArray frmMain::*during;  // the synchronous sound the input comes in
        Press input;
        int row;
        QString result;
    };
    // The jacks hand wins at row 1 with payoff 1 × 5 = 5. The other hand keeps 2, 4, 6 and 8 and
    // draws the king of suit 1, leaving no pair, so it loses.
    const std::initializer_list<int> jacks = {card(J), card(J, 1), card(2, 2), card(5, 3), card(9)};
    const std::initializer_list<int> nothing = {card(2), card(4, 1), card(6, 2), card(8, 3), card(10)};
    const Case cases[] = {
        {"Space during the win sound", jacks, {1, 2, 3, 4, 5}, {}, &frmMain::sndWin, Space, 1, "YOU WIN!  Payoff is 5"},
        {"Enter during the coins", jacks, {1, 2, 3, 4, 5}, {}, &frmMain::sndCoins, Enter, 1, "YOU WIN!  Payoff is 5"},
        {"click during the coins", jacks, {1, 2, 3, 4, 5}, {}, &frmMain::sndCoins, Click, 1, "YOU WIN!  Payoff is 5"},
        {"Space during the last card of a loss", nothing, {1, 2, 3, 4}, {card(K, 1)}, &frmMain::sndCard, Space, 0,
         "You lose"},
    };
    loadPlaying();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bet and hand count are reset per case, so each result text and each count of 1 come from
        // this case's hand.
        drawton::Bet = 5;
        drawton::HandsPlayed = 0;
        deal(c.five);
        bool queued = false;
        // During the chosen synchronous sound, the focus must already be on Deal, and the press is
        // queued to it.
        onceDuringSound((*w).*c.during, queued, [&] {
            EXPECT_EQ(QApplication::focusWidget(), w->cmdDeal);
            queuePress(c.input, w->cmdDeal);
        });
        // Notes when the input reaches Deal, before the window may drop it.
        struct Arrival : QObject {
            QWidget* target = nullptr;
            std::function<void()> note;
            // The filter returns false so the press still goes on to Deal, where the window
            // decides whether to drop it.
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (o == target && (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress))
                    note();
                return false;
            }
        } arrival;
        arrival.target = w->cmdDeal;
        int arrived = 0;
        bool whileDisabled = true;
        arrival.note = [&] {
            ++arrived;
            // whileDisabled stays true only if every arrival found the window's input disabled.
            whileDisabled = whileDisabled && !w->inputEnabled();
        };
        // Installed on the application, the filter sees the press before Deal receives it.
        qApp->installEventFilter(&arrival);
        draw(c.held, c.replacements);
        // The hand is recorded before the queued input is flushed, so any deal the flush caused
        // would change the pictures.
        const QStringList hand = cardPics();
        QCoreApplication::processEvents();  // whatever is left queued
        qApp->removeEventFilter(&arrival);
        // The sound hook from onceDuringSound is cleared so it cannot fire in the next case.
        sound->onSync = nullptr;

        ASSERT_TRUE(queued);
        // The press reached Deal exactly once and only while input was disabled, so it was dropped
        // and the result and hand stayed.
        EXPECT_EQ(arrived, 1);
        EXPECT_TRUE(whileDisabled);
        EXPECT_EQ(w->lblWL->Caption(), c.result);
        EXPECT_EQ(pic(w->iDisplay), QStringLiteral("iResult(%1)").arg(c.row));
        EXPECT_EQ(cardPics(), hand);
        EXPECT_EQ(drawton::HandsPlayed, 1);
        expectReadyForNextHand();
    }
}

TEST_F(Drawton, SoundOffPlaysNothingAndWaitsForNothing)
{
    loadPlaying();
    w->cmdSound_Click();
    deal({card(10), card(J), card(Q), card(K), card(A)});
    draw({1, 2, 3, 4, 5}, {});
    EXPECT_TRUE(sound->log().isEmpty());
    // A royal flush at bet 1 pays 100 with no sound played and no wait.
    EXPECT_EQ(drawton::Score, 100);
}

TEST_F(Drawton, ALostHandFromZeroShowsTheMinusPicture)
{
    loadPlaying();
    drawton::Bet = 3;
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    sound->clear();
    draw({1, 2, 3, 4, 5}, {});
    EXPECT_EQ(drawton::Score, -3);
    // A score of -3 shows the minus in the first place, dots as padding, and 3 in the last place.
    EXPECT_EQ(scoreShown(), "-....3");
    EXPECT_EQ(w->lblWL->Caption(), "You lose");
    EXPECT_EQ(pic(w->iDisplay), "iResult(0)");
    EXPECT_EQ(sound->log(), (QStringList{"async sndLose"}));
    EXPECT_EQ(drawton::HandsPlayed, 1);
    EXPECT_EQ(drawton::HandsWon, 0);
    // A loss never flashes.
    EXPECT_FALSE(w->Timer1->enabled());
    // Three seconds later the loss result is still showing.
    clock.advance(3000);
    EXPECT_TRUE(shown(w->iDisplay));
}

TEST_F(Drawton, TheResultCaptionIsCentredInTheDisplayBand)
{
    loadPlaying();
    for (int row : {0, 3, 5, 9}) {
        w->DispCaption(int16_t(row));
        const int width = int(platform::vbWidth(w->iDisplay));
        EXPECT_EQ(width, w->iResult[size_t(row)].width() * 15);
        // The left edge centres the picture in a band 5292 wide starting at 210. For row 3 the
        // width is 334 × 15 = 5010, so the left is (5292 − 5010) / 2 + 210 = 351.
        EXPECT_EQ(platform::vbLeft(w->iDisplay), (5292 - width) / 2 + 210);
        EXPECT_EQ(w->iResult[size_t(row)].height(), 28);
    }
    EXPECT_EQ(w->iResult[0].width(), 182);
    EXPECT_EQ(w->iResult[3].width(), 334);
    EXPECT_EQ(w->iResult[5].width(), 118);
}

TEST_F(Drawton, AWinFlashesOnTheVirtualClockUntilTheNextDeal)
{
    loadPlaying();
    w->cmdSound_Click();  // sound off: the flashing starts as the draw ends
    deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
    draw({1, 2, 3, 4, 5}, {});
    ASSERT_TRUE(w->Timer1->enabled());
    // Elapsed times are 999, 1000, 1199, 1200, 1999, 2000 and 2200 ms. The result hides at 1000
    // and 2000 and returns at 1200 and 2200, so it is hidden 200 ms in each second.
    const std::pair<int, bool> steps[] = {{999, true}, {1, false}, {199, false}, {1, true}, {799, true}, {1, false}, {200, true}};
    for (auto [ms, visible] : steps) {
        clock.advance(ms);
        EXPECT_EQ(shown(w->iDisplay), visible) << clock.elapsedMs();
    }
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    // The next deal stops the flash timer and clears the result picture.
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(pic(w->iDisplay), "");
}

TEST_F(Drawton, FlashLEDOffShowsTheWinSteadily)
{
    loadPlaying();
    drawton::FlashLED = false;
    deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
    draw({1, 2, 3, 4, 5}, {});
    // With FlashLED off the timer never starts, and five seconds later the result still shows.
    EXPECT_FALSE(w->Timer1->enabled());
    clock.advance(5000);
    EXPECT_TRUE(shown(w->iDisplay));
}

TEST_F(Drawton, AboveTheMaximumTheBoxShowsAndTheTotalIsReset)
{
    loadPlaying();
    drawton::Bet = 5;
    drawton::Score = 999998;
    deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
    std::vector<QString> textWhenBoxShown;
    platform::setMsgBoxHandler([&](const QString& prompt, int buttons, const QString& title) {
        msgBoxes.push_back({prompt, buttons, title});
        textWhenBoxShown.push_back(w->lblWL->Caption());
        return platform::vbOK;
    });
    // 999998 + 5 = 1000003 passes 999999. One box appears, and the score left is 4, which is
    // 999998 + 5 − 999999.
    draw({1, 2, 3, 4, 5}, {});
    ASSERT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(msgBoxes[0].title, "MAXIMUM EXCEEDED");
    EXPECT_EQ(msgBoxes[0].prompt, "MAXIMUM TOTAL EXCEEDED!\n\nTotal will be reset.");
    EXPECT_EQ(msgBoxes[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(textWhenBoxShown[0], "YOU WIN!  Payoff is 5");  // after the result text
    EXPECT_EQ(drawton::Score, 4);
    EXPECT_EQ(scoreShown(), ".....4");

    drawton::Score = 999998;  // reaching the maximum: no box
    deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
    // The bet is lowered after the deal, and the payoff uses the bet at the draw: 999998 + 1
    // reaches exactly 999999, so no box appears.
    drawton::Bet = 1;
    draw({1, 2, 3, 4, 5}, {});
    EXPECT_EQ(msgBoxes.size(), 1u);
    EXPECT_EQ(drawton::Score, 999999);
    EXPECT_EQ(scoreShown(), "999999");
}

// ---- bet and keys

TEST_F(Drawton, BetStaysWithinOneToFiveByButtonsAndCtrlKeys)
{
    loadPlaying();
    const auto ctrl = Qt::ControlModifier;
    const auto pad = Qt::KeypadModifier;
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int bet;
    };
    // Ctrl with Up, Right or keypad 8 or 6 raises the bet, and Ctrl with Down, Left or keypad 2 or
    // 4 lowers it. Nothing goes below 1 or above 5, and Shift, Alt or a missing Ctrl makes the key
    // do nothing.
    const Step steps[] = {
        {Qt::Key_Down, ctrl, 1},      {Qt::Key_Up, ctrl, 2},      {Qt::Key_Right, ctrl, 3}, {Qt::Key_8, ctrl | pad, 4},
        {Qt::Key_6, ctrl | pad, 5},   {Qt::Key_Up, ctrl, 5},      {Qt::Key_Left, ctrl, 4},  {Qt::Key_2, ctrl | pad, 3},
        {Qt::Key_4, ctrl | pad, 2},   {Qt::Key_Up, ctrl | Qt::ShiftModifier, 2},           {Qt::Key_Up, Qt::NoModifier, 2},
        {Qt::Key_Up, ctrl | Qt::AltModifier, 2},
    };
    for (const Step& s : steps) {
        press(s.key, s.mods);
        EXPECT_EQ(drawton::Bet, s.bet) << s.key << " " << s.mods;
        EXPECT_EQ(pic(w->iBet), QStringLiteral("iNum(%1)").arg(s.bet));
    }
    // A held Ctrl+Up repeats.
    for (int i = 0; i < 3; ++i)
        sendKey(QEvent::KeyPress, Qt::Key_Up, ctrl, {}, i > 0);
    sendKey(QEvent::KeyRelease, Qt::Key_Up, ctrl);
    EXPECT_EQ(drawton::Bet, 5);
    // The buttons: nothing at 5, nothing at 1.
    click(w->cmdBetUp);
    EXPECT_EQ(drawton::Bet, 5);
    // Six clicks from 5 stop at 1 and leave the bet picture at iNum(1).
    for (int i = 0; i < 6; ++i)
        click(w->cmdBetDown);
    EXPECT_EQ(drawton::Bet, 1);
    EXPECT_EQ(pic(w->iBet), "iNum(1)");

    // In the hold phase the bet keys do nothing; after the draw they work again.
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    press(Qt::Key_Up, ctrl);
    EXPECT_EQ(drawton::Bet, 1);
    draw({1, 2, 3, 4, 5}, {});
    // The bet keys were ignored during the hold, so the loss costs the bet of 1.
    EXPECT_EQ(drawton::Score, -1);
    press(Qt::Key_Up, ctrl);
    EXPECT_EQ(drawton::Bet, 2);
}

TEST_F(Drawton, F12SwitchesTheSoundOncePerPress)
{
    loadPlaying();
    ASSERT_TRUE(w->SoundOn);
    // One press and three auto-repeats switch the sound only once, from on to off.
    for (int i = 0; i < 4; ++i)
        sendKey(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, {}, i > 0);
    EXPECT_FALSE(w->SoundOn);
    EXPECT_EQ(pic(w->imgAudio), "SoundN");
    sendKey(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    press(Qt::Key_F12, Qt::ShiftModifier);  // not with Shift
    EXPECT_FALSE(w->SoundOn);
    press(Qt::Key_F12);
    EXPECT_TRUE(w->SoundOn);
    // In the hold phase too.
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    press(Qt::Key_F12);
    EXPECT_FALSE(w->SoundOn);
}

TEST_F(Drawton, TabRunsDealBetExitSoundAndTheServiceButtons)
{
    loadPlaying();
    // The window must be active for Tab to move the focus.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->cmdDeal->setFocus();
    QStringList names;
    for (int i = 0; i < 8; ++i) {
        press(Qt::Key_Tab);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("(none)"));
    }
    // After iButton1, Tab returns to Deal, closing the cycle of eight.
    EXPECT_EQ(names, (QStringList{"cmdBetUp", "cmdBetDown", "cmdExit", "cmdSound", "iButton3", "iButton2", "iButton1",
                                  "cmdDeal"}));
}

// ---- service buttons and closing

TEST_F(Drawton, ServiceButtonsSetTheViewAndLeaveTheFlashRunning)
{
    loadPlaying();
    // The child windows are replaced by FakeChild, which counts openings and records the display
    // mode and whether the flash timer ran.
    fakeChildren();
    // With sound off, the win flashes as soon as the draw ends, so the timer is running when the
    // buttons open their windows.
    w->cmdSound_Click();
    deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
    draw({1, 2, 3, 4, 5}, {});
    click(w->iButton3);
    EXPECT_EQ(FakeChild::opened, 1);
    EXPECT_EQ(FakeChild::dispMode, 1);
    EXPECT_TRUE(FakeChild::timerRunning);
    click(w->iButton2);
    EXPECT_EQ(FakeChild::opened, 2);
    EXPECT_EQ(FakeChild::dispMode, 2);
    click(w->iButton1);
    EXPECT_EQ(FakeChild::opened, 3);
    // Opening the three windows leaves the win's flash timer running.
    EXPECT_TRUE(w->Timer1->enabled());
}

TEST_F(Drawton, OptionsChangingTheKeyLabelsShowOrHideThemInTheHoldPhase)
{
    loadPlaying();
    fakeChildren();
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    ASSERT_TRUE(labelsShown());
    // Each time the options window opens, it switches the labels, and in the hold phase the change
    // shows at once.
    FakeChild::whileOpen = [] { drawton::CardLabels = false; };
    click(w->iButton1);
    EXPECT_FALSE(shown(w->kLabel[0]));
    FakeChild::whileOpen = [] { drawton::CardLabels = true; };
    click(w->iButton1);
    EXPECT_TRUE(labelsShown());
    // Outside the hold phase the option waits for the next deal.
    draw({1, 2, 3, 4, 5}, {});
    EXPECT_FALSE(shown(w->kLabel[0]));
    click(w->iButton1);
    EXPECT_FALSE(shown(w->kLabel[0]));
}

TEST_F(Drawton, StatisticsAtExitOnlyAfterADrawnHandWithTheOptionWhenThePlayerCloses)
{
    struct Case {
        bool statsOnExit;
        int mode;
        bool drawHand;
        bool shown;
    };
    // Statistics show only with StatsOnExit set, a drawn hand, and a close from the control menu
    // or from code; closes by the task list or the system never show them.
    const Case cases[] = {
        {true, platform::vbFormControlMenu, true, true},   {true, platform::vbFormCode, true, true},
        {true, platform::vbAppWindows, true, false},       {true, platform::vbAppTaskManager, true, false},
        {true, platform::vbFormCode, false, false},        {false, platform::vbFormCode, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stats " << c.statsOnExit << " mode " << c.mode << " drawn " << c.drawHand);
        resetDrawtonGlobals();
        FakeChild::opened = 0;
        loadPlaying();
        fakeChildren();
        drawton::StatsOnExit = c.statsOnExit;
        // Sound off starts the flash at the end of the draw, so the check that the flash stopped
        // before the statistics opened has a running timer to observe.
        w->cmdSound_Click();
        deal({card(J), card(J, 1), card(2, 2), card(5, 3), card(9)});
        if (c.drawHand)
            draw({1, 2, 3, 4, 5}, {});
        EXPECT_TRUE(w->Unload(c.mode));
        EXPECT_EQ(FakeChild::opened, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(FakeChild::dispMode, 2);
            EXPECT_FALSE(FakeChild::timerRunning);  // the flashing stopped first
        }
        w.reset();
    }
}

TEST_F(Drawton, ClosingInTheHoldPhaseChangesNoCounter)
{
    loadPlaying();
    drawton::StatsOnExit = true;
    fakeChildren();
    drawton::Score = 7;
    drawton::HandsPlayed = 0;
    drawton::Bet = 4;
    deal({card(2), card(4, 1), card(6, 2), card(8, 3), card(10)});
    // Closing in the hold phase leaves score, bet and counts unchanged, and opens no statistics
    // even with StatsOnExit set.
    click(w->tbClose);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(drawton::Score, 7);
    EXPECT_EQ(drawton::HandsPlayed, 0);
    EXPECT_EQ(drawton::HandsWon, 0);
    EXPECT_EQ(FakeChild::opened, 0);
}

} // namespace
