// The inventory list of the game window, and the inventory and equipment panels.
#include "windows/inventory_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "windows/frm_chat.h"
#include "windows/frm_drop.h"
#include "windows/frm_give_gold.h"
#include "windows/frm_vx.h"
#include "windows/item_pictures.h"

namespace {

// The first group of tests calls ListInventory on bare records and checks the rows, the selection
// and what is left after an error. The second works the game window with mouse events: a click on
// a picture sets SelectedInvIndex, the command labels act on that slot, and the tests compare the
// messages sent, the boxes shown and the chat lines. Pictures and SelectedInvIndex count from 0
// while inventory slots count from 1, so picture 4 is slot 5 throughout. Answers to boxes must be
// set up before the click that opens them, because the box is answered while the click is still
// being handled.
class ListInventoryTest : public ::testing::Test {
protected:
    // The record filled by the tests is Players(6), so OwnIndex must name the same one or the list
    // would be built from another player.
    void SetUp() override {
        folder_.UseAsProgramFolder();
        OwnIndex = 6;
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (long i = 0; i < frmVX().lstInv.ListCount(); ++i)
            rows.push_back(frmVX().lstInv.List(i));
        return rows;
    }

    testsupport::TempFolder folder_;
};

TEST_F(ListInventoryTest, OneLinePerSlotByWhatTheSlotHolds) {
    auto item = [](long number, const char* name, std::uint8_t type) {
        Items(number).Name = rt::FixedText(name, kNameLength);
        Items(number).Type = type;
    };
    item(12, "Gold", kItemCurrency);
    item(20, "Sword", kItemWeapon);
    item(21, "Apple", kItemPotionAddHp);
    item(22, "Bow", kItemBow);
    Player& own = Players(6);
    // The third number of a slot decides whether most items count as held: the apple with 5 is
    // listed, the same apple with 0 shows as free. Currency and worn items are listed even at 0.
    // Item numbers outside the table, such as 1501 and -1, also show as free instead of failing.
    struct Case {
        long slot;
        InvSlot held;
        const char* line;
    } cases[] = {
        {1, {0, 0, 0}, "<free inventory slot>"},
        {2, {12, 500, 0}, "2: Gold (500)"},
        {3, {20, 1, 0}, "3: Sword"},  // worn
        {4, {21, 1, 5}, "4: Apple"},  // durability left
        {5, {21, 1, 0}, "<free inventory slot>"},
        {6, {1501, 1, 1}, "<free inventory slot>"},
        {7, {-1, 1, 1}, "<free inventory slot>"},
        {8, {22, 1, 0}, "8: Bow"},  // worn in the second weapon place
    };
    for (const Case& c : cases) own.Inventory(c.slot) = c.held;
    // Slots 3 and 8 hold items with nothing left in their third number, so it is only being worn
    // that keeps the sword and the bow in the list.
    own.WeaponSlot = 3;
    own.Weapon2Slot = 8;

    ListInventory();
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 25u);
    // The rows are looked up by text, since sorting means that a row's place does not tell its
    // slot.
    for (const Case& c : cases) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.line), rows.end()) << c.slot;
    }
    // Four of the eight cases have a name to show. The other four and the 17 untouched slots from
    // 9 to 25 make 21.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "<free inventory slot>"), 21);
    // The list is sorted: a picture's row is its place in the text order, free slots first.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), pf::SortsBefore));
    // By character code "<" comes after the digits, so a plain string comparison would put "2:
    // Gold (500)" first. The order has to be the list box's own, which is why SortsBefore is used
    // above.
    EXPECT_EQ(rows.front(), "<free inventory slot>");
}

TEST_F(ListInventoryTest, BringsTheSelectionBackIntoTheTwentyFiveSlots) {
    struct Case {
        // The selection counts from 0, so 24 is the last of the 25 slots. Values already within 0
        // to 24 must stay as they are, and the others move to the nearer end.
        long before;
        long after;
    } cases[] = {{30, 24}, {25, 24}, {24, 24}, {10, 10}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SelectedInvIndex = c.before;
        ListInventory();
        EXPECT_EQ(SelectedInvIndex, c.after) << c.before;
    }
}

