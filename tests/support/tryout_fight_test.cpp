// The try-out world's fight, figures and shop, handled by the real dispatcher: every message it
// sends is understood, and the game window shows what a newcomer is meant to see.
#include "tryout/tryout_fight.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "core/account_messages.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/world_messages.h"
#include "dispatch/dispatch_fixture.h"
#include "engine/world_actions.h"
#include "frontend/frm_chars.h"
#include "support/tryout_play.h"
#include "tryout/scripted_server.h"
#include "windows/frm_item_info.h"
#include "windows/frm_vx.h"

namespace {

void HandleAll(const std::string& frames) {
    std::size_t start = 0;
    for (std::size_t end = frames.find(testsupport::ScriptedServer::kEnd); end != std::string::npos;
         start = end + 1, end = frames.find(testsupport::ScriptedServer::kEnd, start)) {
        HandleServerMessage(frames.substr(start, end - start));
    }
}

TEST(TryoutFight, BarsTargetSheetAndShopAllShow) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    dispatchtest::Boxes boxes;
    OwnIndex = 1;
    SetPlayerName(1, "Wren");
    testsupport::TryoutFight fight;
    HandleAll(fight.OnEntry());
    forms::frmVX& vx = frmVX();
    EXPECT_EQ(vx.lblHP2.Caption(), "28 / 40");
    EXPECT_EQ(vx.lblGoldOnHand.Caption(), "Economy: 125000");
    EXPECT_EQ(Players(1).Stat(1), 7);

    // The wolf of slot 1 stands at (6, 9): face it from above.
    HandleAll(fight.Answer("attack", {"0"}, "Wren", 6, 8, kDirDown));
    EXPECT_EQ(vx.lblTarget.Caption(), "Meadow Wolf");
    EXPECT_EQ(vx.lblTarget2.Caption(), "23 / 30");
    EXPECT_EQ(vx.lblHP2.Caption(), "25 / 40");
    EXPECT_EQ(MapNpcs(1).Attacking, 1);

    HandleAll(fight.Answer("getstats2", {}, "Wren", 6, 8, kDirDown));
    EXPECT_EQ(vx.lblSTR.Caption(), "7");
    EXPECT_EQ(vx.lblName(1).Caption(), "Wren");
    HandleAll(fight.Answer("usestatpoint", {"0"}, "Wren", 6, 8, kDirDown));
    HandleAll(fight.Answer("getstats2", {}, "Wren", 6, 8, kDirDown));
    EXPECT_EQ(vx.lblSTR.Caption(), "8");

    // A herb heals eight points, never past the most.
    HandleAll(fight.Heal());
    EXPECT_EQ(vx.lblHP2.Caption(), "33 / 40");
    HandleAll(fight.Heal());
    EXPECT_EQ(vx.lblHP2.Caption(), "40 / 40");

    HandleAll(fight.Answer("trade", {}, "Wren", 6, 8, kDirDown));
    EXPECT_TRUE(vx.ShopPicture.VisibleFlag());
    EXPECT_EQ(vx.lstTrade.ListCount(), 2);
    EXPECT_TRUE(boxes.ReportedErrors().empty());
}

using TryoutFightRound = testsupport::TryoutPlay;

// The own figure's information popup, once it shows.
const forms::frmItemInfo* OwnPopup() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* popup = dynamic_cast<forms::frmItemInfo*>(window);
        if (popup && popup->Visible() && popup->IName.Caption() == "Wren") return popup;
    }
    return nullptr;
}

// The character's level and hit points are one record of the world: the character list, the
// Stats panel, the look at the own figure and the own figure as the target show what the bars
// show, once a herb has changed the hit points too.
TEST_F(TryoutFightRound, EveryWindowShowsTheCharactersOneLevelAndHitPoints) {
    using testsupport::TryoutWorld;
    forms::frmVX& vx = frmVX();
    Dispatch(TryoutWorld::ClassesData());  // as the entry into play sends them
    SendLogin("Wren", "secret");
    SendUseItem(testsupport::TryoutBelongings::kHerbSlot);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return vx.lblHP2.Caption() == "36 / 40"; }));
    vx.picTopButtons_MouseDown(2, 1, 0, 0, 0);  // Stats
    const float ownX = TryoutWorld::kStartX * 32 + 5;
    const float ownY = TryoutWorld::kStartY * 32 + 5;
    SendSearchRight(2, 0, ownX, ownY);
    SendSearch(1, 0, ownX, ownY);

    auto popupLine = [](pf::Label forms::frmItemInfo::*line) {
        const forms::frmItemInfo* popup = OwnPopup();
        return popup ? (popup->*line).Caption() : std::string();
    };
    struct Shown {
        const char* where;
        std::function<std::string()> text;
        std::string expected;
    };
    const Shown shown[] = {
        {"the character list", [] { return frmChars().lstLevel.List(0); }, "5"},
        {"the Stats panel", [&] { return vx.lblLVL.Caption(); }, "Level: 5"},
        {"the popup's level", [&] { return popupLine(&forms::frmItemInfo::IREQ); }, "Level 5"},
        {"the popup's hit points", [&] { return popupLine(&forms::frmItemInfo::IMAGIBonus); },
         "HITPOINTS: 36"},
        {"the own figure as the target", [&] { return vx.lblTarget2.Caption(); }, "36 / 40"},
    };
    for (const Shown& row : shown) {
        SCOPED_TRACE(row.where);
        testsupport::PumpUntil([&] { return row.text() == row.expected; });
        EXPECT_EQ(row.text(), row.expected);
    }
}

}  // namespace
