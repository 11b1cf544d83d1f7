// The game window's top buttons and side panels driven as a player does, with real mouse and key
// events on the offscreen platform: which panels each button shows and hides and what it sends,
// the close images, the training boxes, and the NPC shop and repair panels fed by the server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/players.h"
#include "core/settings.h"
#include "frontend/frm_guide.h"
#include "platform/form.h"
#include "platform/rich_text.h"
#include "support/play_fixture.h"
#include "support/pump.h"
#include "windows/frm_guilds.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// The panels and boxes a top button shows and hides, by name.
std::vector<std::pair<std::string, pf::PictureBox*>> Panels() {
    forms::frmVX& vx = frmVX();
    // The expected sets in the tests use these names. The list is built on each call, so its
    // pointers belong to the window frmVX() returns at that moment. A panel added here also
    // changes the nine counted in the close image test.
    return {{"VisInventory", &vx.VisInventory},
            {"Skeleton", &vx.Skeleton},
            {"ShopPicture", &vx.ShopPicture},
            {"CharStats", &vx.CharStats},
            {"picPlayerSpells", &vx.picPlayerSpells},
            {"FixItems", &vx.FixItems},
            {"showskills", &vx.showskills},
            {"Training", &vx.Training},
            {"SkillList", &vx.SkillList}};
}

// A set makes the comparison independent of the order of Panels(), and a failed check prints the
// names of the panels.
std::set<std::string> Shown() {
    std::set<std::string> shown;
    for (const auto& [name, panel] : Panels())
        if (panel->VisibleFlag()) shown.insert(name);
    return shown;
}

// Sets the panels directly, without any button, so a test can start from a state that no single
// press produces.
void ShowAll() {
    for (const auto& [name, panel] : Panels()) panel->SetVisible(true);
}

void HideAll() {
    for (const auto& [name, panel] : Panels()) panel->SetVisible(false);
}

// The panel lying in front of the others.
std::string Front() {
    forms::frmVX& vx = frmVX();
    std::string front;
    // Starts below the first child index, so a shown panel at index 0 still counts. With no panel
    // shown the result is an empty name.
    int highest = -1;
    for (const auto& [name, panel] : Panels()) {
        // Qt keeps children in stacking order and moves a raised widget to the end of the list, so
        // the highest index lies in front.
        int at = static_cast<int>(vx.children().indexOf(panel));
        if (panel->VisibleFlag() && at > highest) {
            highest = at;
            front = name;
        }
    }
    return front;
}

class TopButtonsAndPanels : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The guide's page is never fetched from outside.
        WriteIniValue("SETUP", "GuideHome", "http://127.0.0.1:9/", SetupIniPath());
    }

    // A top button acts on the press; the release only turns its caption white again.
    static void Press(long button) {
        // The colours are checked here, so each press in the tests also proves that the caption is
        // yellow while held and white afterwards.
        pf::Label& label = frmVX().picTopButtons(button);
        QTest::mousePress(&label, Qt::LeftButton);
        EXPECT_EQ(label.ForeColor(), QColor(255, 255, 0));
        QTest::mouseRelease(&label, Qt::LeftButton);
        EXPECT_EQ(label.ForeColor(), QColor(255, 255, 255));
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

    // Names of the messages sent since the last call.
    std::vector<std::string> NewlySent() {
        // SentNames() gives the whole list, and seen_ marks how much of it earlier calls have
        // returned. With 3 seen and 5 in the list, the last 2 come back and the mark moves to 5.
        // Tests also call this and drop the result, just to move the mark past earlier messages.
        std::vector<std::string> names = SentNames();
        std::vector<std::string> fresh(names.begin() + static_cast<long>(seen_), names.end());
        seen_ = names.size();
        return fresh;
    }

    // The server's message arrives over the link and is handled.
    void FromServer(const std::string& name, const std::vector<std::string>& fields) {
        // This only puts the message on the link. The window handles it when events run, so
        // callers wait with PumpUntil before they check. A failed assertion leaves this helper,
        // not the calling test.
        ASSERT_TRUE(server_.Send(testsupport::ScriptedServer::Frame(name, fields)));
    }

    // Starts at zero for each test, so the first call of NewlySent() also returns whatever was
    // sent during the set-up.
    std::size_t seen_ = 0;
};

