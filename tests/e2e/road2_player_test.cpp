// The second road for a player, with the real program on a virtual screen against the try-out
// world: the inventory's commands, the shop, a trade with the world's trader and the bank.
#include <gtest/gtest.h>

#include <functional>

#include "e2e/road_fixture.h"
#include "tryout/tryout_storage.h"

namespace {

using namespace e2e;

constexpr const char* kDrop = "Brindlewood 2D RPG (Drop Item)";
constexpr const char* kTrade = "Brindlewood 2D RPG (Trade)";
constexpr const char* kBank = "Brindlewood Bank";

// Places in the game window: the top buttons, and the inventory panel's slots and commands.
constexpr int kInventoryButtonX = 300;
constexpr int kTopButtonY = 11;
constexpr int kTradeButtonX = 628;
constexpr int kUseX = 224;
constexpr int kUseY = 152;
constexpr int kDropX = 112;
constexpr int kDropY = 152;
constexpr int kSellX = 176;
constexpr int kSellY = 136;
constexpr int kEquippedX = 96;
constexpr int kEquippedY = 392;
// Bram, the world's trader, where he stands and the ring he trades; a line of his list.
constexpr int kTraderX = 12;
constexpr int kTraderY = 5;
constexpr long kCopperRing = 5;
constexpr int kTradeLine = 14;
// The try-out world's line for a sale of an arrow, in its console colour (cyan).
constexpr const char* kSaleLine = "You sell the Arrows for 5 coins.";
constexpr QRgb kSaleColour = qRgb(0, 255, 255);

class MainRoadPlayer : public Road {
protected:
    // The inventory's top button, which opens or closes the panel; returns once the panel shows
    // the change.
    void OpenInventory() {
        QImage before = Shot("");
        screen_.Click(game_, kInventoryButtonX, kTopButtonY);
        Shot("", [&](const QImage& shot) { return Changed(before, shot, 0, 0, 257, 409) > 2000; });
    }
    // A slot picked in the inventory panel; the game window takes the focus back from another
    // window first, as the first click on it would only do that.
    void Select(long slot) {
        screen_.Focus(game_);
        screen_.Click(game_, SlotX(slot), SlotY(slot));
    }
    // The centre of a meadow place in the play area.
    static int PlaceX(int x) { return 268 + x * 32 + 16; }
    static int PlaceY(int y) { return 32 + y * 32 + 16; }

    // The game window once it shows what is looked for, or else once the panels, which redraw on
    // their timers, stand still; kept under the name when it has one.
    QImage Shot(const std::string& name,
                const std::function<bool(const QImage&)>& shows = nullptr) {
        QImage shot;
        if (shows) {
            e2e::WaitFor([&] {
                shot = screen_.Screenshot(game_);
                return !shot.isNull() && shows(shot);
            });
        } else {
            shot = screen_.Steady(game_, kBesidePlay);
        }
        if (!name.empty()) Keep(shot, "player-" + name);
        return shot;
    }

    // Shows looked for: a rectangle changed from an earlier picture by more than so many pixels.
    static std::function<bool(const QImage&)> ChangedFrom(const QImage& before, int left, int top,
                                                          int width, int height, int pixels) {
        return [=](const QImage& shot) {
            return Changed(before, shot, left, top, width, height) > pixels;
        };
    }

    std::string game_;
};

TEST_F(MainRoadPlayer, InventoryWearUseDropSellAndShop) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    using testsupport::TryoutBelongings;

    // The inventory opens from its top button and shows the belongings.
    QImage closed = Shot("closed");
    screen_.Click(game_, kInventoryButtonX, kTopButtonY);
    QImage open = Shot("open", ChangedFrom(closed, 0, 0, 257, 409, 2000));
    EXPECT_GT(Changed(closed, open, 0, 0, 257, 409), 2000) << "the inventory panel did not open";

    // The staff is worn: taken off with USE, then worn again; the equipped view shows it.
    Select(TryoutBelongings::kStaffSlot);
    screen_.Click(game_, kUseX, kUseY);
    EXPECT_EQ(AwaitNth("USEITEM", 1), (std::vector<std::string>{"USEITEM", "1", ""}));
    QImage unworn = Shot("");  // the server's answer drawn
    screen_.Click(game_, kEquippedX, kEquippedY);
    QImage bare = Shot("bare", ChangedFrom(unworn, 0, 0, 257, 409, 2000));
    OpenInventory();
    screen_.Click(game_, kUseX, kUseY);
    EXPECT_EQ(AwaitNth("USEITEM", 2), (std::vector<std::string>{"USEITEM", "1", ""}));
    QImage worn = Shot("");
    screen_.Click(game_, kEquippedX, kEquippedY);
    QImage armed = Shot("armed", [&](const QImage& shot) {
        return Changed(worn, shot, 0, 0, 257, 409) > 2000 &&
               Changed(bare, shot, 40, 192, 33, 33) > 100;
    });
    EXPECT_GT(Changed(bare, armed, 40, 192, 33, 33), 100) << "the worn staff is not shown";

