// The caravan game played with real clicks: seeded caravans against the payout table, the
// refusals in their order, the status lines and the percentages.
#include "windows/frm_invest.h"

#include <optional>

#include "core/players.h"
#include "engine/world_actions.h"
#include "support/message_boxes.h"
#include "windows/game_fixture.h"
#include "windows/game_stakes.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

constexpr const char* kNotEnough = "You don't have enough soverign coins.";
constexpr const char* kSomeMoney = "You must invest some money!";
constexpr const char* kTooMuch = "You cannot bet more soverign coins then you have!";
// The leading line break is part of the text: each result is added to the status as a new line,
// and the line count further down relies on these breaks.
constexpr const char* kPaysOff = "\r\nYour Investment pays off!";
constexpr const char* kNoPay = "\r\nYour Investment doesn't pay off!";

// The caravans' numbers for every test: caravan k holds 10 × (k + 1).
constexpr int kCaravan[] = {10, 20, 30, 40, 50, 60};

// The random numbers are queued in advance, so a test decides whether an investment wins: Open
// deals the six caravans' numbers and Press deals one number per click. Both check that the queue
// is empty afterwards, which fixes how many numbers the window draws.
class frmInvestTest : public testsupport::GameFixture {
protected:
    forms::frmInvest& Open() {
        // The caravans are drawn only while the window loads, so an open one is unloaded first. A
        // reference from an earlier Open is then no longer valid.
        if (pf::IsLoaded<forms::frmInvest>()) pf::Unload(frmInvest());
        DrawValues({kCaravan[0], kCaravan[1], kCaravan[2], kCaravan[3], kCaravan[4], kCaravan[5]},
                   100);
        ActionInvest();
        EXPECT_TRUE(frmInvest().Visible());
        EXPECT_EQ(DrawsLeft(), 0u);
        return frmInvest();
    }

    // The payout comes first and the amount staked second; a lost investment carries a payout of
    // 0.
    static std::string Invest(long long payout, long long amount) {
        return Wire("INVESTPACKET", {std::to_string(payout), std::to_string(amount)});
    }

    // Clears every slot, so that only the stacks a test then adds count as coins.
    static void Empty() {
        for (long slot = 1; slot <= InventorySlots; ++slot) Own().Inventory(slot) = InvSlot{};
    }

    // One click with the investment's number drawn first.
    void Press(pf::CommandButton& button, int drawn) {
        DrawValues({drawn}, 100);
        Click(button);
        // One number is drawn for each click, even for one that ends in a refusal.
        EXPECT_EQ(DrawsLeft(), 0u);
    }
};

