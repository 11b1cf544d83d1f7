// The NPC shop trade lists: one table row per case, from the shop panel before one message to its
// rows, its hidden list, the repair label and the reports after it.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "core/content.h"
#include "dispatch/dispatch_fixture.h"
#include "windows/frm_chat.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// Gold (1), Iron Ore (2), Short Sword (3, requirement 5, picture row 1), an item whose picture
// lies past the 1023rd row (4) and one whose row the sheet cuts off (5); the shop Smithy (4).
void Stock() {
    // The blanks around "Gold", like those before "Smithy" below, are there so that the expected
    // captions, which have none, show that names are trimmed before display.
    const struct {
        long num;
        const char* name;
        std::int16_t pic;
        std::int32_t requirement;
    } items[] = {{1, " Gold ", 0, 0},
                 {2, "Iron Ore", 2, 0},
                 {3, "Short Sword", 1, 5},
                 {4, "Far Gem", 1100, 0},
                 {5, "Cut Gem", 1101, 0}};
    for (const auto& item : items) {
        Items(item.num).Name = rt::FixedText(item.name, kNameLength);
        Items(item.num).Pic = item.pic;
        Items(item.num).Requirement = item.requirement;
    }
    Shops(4).Name = rt::FixedText("  Smithy", kNameLength);
    // The game window loads the sheets from the program's folder when it is created.
    frmVX();
    // A sheet one icon wide whose rows are coloured by their number.
    // Its last row, 1101, is cut off halfway.
    QImage sheet(32, 32 * 1101 + 16, QImage::Format_RGB32);
    // Black leaves red at 0 in the rows not painted below, which is what a picture from row 0 is
    // recognised by.
    sheet.fill(Qt::black);
    // Red is the row number modulo 256, so 1 and 2 stay as they are, 1100 gives 76 and 1101 gives
    // 77. Row 1101 starts at y 35232 and the sheet is 35248 high, so the height test lets only its
    // first 16 lines be painted.
    for (int row : {1, 2, 1100, 1101})
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (row * 32 + y < sheet.height())
                    sheet.setPixelColor(x, row * 32 + y, QColor(row % 256, 7, 9));
    // This has to follow the creation of the game window above, or the window's own loading would
    // come after it and replace the test sheet.
    frmChat().picItems.SetPicture(sheet);
}

// The rows as a previous list left them.
void Stocked() {
    Stock();
    forms::frmVX& vx = frmVX();
    // Each caption carries its row number, so a check can tell a row left alone from one that was
    // written or moved.
    for (long k = 0; k <= 7; ++k) {
        vx.Cost(k).SetCaption("old cost " + std::to_string(k));
        vx.SItem(k).SetCaption("old item " + std::to_string(k));
    }
    vx.ShopName.SetCaption("Old Shop");
    // This entry separates a list that was cleared, and is then empty, from one the message never
    // reached, which still holds it.
    vx.lstTrade.AddItem("old entry");
}

// Offers k = 1..8 as four numbers each; empty offers are zeros.
std::vector<std::string> Offers(
    const std::string& shop, const std::string& repair,
    std::initializer_list<std::pair<int, std::vector<std::string>>> set) {
    // The result has 34 fields: shop, repair flag, then per offer the item given, its amount, the
    // item got and its amount. Offer k starts at index 2 + 4 * (k - 1), so offer 5 starts at 18.
    std::vector<std::string> fields = {shop, repair};
    for (int k = 1; k <= 8; ++k)
        for (int i = 0; i < 4; ++i) fields.push_back("0");
    // Nothing is checked here: k must be 1 to 8 and each offer must hold at least four texts, or
    // the indexing leaves the vectors.
    for (const auto& [k, offer] : set)
        for (int i = 0; i < 4; ++i) fields[2 + 4 * (k - 1) + i] = offer[i];
    return fields;
}

std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    forms::frmVX& vx = frmVX();
    for (long i = 0; i < vx.lstTrade.ListCount(); ++i) entries.push_back(vx.lstTrade.List(i));
    return entries;
}

void ExpectRow(long row, const std::string& item, const std::string& cost) {
    EXPECT_EQ(frmVX().SItem(row).Caption(), item) << row;
    EXPECT_EQ(frmVX().Cost(row).Caption(), cost) << row;
}

// The pixel at (5, 5) lies in the upper half of the icon, which even the cut row 1101 has painted,
// so drawing from that row would show as 77.
int PictureRed(long row) {
    return frmVX().PicShop(row).Canvas().pixelColor(5, 5).red();
}

