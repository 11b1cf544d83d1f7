// The combat messages and the target display: one table row per case, from the records and the
// game window before one message to the records, the target display, the sounds and the reports
// after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// The own player (row 2) and player 5 on map 3; player 6 on map 4.
void Players3And4() {
    // The handler compares the caster's map with the map of the own player, so OwnIndex and both
    // maps must be set before a cast arrives.
    OwnIndex = 2;
    SetPlayerName(2, "Own");
    SetPlayerMap(2, 3);
    SetPlayerName(5, "Caster");
    SetPlayerMap(5, 3);
    SetPlayerName(6, "Faraway");
    SetPlayerMap(6, 4);
}

// What the target display shows, followed by the target stored in the own player's row. The two
// are listed together because some messages change one and leave the other.
struct Target {
    float width;
    std::string name;
    std::string figures;
    long target;
    long targetType;
};

void ExpectTarget(const Target& seen) {
    forms::frmVX& vx = frmVX();
    EXPECT_FLOAT_EQ(vx.shpTARGETHP.Width(), seen.width);
    EXPECT_EQ(vx.lblTarget.Caption(), seen.name);
    EXPECT_EQ(vx.lblTarget2.Caption(), seen.figures);
    // Read through OwnIndex, so a row has to set it first; OwnTargetsNpc7 does.
    EXPECT_EQ(Players(OwnIndex).Target, seen.target);
    EXPECT_EQ(Players(OwnIndex).TargetType, seen.targetType);
}

// The messages built by Target name target 4, so finding 7 afterwards means that the stored target
// was left alone.
void OwnTargetsNpc7() {
    OwnIndex = 2;
    Players(2).Target = 7;
    Players(2).TargetType = 1;
}

// The blanks around the name must be gone in the caption. From here on the plain name Target means
// this function and hides the struct, which is why the rows hand ExpectTarget a braced list
// without a type.
std::string Target(const std::string& hp, const std::string& max) {
    return Msg("getplayertarget", {"0", "  Grey Wolf  ", hp, max, "4", "1"});
}