TEST_F(frmInvestTest, LoadDrawsTheCaravansInOrderAndReadsOnlyCurrency) {
    Empty();
    Carry(3, 500, 7);
    Own().Inventory(9) = InvSlot{8, 900, 0};  // a stack of something that is not money
    Items(8).Type = kItemWeapon;
    forms::frmInvest& w = Open();
    EXPECT_EQ(w.CaravanNumbers(), (std::array<std::int32_t, 6>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(w.CoinFigure(), 500);
    EXPECT_EQ(w.txtCurrentGold.Caption(), "500");
    EXPECT_EQ(w.lblStatus.Caption(), "Total Investments");
    EXPECT_EQ(w.lblInvest.Caption(), "0%");
    EXPECT_EQ(w.picVan.Picture(), w.picRender(0).Picture());

    Empty();
    forms::frmInvest& none = Open();
    EXPECT_EQ(none.txtCurrentGold.Caption(), "0");
    EXPECT_EQ(none.CoinFigure(), 0);

    // The figure is the one read at the load or the last investment, not the inventory now.
    Carry(1, 50);
    forms::frmInvest& stale = Open();
    // The window read 50 at its load, so a stake of 100 is refused although 300 coins are now
    // carried.
    Carry(1, 300);
    stale.txtBetAmount.SetText("100");
    Mark();
    Press(stale.cmdInvest, 1);
    EXPECT_EQ(NewChat(), (std::vector<ChatLine>{{kTooMuch, 2}}));
    EXPECT_EQ(stale.txtCurrentGold.Caption(), "50");
}

// For amount a in caravan k the payouts follow 2 × ((k + 3) × a + 0.6a), with 0.6a made whole
// before the doubling. Caravan 0 with 7 gives 2 × (21 + 4) = 50. Caravan 3 with 4 gives 2 × (24 +
// 2) = 52, where 13.2 × 4 would be 52.8.
TEST_F(frmInvestTest, InvestmentsPayAsTheTableSaysForEveryCaravan) {
    struct Case {
        int caravan;
        const char* amount;
        long long payout;
    } cases[] = {
        {0, "100", 720},
        {1, "100", 920},
        {2, "100", 1120},
        {3, "100", 1320},
        {4, "100", 1520},
        {5, "100", 1720},
        {0, "7", 50},
        {1, "7", 64},
        {2, "7", 78},
        {3, "7", 92},
        {4, "7", 106},
        {5, "7", 120},
        {3, "2.5", 2 * (2 * 6 + 1)},  // halves go to the even neighbour: 2
        {3, "3.5", 2 * (4 * 6 + 2)},  // 4
        {0, "130000000", 936000000},  // fits the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " in caravan " + std::to_string(c.caravan));
        // Each row empties the inventory and reopens the window, so the counts start afresh and
        // one win reads as 100%.
        Empty();
        Carry(1, 2000000000);
        forms::frmInvest& w = Open();
        w.scrlVan.SetValue(c.caravan);
        w.txtBetAmount.SetText(c.amount);
        Mark();
        // Drawing the chosen caravan's own number is what makes the investment win.
        Press(w.cmdInvest, kCaravan[c.caravan]);
        // The text is turned into a number and rounded with halves to the even side, so "2.5" is
        // staked as 2 and "3.5" as 4.
        std::string amount = rt::NumberText(rt::RoundHalfEven(rt::Val(c.amount)));
        EXPECT_EQ(NewSent(1), std::vector<std::string>{Invest(c.payout, std::stoll(amount))});
        EXPECT_EQ(w.lblStatus.Caption(), std::string("Total Investments") + kPaysOff);
        EXPECT_EQ(w.lblInvest.Caption(), "Win: 100%");
        EXPECT_TRUE(NewChat().empty());
    }
}

// Max Invest fills in the coin figure less one: 300 gives 299, 1 gives 0, and no coins give -1,
// which is refused like a nought. In the last row 2 × (8 × 130000000 + 78000000) is 2236000000,
// more than a signed 32-bit number can hold, so nothing is sent.
TEST_F(frmInvestTest, RefusalsComeInTheirOrderAndCountAsInvestments) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> stacks;  // currency stacks from slot 1 on
        int caravan;
        const char* amount;  // nullptr: Max Invest
        // A refusal leaves the typed amount alone; only Max Invest rewrites the box.
        const char* amountAfter;
        // Empty when the investment is refused. It also decides the status: a refused click adds
        // no result line.
        std::optional<std::string> sent;
        std::vector<ChatLine> chat;
    } cases[] = {
        {"exactly the coins carried", {300}, 0, "300", "300", std::nullopt, {{kNotEnough, 12}}},
        {"Max Invest keeps one coin", {300}, 0, nullptr, "299", Invest(0, 299), {}},
        {"every stack must keep a coin",
         {300, 50},
         0,
         "80",
         "80",
         std::nullopt,
         {{kNotEnough, 12}}},
        {"one coin: Max Invest invests none",
         {1},
         0,
         nullptr,
         "0",
         std::nullopt,
         {{kSomeMoney, 2}}},
        {"nothing typed", {300}, 0, "", "", std::nullopt, {{kSomeMoney, 2}}},
        {"a nought", {300}, 0, "0", "0", std::nullopt, {{kSomeMoney, 2}}},
        {"no currency at all", {}, 0, "5", "5", std::nullopt, {{kTooMuch, 2}}},
        {"Max Invest with no currency", {}, 0, nullptr, "-1", std::nullopt, {{kSomeMoney, 2}}},
        {"a payout too large for the field",
         {2000000000},
         5,
         "130000000",
         "130000000",
         std::nullopt,
         {{kStakeTooLarge, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Empty();
        // The list counts from 0 and the inventory slots from 1.
        for (std::size_t i = 0; i < c.stacks.size(); ++i)
            Carry(static_cast<long>(i + 1), c.stacks[i]);
        forms::frmInvest& w = Open();
        w.scrlVan.SetValue(c.caravan);
        if (c.amount) w.txtBetAmount.SetText(c.amount);
        Mark();
        // 99 is none of the caravans' numbers, so an accepted investment loses.
        Press(c.amount ? w.cmdInvest : w.cmdBetAll, 99);
        EXPECT_EQ(w.txtBetAmount.Text(), c.amountAfter);
        EXPECT_EQ(NewChat(), c.chat);
        std::vector<std::string> sent = NewSent(c.sent ? 1 : 0);
        EXPECT_EQ(sent, c.sent ? std::vector<std::string>{*c.sent} : std::vector<std::string>{});
        EXPECT_EQ(w.lblStatus.Caption(), std::string("Total Investments") + (c.sent ? kNoPay : ""));
    }
}

// A refused click adds to the total but is neither a win nor a loss. One refusal and one loss
// therefore make "Lose: 50%".
TEST_F(frmInvestTest, PercentagesCountRefusedClicksToo) {
    Empty();
    Carry(1, 1000);
    forms::frmInvest& w = Open();
    w.txtBetAmount.SetText("0");
    Press(w.cmdInvest, 1);
    w.txtBetAmount.SetText("10");
    Press(w.cmdInvest, 1);
    EXPECT_EQ(w.lblInvest.Caption(), "Lose: 50%");
    EXPECT_EQ(w.lblStatus.Caption(), std::string("Total Investments") + kNoPay);

    forms::frmInvest& fresh = Open();
    fresh.txtBetAmount.SetText("0");
    for (int i = 0; i < 3; ++i) Press(fresh.cmdInvest, 1);
    fresh.txtBetAmount.SetText("10");
    Press(fresh.cmdInvest, kCaravan[0]);
    // Three refusals and one win: 1 of 4. The losing share is left out while it is nought.
    EXPECT_EQ(fresh.lblInvest.Caption(), "Win: 25%");
    Press(fresh.cmdInvest, 1);
    Press(fresh.cmdInvest, 1);
    // After two losses there are six clicks: 1 of 6 is 16.7 and 2 of 6 is 33.3, and the fractions
    // are dropped. The two parts are parted by a lone \r, unlike the status lines.
    EXPECT_EQ(fresh.lblInvest.Caption(), "Win: 16%\rLose: 33%");
}

TEST_F(frmInvestTest, TheStatusTextHoldsAtMostTwentyOneLines) {
    Empty();
    Carry(1, 1000);
    forms::frmInvest& w = Open();
    w.txtBetAmount.SetText("10");
    // Counts line breaks, so the heading, which has none before it, is not counted.
    auto lines = [&] {
        std::string status = w.lblStatus.Caption();
        std::size_t count = 0;
        for (std::size_t at = status.find("\r\n"); at != std::string::npos;
             at = status.find("\r\n", at + 2))
            ++count;
        return count;
    };
    w.txtBetAmount.SetText("0");
    Press(w.cmdInvest, 1);  // a refused click counts toward the limit
    w.txtBetAmount.SetText("10");
    for (int i = 2; i <= 21; ++i) Press(w.cmdInvest, 1);
    // Twenty-one clicks but twenty lines, because the refused first click wrote none.
    EXPECT_EQ(lines(), 20u);
    EXPECT_EQ(w.lblStatus.Caption().rfind("Total Investments", 0), 0u);
    Press(w.cmdInvest, 1);  // the 22nd empties it first
    EXPECT_EQ(w.lblStatus.Caption(), kNoPay);
    // These twenty clicks join the line left by the 22nd, which makes 21; the 43rd click then
    // empties the text again.
    for (int i = 23; i <= 42; ++i) Press(w.cmdInvest, 1);
    EXPECT_EQ(lines(), 21u);
    Press(w.cmdInvest, 1);  // and every 21st from then on
    EXPECT_EQ(w.lblStatus.Caption(), kNoPay);
}

TEST_F(frmInvestTest, TheScrollBarChoosesThePictureAndTheCaravanNotTheNumbers) {
    Empty();
    Carry(1, 1000);
    forms::frmInvest& w = Open();
    w.txtBetAmount.SetText("10");
    w.scrlVan.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(w.scrlVan.Value(), 1);
    EXPECT_EQ(w.picVan.Picture(), w.picRender(1).Picture());
    EXPECT_NE(w.picVan.Picture(), w.picRender(0).Picture());
    Mark();
    // Caravan 1 is chosen, so drawing caravan 0's number loses. Its own number, 20, then pays 2 ×
    // (40 + 6) = 92 on 10 coins.
    Press(w.cmdInvest, kCaravan[0]);
    Press(w.cmdInvest, kCaravan[1]);
    EXPECT_EQ(NewSent(2), (std::vector<std::string>{Invest(0, 10), Invest(2 * (40 + 6), 10)}));
    EXPECT_EQ(w.CaravanNumbers()[1], kCaravan[1]);
}

TEST_F(frmInvestTest, TheAmountBoxTakesDigitsAndBackspaceOnly) {
    testsupport::ExpectBox("Only use numbers!");
    forms::frmInvest& w = Open();
    w.txtBetAmount.SetText("");
    QApplication::setActiveWindow(&w);
    w.txtBetAmount.setFocus();
    QApplication::processEvents();
    // The minus is refused with one box and typing goes on after it, which leaves "15".
    QTest::keyClicks(&w.txtBetAmount, "1-5");
    EXPECT_EQ(w.txtBetAmount.Text(), "15");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Only use numbers!");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Critical);
}

}  // namespace