// Runs each button from two starts, all panels hidden and all shown, because a press depends on
// what is already open. From all shown, button 0 closes its own panel, while buttons 1 to 3 keep
// theirs open and ask the server again. Skeleton and FixItems stay open under buttons 0 to 4.
TEST_F(TopButtonsAndPanels, EachButtonShowsHidesAndSendsAsItsRowSays) {
    using Set = std::set<std::string>;
    const struct {
        long button;
        Set fromNone;
        Set fromAll;
        std::vector<std::string> sentFromNone;
        std::vector<std::string> sentFromAll;
    } rows[] = {
        {0, {"VisInventory"}, {"Skeleton", "FixItems"}, {}, {}},
        {1,
         {"picPlayerSpells"},
         {"Skeleton", "ShopPicture", "picPlayerSpells", "FixItems"},
         {"spells"},
         {"spells"}},
        {2,
         {"CharStats", "Training"},
         {"Skeleton", "CharStats", "FixItems", "Training"},
         {"getstats2"},
         {"getstats2"}},
        {3,
         {"showskills", "SkillList"},
         {"Skeleton", "FixItems", "showskills", "SkillList"},
         {"getstats"},
         {"getstats"}},
        // Trade asks for the shop only when the panel was closed; the answer opens it.
        {4, {}, {"Skeleton", "FixItems"}, {"trade"}, {}},
    };
    Set all;
    for (const auto& [name, panel] : Panels()) all.insert(name);
    for (const auto& row : rows) {
        HideAll();
        // Drops what the set-up sent, so that the first row sees only its own messages.
        NewlySent();
        Press(row.button);
        EXPECT_EQ(Shown(), row.fromNone) << "button " << row.button << " from none";
        EXPECT_EQ(NewlySent(), row.sentFromNone) << "button " << row.button;
        // Shows the panels again rather than going on from the first press, so both halves of a
        // row are independent.
        ShowAll();
        Press(row.button);
        EXPECT_EQ(Shown(), row.fromAll) << "button " << row.button << " from all";
        EXPECT_EQ(NewlySent(), row.sentFromAll) << "button " << row.button;
    }
    // The window buttons leave the panels as they are and send nothing.
    for (long button : {5L, 6L, 7L, 8L}) {
        ShowAll();
        Press(button);
        EXPECT_EQ(Shown(), all) << "button " << button;
        HideAll();
        // Two more presses, so that a window which toggles is both opened and closed during the
        // check.
        Press(button);
        Press(button);
        EXPECT_EQ(Shown(), Set{}) << "button " << button;
        EXPECT_TRUE(NewlySent().empty()) << "button " << button;
    }
    // The last message is still the one from Trade's press with the panels hidden, since nothing
    // after it sends.
    EXPECT_EQ(Sent().back(), Wire("trade", {})) << "the name and the separator only";
}

TEST_F(TopButtonsAndPanels, InventoryTogglesAndThePictureTimerRunsUntilAPanelIsClosed) {
    forms::frmVX& vx = frmVX();
    Press(0);
    EXPECT_TRUE(vx.VisInventory.VisibleFlag());
    EXPECT_TRUE(vx.VisInvTimer.Enabled());
    Press(0);
    EXPECT_FALSE(vx.VisInventory.VisibleFlag());
    // Closing the inventory with its own button leaves the timer running, and so does opening the
    // spells. Only the close image below stops it.
    EXPECT_TRUE(vx.VisInvTimer.Enabled());
    Press(1);
    EXPECT_TRUE(vx.VisInvTimer.Enabled());
    QTest::mouseClick(&vx.lblCancel(3), Qt::LeftButton);
    EXPECT_FALSE(vx.VisInvTimer.Enabled());
}

