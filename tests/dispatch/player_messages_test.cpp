// The player presence and movement messages: one table row per case, from the records and windows
// before one message to the records, windows, sounds and reports after it.
#include <gtest/gtest.h>

#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "engine/movement.h"
#include "platform/form.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// Feeds the dispatcher one player message at a time and checks the player records, the held
// direction keys, the list of users and the sounds that follow. Most cases are table rows whose
// setup fills the globals, often through Walking, and whose check reads them back through
// ExpectSpot, ExpectPlayerData or ExpectNodes. The level-up message has tests of its own at the
// end, because a listener for sounds must be in place before the message is handled.
struct Spot {
    long x, y, dir, xOffset, yOffset, moving;
};

void ExpectSpot(long row, Spot spot) {
    const Player& player = Players(row);
    EXPECT_EQ(player.X, spot.x);
    EXPECT_EQ(player.Y, spot.y);
    EXPECT_EQ(player.Dir, spot.dir);
    EXPECT_EQ(player.XOffset, spot.xOffset);
    EXPECT_EQ(player.YOffset, spot.yOffset);
    EXPECT_EQ(player.Moving, spot.moving);
}

// No value here is zero, so a handler that resets the offsets or the movement is told apart from
// one that never touched the row.
void Walking(long row) {
    Player& player = Players(row);
    player.X = 3;
    player.Y = 3;
    player.Dir = 1;
    player.XOffset = 5;
    player.YOffset = 6;
    player.Moving = 2;
}

void HoldAllKeys() {
    DirUpHeld = DirDownHeld = DirLeftHeld = DirRightHeld = true;
}

// A false result proves that all four keys are released; a true one proves just that some key is
// held, so a check that none was released has to name all four.
bool AnyKeyHeld() {
    return DirUpHeld || DirDownHeld || DirLeftHeld || DirRightHeld;
}

// Field 0 is the row, field 6 the direction and field 7 the access level. The table below copies
// this vector while it is being initialised, so the definition has to stay above it.
const std::vector<std::string> kPlayerData = {"4",  "  Arno the Wanderer of the North  ",
                                              "12", "7",
                                              "10", "4",
                                              "3",  "2",
                                              "1",  " Stormcrows ",
                                              "3",  "  Sir  ",
                                              "2",  "1",
                                              "55", "1"};

void ExpectPlayerData(long row) {
    // The name is trimmed first and then cut to 20 characters. Cutting first would spend two of
    // them on the leading spaces and lose the "of".
    EXPECT_EQ(Players(row).Name, "Arno the Wanderer of");
    EXPECT_EQ(Players(row).Sprite, 12);
    EXPECT_EQ(Players(row).Map, 7);
    EXPECT_EQ(Players(row).Access, 2);
    EXPECT_EQ(Players(row).PK, 1);
    // Read straight from the record, the guild is trimmed on the left but padded with spaces to 20
    // characters, unlike the name and the title.
    EXPECT_EQ(Players(row).Guild, "Stormcrows          ");
    EXPECT_EQ(Players(row).GuildAccess, 3);
    EXPECT_EQ(Players(row).Title, "Sir");
    EXPECT_EQ(Players(row).Class, 2);
    EXPECT_EQ(Players(row).AFK, 1);
    EXPECT_EQ(Players(row).WeaponPic, 55);
    EXPECT_EQ(Players(row).Sleeping, 1);
    ExpectSpot(row, {10, 4, 3, 0, 0, 0});
}

// Works on its own copy of the fields, so kPlayerData stays whole for the other rows. The index
// must lie within the list.
std::vector<std::string> Except(std::vector<std::string> fields, std::size_t index,
                                std::string value) {
    fields[index] = std::move(value);
    return fields;
}

struct NodeSeen {
    std::string key;
    long image;
};

std::vector<NodeSeen> Nodes() {
    std::vector<NodeSeen> nodes;
    pf::TreeView& list = frmVX().treeUsers;
    // Nodes are numbered from 1 up to and including NodeCount.
    for (long i = 1; i <= list.NodeCount(); ++i)
        nodes.push_back({list.NodeKey(i), list.NodeImage(i)});
    return nodes;
}

void ExpectNodes(const std::vector<NodeSeen>& expected) {
    std::vector<NodeSeen> nodes = Nodes();
    // A wrong count ends the check here, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].key, expected[i].key);
        EXPECT_EQ(nodes[i].image, expected[i].image);
    }
}

// Leaves one entry in the list, so a row that starts from here shows whether the message cleared
// it.
void ListOld() {
    frmVX().treeUsers.AddNode("Old", "Old", 1);
}

