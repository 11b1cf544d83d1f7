// The slot machine played with real clicks: seeded reels against the payout table, the refusals
// in their order, the lever's two-second arming, and clicks that must not become extra spins.
#include "windows/frm_gamble.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <optional>

#include "core/players.h"
#include "engine/world_actions.h"
#include "platform/program.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "windows/game_fixture.h"
#include "windows/game_stakes.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// Plays the slot machine by clicking its controls and checks the packet sent, the chat line and
// the window after each spin. A test gives the player gold, opens the window, queues the values
// the reels will draw, calls Mark() and clicks. The lever works only when a timer tick has armed
// it, and a lever spin disarms it again, so a test that pulls it twice needs a tick in between.
// Max Bet neither needs nor uses up that arming.
class frmGambleTest : public testsupport::GameFixture {
protected:
    // A fresh slot machine, opened from the action, whose lever the first tick has armed.
    static forms::frmGamble& OpenArmed() {
        // A window left by an earlier case keeps its bet, its pictures and its arming, so it is
        // unloaded first. References to it end here.
        if (pf::IsLoaded<forms::frmGamble>()) pf::Unload(frmGamble());
        ActionGamble();
        forms::frmGamble& w = frmGamble();
        EXPECT_TRUE(w.Visible());
        // Calls the timer handler directly instead of waiting two seconds for the first tick.
        w.tmrGamble_Timer();
        return w;
    }

    // The winnings are 64 bits wide because a jackpot pays 45 times the bet, 450 for 10. For a bet
    // of 79000000 that is 3555000000, more than a signed 32-bit number holds.
    static std::string Gamble(long long winnings, long long bet) {
        return Wire("GAMBLEPACKET", {std::to_string(winnings), std::to_string(bet)});
    }

    // A click on the lever queued behind the current event, as a player's second click is.
    static void QueueLeverClick() {
        forms::frmGamble& w = frmGamble();
        // Posted events wait in Qt's queue, which takes ownership of them, until events are next
        // processed. The press reports the left button as held and the release reports none, as Qt
        // does for a real click.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                &w.cmdGamble,
                new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
    }

    // Timers follow this clock, so a test decides to the millisecond when a tick comes.
    testsupport::HeldClock clock_;
};

constexpr const char* kBetMore = "You need to bet more soverign coins, before gambling!";
constexpr const char* kTooMuch = "You cannot bet more soverign coins then you have!";