    // A Meadow Herb used: the hit point bar, beside the closed panel, grows.
    OpenInventory();
    Select(TryoutBelongings::kHerbSlot);
    screen_.Click(game_, kUseX, kUseY);
    EXPECT_EQ(AwaitNth("USEITEM", 3), (std::vector<std::string>{"USEITEM", "2", ""}));
    OpenInventory();  // closes it
    QImage healed = Shot("healed", ChangedFrom(closed, 29, 132, 19, 87, 19));
    EXPECT_GT(Changed(closed, healed, 29, 132, 19, 87), 19) << "the hit point bar did not move";
    OpenInventory();

    // Gold dropped with an amount, through the drop dialog and its question.
    Select(TryoutWorld::kGoldSlot);
    screen_.Click(game_, kDropX, kDropY);
    std::string drop = screen_.FindWindow(kDrop);
    ASSERT_FALSE(drop.empty()) << "no drop dialog";
    screen_.Click(drop, 148, 78);
    screen_.Key(drop, "End");  // after the 0 the box starts with
    screen_.Key(drop, "BackSpace");
    screen_.Type(drop, "25");
    screen_.Click(drop, 60, 112);
    AnswerYes();
    EXPECT_EQ(AwaitMessage("MAPDROPITEM"),
              (std::vector<std::string>{"MAPDROPITEM", "5", "25", ""}));
    screen_.Click(drop, 116, 144);  // Close
    EXPECT_TRUE(e2e::WaitFor([&] { return !screen_.WindowShown(kDrop); }, 5s));

    // The shop buys one of the fifty arrows: SELL, Yes, and the chat tells the sale.
    screen_.Focus(game_);
    Shot("withArrows");
    Select(TryoutBelongings::kArrowSlot);
    screen_.Click(game_, kSellX, kSellY);
    AnswerYes();
    EXPECT_EQ(AwaitMessage("SELLITEM"), (std::vector<std::string>{"SELLITEM", "4", ""}));
    auto tellsSale = [](const QImage& shot) {
        return ShowsLine(shot, kChat, kSaleLine, ChatFont(), kSaleColour);
    };
    QImage sold = Shot("sold", tellsSale);
    EXPECT_TRUE(tellsSale(sold)) << "the chat does not say \"" << kSaleLine << "\"";
    // The rest of the stack stays in its slot: DROP gives the server the count the slot holds.
    Select(TryoutBelongings::kArrowSlot);
    screen_.Click(game_, kDropX, kDropY);
    EXPECT_EQ(AwaitNth("MAPDROPITEM", 2), (std::vector<std::string>{"MAPDROPITEM", "4", "49", ""}))
        << "the arrows left after the sale are not 49";

    // The shop keeper's offers from the Trade button; Deal buys a herb for 15 coins.
    screen_.Click(game_, kTradeButtonX, kTopButtonY);
    QImage shop = Shot("shop", ChangedFrom(sold, 0, 0, 257, 409, 2000));
    EXPECT_GT(Changed(sold, shop, 0, 0, 257, 409), 2000) << "the shop panel did not open";
    screen_.Click(game_, 224, 48);  // the first offer's Deal
    EXPECT_EQ(AwaitMessage("traderequest"), (std::vector<std::string>{"traderequest", "1", ""}));
    OpenInventory();
    QImage bought = Shot("bought", ChangedFrom(sold, 707, 472, 265, 231, 50));
    // The herb joins the stack, so the purchase shows in the line beside the chat.
    EXPECT_GT(Changed(sold, bought, 707, 472, 265, 231), 50) << "the purchase is not reported";
}

