// The try-out world's fight, figures and shop, handled by the real dispatcher: every message it
// sends is understood, and the game window shows what a newcomer is meant to see.
#include "tryout/tryout_fight.h"

#include <gtest/gtest.h>

#include <string>

#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "tryout/scripted_server.h"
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

}  // namespace
