// Requests of play on the wire, and what four of them do besides sending.
#include "core/world_messages.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/players.h"
#include "engine/weather.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "support/link_fixture.h"
#include "support/message_boxes.h"
#include "windows/frm_backpack.h"

namespace {

const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

class WorldMessages : public testsupport::LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        OwnIndex = 3;
        Players(3).Dir = kDirLeft;
    }
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

TEST_F(WorldMessages, GoldenBytes) {
    testsupport::ExpectBox("Are you sure you wish to sell?", pf::Answer::Yes);
    testsupport::ExpectBox("Are you sure you wish to destory?", pf::Answer::Yes);
    ExpectGoldenMessages({
        {"running step: direction, moving state",
         [] {
             Players(3).Moving = 2;
             SendPlayerMove();
         },
         "playermove" + S + "2" + S + "2" + S + E},
        {"walking step",
         [] {
             Players(3).Dir = kDirDown;
             Players(3).Moving = 1;
             SendPlayerMove();
         },
         "playermove" + S + "1" + S + "1" + S + E},
        {"turn", [] { SendPlayerDir(); }, "playerdir" + S + "1" + S + E},
        {"leaving the map",
         [] {
             Players(3).Dir = kDirRight;
             SendRequestNewMap();
         },
         "requestnewmap" + S + "3" + S + E},
        {"use", [] { SendUseItem(7); }, "USEITEM" + S + "7" + S + E},
        {"drop", [] { SendMapDropItem(4, 250); }, "MAPDROPITEM" + S + "4" + S + "250" + S + E},
        {"a drop is not validated", [] { SendMapDropItem(0, -5); },
         "MAPDROPITEM" + S + "0" + S + "-5" + S + E},
        {"sell, confirmed", [] { SendSellItem(5); }, "SELLITEM" + S + "5" + S + E},
        {"destroy, confirmed", [] { SendMapDestroyItem(6, 3); },
         "MAPDESTROYITEM" + S + "6" + S + "3" + S + E},
        {"item details: slot, then the own index", [] { SendRequestItemStat(1); },
         "REQUESTITEMSTAT" + S + "1" + S + "3" + S + E},
        {"quest tile",
         [] {
             SendQuestItem({10, 1, 0, 0, 0, 1, 0, 0, 0, 1});
         },
         "PLAYERSENDQUESTITEM" + S + "10" + S + "1" + S + "0" + S + "0" + S + "0" + S + "1" + S +
             "0" + S + "0" + S + "0" + S + "1" + S + E},
        {"quest book, fourth quest",
         [] {
             SendQuestItem({10, 11, 11, 11, 11, 22, 1, 1, 234, 4});
         },
         "PLAYERSENDQUESTITEM" + S + "10" + S + "11" + S + "11" + S + "11" + S + "11" + S + "22" +
             S + "1" + S + "1" + S + "234" + S + "4" + S + E},
        {"bind", [] { SendPlayerBind(12, 5, 9); },
         "PLAYERBIND" + S + "12" + S + "5" + S + "9" + S + E},
        {"protection", [] { SendGetProtectionStatus(3, 1); },
         "GETPROTECTIONSTATUS" + S + "3" + S + "1" + S + E},
        {"sign", [] { SendPlayerSign(42); }, "PLAYERSIGN" + S + "42" + S + E},
        {"scripted tile", [] { SendRequestTile(5); }, "REQUESTTILE" + S + "5" + S + E},
        {"sleep", [] { SendGetPlayerSleep(3); }, "GETPLAYERSLEEP" + S + "3" + S + E},
    });
}

TEST_F(WorldMessages, SellAndDestroyAskFirstAndSendNothingOnNo) {
    struct Case {
        const char* question;
        std::function<void()> send;
    } cases[] = {
        {"Are you sure you wish to sell?", [] { SendSellItem(5); }},
        {"Are you sure you wish to destory?", [] { SendMapDestroyItem(6, 3); }},
    };
    for (const Case& c : cases) {
        boxes_.clear();
        testsupport::ExpectBox(c.question, pf::Answer::No);
        c.send();
        ASSERT_EQ(boxes_.size(), 1u) << c.question;
        EXPECT_EQ(boxes_[0].text, c.question);
        EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
        EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
        EXPECT_EQ(boxes_[0].title, "Brindlewood");
    }
    SendUseItem(1);
    EXPECT_EQ(SentMessages(1), std::vector<std::string>{"USEITEM" + S + "1" + S + E});
}

TEST_F(WorldMessages, DroppingABackpackHidesTheShownBackpackWindow) {
    struct Case {
        const char* what;
        std::uint8_t type;
        bool shown;
        bool shownAfter;
    } cases[] = {
        {"a backpack while the window is shown", kItemBackpack, true, false},
        {"another item while the window is shown", kItemPotionAddHp, true, true},
        {"a backpack while the window is hidden", kItemBackpack, false, false},
    };
    Items(17).Type = 0;
    Players(3).Inventory(4).ItemNum = 17;
    for (const Case& c : cases) {
        Items(17).Type = c.type;
        if (c.shown) frmBackpack().Show();
        SendMapDropItem(4, 1);
        EXPECT_EQ(pf::IsLoaded<forms::frmBackpack>() && frmBackpack().Visible(), c.shownAfter)
            << c.what;
        // Only hidden: the server's next "openbackpack" shows the same window again.
        if (c.shown) EXPECT_TRUE(pf::IsLoaded<forms::frmBackpack>()) << c.what;
        if (pf::IsLoaded<forms::frmBackpack>()) frmBackpack().Hide();
    }
    std::string drop = "MAPDROPITEM" + S + "4" + S + "1" + S + E;
    EXPECT_EQ(SentMessages(3), std::vector<std::string>(3, drop));
}

// Sending yields once; a handler posted beforehand runs inside that yield and sees what the
// builder did before it sent.
TEST_F(WorldMessages, SideEffectsComeBeforeTheSendsYield) {
    Items(17).Type = kItemBackpack;
    Players(3).Inventory(4).ItemNum = 17;
    frmBackpack().Show();
    bool backpackShown = true;
    pf::PostEvent([&] { backpackShown = frmBackpack().Visible(); });
    SendMapDropItem(4, 1);
    EXPECT_FALSE(backpackShown);

    Swimming = false;
    bool swimming = false;
    pf::PostEvent([&] { swimming = Swimming; });
    SendRequestTile(5);
    EXPECT_TRUE(swimming);
}

TEST_F(WorldMessages, DroppingWithTheLinkDownStillHidesTheBackpack) {
    Disconnect();
    Items(17).Type = kItemBackpack;
    Players(3).Inventory(4).ItemNum = 17;
    frmBackpack().Show();
    SendMapDropItem(4, 1);
    EXPECT_FALSE(frmBackpack().Visible());
}

TEST_F(WorldMessages, WaterTilesSetSwimmingEvenWithTheLinkDown) {
    struct Case {
        std::int32_t script;
        bool swimming;
    } cases[] = {{5, true}, {4, false}, {6, false}, {0, false}};
    Disconnect();
    for (const Case& c : cases) {
        Swimming = false;
        SendRequestTile(c.script);
        EXPECT_EQ(Swimming, c.swimming) << c.script;
    }
    // Other scripts leave the flag as it stands.
    Swimming = true;
    SendRequestTile(3);
    EXPECT_TRUE(Swimming);
}

}  // namespace