TEST_F(TopButtonsAndPanels, EveryCloseImageClosesEverySidePanelButNotTheTrainingBoxes) {
    // Two pictures of their own colour, to see which one the image holds.
    for (auto [file, colour] : {std::pair{"Close.jpg", Qt::blue}, {"Close2.jpg", Qt::red}}) {
        // One solid colour, so any pixel identifies the picture. JPEG is lossy, which is why the
        // checks below use a threshold of 200 and not the exact colour.
        QImage picture(35, 36, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(QString::fromStdString((folder_.Path() / "graphics" / file).string()), "JPG");
    }
    forms::frmVX& vx = frmVX();
    for (long k = 0; k <= 6; ++k) {
        // Each round needs the panels and the timer switched on again, because the round before
        // closed and stopped them. Without this the timer check would pass on the earlier image's
        // work.
        ShowAll();
        vx.VisInvTimer.SetEnabled(true);
        pf::Image& close = vx.lblCancel(k);
        QTest::mousePress(&close, Qt::LeftButton);
        // Red means Close2.jpg is held while pressed; the release brings back the blue Close.jpg.
        EXPECT_GT(close.Picture().pixelColor(10, 10).red(), 200) << "pressed picture " << k;
        EXPECT_EQ(Shown().size(), 9u) << "nothing closes on the press";
        QTest::mouseRelease(&close, Qt::LeftButton);
        EXPECT_GT(close.Picture().pixelColor(10, 10).blue(), 200) << "released picture " << k;
        EXPECT_EQ(Shown(), (std::set<std::string>{"Training", "SkillList"})) << k;
        EXPECT_FALSE(vx.VisInvTimer.Enabled());
    }
}

TEST_F(TopButtonsAndPanels, ThePanelJustShownComesToTheFront) {
    forms::frmVX& vx = frmVX();
    // Button 2 leaves these two panels open, so the panels it shows have something to be raised
    // above.
    vx.Skeleton.SetVisible(true);
    vx.FixItems.SetVisible(true);
    Press(2);
    EXPECT_EQ(Front(), "Training");
    EXPECT_TRUE(vx.CharStats.VisibleFlag());
    EXPECT_GT(vx.children().indexOf(&vx.CharStats), vx.children().indexOf(&vx.FixItems));
    // 34 fields are the shop, the repair flag and 8 rows of 4. With all of them zero the panel
    // still opens.
    FromServer("trade", std::vector<std::string>(34, "0"));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return vx.ShopPicture.VisibleFlag(); }));
    EXPECT_GT(vx.children().indexOf(&vx.ShopPicture), vx.children().indexOf(&vx.CharStats));
}

TEST_F(TopButtonsAndPanels, TheWindowButtonsOpenAndCloseTheirWindows) {
    forms::frmVX& vx = frmVX();
    EXPECT_FALSE(pf::IsLoaded<forms::frmGuilds>());
    // Three presses leave the window open and add three greetings, so this button never closes it.
    for (int press = 0; press < 3; ++press) Press(5);
    ASSERT_TRUE(pf::IsLoaded<forms::frmGuilds>()) << "created by the first press";
    forms::frmGuilds& guilds = frmGuilds();
    EXPECT_TRUE(guilds.Visible());
    const std::string greeting = "\r\nWelcome to Brindlewood Guild Chat Version 1.00";
    EXPECT_TRUE(guilds.txtGuildChat.Text().ends_with(greeting + greeting + greeting));
    EXPECT_EQ(testsupport::LinesOf(guilds.txtGuildChat).back().colour, 10);

    Press(6);
    ASSERT_TRUE(pf::IsLoaded<forms::frmGuide>());
    EXPECT_TRUE(frmGuide().Visible());
    Press(6);
    EXPECT_FALSE(pf::IsLoaded<forms::frmGuide>()) << "closed by unloading";

    Press(7);
    EXPECT_TRUE(frmOptions().Visible());
    Press(7);
    EXPECT_FALSE(frmOptions().Visible());
    EXPECT_TRUE(pf::IsLoaded<forms::frmOptions>()) << "hidden, not unloaded";

    // Emptied so that the chat lines compared below hold the logout warning alone.
    vx.txtDefault.SetText("");
    Press(8);
    EXPECT_TRUE(vx.picLogout.VisibleFlag());
    Press(8);
    EXPECT_FALSE(vx.picLogout.VisibleFlag());
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"You are logging out of Brindlewood!", 12}}))
        << "warned only when it opens";
}