TEST_F(ListInventoryTest, PassesOverErrorsLeavingTheListAsFarAsItGot) {
    frmVX().lstInv.AddItem("stale");
    // Player 0 makes reading the record fail. The stale row is gone and 40 has become 24, so
    // clearing the list and correcting the selection both come before that failure.
    OwnIndex = 0;
    SelectedInvIndex = 40;
    EXPECT_NO_THROW(ListInventory());
    EXPECT_EQ(SelectedInvIndex, 24);
    EXPECT_EQ(frmVX().lstInv.ListCount(), 0);
}

}  // namespace

// The inventory and equipment panels driven as a player does, with real mouse events on the game
// window: the pictures' clicks, the six item commands with their boxes, and the figure.
namespace {

using testsupport::ChatLine;
using testsupport::Wire;

// Sets up a player with a staff in slot 1, three herbs in slot 2 and 900 gold in slot 5, with the
// panel open and its pictures drawn. Input boxes are answered with typed_, and each call is kept
// in prompts_ so that its wording can be checked.
class InventoryPanel : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        auto item = [](long number, const char* name, std::uint8_t type, std::int16_t pic) {
            Items(number).Name = rt::FixedText(name, kNameLength);
            Items(number).Type = type;
            Items(number).Pic = pic;
        };
        // The three items use different pictures from the sheet, so the colour of a picture's
        // first pixel tells which item was drawn.
        item(3, "Oak Staff", kItemWeapon, 2);
        item(4, "Herb", kItemPotionAddHp, 5);
        item(10, "Gold", kItemCurrency, 7);
        Own().Inventory(1) = {3, 1, 20};
        Own().Inventory(2) = {4, 3, 1};
        Own().Inventory(5) = {10, 900, 0};
        // The handler reads typed_ when the box opens, not when it is installed, so a test can
        // change the answer between clicks.
        answers_.emplace([this](const pf::InputBoxCall& call) {
            prompts_.push_back(call);
            return typed_;
        });
        // The link made the game window before the fixture wrote the sheets.
        frmChat().picItems.LoadPicture("graphics\\Items.bmp");
        // The panel has to be showing for the mouse clicks of the tests to reach its pictures and
        // labels.
        frmVX().VisInventory.SetVisible(true);
        ListInventory();
        DrawItemPictures();
    }

    void TearDown() override {
        // The handler holds a pointer to this fixture, so it is removed before the rest is taken
        // down.
        answers_.reset();
        PlayFixture::TearDown();
    }

    static void Click(QWidget& control, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&control, button);
    }

    // Messages sent since the last call, whole.
    std::vector<std::string> NewlySent(std::size_t expected = 0) {
        // The result runs from the old mark to the end of what came back and is not cut to the
        // expected number, so a surplus message makes the comparison fail. Moving the mark
        // afterwards means each message is reported once.
        std::vector<std::string> sent = Sent(seen_ + expected);
        std::vector<std::string> fresh(sent.begin() + static_cast<long>(seen_), sent.end());
        seen_ = sent.size();
        return fresh;
    }

    std::string typed_;
    std::optional<testsupport::InputBoxAnswers> answers_;
    std::vector<pf::InputBoxCall> prompts_;
    std::size_t seen_ = 0;
};

TEST_F(InventoryPanel, PicturesSelectPreviewAskAndUse) {
    forms::frmVX& vx = frmVX();
    EXPECT_EQ(vx.InvPic(1).Picture().pixelColor(0, 0), QColor(testsupport::ItemColour(5)));

    // Picture 1 is slot 2, the herb, whose colour must then appear in the preview as well.
    Click(vx.InvPic(1));
    EXPECT_EQ(SelectedInvIndex, 1);
    EXPECT_EQ(vx.lstInv.ListIndex(), 1);
    EXPECT_EQ(vx.picInv2.Picture().pixelColor(0, 0), QColor(testsupport::ItemColour(5)));
    // A free picture is selected, and the preview keeps the herb.
    Click(vx.InvPic(8));
    EXPECT_EQ(SelectedInvIndex, 8);
    EXPECT_EQ(vx.picInv2.Picture().pixelColor(0, 0), QColor(testsupport::ItemColour(5)));

    // The request names slot 5, from the picture that was clicked, and not slot 9, which the
    // selection still points to.
    Click(vx.InvPic(4), Qt::RightButton);
    EXPECT_EQ(SelectedInvIndex, 8) << "the right button only asks";
    EXPECT_EQ(NewlySent(1), (std::vector<std::string>{Wire("REQUESTITEMSTAT", {"5", "1"})}));

    QTest::mouseDClick(&vx.InvPic(1), Qt::LeftButton);
    EXPECT_EQ(NewlySent(1), (std::vector<std::string>{Wire("USEITEM", {"2"})}));

    Own().SP = 1;
    // The refusal does not stop the selection: the double-click still moves it to picture 4. The
    // label below is then refused in the same way, and the last check covers both attempts.
    QTest::mouseDClick(&vx.InvPic(4), Qt::LeftButton);
    EXPECT_EQ(SelectedInvIndex, 4);
    EXPECT_EQ(ChatLines().back(), (ChatLine{"Cannot Use Items while Exhausted!", 12}));
    Click(vx.lblUseItem);
    EXPECT_EQ(ChatLines().back(), (ChatLine{"Cannot Use Items while Exhausted!", 12}));
    EXPECT_TRUE(NewlySent().empty());
}

