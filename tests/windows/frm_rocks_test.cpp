// The rocks game played with real clicks: seeded balls against the winnings table, the refusals,
// the pause after a loss, and clicks that arrive while a pick is still being played.
#include "windows/frm_rocks.h"

#include <optional>

#include "core/players.h"
#include "engine/world_actions.h"
#include "platform/program.h"
#include "support/pump.h"
#include "support/queued_click.h"
#include "windows/game_fixture.h"
#include "windows/game_stakes.h"

using testsupport::Wire;

namespace {

// The fraction that hides the ball under each rock.
constexpr double kUnder[] = {0.1, 0.5, 0.9};

// Feeds the game chosen fractions for the ball and compares the packets and boxes that follow a
// click. A round has a fixed order: Carry() sets the gold, Open() loads the window, Draw() queues
// the ball, Mark() starts the count for NewSent(), and then comes the click.
class frmRocksTest : public testsupport::GameFixture {
protected:
    // Unloading first gives a window with its rocks closed, no pause running and the bet back at
    // its default, whatever the last round left.
    static forms::frmRocks& Open() {
        if (pf::IsLoaded<forms::frmRocks>()) pf::Unload(frmRocks());
        ActionRocks();
        EXPECT_TRUE(frmRocks().Visible());
        return frmRocks();
    }

    // The winnings come first and the stake second; a lost bet sends winnings of 0.
    static std::string Gamble(long long winnings, long long stake) {
        return Wire("GAMBLEPACKET", {std::to_string(winnings), std::to_string(stake)});
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const pf::MsgBoxCall& box : boxes_) texts.push_back(box.text);
        return texts;
    }

    testsupport::HeldClock clock_;
};

