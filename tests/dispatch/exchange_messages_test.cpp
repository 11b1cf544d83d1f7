// The trade, stall and combine messages at their edges: one table row per case, from the records
// and windows before one message to what it left behind and the reports after it.
#include <gtest/gtest.h>

#include <QColor>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/players.h"
#include "core/trade_state.h"
#include "dispatch/dispatch_fixture.h"
#include "engine/game_loop.h"
#include "platform/form.h"
#include "windows/frm_rune_forge.h"
#include "windows/frm_shop.h"
#include "windows/frm_trade.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// Each row of the kCases table gives a case its name, a preparation, one server message, a check
// of what the message left behind and the error numbers it reports, and RunCase carries the row
// out. Stock is the usual preparation: it names two items, puts player 1 in play and fills the
// four combine slots, so a later change or the lack of one can be seen. Stall, Target and NoTrade
// build the longer field lists, and Info reads a stall box back. Rows with a bad field fix how far
// handling gets before the error, so the order of the handler's steps is part of what is tested.
void Stock() {
    Items(3).Name = rt::FixedText("Short Sword", kNameLength);
    Items(1200).Name = rt::FixedText("Empty", kNameLength);
    OwnIndex = 1;
    GameActive = 1;
    for (long i = 0; i <= 3; ++i) CombineSlot(i) = 3;
}