TEST_F(TopButtonsAndPanels, TrainingSendsTheChosenEntryAndCancelCloses) {
    forms::frmVX& vx = frmVX();
    Press(2);
    NewlySent();
    // The list takes no typing: a letter only searches, and past the last entry it stays there.
    QTest::keyClick(&vx.cmbStat2, Qt::Key_D);
    EXPECT_EQ(vx.cmbStat2.ListIndex(), 1);
    // Six presses lead from entry 1 to the last entry, 7. The other four prove that the list stops
    // there and does not wrap round.
    for (int i = 0; i < 10; ++i) QTest::keyClick(&vx.cmbStat2, Qt::Key_Down);
    EXPECT_EQ(vx.cmbStat2.ListIndex(), 7);
    EXPECT_EQ(vx.cmbStat2.ListCount(), 8);
    Click(vx.Train);
    QTest::keyClick(&vx.cmbStat2, Qt::Key_Home);
    Click(vx.Train);
    std::vector<std::string> sent = Sent(4);
    ASSERT_GE(sent.size(), 4u);
    // Each click on Train sends the zero-based index of the entry and then asks for the stats
    // again. Only the tail is compared, since earlier messages come before it; the size check
    // above keeps end() - 4 inside the list.
    EXPECT_EQ(std::vector<std::string>(sent.end() - 4, sent.end()),
              (std::vector<std::string>{Wire("usestatpoint", {"7"}), Wire("getstats2", {}),
                                        Wire("usestatpoint", {"0"}), Wire("getstats2", {})}));
    // The cancel label closes the box together with the panel that the button opened with it.
    Click(vx.Label26);
    EXPECT_FALSE(vx.Training.VisibleFlag());
    EXPECT_FALSE(vx.CharStats.VisibleFlag());

    Press(3);
    NewlySent();
    // Ten presses reach the last of the eleven entries; the rest must change nothing.
    for (int i = 0; i < 20; ++i) QTest::keyClick(&vx.cmbStat, Qt::Key_Down);
    EXPECT_EQ(vx.cmbStat.ListIndex(), 10);
    Click(vx.TrainSkills);
    sent = Sent();
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{Wire("useskillpoint", {"10"}), Wire("getstats", {})}));
    Click(vx.Label24);
    EXPECT_FALSE(vx.SkillList.VisibleFlag());
    EXPECT_FALSE(vx.showskills.VisibleFlag());
}

// Gold (1), Iron Ore (2), Short Sword (3) at the shop Smithy (4).
void Stock() {
    // The server's messages carry only numbers, so the names expected in the captions come from
    // these records.
    Items(1).Name = rt::FixedText("Gold", kNameLength);
    Items(2).Name = rt::FixedText("Iron Ore", kNameLength);
    Items(3).Name = rt::FixedText("Short Sword", kNameLength);
    Shops(4).Name = rt::FixedText("Smithy", kNameLength);
}

std::vector<std::string> ShopOffers(
    std::initializer_list<std::pair<int, std::vector<std::string>>> set, const char* repair = "1") {
    // Builds the fields of a shop message: shop number, repair flag, then 8 rows of 4. An offer is
    // the item asked as payment, its amount, the item given and its quantity.
    std::vector<std::string> fields = {"4", repair};
    for (int i = 0; i < 32; ++i) fields.push_back("0");
    // Rows count from 1, so row 2 fills fields 6 to 9 and row 8 fills 30 to 33. A row outside 1 to
    // 8, or an offer with fewer than four values, would reach past the end of a vector. Rows not
    // named keep their zeros.
    for (const auto& [k, offer] : set)
        for (int i = 0; i < 4; ++i) fields[2 + 4 * (k - 1) + i] = offer[i];
    return fields;
}