// Each command on a slot, with the box answer, and what went out and was said.
TEST_F(InventoryPanel, ItemCommandsActOnTheSelectedSlot) {
    forms::frmVX& vx = frmVX();
    // One row is one command on one picture. The messages do not all name the slot: use, drop,
    // sell and destroy send it, while give sends the item number, so the herb in slot 2 goes out
    // as "4". Destroy adds the whole amount, hence "2" and "3" for the three herbs. An empty said
    // means that no chat line may appear.
    const struct {
        const char* what;
        long picture;
        pf::Label* label;
        pf::Answer answer;
        std::vector<std::string> sent;
        std::vector<std::string> boxes;
        const char* said;
    } rows[] = {
        {"use a free slot", 9, &vx.lblUseItem, pf::Answer::Yes, {Wire("USEITEM", {"10"})}, {}, ""},
        {"drop the staff",
         0,
         &vx.lblDropItem,
         pf::Answer::Yes,
         {Wire("MAPDROPITEM", {"1", "1"})},
         {},
         ""},
        {"drop a free slot", 9, &vx.lblDropItem, pf::Answer::Yes, {}, {}, ""},
        {"give the herb",
         1,
         &vx.lblGiveItem,
         pf::Answer::Yes,
         {Wire("GIVEITEM", {"4", "1"})},
         {},
         ""},
        {"give a single gold coin",
         4,
         &vx.lblGiveItem,
         pf::Answer::No,
         {Wire("GIVEITEM", {"10", "1"})},
         {"Give more then one gold?"},
         ""},
        {"give a free slot",
         9,
         &vx.lblGiveItem,
         pf::Answer::Yes,
         {},
         {},
         "You have no item selected!"},
        {"sell the staff",
         0,
         &vx.lblSellItem,
         pf::Answer::Yes,
         {Wire("SELLITEM", {"1"})},
         {"Are you sure you wish to sell?"},
         ""},
        {"sell, answered No",
         0,
         &vx.lblSellItem,
         pf::Answer::No,
         {},
         {"Are you sure you wish to sell?"},
         ""},
        {"sell a free slot",
         9,
         &vx.lblSellItem,
         pf::Answer::Yes,
         {},
         {},
         "You have no item selected!"},
        {"destroy the herbs",
         1,
         &vx.lblDestroy,
         pf::Answer::Yes,
         {Wire("MAPDESTROYITEM", {"2", "3"})},
         {"Are you sure you wish to destory?"},
         ""},
        {"destroy gold", 4, &vx.lblDestroy, pf::Answer::Yes, {}, {}, ""},
        {"destroy a free slot", 9, &vx.lblDestroy, pf::Answer::Yes, {}, {}, ""},
    };
    for (const auto& row : rows) {
        // Several rows use the same slot again after it was dropped, given or sold. That works
        // because the commands only send a message and leave the local record as it was.
        Click(vx.InvPic(row.picture));
        boxes_.clear();
        for (const std::string& box : row.boxes) testsupport::ExpectBox(box, row.answer);
        // The count is taken just before the command, so lines from earlier rows are left out and
        // a silent command can be told from one that spoke.
        std::size_t lines = ChatLines().size();
        Click(*row.label);
        EXPECT_EQ(NewlySent(row.sent.size()), row.sent) << row.what;
        std::vector<std::string> texts;
        for (const pf::MsgBoxCall& box : boxes_) texts.push_back(box.text);
        EXPECT_EQ(texts, row.boxes) << row.what;
        for (const pf::MsgBoxCall& box : boxes_) EXPECT_EQ(box.title, "Brindlewood") << row.what;
        std::vector<ChatLine> chat = ChatLines();
        if (*row.said) {
            // This must stop the test on failure, because the next line reads the last chat line
            // and would otherwise compare an older one.
            ASSERT_EQ(chat.size(), lines + 1) << row.what;
            EXPECT_EQ(chat.back(), (ChatLine{row.said, 12})) << row.what;
        } else {
            EXPECT_EQ(chat.size(), lines) << row.what;
        }
    }
}