const HandlerCase kCases[] = {
    // Swings and shots are marked with the moment they began.
    {"AttackMarksTheSwing", nullptr, Msg("attack", {"9"}),
     [] {
         // The row starts out zeroed in a fresh process, so any time above 0 was written by this
         // message.
         EXPECT_EQ(Players(9).Attacking, 1);
         EXPECT_GT(Players(9).AttackTimer, 0);
     }},
    {"AttackOfRowZero", nullptr, Msg("attack", {"junk"}), nullptr, {9}},
    {"AttackOfARowOutsideTheTable", nullptr, Msg("attack", {"81"}), nullptr, {9}},
    {"AttackWithoutItsRow", nullptr, MsgCut("attack", {}), nullptr, {9}},
    {"BowAttackMarksTheArrow", nullptr, Msg("bowattack", {"80"}),
     [] {
         // Row 80 is the last of the table, as the error for row 81 in the swing cases shows. A
         // shot has its own mark and time and must not count as a swing.
         EXPECT_EQ(Players(80).ArrowFlying, 1);
         EXPECT_GT(Players(80).ArrowTime, 0);
         EXPECT_EQ(Players(80).Attacking, 0);
     }},
    {"BowAttackOfARowOutsideTheTable", nullptr, Msg("bowattack", {"0"}), nullptr, {9}},

    // Casts.
    {"SpellAttackOnTheOwnMapAimsTheCast", Players3And4, Msg("spellattack", {"5", "12", "7", "1"}),
     [] {
         const Player& caster = Players(5);
         EXPECT_EQ(caster.Casting, 1);
         EXPECT_EQ(caster.LastCastSpell, 12);
         EXPECT_EQ(caster.Target, 7);
         EXPECT_EQ(caster.TargetType, 1);
         EXPECT_GT(caster.AttackTimer, 0);
     }},
    {"SpellAttackOnAnotherMapOnlyMarksTheCast", Players3And4,
     Msg("spellattack", {"6", "12", "7", "1"}),
     [] {
         // Player 6 is on map 4 and the own player on map 3, so the spell number and the time stay
         // at 0.
         EXPECT_EQ(Players(6).Casting, 1);
         EXPECT_EQ(Players(6).LastCastSpell, 0);
         EXPECT_EQ(Players(6).AttackTimer, 0);
     }},
    {"SpellAttackOfAnEmptyRowOnlyMarksTheCast", Players3And4,
     Msg("spellattack", {"7", "12", "7", "1"}),
     [] {
         EXPECT_EQ(Players(7).Casting, 1);
         EXPECT_EQ(Players(7).Target, 0);
     }},
    {"SpellAttackWithATargetTypeTooLargeKeepsTheCastMark",
     Players3And4,
     Msg("spellattack", {"5", "12", "7", "256"}),
     [] {
         // The fields are stored one by one: the cast mark and target 7 are in place when type 256
         // overflows a byte, and the time, which comes after it, is never set.
         EXPECT_EQ(Players(5).Casting, 1);
         EXPECT_EQ(Players(5).Target, 7);
         EXPECT_EQ(Players(5).AttackTimer, 0);
     },
     {6}},
    {"SpellAttackOfARowOutsideTheTable",
     Players3And4,
     Msg("spellattack", {"81", "1", "1", "1"}),
     nullptr,
     {9}},

    // NPC blows.
    {"NpcAttackOfAnEmptySlotStoresEverything", nullptr, Msg("npcattack", {"20", "3", "0", "44"}),
     [] {
         // Slot 20 is the last one; 21 fails in the next row. The slot has no NPC number, yet the
         // whole blow is stored.
         const MapNpc& npc = MapNpcs(20);
         EXPECT_EQ(npc.Attacking, 1);
         EXPECT_GT(npc.AttackTimer, 0);
         EXPECT_EQ(npc.Target, 3);
         EXPECT_EQ(npc.TargetType, 0);
         EXPECT_EQ(npc.WeaponItem, 44);
     }},
    {"NpcAttackOfASlotOutsideTheTable",
     nullptr,
     Msg("npcattack", {"21", "3", "0", "44"}),
     nullptr,
     {9}},
    {"NpcAttackOfAnNpcNumberOutsideTheTableKeepsTheBlow",
     [] { MapNpcs(2).NpcNum = 801; },
     Msg("npcattack", {"2", "3", "0", "44"}),
     [] {
         // NPC number 801 fails only when its record is looked up, after the last field of the
         // blow has been stored.
         EXPECT_EQ(MapNpcs(2).Attacking, 1);
         EXPECT_EQ(MapNpcs(2).WeaponItem, 44);
     },
     {9}},
    {"NpcAttackWithoutItsWeapon",
     nullptr,
     MsgCut("npcattack", {"2", "3", "0"}),
     [] {
         EXPECT_EQ(MapNpcs(2).TargetType, 0);
         // Target and type were stored before the missing weapon field raised the error; nothing
         // is rolled back.
         EXPECT_EQ(MapNpcs(2).Target, 3);
         EXPECT_EQ(MapNpcs(2).WeaponItem, 0);
     },
     {9}},

    // The target display: the bar is the health in percent, 100 pixels when full.
    {"TargetOf45Of120", OwnTargetsNpc7, Target("45", "120"),
     [] {
         // 45 / 120 is 37.5 percent, which rounds to the even 38. In the next row 1 / 8 is 12.5
         // and goes down to the even 12.
         ExpectTarget({38, "Grey Wolf", "45 / 120", 4, 1});
     }},
    {"TargetOf1Of8RoundsHalfToEven", OwnTargetsNpc7, Target("1", "8"),
     [] {
         ExpectTarget({12, "Grey Wolf", "1 / 8", 4, 1});
     }},
    {"TargetAboveItsMaximumIsWiderThanFull", OwnTargetsNpc7, Target("150", "100"),
     [] {
         ExpectTarget({150, "Grey Wolf", "150 / 100", 4, 1});
     }},
    {"TargetOf1Of300IsAnEmptyBar", OwnTargetsNpc7, Target("1", "300"),
     [] {
         // A third of a percent rounds to 0, but the target still counts as shown: its figures
         // appear and target 4 is stored.
         ExpectTarget({0, "Grey Wolf", "1 / 300", 4, 1});
     }},
    {"TargetWithAMaximumOf0KeepsTheStoredTarget", OwnTargetsNpc7, Target("30", "0"),
     [] {
         // With a maximum of 0 there is no percentage to work out: the bar gets width 1, the
         // figures read "0 / 0" whatever health was sent, and target 7 stays.
         ExpectTarget({1, "Grey Wolf", "0 / 0", 7, 1});
     }},
    {"TargetWithJunkHealthIsEmpty", OwnTargetsNpc7, Target("dead", "100"),
     [] {
         ExpectTarget({1, "Grey Wolf", "0 / 0", 7, 1});
     }},
    {"TargetWhoseRoundedDifferenceCancelsItsHealthStillShows", OwnTargetsNpc7, Target("1", "0.3"),
     [] {
         // Health and maximum differ by 0.7, which rounds to 1 and would cancel the health of 1.
         // The bar is drawn all the same: 1 / 0.3 is 333.3 percent, so 333 wide.
         ExpectTarget({333, "Grey Wolf", "1 / 0.3", 4, 1});
     }},
    {"TargetWithATypeTooLargeStopsBeforeTheDisplay",
     OwnTargetsNpc7,
     Msg("getplayertarget", {"0", "Wolf", "10", "20", "4", "300"}),
     [] {
         // Target 4 is stored before type 300 overflows, while the captions and the bar keep the
         // values the window starts with.
         EXPECT_EQ(Players(2).Target, 4);
         EXPECT_EQ(frmVX().lblTarget.Caption(), "Your Target");
         EXPECT_FLOAT_EQ(frmVX().shpTARGETHP.Width(), 100);
     },
     {6}},
    {"TargetWithoutItsType",
     OwnTargetsNpc7,
     MsgCut("getplayertarget", {"0", "Wolf", "10", "20", "4"}),
     [] { EXPECT_EQ(frmVX().lblTarget2.Caption(), "Your Target HP"); },
     {9}},
};