// Items k = 1..5, prices 6..10, then the rest as given.
std::vector<std::string> Stall(std::vector<std::string> items, std::vector<std::string> prices,
                               std::vector<std::string> rest) {
    // Prices follow the five items, so the price of item k lies five fields after it, and the rest
    // starts at field 11.
    items.insert(items.end(), prices.begin(), prices.end());
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

// Target places these five fields between the prices and the row, giving 17 fields in total.
const std::vector<std::string> kPics = {"4", "4", "4", "4", "4"};

std::vector<std::string> Target(std::vector<std::string> items, std::vector<std::string> prices,
                                const std::string& row, const std::string& viewer) {
    std::vector<std::string> rest = kPics;
    rest.push_back(row);
    rest.push_back(viewer);
    return Stall(std::move(items), std::move(prices), rest);
}

std::vector<std::string> NoTrade() {
    std::vector<std::string> fields = {"NoTrade", "2"};
    // The two leading fields stay and 25 zeros follow, one for each list row from 0 to 24.
    fields.resize(27, "0");
    return fields;
}

// Boxes count from 0 and stall places from 1, so Info(0) shows what StallItem(1) holds.
std::string Info(long i) {
    return frmShop().ShopInfo(i).Text();
}

const HandlerCase kCases[] = {
    {"StallPriceHalfRoundsToEven", Stock,
     Msg("sendplayershop", Stall({"3", "0", "0", "0", "0"}, {"12.5", "0", "0", "0", "0"}, {"2"})),
     [] {
         // 12.5 lies halfway and goes to the even 12; the row field 2 puts the values in player
         // 2's stall although OwnIndex is 1.
         EXPECT_EQ(Info(0), "Short Sword\r\nPRICE: 12");
         EXPECT_EQ(Players(2).StallPrice(1), 12);
         EXPECT_EQ(Players(2).StallItem(1), 3);
     }},
    {"StallRowOutsideStoresNothing",
     Stock,
     Msg("sendplayershop", Stall({"3", "0", "0", "0", "0"}, {"5", "0", "0", "0", "0"}, {"81"})),
     [] { EXPECT_EQ(Info(0), "Info"); },
     {9}},
    {"StallJunkItemIsStoredByItsLeadingNumberBeforeTheTypeError",
     Stock,
     Msg("sendplayershop", Stall({"3x", "0", "0", "0", "0"}, {"5", "0", "0", "0", "0"}, {"1"})),
     [] {
         // "3x" is stored as 3, but the box still reads "Info" because the error comes before it
         // is written.
         EXPECT_EQ(Players(1).StallItem(1), 3);
         EXPECT_EQ(Info(0), "Info");
     },
     {13}},
    {"StallNegativeItemFailsAtItsBox",
     Stock,
     Msg("sendplayershop", Stall({"3", "-1", "0", "0", "0"}, {"5", "0", "0", "0", "0"}, {"1"})),
     [] {
         // The boxes are filled in order: the first is complete when -1 fails at the second.
         EXPECT_EQ(Info(0), "Short Sword\r\nPRICE: 5");
         EXPECT_EQ(Info(1), "Info");
     },
     {9}},
    {"TargetRowOutsideChangesNothing",
     Stock,
     Msg("sendplayershoptarget",
         Target({"3", "0", "0", "0", "0"}, {"5", "0", "0", "0", "0"}, "0", "0")),
     [] {
         EXPECT_EQ(Info(0), "Info");
         EXPECT_FALSE(frmShop().cmdClearItem(0).isVisibleTo(&frmShop()));
     },
     {9}},
    {"TargetIsHandledOutOfPlay",
     [] {
         Stock();
         // This must follow Stock, which sets GameActive to 1.
         GameActive = 0;
     },
     Msg("sendplayershoptarget",
         Target({"0", "0", "0", "0", "3"}, {"0", "0", "0", "0", "9"}, "3", "3")),
     [] {
         EXPECT_EQ(Info(0), "Empty\r\nPRICE: 0");
         EXPECT_EQ(Info(4), "Short Sword\r\nPRICE: 9");
         EXPECT_EQ(Players(3).StallPic(4), 4);
         EXPECT_TRUE(frmShop().cmdClearItem(4).isVisibleTo(&frmShop()));
     }},
    {"ShopOutOfPlayChangesNothing",
     [] {
         Stock();
         GameActive = 0;
     },
     Msg("sendplayershop", Stall({"3", "0", "0", "0", "0"}, {"5", "0", "0", "0", "0"}, {"1"})),
     [] {
         // The window is looked for with IsLoaded instead of through Info, so the check does not
         // itself call frmShop().
         EXPECT_FALSE(pf::IsLoaded<forms::frmShop>());
         EXPECT_EQ(Players(1).StallItem(1), 0);
     }},
    {"CombineJunkColourKeepsTheCaptionAndThePlaces",
     Stock,
     Msg("combinemessege", {"0", " Done ", "green"}),
     [] {
         // The trimmed caption is set before the colour is read, and the slots are emptied after
         // it, so "green" leaves all four at 3.
         EXPECT_EQ(frmRuneForge().lblCombine.Caption(), "Done");
         EXPECT_EQ(CombineSlot(0), 3);
     },
     {13}},
    {"CombineCutBeforeTheVerdictCreatesNoWindow",
     Stock,
     MsgCut("combinemessege", {"0"}),
     [] { EXPECT_FALSE(pf::IsLoaded<forms::frmRuneForge>()); },
     {9}},
    {"CombineVerdictWaitsInTheHiddenWindow", Stock, Msg("combinemessege", {"0", "Lost", "255"}),
     [] {
         EXPECT_FALSE(frmRuneForge().Visible());
         // A colour number holds red in its lowest byte, so 255 is pure red.
         EXPECT_EQ(frmRuneForge().lblCombine.ForeColor(), QColor(255, 0, 0));
         for (long i = 0; i <= 3; ++i) EXPECT_EQ(CombineSlot(i), 0);
     }},
    {"AskTradeWithAnItemOutsideAsksNothing", Stock, Msg("asktrade", {"1", "0", "0"}), nullptr, {9}},
    // The offer is checked whole first: the window, the offer and the partner stay as they were.
    {"TradeItemOutsideChangesNothing",
     [] {
         Stock();
         // The message carries 2 in its second field, so a partner of 4 shows whether it was
         // overwritten.
         TradePartner = 4;
     },
     Msg("opennewtrade", {"Rowan", "2", "3", "1501"}),
     [] {
         EXPECT_FALSE(pf::IsLoaded<forms::frmTrade>());
         EXPECT_EQ(TradeOfferItems(1), 0);
         EXPECT_EQ(TradePartner, 4);
     },
     {9}},
    {"TradeNamedNoTradeInOtherCapitalsIsAPartner", Stock, Msg("opennewtrade", NoTrade()),
     [] {
         EXPECT_EQ(frmTrade().lblTarget.Caption(), "NoTrade's Inventory");
         EXPECT_EQ(frmTrade().lstInvOther.List(24), "< No Item >");
     }},
};

class ExchangeMessages : public dispatchtest::HandlerTest {};

TEST_P(ExchangeMessages, Case) {
    RunCase();
}

// Test names come from the case names, which must therefore be unique and usable in a googletest
// name.
INSTANTIATE_TEST_SUITE_P(Table, ExchangeMessages, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

}  // namespace
