// The NPC and map item messages: one table row per case, from the records before one message to
// the records, the map and the reports after it.
#include <gtest/gtest.h>

#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// Feeds the dispatcher one NPC or map item message at a time and compares the slot records and
// tile marks afterwards with the expected values. A row's setup fills a slot through Walking,
// DyingNpc or ItemLying, the message is handled, and the row's check reads the same globals back
// through ExpectNpc, ExpectItem or Mask2. The starting values are mostly nonzero, so a field the
// handler clears can be told from one it leaves alone.
struct NpcSeen {
    long num, x, y, dir, xOffset, yOffset, moving;
};

void ExpectNpc(long slot, NpcSeen seen) {
    const MapNpc& npc = MapNpcs(slot);
    EXPECT_EQ(npc.NpcNum, seen.num);
    EXPECT_EQ(npc.X, seen.x);
    EXPECT_EQ(npc.Y, seen.y);
    EXPECT_EQ(npc.Dir, seen.dir);
    EXPECT_EQ(npc.XOffset, seen.xOffset);
    EXPECT_EQ(npc.YOffset, seen.yOffset);
    EXPECT_EQ(npc.Moving, seen.moving);
}

// An NPC halfway through a step.
void Walking(long slot, long num = 40) {
    MapNpc& npc = MapNpcs(slot);
    npc.NpcNum = static_cast<std::int16_t>(num);
    npc.X = 5;
    npc.Y = 6;
    npc.Dir = 1;
    npc.XOffset = 7;
    npc.YOffset = 8;
    npc.Moving = 1;
}

// Repeats what Walking stores with its default number, so the two must change together; the rows
// for refused messages compare against it.
constexpr NpcSeen kStillWalking = {40, 5, 6, 1, 7, 8, 1};

std::int16_t Mask2(long x, long y) {
    return CurrentMap.Tile(x, y).Mask2;
}

// NPC in slot 3 at (5, 6); the own player at (1, 1).
void DyingNpc(long num, std::int16_t npcTileMask2 = 0, std::int16_t ownTileMask2 = 0) {
    Walking(3, num);
    // The own player stands apart from the NPC, so a mark on tile (1, 1) cannot be mistaken for
    // the one on (5, 6).
    OwnIndex = 2;
    Players(2).X = 1;
    Players(2).Y = 1;
    CurrentMap.Tile(5, 6).Mask2 = npcTileMask2;
    CurrentMap.Tile(1, 1).Mask2 = ownTileMask2;
}

struct ItemSeen {
    long num, value, durability, x, y;
};

void ExpectItem(long slot, ItemSeen seen) {
    const MapItem& item = MapItems(slot);
    EXPECT_EQ(item.ItemNum, seen.num);
    EXPECT_EQ(item.Value, seen.value);
    EXPECT_EQ(item.Durability, seen.durability);
    EXPECT_EQ(item.X, seen.x);
    EXPECT_EQ(item.Y, seen.y);
}

void ItemLying(long slot) {
    MapItems(slot) = MapItem{9, 1, 2, 3, 4};
}