TEST_F(TopButtonsAndPanels, TheShopListsTheServersOffersAndEachDealAsksForItsRow) {
    Stock();
    forms::frmVX& vx = frmVX();
    Press(4);
    EXPECT_FALSE(vx.ShopPicture.VisibleFlag()) << "hidden until the answer";
    FromServer("trade", ShopOffers({{2, {"1", "100", "3", "1"}}, {5, {"1", "9", "2", "4"}}}));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return vx.ShopPicture.VisibleFlag(); }));
    EXPECT_EQ(vx.SItem(1).Caption(), "Iron Ore (REQ:0) (QNT: 4)");
    NewlySent();
    // Button k sends k + 1, so the first and last button cover both ends of the range.
    for (long k : {0L, 1L, 7L}) Click(vx.Buy(k));
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::vector<std::string>(sent.end() - 3, sent.end()),
              (std::vector<std::string>{Wire("traderequest", {"1"}), Wire("traderequest", {"2"}),
                                        Wire("traderequest", {"8"})}));
    // A click on a deal hands the focus back to the chat line, so the player can go on typing.
    EXPECT_EQ(QApplication::focusWidget(), &vx.txtSayMsg);

    // Enter in the chat line says what was typed and never buys.
    vx.txtSayMsg.SetText("hello");
    Key(Qt::Key_Return);
    std::vector<std::string> names = SentNames();
    // Still the three from the clicks above. A default button would take Enter for itself, so the
    // loop below checks that no deal button is one.
    EXPECT_EQ(std::count(names.begin(), names.end(), "traderequest"), 3);
    for (long k = 0; k <= 7; ++k) EXPECT_FALSE(vx.Buy(k).isDefault());

    // Pressing Trade again empties the rows and closes the panel without asking.
    NewlySent();
    Press(4);
    EXPECT_FALSE(vx.ShopPicture.VisibleFlag());
    // Joining the two captions checks in one comparison that both are empty.
    for (long k = 0; k <= 7; ++k) EXPECT_EQ(vx.SItem(k).Caption() + vx.Cost(k).Caption(), "");
    EXPECT_TRUE(NewlySent().empty());

    // A list of buying offers fills the rows afresh.
    Press(4);
    FromServer("selltrade", ShopOffers({{3, {"2", "5", "0", "40"}}}));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return vx.ShopPicture.VisibleFlag(); }));
    // The single offer, sent as row 3, again moves up to the first line. Its first pair, 2 and 5,
    // becomes the cost and its second pair, 0 and 40, the goods.
    EXPECT_EQ(vx.Cost(0).Caption(), "5 Iron Ore");
    EXPECT_EQ(vx.SItem(0).Caption(), "Gold(Qnt 40)");
    EXPECT_EQ(vx.SItem(1).Caption(), "");
}

TEST_F(TopButtonsAndPanels, ADealWithoutOffersSendsNothing) {
    Stock();
    forms::frmVX& vx = frmVX();
    FromServer("trade", ShopOffers({}));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return vx.ShopPicture.VisibleFlag(); }));
    NewlySent();
    // With no offer at all, none of the eight buttons sends. In the test above the last button did
    // send, although only two lines were filled, so what counts is whether the shop has any
    // offers.
    for (long k = 0; k <= 7; ++k) Click(vx.Buy(k));
    EXPECT_TRUE(NewlySent().empty());
}

TEST_F(TopButtonsAndPanels, TheRepairPanelListsTheInventoryAndSendsTheChosenSlot) {
    Stock();
    forms::frmVX& vx = frmVX();
    // Covers the first and the last slot, plus an item number, 1501, that the list must show as an
    // empty slot.
    Own().Inventory(1).ItemNum = 3;
    Own().Inventory(3).ItemNum = 1501;
    Own().Inventory(25).ItemNum = 2;
    FromServer("trade", ShopOffers({{1, {"1", "100", "3", "1"}}}));
    // The repair picture appears with the shop because ShopOffers sends "1" as the repair flag by
    // default.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return vx.picFixItems.VisibleFlag(); }));
    Click(vx.picFixItems);
    EXPECT_TRUE(vx.FixItems.VisibleFlag());
    EXPECT_FALSE(vx.ShopPicture.VisibleFlag());
    // Stops the test here if the list is short, because entries up to index 24 are read below.
    // Entry n stands for slot n + 1, and empty slots keep their place so that this holds.
    ASSERT_EQ(vx.cmbItem.ListCount(), 25);
    EXPECT_EQ(vx.cmbItem.List(0), "1: Short Sword");
    EXPECT_EQ(vx.cmbItem.List(1), "Empty Slot");
    EXPECT_EQ(vx.cmbItem.List(2), "Empty Slot");
    EXPECT_EQ(vx.cmbItem.List(24), "25: Iron Ore");
    EXPECT_EQ(vx.cmbItem.ListIndex(), 0);
    NewlySent();
    Click(vx.chkFix);
    // Moves to entry 1, the empty slot 2, which gives the second message its "2".
    QTest::keyClick(&vx.cmbItem, Qt::Key_Down);
    Click(vx.chkFix);
    std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{Wire("fixitem", {"1"}), Wire("fixitem", {"2"})}))
        << "an empty slot is sent all the same";
}

}  // namespace