const HandlerCase kCases[] = {
    // A step: the player is on its new tile, drawn one tile back towards where it came from.
    {"StepUp", [] { Walking(5); }, Msg("playermove", {"5", "10", "4", "0", "1"}),
     [] {
         // Moving up to Y 4 means coming from Y 5, so the offset is +32, one tile further down.
         ExpectSpot(5, {10, 4, 0, 0, 32, 1});
     }},
    {"StepDown", [] { Walking(5); }, Msg("playermove", {"5", "10", "4", "1", "1"}),
     [] {
         ExpectSpot(5, {10, 4, 1, 0, -32, 1});
     }},
    {"StepLeft", [] { Walking(5); }, Msg("playermove", {"5", "10", "4", "2", "2"}),
     [] {
         ExpectSpot(5, {10, 4, 2, 32, 0, 2});
     }},
    {"StepRight", [] { Walking(5); }, Msg("PlayerMove", {"5", "10", "4", "3", "1"}),
     [] {
         ExpectSpot(5, {10, 4, 3, -32, 0, 1});
     }},
    {"StepInAnUnknownDirectionHasNoOffset", [] { Walking(5); },
     Msg("playermove", {"5", "10", "4", "7", "1"}),
     [] {
         // Direction 7 is stored as sent, and the old offsets 5 and 6 are cleared rather than
         // kept.
         ExpectSpot(5, {10, 4, 7, 0, 0, 1});
     }},
    {"StepOfARowOutsideTheTableChangesNothing",
     [] { Walking(80); },
     Msg("playermove", {"81", "10", "4", "0", "1"}),
     [] {
         // Row 80 is the neighbour of the refused row 81 and must not receive its data.
         ExpectSpot(80, {3, 3, 1, 5, 6, 2});
     },
     {9}},
    {"StepWithAJunkRowIsRowZero",
     [] { Walking(1); },
     Msg("playermove", {"abc", "10", "4", "0", "1"}),
     [] {
         // Text that is no number reads as 0, which is refused as a row; row 1, the nearest real
         // one, stays as it was.
         ExpectSpot(1, {3, 3, 1, 5, 6, 2});
     },
     {9}},
    {"StepWithAFieldMissingChangesNothing",
     [] { Walking(5); },
     MsgCut("playermove", {"5", "10", "4", "0"}),
     [] {
         // The missing field is the last one, yet X, Y and the direction are unchanged: a step is
         // read completely before anything is stored.
         ExpectSpot(5, {3, 3, 1, 5, 6, 2});
     },
     {9}},
    {"StepOffTheByteRangeChangesNothing",
     [] { Walking(5); },
     Msg("playermove", {"5", "300", "4", "0", "1"}),
     [] {
         ExpectSpot(5, {3, 3, 1, 5, 6, 2});
     },
     {6}},

    // Placing a player.
    {"PlayerDataOfTheOwnRowReleasesTheHeldKeys",
     [] {
         // The message is for row 4, so this makes it the own player's data, which is what
         // releases the keys.
         OwnIndex = 4;
         Walking(4);
         HoldAllKeys();
     },
     Msg("playerdata", kPlayerData),
     [] {
         ExpectPlayerData(4);
         EXPECT_FALSE(AnyKeyHeld());
     }},
    {"PlayerDataOfAnotherRowLeavesTheKeys",
     [] {
         OwnIndex = 9;
         Walking(4);
         HoldAllKeys();
     },
     Msg("PLAYERDATA", kPlayerData),
     [] {
         ExpectPlayerData(4);
         // All four are tested one by one, because AnyKeyHeld would still be true after three of
         // them had been released.
         EXPECT_TRUE(DirUpHeld && DirDownHeld && DirLeftHeld && DirRightHeld);
     }},
    {"PlayerDataWithoutItsLastFieldKeepsWhatCameBefore",
     [] {
         OwnIndex = 4;
         Walking(4);
         HoldAllKeys();
     },
     MsgCut("playerdata", std::vector<std::string>(kPlayerData.begin(), kPlayerData.end() - 1)),
     [] {
         EXPECT_EQ(Players(4).Name, "Arno the Wanderer of");
         EXPECT_EQ(Players(4).WeaponPic, 55);
         EXPECT_EQ(Players(4).Sleeping, 0);
         // Stopping the movement, clearing the offsets and releasing the keys come after the last
         // field is read, so a message cut short leaves them undone while the fields before the
         // cut are stored.
         EXPECT_EQ(Players(4).Moving, 2);
         EXPECT_EQ(Players(4).XOffset, 5);
         EXPECT_TRUE(AnyKeyHeld());
     },
     {9}},
    {"PlayerDataOfRowZeroStoresNothing",
     [] { OwnIndex = 1; },
     Msg("playerdata", Except(kPlayerData, 0, "0")),
     [] {
         // Looks through the whole table, so a record stored under a wrong row would be noticed
         // too.
         for (long row = 1; row <= PlayerSlots; ++row) EXPECT_EQ(GetPlayerName(row), "");
     },
     {9}},
    {"PlayerDataWithAnAccessTooLargeStopsThere",
     [] { Walking(4); },
     Msg("playerdata", Except(kPlayerData, 7, "300")),
     [] {
         // The direction, field 6, is stored before the access level 300 overflows; the guild
         // comes later in the message and stays empty.
         EXPECT_EQ(Players(4).Dir, 3);
         EXPECT_EQ(Players(4).Access, 0);
         EXPECT_EQ(GetPlayerGuild(4), "");
     },
     {6}},

    // Turning and placing.
    {"TurnStandsStill", [] { Walking(2); }, Msg("playerdir", {"2", "2"}),
     [] {
         ExpectSpot(2, {3, 3, 2, 0, 0, 0});
     }},
    {"TurnOfARowOutsideTheTable", nullptr, Msg("playerdir", {"81", "2"}), nullptr, {9}},
    {"PlacementMovesTheOwnPlayer",
     [] {
         OwnIndex = 6;
         Walking(6);
         Walking(2);
     },
     Msg("playerxy", {"12", "9"}),
     [] {
         // The message carries no row and no direction: it acts on OwnIndex, keeps direction 1 and
         // ends the step in progress.
         ExpectSpot(6, {12, 9, 1, 0, 0, 0});
         ExpectSpot(2, {3, 3, 1, 5, 6, 2});
     }},
    {"PlacementWithTheOwnRowOutsideTheTable",
     [] { OwnIndex = 0; },
     Msg("playerxy", {"12", "9"}),
     nullptr,
     {9}},

    // Effects.
    {"ProtectionIsStored", nullptr, Msg("protectionstatus", {"7", "1"}),
     [] { EXPECT_EQ(Players(7).Protection, 1); }},
    {"ProtectionTooLargeIsAnOverflow",
     nullptr,
     Msg("protectionstatus", {"7", "256"}),
     [] { EXPECT_EQ(Players(7).Protection, 0); },
     {6}},

    // The list of players online replaces whatever the list held.
    {"OnlineListReplacesTheList", ListOld, Msg("onlinelist", {"2", "Ann", "Bo", "1", "2"}),
     [] {
         // The message holds the count, then the names, then the pictures in the same order, so
         // Ann gets 1 and Bo gets 2.
         ExpectNodes({{"Ann", 1}, {"Bo", 2}});
     }},
    {"OnlineListTrimsTheNames", nullptr, Msg("onlinelist", {"1", "  Ann  ", "2"}),
     [] {
         ExpectNodes({{"Ann", 2}});
     }},
    {"OnlineListPassesOverARefusedNameAndGoesOn", ListOld,
     Msg("onlinelist", {"4", "Ann", "Bo", "Ann", "Cy", "1", "2", "1", "9"}),
     [] {
         // The second Ann is refused as a repeated key, Cy's picture is not in the image list.
         ExpectNodes({{"Ann", 1}, {"Bo", 2}});
     }},
    {"OnlineListOfNoNames", ListOld, Msg("onlinelist", {"0"}), [] { ExpectNodes({}); }},
    {"OnlineListOfANegativeCount", ListOld, Msg("onlinelist", {"-3", "Ann"}),
     [] { ExpectNodes({}); }},
    {"OnlineListShortOfAPictureKeepsTheNamesBefore",
     ListOld,
     MsgCut("onlinelist", {"2", "Ann", "Bo", "1"}),
     [] {
         // The old entry is gone and Ann is in place before Bo's picture is found missing: the
         // list is cleared first, and names are added one by one as their pictures are read.
         ExpectNodes({{"Ann", 1}});
     },
     {9}},
    {"OnlineListOfAHugeCountStopsAtTheEnd",
     ListOld,
     Msg("onlinelist", {"2147483647", "Ann", "Bo"}),
     [] { ExpectNodes({}); },
     {9}},
};