// Columns are the case name, the setup, the message, the check and the error numbers to be
// reported: 9 is a subscript out of range, 6 an overflow. A nullptr setup or check has nothing to
// do.
const HandlerCase kCases[] = {
    {"SpawnPlacesAStandingNpc", [] { Walking(3); }, Msg("spawnnpc", {"3", "12", "8", "9", "2"}),
     [] {
         // Number, place and direction come from the message; the offsets 7 and 8 and the moving
         // flag left by Walking are cleared.
         ExpectNpc(3, {12, 8, 9, 2, 0, 0, 0});
     }},
    {"SpawnIntoSlotOutsideTheTable",
     [] { Walking(20); },
     Msg("spawnnpc", {"21", "12", "8", "9", "2"}),
     [] { ExpectNpc(20, kStillWalking); },
     {9}},
    {"SpawnStopsAtAFieldThatDoesNotFit",
     [] { Walking(3); },
     Msg("spawnnpc", {"3", "12", "8", "300", "2"}),
     [] {
         // Fields are stored as they are read: 12 and 8 are already in the record when 300 fails
         // to fit Y, so Y stays 6 and the rest stays as Walking left it.
         ExpectNpc(3, {12, 8, 6, 1, 7, 8, 1});
     },
     {6}},
    {"SpawnAfterDeathReplacesTheCorpseAndKeepsTheMark",
     [] {
         DyingNpc(500);
         CurrentMap.Tile(5, 6).Mask2 = 68;
     },
     Msg("spawnnpc", {"3", "12", "8", "9", "2"}),
     [] {
         ExpectNpc(3, {12, 8, 9, 2, 0, 0, 0});
         EXPECT_EQ(Mask2(5, 6), 68);
     }},

    {"StepUp", [] { Walking(3); }, Msg("npcmove", {"3", "5", "6", "0", "1"}),
     [] {
         // Direction 0 is up, so the NPC is drawn 32, one tile, below its new place and slides
         // from there.
         ExpectNpc(3, {40, 5, 6, 0, 0, 32, 1});
     }},
    {"StepDown", [] { Walking(3); }, Msg("npcmove", {"3", "5", "6", "1", "1"}),
     [] {
         ExpectNpc(3, {40, 5, 6, 1, 0, -32, 1});
     }},
    {"StepLeft", [] { Walking(3); }, Msg("NPCMOVE", {"3", "5", "6", "2", "1"}),
     [] {
         ExpectNpc(3, {40, 5, 6, 2, 32, 0, 1});
     }},
    {"StepRight", [] { Walking(3); }, Msg("npcmove", {"3", "5", "6", "3", "2"}),
     [] {
         ExpectNpc(3, {40, 5, 6, 3, -32, 0, 2});
     }},
    {"StepInAnUnknownDirection", [] { Walking(3); }, Msg("npcmove", {"3", "5", "6", "9", "1"}),
     [] {
         // The unknown direction is stored as sent; both offsets are still reset, so 7 and 8
         // become 0.
         ExpectNpc(3, {40, 5, 6, 9, 0, 0, 1});
     }},
    {"StepOfSlotZero",
     [] { Walking(1); },
     Msg("npcmove", {"0", "4", "4", "0", "1"}),
     [] { ExpectNpc(1, kStillWalking); },
     {9}},
    {"StepWithAFieldMissingChangesNothing",
     [] { Walking(3); },
     MsgCut("npcmove", {"3", "4", "4", "0"}),
     [] { ExpectNpc(3, kStillWalking); },
     {9}},

    {"TurnStandsStill", [] { Walking(4); }, Msg("npcdir", {"4", "3"}),
     [] {
         ExpectNpc(4, {40, 5, 6, 3, 0, 0, 0});
     }},
    {"TurnOfASlotOutsideTheTable", nullptr, Msg("npcdir", {"21", "3"}), nullptr, {9}},

    // Death: the corpse, and the wound mark where the NPC's tile has no picture of its own there.
    {"DeathOfAnOrdinaryNpc", [] { DyingNpc(12); }, Msg("npcdead", {"3"}),
     [] {
         // The corpse faces 0 and stops moving, but the offsets 7 and 8 stay, so it lies where the
         // step had brought it.
         ExpectNpc(3, {500, 5, 6, 0, 7, 8, 0});
         EXPECT_EQ(Mask2(5, 6), 68);
         EXPECT_EQ(Mask2(1, 1), 0);
     }},
    {"DeathOfNpc744", [] { DyingNpc(744); }, Msg("npcdead", {"3"}),
     [] {
         // 744 is also what a dead 745 turns into; when a 744 dies in its turn it becomes the
         // ordinary corpse 500.
         EXPECT_EQ(MapNpcs(3).NpcNum, 500);
         EXPECT_EQ(Mask2(5, 6), 68);
         EXPECT_EQ(Mask2(1, 1), 0);
     }},
    {"DeathOfALargeNpcMarksBothTiles", [] { DyingNpc(745, 0, 20); }, Msg("npcdead", {"3"}),
     [] {
         EXPECT_EQ(MapNpcs(3).NpcNum, 744);
         EXPECT_EQ(Mask2(5, 6), 68);
         // The own player's tile held 20 and is overwritten: the test for an existing picture
         // looks at the NPC's tile alone.
         EXPECT_EQ(Mask2(1, 1), 68);
     }},
    {"DeathOnAPicturedTileMarksNothing", [] { DyingNpc(745, 20); }, Msg("npcdead", {"3"}),
     [] {
         // Number, direction and movement change even though the 20 on the NPC's tile holds back
         // both marks.
         ExpectNpc(3, {744, 5, 6, 0, 7, 8, 0});
         EXPECT_EQ(Mask2(5, 6), 20);
         EXPECT_EQ(Mask2(1, 1), 0);
     }},
    {"SecondDeathOfACorpse", [] { DyingNpc(500, 68); }, Msg("npcdead", {"3"}),
     [] {
         EXPECT_EQ(MapNpcs(3).NpcNum, 500);
         EXPECT_EQ(Mask2(5, 6), 68);
     }},
    {"DeathOffTheMapReplacesTheNumberOnly",
     [] {
         DyingNpc(12);
         MapNpcs(3).X = 30;
     },
     Msg("npcdead", {"3"}),
     [] {
         EXPECT_EQ(MapNpcs(3).NpcNum, 500);
         // The number is replaced before the tile lookup at X 30 fails with error 9, and the
         // direction would be reset after it, so it is still 1.
         EXPECT_EQ(MapNpcs(3).Dir, 1);
     },
     {9}},
    {"DeathOfASlotOutsideTheTable", nullptr, Msg("npcdead", {"21"}), nullptr, {9}},

    {"ItemPutIntoASlot", nullptr, Msg("spawnitem", {"2", "15", "100", "50", "3", "4"}),
     [] {
         ExpectItem(2, {15, 100, 50, 3, 4});
     }},
    {"ItemNumberZeroEmptiesTheSlot", [] { ItemLying(2); },
     Msg("spawnitem", {"2", "0", "0", "0", "0", "0"}),
     [] {
         ExpectItem(2, {0, 0, 0, 0, 0});
     }},
    {"ItemIntoASlotOutsideTheTable",
     [] { ItemLying(20); },
     Msg("spawnitem", {"21", "15", "100", "50", "3", "4"}),
     [] {
         ExpectItem(20, {9, 1, 2, 3, 4});
     },
     {9}},
    {"ItemStopsAtAFieldThatDoesNotFit",
     [] { ItemLying(2); },
     Msg("spawnitem", {"2", "15", "100", "50", "300", "4"}),
     [] {
         // Number, value and durability are stored before 300 overflows X, which keeps the 3 from
         // ItemLying.
         ExpectItem(2, {15, 100, 50, 3, 4});
     },
     {6}},
};

class NpcMessages : public dispatchtest::HandlerTest {};

TEST_P(NpcMessages, Case) {
    RunCase();
}

// Googletest needs the generated names to be unique and free of spaces and punctuation, which
// binds the names in the table.
INSTANTIATE_TEST_SUITE_P(Table, NpcMessages, ::testing::ValuesIn(kCases), dispatchtest::CaseName);

}  // namespace