TEST_F(InventoryPanel, WithNoPictureClickedTheCommandsActOnSlotOne) {
    testsupport::ExpectBox("Are you sure you wish to sell?", pf::Answer::Yes);
    // Index 0 is a real selection, the first picture, and not a mark for "nothing chosen". The
    // staff in slot 1 is therefore the item sold.
    SelectedInvIndex = 0;
    Click(frmVX().lblSellItem);
    EXPECT_EQ(NewlySent(1), (std::vector<std::string>{Wire("SELLITEM", {"1"})}));
}

TEST_F(InventoryPanel, GoldOpensTheAmountDialogs) {
    // Only giving asks a question first; dropping gold opens its amount window straight away. Yes
    // leads to the second amount window, and nothing is sent until an amount is entered.
    testsupport::ExpectBox("Give more then one gold?", pf::Answer::Yes);
    forms::frmVX& vx = frmVX();
    Click(vx.InvPic(4));
    Click(vx.lblDropItem);
    ASSERT_TRUE(pf::IsLoaded<forms::frmDrop>());
    EXPECT_TRUE(frmDrop().Visible());
    EXPECT_EQ(frmDrop().Label1.Caption(), "Please enter a valid amount you would like to drop.");
    Click(vx.lblGiveItem);
    ASSERT_TRUE(pf::IsLoaded<forms::frmGiveGold>());
    EXPECT_TRUE(frmGiveGold().Visible());
    EXPECT_TRUE(NewlySent().empty());
    Click(frmGiveGold().cmdCancel);
    QApplication::processEvents();
    EXPECT_FALSE(pf::IsLoaded<forms::frmGiveGold>());
}

// The box yields: an update arriving while it is open may have put another item in the slot.
TEST_F(InventoryPanel, SellAndDestroyActOnlyOnTheItemAskedAbout) {
    forms::frmVX& vx = frmVX();
    Click(vx.InvPic(0));
    const std::pair<pf::Label*, const char*> commands[] = {
        {&vx.lblSellItem, "Are you sure you wish to sell?"},
        {&vx.lblDestroy, "Are you sure you wish to destory?"}};
    for (auto [command, question] : commands) {
        // The answer function swaps the staff for the herb while the question is open, then says
        // Yes. The command must compare the slot after the box closes with the item it asked
        // about, since the slot number alone would now sell or destroy the herb.
        testsupport::ExpectBox(question, [](const pf::MsgBoxCall&) {
            Own().Inventory(1).ItemNum = 4;
            return pf::Answer::Yes;
        });
        Click(*command);
        EXPECT_TRUE(NewlySent().empty()) << command->Caption();
        // Puts the staff back, so that the second command also starts from the item it is going to
        // ask about.
        Own().Inventory(1).ItemNum = 3;
    }
}

// "Give more then one gold?" answered No gives one coin, but only of the gold asked about.
TEST_F(InventoryPanel, GiveSendsNothingWhenTheGoldLeftTheSlotUnderItsBox) {
    forms::frmVX& vx = frmVX();
    Click(vx.InvPic(4));
    // The gold is replaced once by another item and once by nothing. Without a second look at the
    // slot, answering No would send one coin in both cases.
    for (std::int32_t meanwhile : {3, 0}) {
        testsupport::ExpectBox("Give more then one gold?", [meanwhile](const pf::MsgBoxCall&) {
            Own().Inventory(5).ItemNum = meanwhile;
            return pf::Answer::No;
        });
        Click(vx.lblGiveItem);
        EXPECT_TRUE(NewlySent().empty()) << meanwhile;
        Own().Inventory(5).ItemNum = 10;
    }
}