class PlayerMessages : public dispatchtest::HandlerTest {};

TEST_P(PlayerMessages, Case) {
    RunCase();
}

// The suite name comes from the fixture class, which keeps these rows apart from other tables run
// by the same kind of fixture.
INSTANTIATE_TEST_SUITE_P(Table, PlayerMessages, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

TEST(PlayerMessageSounds, EachLevelUpSetsTheFlagAndPlaysTheSound) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    dispatchtest::Sounds sounds;
    // Listening has to begin before the message is handled, or the first sound would be missed.
    sounds.Listen();
    HandleServerMessage(Msg("playerding", {"6"}));
    EXPECT_EQ(Players(6).LevelUp, -1);
    // The flag is still set from the first message, so this shows that the sound does not depend
    // on the flag changing.
    HandleServerMessage(Msg("playerding", {"6"}));
    EXPECT_EQ(Players(6).LevelUp, -1);
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"level.wav", "level.wav"}));
}

TEST(PlayerMessageSounds, LevelUpOfARowOutsideTheTablePlaysNothing) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    dispatchtest::Boxes boxes;
    dispatchtest::Sounds sounds;
    sounds.Listen();
    // The expected error is announced before the message that causes it.
    dispatchtest::ExpectErrorReports({9});
    HandleServerMessage(Msg("playerding", {"81"}));
    EXPECT_EQ(boxes.ReportedErrors(), std::vector<int>{9});
    // The row is refused before the sound is reached, so a bad row stays silent.
    EXPECT_TRUE(sounds.Played().empty());
}

}  // namespace