// The checks run in a fixed order: too small, more than the gold, too large to pay. A bet of 1
// with no gold breaks the first two rules and gets the first message, and 99999999 with 500 gold
// breaks the last two and is told about the gold.
TEST_F(frmGambleTest, LeverSpinsAgainstThePayoutTableAndTheRefusalOrder) {
    struct Case {
        const char* what;
        int reels[3];
        const char* bet;
        std::int32_t s;
        std::int32_t gold;
        const char* betAfter;
        // Without a value the spin is refused, and the chat field then holds the reason.
        std::optional<std::string> sent;
        std::vector<ChatLine> chat;
    } cases[] = {
        {"three nines", {9, 9, 9}, "10", 0, 500, "10", Gamble(450, 10), {}},
        {"three nines with the stat", {9, 9, 9}, "10", 3, 500, "10", Gamble(452, 10), {}},
        {"three fives", {5, 5, 5}, "10", 0, 500, "10", Gamble(35, 10), {}},
        {"three ones, a quarter of the stat", {1, 1, 1}, "10", 7, 500, "10", Gamble(24, 10), {}},
        {"a pair on the right: the first reel counts",
         {7, 3, 3},
         "10",
         0,
         500,
         "10",
         Gamble(13, 10),
         {}},
        {"a pair on the left", {3, 3, 7}, "10", 0, 500, "10", Gamble(9, 10), {}},
        {"a split pair, rounded down", {4, 6, 4}, "11", 5, 500, "11", Gamble(12, 11), {}},
        {"all different", {1, 2, 3}, "10", 0, 500, "10", Gamble(0, 10), {}},
        {"an empty box bets one", {9, 9, 9}, "", 0, 500, "1", std::nullopt, {{kBetMore, 2}}},
        {"a nought bets one", {9, 9, 9}, "0", 0, 500, "1", std::nullopt, {{kBetMore, 2}}},
        {"one coin is too little", {9, 9, 9}, "1", 0, 500, "1", std::nullopt, {{kBetMore, 2}}},
        {"all the gold", {1, 2, 3}, "500", 0, 500, "500", Gamble(0, 500), {}},
        {"one coin more than the gold",
         {1, 2, 3},
         "501",
         0,
         500,
         "501",
         std::nullopt,
         {{kTooMuch, 2}}},
        {"too little comes before too much",
         {1, 2, 3},
         "1",
         0,
         0,
         "1",
         std::nullopt,
         {{kBetMore, 2}}},
        {"the largest bet a jackpot can pay",
         {1, 2, 3},
         "79000000",
         0,
         2147483647,
         "79000000",
         Gamble(0, 79000000),
         {}},
        {"a bet whose jackpot could not be sent",
         {1, 2, 3},
         "80000000",
         0,
         2147483647,
         "80000000",
         std::nullopt,
         {{kStakeTooLarge, 2}}},
        {"more than the gold is refused before the size",
         {1, 2, 3},
         "99999999",
         0,
         500,
         "99999999",
         std::nullopt,
         {{kTooMuch, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own().Stat(14) = c.s;
        Carry(1, c.gold);
        forms::frmGamble& w = OpenArmed();
        w.txtBetAmount.SetText(c.bet);
        // Exactly three draws are queued, one for each reel from left to right, so the check for
        // zero left below shows that even a refused spin used them.
        DrawValues({c.reels[0], c.reels[1], c.reels[2]}, 9);
        // NewChat() and NewSent() report what has come since this call, so it stands after the
        // set-up and right before the click.
        Mark();
        Click(w.cmdGamble);
        EXPECT_EQ(DrawsLeft(), 0u) << "the reels are drawn before any check";
        EXPECT_EQ(w.txtBetAmount.Text(), c.betAfter);
        EXPECT_EQ(NewChat(), c.chat);
        std::vector<std::string> sent = NewSent(c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(sent, std::vector<std::string>{*c.sent});
            // The first and last reels are compared with the drawn faces, which also shows that
            // the draws were not shuffled.
            EXPECT_EQ(Shown(w.imgSlot1), FaceColour(c.reels[0]));
            EXPECT_EQ(Shown(w.imgSlot3), FaceColour(c.reels[2]));
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_FALSE(w.imgSlot1.HasPicture()) << "a refused spin shows no reels";
        }
        EXPECT_FALSE(w.CanGamble) << "a lever spin disarms, refused or not";
    }
}

TEST_F(frmGambleTest, TheGoldFigureIsTheInventoryAtTheMomentOfSending) {
    Carry(1, 200);
    // Two coins are not above two, so this slot does not change the figure of 200.
    Own().Inventory(4).Value = 2;
    forms::frmGamble& w = OpenArmed();
    EXPECT_EQ(w.txtCurrentGold.Text(), "200");
    EXPECT_FALSE(w.txtCurrentGold.Enabled());
    // The server's answer to a spin changes the inventory; the figure follows at the next spin.
    Carry(1, 180);
    w.txtBetAmount.SetText("20");
    DrawValues({1, 2, 3}, 9);
    Mark();
    Click(w.cmdGamble);
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Gamble(0, 20)});
    EXPECT_EQ(w.txtCurrentGold.Text(), "180");
    // Without a slot above two the figure is 0, not the gold that is gone.
    Carry(1, 2);
    // The previous spin disarmed the lever, so it needs a tick before the next click counts.
    w.tmrGamble_Timer();
    DrawValues({1, 2, 3}, 9);
    Click(w.cmdGamble);
    EXPECT_EQ(w.txtCurrentGold.Text(), "0");
}

TEST_F(frmGambleTest, MaxBetStakesTheGoldFigureAndLeavesTheLeverArmed) {
    Carry(1, 40);
    forms::frmGamble& w = OpenArmed();
    // Six values serve two spins. The pair 2, 2 on the left pays 28 for 40, and 1, 2, 3 pays
    // nothing.
    DrawValues({2, 2, 5, 1, 2, 3}, 9);
    Mark();
    Click(w.cmdBetAll);
    // No tick comes between the two clicks, and both send a packet, as Max Bet does not wait for
    // the lever.
    Click(w.cmdBetAll);
    EXPECT_EQ(NewSent(2), (std::vector<std::string>{Gamble(28, 40), Gamble(0, 40)}));
    EXPECT_TRUE(w.CanGamble);
    w.txtBetAmount.SetText("10");
    DrawValues({1, 2, 3}, 9);
    Click(w.cmdGamble);
    // The count runs from the last Mark(), so it includes the two Max Bet packets as well as this
    // one.
    EXPECT_EQ(NewSent(3).size(), 3u) << "the lever still works after Max Bet";
    EXPECT_FALSE(w.CanGamble);

    // With nothing carried the figure becomes one coin, which is too little.
    Carry(1, 0);
    // Opening again unloads the earlier window, so w is no longer valid and the rest goes through
    // fresh.
    forms::frmGamble& fresh = OpenArmed();
    DrawValues({9, 9, 9}, 9);
    Mark();
    Click(fresh.cmdBetAll);
    EXPECT_EQ(fresh.txtCurrentGold.Text(), "1");
    EXPECT_EQ(NewChat(), (std::vector<ChatLine>{{kBetMore, 2}}));
    // The stake of one coin meets the same lower limit as the lever, so there is a chat line and
    // no packet.
    EXPECT_TRUE(NewSent(0).empty());
}

TEST_F(frmGambleTest, AnOpenedWindowTakesTheLeverOnlyAfterItsFirstTick) {
    Carry(1, 100);
    ActionGamble();
    forms::frmGamble& w = frmGamble();
    ASSERT_TRUE(w.Visible());
    // Press and release are sent separately so that the lever's picture can be looked at while the
    // button is down.
    QTest::mousePress(&w.cmdGamble, Qt::LeftButton);
    EXPECT_EQ(Shown(w.cmdGamble), kLeverUp) << "an unarmed lever does not move";
    QTest::mouseRelease(&w.cmdGamble, Qt::LeftButton);
    EXPECT_EQ(DrawsLeft(), 0u);

    // The tick is due at 2000 ms. One millisecond short of it the lever must still be unarmed, and
    // the next one arms it.
    clock_.Advance(1999);
    EXPECT_FALSE(w.CanGamble) << "armed before its first tick";
    clock_.Advance(1);
    ASSERT_TRUE(w.CanGamble);
    w.txtBetAmount.SetText("10");
    DrawValues({1, 2, 3}, 9);
    Mark();
    QTest::mousePress(&w.cmdGamble, Qt::LeftButton);
    EXPECT_EQ(Shown(w.cmdGamble), kLeverDown);
    QTest::mouseRelease(&w.cmdGamble, Qt::LeftButton);
    EXPECT_EQ(Shown(w.cmdGamble), kLeverUp);
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Gamble(0, 10)});

    // The window hidden by the status tick keeps ticking, so showing it again arms it at once.
    w.Hide();
    // A full interval passes while the window is hidden, which arms the lever again after the spin
    // above.
    clock_.Advance(2000);
    ASSERT_TRUE(w.CanGamble);
    ActionGamble();
    EXPECT_TRUE(w.Visible());
    DrawValues({1, 2, 3}, 9);
    Click(w.cmdGamble);
    // The packet sent before hiding is counted too, since Mark() was not called again.
    EXPECT_EQ(NewSent(2).size(), 2u);
}