TEST_F(InventoryPanel, MarketAcceptsAWholePriceOfAtLeastOneThatFitsThirtyTwoBits) {
    // The last argument is how often the box is expected: four rows of the table have a price and
    // twelve do not. Adding a row means changing the matching count.
    testsupport::ExpectBox(
        "To view your items for sale, target yourself then right-click on the screen and select "
        "'Shop'.",
        pf::Answer::Ok, 4);
    testsupport::ExpectBox("Invalid Amount!!", pf::Answer::Ok, 12);
    forms::frmVX& vx = frmVX();
    // Halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. The limit applies to
    // the rounded number: 0.4 becomes 0 and is refused, and 2147483648 is one above the largest
    // value that fits. A null price marks an entry that must be refused.
    const struct {
        const char* typed;
        const char* price;
    } rows[] = {
        {"12.5", "12"},          {"13.5", "14"},
        {" 250 ", "250"},        {"2147483647", "2147483647"},
        {"", nullptr},           {"abc", nullptr},
        {"12abc", nullptr},      {"0", nullptr},
        {"0.4", nullptr},        {"-5", nullptr},
        {"2147483648", nullptr}, {"1e20", nullptr},
        {"1e999", nullptr},      {"-1e999", nullptr},
        {"1d999", nullptr},      {"&HFFFF", nullptr},
    };
    Click(vx.InvPic(24));
    for (const auto& row : rows) {
        typed_ = row.typed;
        boxes_.clear();
        Click(vx.lblPlaceShop);
        // Each attempt shows exactly one box, the hint or the refusal, which makes it sound to
        // read boxes_[0] below.
        ASSERT_EQ(boxes_.size(), 1u) << row.typed;
        if (row.price) {
            // This message has no separator before its terminator.
            std::string sent = BuildMessage("PLAYERSHOPGIVEITEM", {"1", "25", row.price});
            // BuildMessage ends with a separator and then the terminator, so the character at size
            // - 2 is the separator and the terminator stays.
            sent.erase(sent.size() - 2, 1);
            EXPECT_EQ(NewlySent(1), std::vector<std::string>{sent}) << row.typed;
            EXPECT_EQ(boxes_[0].text,
                      "To view your items for sale, target yourself then right-click on the "
                      "screen and select 'Shop'.");
        } else {
            EXPECT_TRUE(NewlySent().empty()) << row.typed;
            EXPECT_EQ(boxes_[0].text, "Invalid Amount!!") << row.typed;
        }
    }
    EXPECT_EQ(prompts_.back().prompt, "How much would you like to sell this item for?");
    EXPECT_EQ(prompts_.back().title, "Brindlewood");
}

TEST_F(InventoryPanel, TheEquipmentPanelAndThePictureTimer) {
    forms::frmVX& vx = frmVX();
    // The spells panel is opened first so that the click has both other panels to close.
    vx.picPlayerSpells.SetVisible(true);
    Click(vx.Label29);
    EXPECT_TRUE(vx.Skeleton.VisibleFlag());
    EXPECT_FALSE(vx.VisInventory.VisibleFlag());
    EXPECT_FALSE(vx.picPlayerSpells.VisibleFlag());

    // The figure refreshes the worn pictures from the records.
    Own().WeaponSlot = 1;
    // Changing WeaponSlot alone draws nothing; the click on the figure does. Slot 1 holds the
    // staff, so the colour of picture 2 is expected.
    Click(vx.imgSkeleton);
    EXPECT_EQ(vx.WeaponImage.Picture().pixelColor(0, 0), QColor(testsupport::ItemColour(2)));

    // The timer's tick lists the inventory and redraws the open panel's pictures.
    vx.VisInventory.SetVisible(true);
    // Slot 7 was empty when the pictures were drawn, so the herb's colour on picture 6 can only
    // come from a later redraw.
    Own().Inventory(7) = {4, 1, 1};
    // An index out of range shows that the tick also ran ListInventory, which brings 30 back to
    // 24.
    SelectedInvIndex = 30;
    vx.VisInvTimer.SetEnabled(true);
    // The tick arrives through the event loop, so the test keeps handling events until the picture
    // changes.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        return vx.InvPic(6).Picture().pixelColor(0, 0) == QColor(testsupport::ItemColour(5));
    }));
    EXPECT_EQ(SelectedInvIndex, 24);
    // Stops the timer so that no further tick redraws or changes the selection while the fixture
    // is taken down.
    vx.VisInvTimer.SetEnabled(false);
}

}  // namespace