// Adds nothing to HandlerTest; the separate name gives this file's table a test suite of its own.
class CombatMessages : public dispatchtest::HandlerTest {};

TEST_P(CombatMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Table, CombatMessages, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

// For tests that send several messages in a row, which a HandlerCase cannot express. Members are
// destroyed in reverse order, so the sound listener, which points into sounds_, is removed first,
// and then boxes_ fails the test if a report was left unread.
class CombatSounds : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        sounds_.Listen();
    }
    testsupport::TempFolder folder_;
    dispatchtest::Boxes boxes_;
    dispatchtest::Sounds sounds_;
};

TEST_F(CombatSounds, SpellNpcsSplatAndOthersHitWithOneOfThreeSounds) {
    // Behaviours 7 and 14 must give the splat; 0 stands for the others, which draw one of three
    // hit sounds.
    Npcs(10).Behavior = 7;
    Npcs(11).Behavior = 14;
    Npcs(12).Behavior = 0;
    const struct {
        long npc;
        std::vector<std::string> allowed;
    } rows[] = {
        {10, {"splat.wav"}}, {11, {"splat.wav"}}, {12, {"hit1.wav", "hit2.wav", "hit3.wav"}}};
    for (const auto& row : rows) {
        MapNpcs(1).NpcNum = static_cast<std::int16_t>(row.npc);
        std::vector<std::string> heard;
        // The hit sound is drawn at random. If the three are equally likely, the chance that 60
        // blows miss one of them is about 3 × (2/3)^60, less than one in ten billion.
        for (int blow = 0; blow < 60; ++blow) {
            std::size_t before = sounds_.Played().size();
            HandleServerMessage(Msg("npcattack", {"1", "2", "0", "0"}));
            ASSERT_EQ(sounds_.Played().size(), before + 1);
            heard.push_back(sounds_.Played().back());
        }
        // Checked both ways: each allowed sound was heard at least once, and nothing else was
        // heard.
        for (const std::string& sound : row.allowed)
            EXPECT_NE(std::find(heard.begin(), heard.end(), sound), heard.end()) << sound;
        for (const std::string& sound : heard)
            EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), sound), row.allowed.end())
                << sound;
    }
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

TEST_F(CombatSounds, AnEmptySlotAndSoundsSwitchedOffPlayNothing) {
    // A behaviour that does make a sound, so the silence below comes from the empty slot or the
    // switch and not from the NPC.
    Npcs(12).Behavior = 0;
    HandleServerMessage(Msg("npcattack", {"1", "2", "0", "0"}));
    EXPECT_TRUE(sounds_.Played().empty()) << "the slot holds no NPC";
    MapNpcs(1).NpcNum = 12;
    frmOptions().chkOption7.SetValue(0);
    HandleServerMessage(Msg("npcattack", {"1", "2", "0", "0"}));
    EXPECT_TRUE(sounds_.Played().empty()) << "sounds are off";
    frmOptions().chkOption7.SetValue(1);
    HandleServerMessage(Msg("npcattack", {"1", "2", "0", "0"}));
    // Played() keeps everything since Listen, so a count of 1 also confirms that the two silent
    // blows added nothing.
    EXPECT_EQ(sounds_.Played().size(), 1u) << "read again at the next blow";
}

TEST_F(CombatSounds, BowStartSaysTheShotEvenWhenTheArrowHitsNothingAndTheNextMessageGoesOn) {
    OwnIndex = 1;
    SetPlayerName(1, "Own");
    SetPlayerMap(1, 1);
    Players(1).X = 3;
    Players(1).Y = 3;
    HandleServerMessage(Msg("bowstartattack", {"1"}));
    EXPECT_NE(frmVX().txtDefault.Text().find("You shoot your bow."), std::string::npos);
    // Stated before the message is sent, because the boxes appear while it is being handled.
    dispatchtest::ExpectErrorReports({9});
    HandleServerMessage(Msg("bowstartattack", {"81"}));
    // Covers every report since the test began, so a single 9 also shows that the first shot
    // raised no error.
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{9});
    // The error for row 81 ended only its own message; this one is handled as usual.
    HandleServerMessage(Msg("attack", {"1"}));
    EXPECT_EQ(Players(1).Attacking, 1);
}

}  // namespace