TEST_F(frmRocksTest, PicksAgainstTheWinningsTableAndTheRefusals) {
    // The winnings fit five thirds of the stake rounded to the nearest whole: 10 gives 16.67, sent
    // as 17. The stake 1288490188 gives 2147483646.67, rounded to 2147483647, the largest 32-bit
    // signed number; one coin more gives 2147483648 and is refused without a packet.
    struct Case {
        const char* what;
        const char* bet;
        std::int32_t gold;
        int ball;  // -1: no ball is drawn
        long pick;
        std::optional<std::string> sent;
        const char* box;
    } cases[] = {
        {"a bet of one wins two", "1", 500, 1, 1, Gamble(2, 1), nullptr},
        {"two wins three", "2", 500, 0, 0, Gamble(3, 2), nullptr},
        {"three wins five", "3", 500, 2, 2, Gamble(5, 3), nullptr},
        {"ten wins seventeen", "10", 500, 1, 1, Gamble(17, 10), nullptr},
        {"a hundred wins 167", "100", 500, 2, 2, Gamble(167, 100), nullptr},
        {"a lost hundred", "100", 500, 1, 0, Gamble(0, 100), nullptr},
        {"more than carried is still played", "9000", 500, 0, 0, Gamble(15000, 9000), nullptr},
        {"the whole part of the bet", "10.9", 500, 1, 1, Gamble(17, 10), nullptr},
        {"the largest bet whose winnings can be sent", "1288490188", 500, 1, 1,
         Gamble(2147483647, 1288490188), nullptr},
        {"a bet whose winnings cannot be sent", "1288490189", 500, -1, 1, std::nullopt,
         kStakeTooLarge},
        {"a bet of nought", "0", 500, -1, 1, std::nullopt, "You need to bet some coins..."},
        {"a negative bet", "-5", 500, -1, 1, std::nullopt, "You need to bet some coins..."},
        {"a bet that is no number", "lots", 500, -1, 1, std::nullopt,
         "You need to bet some coins..."},
        {"no slot above two coins", "10", 2, -1, 1, std::nullopt, "You need to get more coins..."},
        {"the bet is checked before the coins", "0", 0, -1, 1, std::nullopt,
         "You need to bet some coins..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gold from the last row must go, since one refusal needs a player with no slot above two
        // coins.
        for (long slot = 1; slot <= InventorySlots; ++slot) Own().Inventory(slot).Value = 0;
        Carry(1, c.gold);
        forms::frmRocks& w = Open();
        w.txtBet.SetText(c.bet);
        if (c.ball >= 0) Draw({kUnder[c.ball]});
        boxes_.clear();
        if (c.box) testsupport::ExpectBox(c.box);
        Mark();
        Click(w.imgBall(c.pick));
        EXPECT_EQ(DrawsLeft(), 0u);
        std::vector<std::string> sent = NewSent(c.sent ? 1 : 0);
        EXPECT_EQ(sent, c.sent ? std::vector<std::string>{*c.sent} : std::vector<std::string>{});
        EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        if (c.box) {
            EXPECT_EQ(boxes_[0].icon, pf::Icon::Critical);
            EXPECT_EQ(boxes_[0].title, "Brindlewood");
        }
        // A pick uncovers the rock where the ball lay, also when another was picked. A refused bet
        // has ball -1, which matches no rock, so all three must still look closed.
        for (long rock = 0; rock <= 2; ++rock) {
            EXPECT_EQ(Shown(w.imgBall(rock)), rock == c.ball ? kBall : kRock) << rock;
        }
        EXPECT_EQ(w.tmrGReset.Enabled(), c.ball >= 0 && c.ball != c.pick) << "the pause";
    }
}

TEST_F(frmRocksTest, TheBallLiesUnderTheMiddleRockTwiceAsOftenAsUnderEitherSide) {
    forms::frmRocks& w = Open();
    // The edges fit twice the fraction rounded to a whole number, a half going to the even one:
    // 0.25 gives 0.5 and rock 0, 0.75 gives 1.5 and rock 2.
    struct {
        double fraction;
        int rock;
    } edges[] = {{0.0, 0}, {0.2499, 0}, {0.25, 0}, {0.2501, 1},
                 {0.5, 1}, {0.7499, 1}, {0.75, 2}, {0.9999, 2}};
    for (auto edge : edges) {
        Draw({edge.fraction});
        w.loadpBall();
        EXPECT_EQ(w.BallPosition(), edge.rock) << edge.fraction;
    }
    // Drops the queued fractions for the count. The allowance is 400 in 20000 picks, more than
    // five standard deviations (about 61 for a side, 71 for the middle), while an even spread of
    // 6667 each would miss it by far.
    pf::SetRndSource(nullptr);
    int counts[3] = {};
    constexpr int kPicks = 20000;
    for (int i = 0; i < kPicks; ++i) {
        w.loadpBall();
        ++counts[w.BallPosition()];
    }
    EXPECT_NEAR(counts[0], kPicks / 4, kPicks / 50);
    EXPECT_NEAR(counts[1], kPicks / 2, kPicks / 50);
    EXPECT_NEAR(counts[2], kPicks / 4, kPicks / 50);
}

TEST_F(frmRocksTest, ALossPausesTheRocksForEightTenthsOfASecondAndAWinDoesNot) {
    Carry(1, 500);
    forms::frmRocks& w = Open();
    Draw({kUnder[1]});
    Mark();
    Click(w.imgBall(0));
    std::uint32_t lost = pf::TickCount();
    ASSERT_TRUE(w.tmrGReset.Enabled());
    Click(w.imgBall(1));
    EXPECT_EQ(NewSent(1).size(), 1u) << "a click during the pause is ignored";
    EXPECT_EQ(Shown(w.imgBall(1)), kBall) << "the ball stays in sight";

    // Queued before the clock moves, because the end of the pause draws a ball by itself.
    Draw({0.3});
    // Time gone since the loss is taken off, so the pause stands at 799 ms exactly and the next
    // single millisecond ends it.
    clock_.Advance(799 - pf::TicksBetween(lost, pf::TickCount()));
    EXPECT_TRUE(w.tmrGReset.Enabled()) << "paused for 799 ms";
    EXPECT_EQ(DrawsLeft(), 1u);
    clock_.Advance(1);
    ASSERT_FALSE(w.tmrGReset.Enabled());
    EXPECT_EQ(Shown(w.imgBall(1)), kRock) << "hidden again";
    EXPECT_EQ(DrawsLeft(), 0u) << "the end of the pause hides the ball anew";

    // After a win the next pick plays at once.
    Draw({kUnder[2], kUnder[0]});
    // The pick draws its own ball: 0.9 puts it under rock 2, although the 0.3 drawn at the end of
    // the pause had put it under rock 1.
    Click(w.imgBall(2));
    EXPECT_FALSE(w.tmrGReset.Enabled());
    Click(w.imgBall(0));
    EXPECT_EQ(NewSent(3),
              (std::vector<std::string>{Gamble(0, 100), Gamble(167, 100), Gamble(167, 100)}));
}

TEST_F(frmRocksTest, ClicksQueuedWhileAPickIsPlayedAreNoPicksOfTheirOwn) {
    Carry(1, 500);
    forms::frmRocks& w = Open();
    // A lost pick's message yields before the pause starts.
    Draw({kUnder[1]});
    Mark();
    // Queued ahead of the real click, so it can arrive while that pick is still in progress; had
    // it counted, a second packet would follow.
    testsupport::QueueClick(w.imgBall(2));
    Click(w.imgBall(0));
    QApplication::processEvents();
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Gamble(0, 100)});
    EXPECT_EQ(DrawsLeft(), 0u);

    // A refusal box yields too: clicks made while it is open are dropped, not played after it.
    pf::Unload(w);
    forms::frmRocks& again = Open();
    again.txtBet.SetText("0");
    // The answer function runs while the box is open and lets the queued click arrive right then;
    // played later, it would raise a second box.
    testsupport::ExpectBox("You need to bet some coins...", [&](const pf::MsgBoxCall&) {
        testsupport::QueueClick(again.imgBall(1));
        QApplication::processEvents();
        return pf::Answer::Ok;
    });
    boxes_.clear();
    Click(again.imgBall(0));
    QApplication::processEvents();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"You need to bet some coins..."});
}

TEST_F(frmRocksTest, TheCoinFigureIsReadAtLoadAndAtEveryPick) {
    Carry(1, 0);
    ActionRocks();
    forms::frmRocks& w = frmRocks();
    EXPECT_EQ(w.CoinFigure(), 0);
    EXPECT_EQ(Shown(w.imgBall(0)), kRock);
    // The tests that set no bet rely on this default, which is why their packets name a stake of
    // 100.
    EXPECT_EQ(w.txtBet.Text(), "100");
    Carry(1, 60);
    Draw({kUnder[0]});
    Mark();
    Click(w.imgBall(0));
    EXPECT_EQ(w.CoinFigure(), 60);
    EXPECT_EQ(NewSent(1), std::vector<std::string>{Gamble(167, 100)});
    // Spent down to two coins, which do not count, the figure is 0: the gold is gone.
    Carry(1, 2);
    testsupport::ExpectBox("You need to get more coins...");
    Click(w.imgBall(0));
    EXPECT_EQ(w.CoinFigure(), 0);
    EXPECT_EQ(NewSent(1).size(), 1u);
}

}  // namespace