TEST_F(MainRoadPlayer, TradeWithTheTraderAndTheBank) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    using testsupport::TryoutBelongings;
    OpenInventory();
    QImage before = Shot("trade-before");
    EXPECT_NE(PlaceColour(before, kTraderX, kTraderY), TileCentre(TryoutWorld::kGrass))
        << "Bram is not drawn on the meadow";

    // Bram, the trader north of the path, clicked, then Trade from the action menu (its last
    // entry): his goods come in the trade window.
    screen_.Click(game_, PlaceX(kTraderX), PlaceY(kTraderY));
    EXPECT_EQ(AwaitMessage("search"), (std::vector<std::string>{"search", "12", "5", ""}));
    QImage searched = Shot("");
    screen_.Click(game_, PlaceX(18), PlaceY(10), 3);
    // The action menu opens below and right of the pointer, over the play area.
    Shot("menu", ChangedFrom(searched, PlaceX(18) - 12, PlaceY(10), 80, 40, 400));
    screen_.Key(game_, "Up");
    screen_.Key(game_, "Return");
    EXPECT_EQ(AwaitMessage("opentrade"), (std::vector<std::string>{"opentrade", "1", ""}));
    std::string trade = screen_.FindWindow(kTrade);
    ASSERT_FALSE(trade.empty()) << "no trade window";
    screen_.Move(trade, 400, 260);

    // Offered both ways: his Copper Ring picked from his list, a Meadow Herb of Wren's added.
    screen_.Click(trade, 100, 160 + 2 + kTradeLine + kTradeLine / 2);
    Select(TryoutBelongings::kHerbSlot);
    screen_.Click(trade, 132, 104);  // ADD
    Keep(screen_.Screenshot(trade), "player-trade");
    screen_.Click(trade, 292, 56);  // the arrows
    AnswerYes();
    EXPECT_EQ(AwaitMessage("dotrade"),
              (std::vector<std::string>{"dotrade", "1", "2", std::to_string(kCopperRing),
                                        std::to_string(TryoutBelongings::kHerb), ""}));
    // Bram asks for the staff instead; Yes takes the ring for it.
    AnswerYes("Trade Offer..");
    EXPECT_EQ(AwaitMessage("WILLTRADE"),
              (std::vector<std::string>{"WILLTRADE", "1", "True", "2", std::to_string(kCopperRing),
                                        std::to_string(TryoutBelongings::kStaff), ""}));
    QImage traded =
        Shot("traded", ChangedFrom(before, SlotX(TryoutBelongings::kStaffSlot) - 15,
                                   SlotY(TryoutBelongings::kStaffSlot) - 15, 30, 30, 100));
    EXPECT_GT(Changed(before, traded, SlotX(TryoutBelongings::kStaffSlot) - 15,
                      SlotY(TryoutBelongings::kStaffSlot) - 15, 30, 30),
              100)
        << "the staff's slot does not show the ring";

    // The bank, west on the path, takes the arrows and gives them back.
    ASSERT_TRUE(WalkTo(game_, testsupport::TryoutStorage::kBankX,
                       testsupport::TryoutStorage::kBankY, "the bank"));
    screen_.Type(game_, "/bank");
    screen_.Key(game_, "Return");
    std::string bank = screen_.FindWindow(kBank);
    ASSERT_FALSE(bank.empty()) << "no bank window";
    screen_.Move(bank, 600, 300);
    Select(TryoutBelongings::kArrowSlot);
    screen_.Click(bank, 108, 68);  // Deposit Item
    EXPECT_EQ(AwaitMessage("REQUESTDEPOSITBANKITEM"),
              (std::vector<std::string>{"REQUESTDEPOSITBANKITEM",
                                        std::to_string(TryoutBelongings::kArrows), "2", ""}));
    QImage deposited =
        Shot("deposited", ChangedFrom(traded, SlotX(TryoutBelongings::kArrowSlot) - 15,
                                      SlotY(TryoutBelongings::kArrowSlot) - 15, 30, 30, 100));
    EXPECT_GT(Changed(traded, deposited, SlotX(TryoutBelongings::kArrowSlot) - 15,
                      SlotY(TryoutBelongings::kArrowSlot) - 15, 30, 30),
              100)
        << "the deposited arrows are still shown";
    Keep(screen_.Steady(bank), "player-bank");
    // The bank keeps a lantern in its first slot: the arrows went to the second.
    screen_.Click(bank, 314, 62);  // the second slot's Withdraw
    EXPECT_EQ(AwaitMessage("REQUESTWITHDRAWBANKITEM"),
              (std::vector<std::string>{"REQUESTWITHDRAWBANKITEM",
                                        std::to_string(TryoutBelongings::kArrows), "2", ""}));
    QImage withdrawn = Shot("withdrawn", ChangedFrom(deposited, 16, 16, 224, 96, 100));
    EXPECT_GT(Changed(deposited, withdrawn, 16, 16, 224, 96), 100)
        << "the arrows did not come back";
}

}  // namespace