// A case holds its name, the preparation, the message, the check and, where errors are expected,
// their numbers. The messages are built during static initialisation, before main, so window
// access belongs in the preparation and check functions, which run later.
const HandlerCase kCases[] = {
    {"TradeListsTheSwordForGold", Stocked,
     Msg("trade", Offers("4", "1", {{1, {"1", "100", "3", "1"}}})),
     [] {
         forms::frmVX& vx = frmVX();
         EXPECT_EQ(vx.ShopName.Caption(), "Smithy");
         ExpectRow(0, "Short Sword (REQ:5) (QNT: 1)", "Gold (QNT: 100)");
         // Offers 2 to 8 are zeros, and an empty offer writes no row, so the old captions remain
         // from here on.
         ExpectRow(1, "old item 1", "old cost 1");
         EXPECT_EQ(Entries(), std::vector<std::string>{"Give Smithy 100 Gold for 1 Short Sword"});
         EXPECT_EQ(vx.lstTrade.ListIndex(), 0);
         EXPECT_EQ(PictureRed(0), 1);
         EXPECT_TRUE(vx.ShopPicture.VisibleFlag());
         EXPECT_TRUE(vx.picFixItems.VisibleFlag());
     }},
    {"TradePacksOffers2And5IntoTheFirstRows", Stocked,
     Msg("trade", Offers("4", "0", {{2, {"1", "007", "3", "1"}}, {5, {"2", "5", "1", "40"}}})),
     [] {
         // Rows are filled in order of the offers listed, not by offer number: offer 2 goes to row
         // 0 and offer 5 to row 1. The amount "007" is shown as the number 7.
         ExpectRow(0, "Short Sword (REQ:5) (QNT: 1)", "Gold (QNT: 7)");
         ExpectRow(1, "Gold (REQ:0) (QNT: 40)", "Iron Ore (QNT: 5)");
         for (long k = 2; k <= 7; ++k)
             ExpectRow(k, "old item " + std::to_string(k), "old cost " + std::to_string(k));
         EXPECT_EQ(Entries(), (std::vector<std::string>{"Give Smithy 7 Gold for 1 Short Sword",
                                                        "Give Smithy 5 Iron Ore for 40 Gold"}));
         EXPECT_EQ(frmVX().lstTrade.ListIndex(), 0);
         EXPECT_FALSE(frmVX().picFixItems.VisibleFlag());
     }},
    {"TradeOfEightEmptyOffersShowsAnEmptyList", Stocked, Msg("trade", Offers("4", "1", {})),
     [] {
         // The old entry is gone although nothing replaced it: the list is cleared even when no
         // offer follows. The shop's name is not rewritten in that case.
         EXPECT_TRUE(Entries().empty());
         EXPECT_EQ(frmVX().ShopName.Caption(), "Old Shop");
         ExpectRow(0, "old item 0", "old cost 0");
         EXPECT_TRUE(frmVX().ShopPicture.VisibleFlag());
     }},
    {"TradeWithAJunkItemListsNothing", Stocked,
     Msg("trade", Offers("4", "1", {{1, {"gold", "100", "3", "1"}}})),
     [] { EXPECT_TRUE(Entries().empty()); }},
    {"TradeRepairFlagOfOnePointZeroShowsRepairs", Stocked, Msg("trade", Offers("4", "1.0", {})),
     [] { EXPECT_TRUE(frmVX().picFixItems.VisibleFlag()); }},
    {"TradeRepairFlagOfTwoHidesRepairs",
     [] {
         Stocked();
         // The label starts visible, so finding it hidden afterwards can only come from the
         // message.
         frmVX().picFixItems.SetVisible(true);
     },
     Msg("trade", Offers("4", "2", {})), [] { EXPECT_FALSE(frmVX().picFixItems.VisibleFlag()); }},
    {"TradeShowsAPicturePastThe1023rdRow", Stocked,
     Msg("trade", Offers("4", "0", {{1, {"1", "1", "4", "1"}}})),
     [] { EXPECT_EQ(PictureRed(0), 1100 % 256); }},

    // Buying from the player: always paid in item 1.
    {"SellTradePaysGoldForOre",
     [] {
         Stocked();
         // Shown beforehand because this message carries a repair flag of "0", which would hide
         // the label if it were obeyed as in a trade list.
         frmVX().picFixItems.SetVisible(true);
     },
     Msg("selltrade", Offers("4", "0", {{3, {"2", "5", "999", "40"}}})),
     [] {
         // Offer 3 takes row 0. Its third field, 999, names no stocked item and is ignored, while
         // the fourth, 40, is the gold paid.
         ExpectRow(0, "Gold(Qnt 40)", "5 Iron Ore");
         ExpectRow(1, "old item 1", "old cost 1");
         EXPECT_EQ(Entries(), std::vector<std::string>{"Give Smithy 5 Iron Ore for 40 Gold"});
         // Gold has picture row 0, which is black in the sheet. The ore's picture would give 2
         // here.
         EXPECT_EQ(PictureRed(0), 0) << "the picture of item 1";
         EXPECT_TRUE(frmVX().picFixItems.VisibleFlag()) << "left as the last trade list set it";
         EXPECT_TRUE(frmVX().ShopPicture.VisibleFlag());
     }},
    {"SellTradeListsAnOfferWhateverItsGetItem", Stocked,
     Msg("selltrade", Offers("4", "0", {{1, {"3", "1", "0", "60"}}})),
     [] {
         // A get item of 0 does not make the offer empty here, and the price of 60 is still listed
         // in gold.
         EXPECT_EQ(Entries(), std::vector<std::string>{"Give Smithy 1 Short Sword for 60 Gold"});
     }},

    // A picture row the sheet does not hold whole leaves the row's picture as it was.
    {"TradeOfAnItemWhosePictureTheSheetCutsOffKeepsThePicture",
     [] {
         Stocked();
         // Red 200 matches no row of the sheet, so it survives only if nothing is drawn over it.
         QImage marked(32, 32, QImage::Format_RGB32);
         marked.fill(QColor(200, 7, 9));
         frmVX().PicShop(0).SetPicture(marked);
     },
     Msg("trade", Offers("4", "0", {{1, {"1", "1", "5", "1"}}})),
     [] {
         EXPECT_EQ(PictureRed(0), 200);
         EXPECT_EQ(Entries(), std::vector<std::string>{"Give Smithy 1 Gold for 1 Cut Gem"});
     }},

    // Malformed lists: what was written stays and the panel is not shown.
    {"TradeOfAShopOutsideTheTableStopsAtTheFirstOffer",
     Stocked,
     Msg("trade", Offers("301", "0", {{1, {"1", "100", "3", "1"}}})),
     [] {
         // The list was cleared before the shop was looked up for the first offer, so the failure
         // leaves it empty while row 0 keeps its captions.
         EXPECT_TRUE(Entries().empty());
         ExpectRow(0, "old item 0", "old cost 0");
         EXPECT_FALSE(frmVX().ShopPicture.VisibleFlag());
     },
     {9}},
    {"TradeOfAShopOutsideTheTableWithNoOffersIsShown", Stocked,
     Msg("trade", Offers("301", "0", {})), [] { EXPECT_TRUE(frmVX().ShopPicture.VisibleFlag()); }},
    {"TradeOfAnItemOutsideTheTableKeepsTheRowsBefore",
     Stocked,
     Msg("trade", Offers("4", "0", {{1, {"1", "1", "3", "1"}}, {2, {"1", "1", "1501", "1"}}})),
     [] {
         // Offers are written one after another: the first is complete before item 1501 of the
         // second fails, and the panel would be shown only after the last.
         ExpectRow(0, "Short Sword (REQ:5) (QNT: 1)", "Gold (QNT: 1)");
         EXPECT_EQ(Entries().size(), 1u);
         EXPECT_FALSE(frmVX().ShopPicture.VisibleFlag());
     },
     {9}},
    {"TradeOfAShopNumberBeyondSixteenBitsChangesNothing",
     [] {
         Stocked();
         // The message's repair flag is "1", so a hidden label proves that the flag was not
         // applied.
         frmVX().picFixItems.SetVisible(false);
     },
     Msg("trade", Offers("40000", "1", {{1, {"1", "100", "3", "1"}}})),
     [] {
         EXPECT_FALSE(frmVX().picFixItems.VisibleFlag());
         // 40000 exceeds 32767 and fails while the shop number is read, before the list is
         // cleared, unlike shop 301, which fails later with an emptied list.
         EXPECT_EQ(Entries(), std::vector<std::string>{"old entry"});
         EXPECT_FALSE(frmVX().ShopPicture.VisibleFlag());
     },
     {6}},
    {"TradeWithAnAmountOutsideThe32BitRange",
     Stocked,
     Msg("trade", Offers("4", "0", {{1, {"1", "3000000000", "3", "1"}}})),
     [] { EXPECT_FALSE(frmVX().ShopPicture.VisibleFlag()); },
     {6}},
    {"TradeCutShort",
     Stocked,
     MsgCut("trade", {"4", "0", "1", "1", "3"}),
     [] { EXPECT_FALSE(frmVX().ShopPicture.VisibleFlag()); },
     {9}},
    {"SellTradeCutShort", Stocked, MsgCut("selltrade", {"4", "0", "2", "5", "1"}), nullptr, {9}},
};

// The empty subclass gives this table a suite name of its own, so its cases can be instantiated
// and filtered separately.
class ShopMessages : public dispatchtest::HandlerTest {};

TEST_P(ShopMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Table, ShopMessages, ::testing::ValuesIn(kCases), dispatchtest::CaseName);

}  // namespace