TEST_F(frmGambleTest, ASecondLeverClickWaitsForTheNextTick) {
    Carry(1, 100);
    forms::frmGamble& w = OpenArmed();
    // One coin is too little, so the first click ends in a refusal, which must still use up the
    // arming.
    w.txtBetAmount.SetText("1");
    DrawValues({1, 2, 3}, 9);
    Click(w.cmdGamble);
    w.txtBetAmount.SetText("10");
    Mark();
    // The bet is now large enough, so a missing packet can only come from the unarmed lever.
    Click(w.cmdGamble);
    EXPECT_TRUE(NewSent(0).empty()) << "a refused spin disarms the lever too";
    w.tmrGamble_Timer();
    DrawValues({1, 2, 3}, 9);
    Click(w.cmdGamble);
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Gamble(0, 10)});
}

TEST_F(frmGambleTest, AClickQueuedWhileASpinIsSentIsNoSpinOfItsOwn) {
    Carry(1, 100);
    forms::frmGamble& w = OpenArmed();
    w.txtBetAmount.SetText("10");
    DrawValues({1, 2, 3}, 9);
    Mark();
    // Queued before the spin starts, so it is already waiting if events are processed during the
    // sending.
    QueueLeverClick();
    Click(w.cmdGamble);
    // Delivers whatever is still queued, so the count below is taken after the second click has
    // had its chance.
    QApplication::processEvents();
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Gamble(0, 10)});
    EXPECT_EQ(DrawsLeft(), 0u);
    // Max Bet keeps the lever armed, yet a click that arrives during its sending waits as well.
    w.tmrGamble_Timer();
    DrawValues({1, 2, 3}, 9);
    Mark();
    QueueLeverClick();
    Click(w.cmdBetAll);
    QApplication::processEvents();
    // The stake is the 100 carried, not the 10 typed in the box, which shows that the packet came
    // from Max Bet and not from the queued lever click.
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Gamble(0, 100)});
}

TEST_F(frmGambleTest, TheBetBoxTakesDigitsAndBackspaceOnly) {
    // Announced before typing, because the message box appears in the middle of the key presses.
    testsupport::ExpectBox("Only use numbers!");
    forms::frmGamble& w = OpenArmed();
    // Starts from an empty box, so the text checked below consists of the typed keys alone.
    w.txtBetAmount.SetText("");
    QApplication::setActiveWindow(&w);
    w.txtBetAmount.setFocus();
    QApplication::processEvents();
    // The 4 goes in, the x raises the message box and is dropped, and the 2 makes "42". Backspace
    // then leaves "4" without a second message, so one box is recorded.
    QTest::keyClicks(&w.txtBetAmount, "4x2");
    QTest::keyClick(&w.txtBetAmount, Qt::Key_Backspace);
    EXPECT_EQ(w.txtBetAmount.Text(), "4");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Only use numbers!");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Critical);
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
}

}  // namespace
