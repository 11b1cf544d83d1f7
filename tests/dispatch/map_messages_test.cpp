// The map transfer against a scripted server: the version check against the cache and its answer,
// the map into the staging copies and the cache file, the switch to the new map; and the key doors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/link.h"
#include "core/map_cache.h"
#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "editors/frm_map_editor.h"
#include "editors/map_editing.h"
#include "engine/movement.h"
#include "engine/sound.h"
#include "platform/program.h"
#include "support/link_fixture.h"
#include "tryout/map_data.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::BusyMap;
using dispatchtest::HandlerCase;
using dispatchtest::MapDataFields;
using dispatchtest::Msg;
using dispatchtest::MsgCut;
using testsupport::ScriptedServer;

// Runs the event loop until `done` holds and returns false once more than `ms` milliseconds have
// passed. The condition is tested first, so one that holds already costs no wait, and a caller
// must check the result before relying on it.
template <typename Done>
bool PumpUntil(Done done, std::uint32_t ms = 2000) {
    std::uint32_t start = pf::TickCount();
    while (!done()) {
        if (pf::TicksBetween(start, pf::TickCount()) > ms) return false;
        // Link traffic is handled between two looks at the condition; the short wait also keeps
        // the loop from spinning.
        pf::WaitForEvents(10);
    }
    return true;
}

// Map 7 is maps/map7.dat under the program folder. The name must match the one SaveMapFile()
// writes, or the checks that a file is absent would pass for the wrong reason.
std::filesystem::path CacheFile(long mapNum) {
    return pf::ProgramFolder() / "maps" / ("map" + std::to_string(mapNum) + ".dat");
}

// SaveMapFile() takes its data from StagingMap, so the map is put there for the call and the
// former content is restored, leaving the cache file as the only effect on the test.
void CacheMap(long mapNum, const Map& map) {
    Map staged = StagingMap;
    StagingMap = map;
    SaveMapFile(mapNum);
    StagingMap = staged;
}

// Five fields a slot, starting with item number, value and durability and ending with the row.
// Slot 20 gives 120, 20000, 30, 20 and 20 % 12 = 8, so the checks can work out what a slot must
// hold.
std::vector<std::string> ItemFields() {
    std::vector<std::string> fields;
    for (long slot = 1; slot <= MapItemSlots; ++slot) {
        for (long value : {slot + 100, slot * 1000, slot + 10, slot, slot % 12}) {
            fields.push_back(std::to_string(value));
        }
    }
    return fields;
}

// Four fields a slot, starting with the NPC number and ending with the direction. Slot 19 gives
// 219, 19, 19 % 12 = 7 and 19 % 4 = 3; the remainders keep rows in 0 to 11 and directions in 0 to
// 3.
std::vector<std::string> NpcFields() {
    std::vector<std::string> fields;
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        for (long value : {slot + 200, slot, slot % 12, slot % 4}) {
            fields.push_back(std::to_string(value));
        }
    }
    return fields;
}

class MapRoad : public testsupport::LinkFixture {
protected:
    void SetUp() override { LinkFixture::SetUp(); }

    // The server's message, and what the program answered to it, if it answered.
    std::string Exchange(const std::string& frame) {
        // Taken before sending, so that an answer to an earlier message is not mistaken for the
        // answer to this one.
        std::size_t before = server_.ReceivedCount();
        server_.Send(frame);
        // An empty string means that nothing came within the default two seconds; the comparison
        // in the test then fails instead of hanging.
        if (!PumpUntil([&] { return server_.ReceivedCount() > before; })) return "";
        return server_.Received().back();
    }

    // Records the message boxes and error reports during a test, so that a test can also demand
    // that there were none.
    dispatchtest::Boxes boxes_;
};

TEST_F(MapRoad, MapIsCachedAndTheCacheIsUsedWhileItsVersionIsCurrent) {
    const Map map = BusyMap(3);
    OwnIndex = 1;
    // Set by hand so that its return to false tells when mapdone has been handled.
    AwaitingMap = true;

    EXPECT_EQ(Exchange(ScriptedServer::Frame("checkformap", {"7", "3"})), Msg("needmap", {"yes"}));
    EXPECT_FALSE(std::filesystem::exists(CacheFile(7))) << "asking creates no file";

    // Four messages go out in one piece and have to be taken apart again. Their order matters:
    // mapdone makes current whatever is staged at that moment, so the map, items and NPCs must
    // come before it.
    server_.Send(ScriptedServer::Frame("mapdata", MapDataFields(7, map)) +
                 ScriptedServer::Frame("mapitemdata", ItemFields()) +
                 ScriptedServer::Frame("mapnpcdata", NpcFields()) +
                 ScriptedServer::Frame("mapdone"));
    // mapdone is the last of the four, so once the flag falls the other three have been handled
    // too.
    ASSERT_TRUE(PumpUntil([] { return !AwaitingMap; }));
    EXPECT_EQ(CurrentMap, map);
    // The expected numbers follow from ItemFields() and NpcFields() for slots 20 and 19.
    EXPECT_EQ(MapItems(20).ItemNum, 120);
    EXPECT_EQ(MapItems(20).Value, 20000);
    EXPECT_EQ(MapItems(20).Y, 8);
    EXPECT_EQ(MapNpcs(19).NpcNum, 219);
    EXPECT_EQ(MapNpcs(19).Dir, 3);
    ASSERT_TRUE(std::filesystem::exists(CacheFile(7)));
    EXPECT_EQ(std::filesystem::file_size(CacheFile(7)), kMapFileSize);

    // The same version again: the cached map is loaded and no map is asked for.
    StagingMap = Map{};
    EXPECT_EQ(Exchange(ScriptedServer::Frame("checkformap", {"7", "3"})), Msg("needmap", {"no"}));
    // StagingMap was emptied just before, so its content can only have come from the cache file.
    EXPECT_EQ(StagingMap, map);

    // Another version: the map is asked for again.
    EXPECT_EQ(Exchange(ScriptedServer::Frame("checkformap", {"7", "4"})), Msg("needmap", {"yes"}));
    // One answer for each of the three version checks; the map, item, NPC and done messages were
    // not answered.
    EXPECT_EQ(server_.ReceivedCount(), 3u);
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

TEST_F(MapRoad, VersionCheckForgetsTheOtherPlayersMapsAndTheOpenDoors) {
    OwnIndex = 2;
    // The own row 2 stands between the first row and row 80, the last of the table, so clearing
    // must reach both ends and still spare the own row.
    for (long row : {1, 2, 80}) SetPlayerMap(row, 7);
    OpenDoors(3, 4) = 1;
    // The last column and row of the map, to show that the doors are cleared right up to the
    // corner.
    OpenDoors(21, 11) = 1;
    // The mixed case is deliberate: message names are matched without regard to case.
    EXPECT_EQ(Exchange(ScriptedServer::Frame("CheckForMap", {"7", "3"})), Msg("needmap", {"yes"}));
    EXPECT_EQ(GetPlayerMap(1), 0);
    EXPECT_EQ(GetPlayerMap(2), 7);
    EXPECT_EQ(GetPlayerMap(80), 0);
    EXPECT_EQ(OpenDoors(3, 4), 0);
    EXPECT_EQ(OpenDoors(21, 11), 0);
}

// One version check each: what lies in the cache, the message, and the answer ("" for none).
struct CheckCase {
    std::string what;
    // Prepares the cache and may be null when there is to be none.
    std::function<void()> before;
    std::string message;
    std::string answer;
    // Error numbers expected as reports, in order; empty when the check must run without any.
    std::vector<int> reported = {};
};

// Found by googletest through the argument type; a failing case is then printed by its name.
void PrintTo(const CheckCase& row, std::ostream* out) {
    *out << row.what;
}

// MapRoad is already a test fixture, so only the parameter interface is added to it.
class VersionCheck : public MapRoad, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(VersionCheck, Answer) {
    const CheckCase& row = GetParam();
    if (row.before) row.before();
    // Emptied after the setup, so that a match with BusyMap(0) at the end can come only from
    // loading the cache.
    StagingMap = Map{};
    dispatchtest::ExpectErrorReports(row.reported);
    // The message is handed over directly, without the link; only the answer travels to the
    // server.
    HandleServerMessage(row.message);
    if (row.answer.empty()) {
        // Gives a wrongly sent answer time to arrive, as a count of zero taken at once would prove
        // nothing.
        testsupport::SettleLink(server_);
        EXPECT_EQ(server_.ReceivedCount(), 0u);
    } else {
        ASSERT_TRUE(PumpUntil([&] { return server_.ReceivedCount() > 0; }));
        // Compares the complete record, so a second answer fails the case as well.
        EXPECT_EQ(server_.Received(), std::vector<std::string>{row.answer});
    }
    EXPECT_EQ(boxes_.ReportedErrors(), row.reported);
    // Only a current cache reaches the staging map.
    EXPECT_EQ(StagingMap == BusyMap(0), row.answer == Msg("needmap", {"no"}));
}

// BusyMap(0) has version 0, so "0" finds it current and "1" does not. "new" reads as 0 and
// therefore also matches. A map number with no possible cache file, such as 0 or 5201, is answered
// like a missing one, while a field that is missing or does not fit stops the handler before it
// answers.
const CheckCase kChecks[] = {
    {"NoCacheFile", nullptr, Msg("checkformap", {"7", "0"}), Msg("needmap", {"yes"})},
    {"CurrentCache", [] { CacheMap(7, BusyMap(0)); }, Msg("checkformap", {"7", "0"}),
     Msg("needmap", {"no"})},
    {"JunkVersionIsVersionZero", [] { CacheMap(7, BusyMap(0)); }, Msg("checkformap", {"7", "new"}),
     Msg("needmap", {"no"})},
    {"CacheOfAnotherVersion", [] { CacheMap(7, BusyMap(0)); }, Msg("checkformap", {"7", "1"}),
     Msg("needmap", {"yes"})},
    {"CacheOfAnotherMap", [] { CacheMap(8, BusyMap(0)); }, Msg("checkformap", {"7", "0"}),
     Msg("needmap", {"yes"})},
    {"CacheFileCutShort",
     [] {
         CacheMap(7, BusyMap(0));
         // One byte short is enough for the file to be refused as a whole, and the map is asked
         // for again.
         std::filesystem::resize_file(CacheFile(7), kMapFileSize - 1);
     },
     Msg("checkformap", {"7", "0"}), Msg("needmap", {"yes"})},
    {"MapNumberZeroHasNoCache", nullptr, Msg("checkformap", {"0", "0"}), Msg("needmap", {"yes"})},
    {"MapNumberAboveTheRangeHasNoCache", nullptr, Msg("checkformap", {"5201", "0"}),
     Msg("needmap", {"yes"})},
    {"VersionMissingIsNotAnswered", nullptr, MsgCut("checkformap", {"7"}), "", {9}},
    {"MapNumberBeyondThirtyTwoBitsIsNotAnswered",
     nullptr,
     Msg("checkformap", {"99999999999", "0"}),
     "",
     {6}},
};

INSTANTIATE_TEST_SUITE_P(Table, VersionCheck, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                             // These become parts of the test names, so each must be unique and
                             // made of letters, digits and underscores only.
                             return info.param.what;
                         });

// The map's own fields, without the link.
Map WithLinks(Map map, long up, long down, long left, long right) {
    // Works on its own copy of the map. The casts narrow to 16 bits, so the links given must fit.
    map.Up = static_cast<std::int16_t>(up);
    map.Down = static_cast<std::int16_t>(down);
    map.Left = static_cast<std::int16_t>(left);
    map.Right = static_cast<std::int16_t>(right);
    return map;
}

std::vector<std::string> Fields(long mapNum, const Map& map) {
    return MapDataFields(mapNum, map);
}

// Fields are counted from 1, as in the message: field 5 is index 4. The field must exist, since
// the index is not checked.
std::vector<std::string> With(std::vector<std::string> fields, std::size_t field,
                              std::string value) {
    fields[field - 1] = std::move(value);
    return fields;
}

// Keeps fields 1 to `lastField`, for a message that breaks off after that field.
std::vector<std::string> UpTo(std::vector<std::string> fields, std::size_t lastField) {
    fields.resize(lastField);
    return fields;
}

const HandlerCase kMapCases[] = {
    {"MapIsStagedAndCached", nullptr, Msg("mapdata", Fields(9, BusyMap(5))),
     [] {
         EXPECT_EQ(StagingMap, BusyMap(5));
         EXPECT_TRUE(std::filesystem::exists(CacheFile(9)));
         EXPECT_EQ(CurrentMap, Map{}) << "the map becomes current only when it is done";
     }},
    {"TrailingLinksCount", nullptr,
     Msg("mapdata", With(With(With(With(Fields(9, WithLinks(BusyMap(5), 7, 9, 10, 8)), 5, "3"), 6,
                                        "4"),
                               7, "5"),
                          8, "6")),
     [] {
         // The links are in the message twice. Fields 5 to 8 were changed to 3, 4, 5 and 6, yet
         // the values given to WithLinks() arrive, so the later set near the end wins.
         EXPECT_EQ(StagingMap.Up, 7);
         EXPECT_EQ(StagingMap.Right, 8);
         EXPECT_EQ(StagingMap.Down, 9);
         EXPECT_EQ(StagingMap.Left, 10);
     }},
    {"LongNameIsCut", nullptr,
     Msg("mapdata", With(Fields(9, BusyMap(5)), 2, "The Long Road To Brindle")),
     [] { EXPECT_EQ(StagingMap.Name, "The Long Road To Bri"); }},
    {"ShortNameIsPadded", nullptr, Msg("mapdata", With(Fields(9, BusyMap(5)), 2, "Inn")),
     [] { EXPECT_EQ(StagingMap.Name, "Inn                 "); }},
    {"LastTileFields",
     nullptr,
     Msg("mapdata", With(With(Fields(9, Map{}), 3696, "41"), 3709, "-7")),
     [] {
         // The tiles start at field 14 and take 14 fields each. With 22 * 12 = 264 tiles the last
         // one starts at 14 + 263 * 14 = 3696 and ends at 3709, the two fields changed here.
         EXPECT_EQ(StagingMap.Tile(21, 11).Ground, 41);
         EXPECT_EQ(StagingMap.Tile(21, 11).Data4, -7);
         EXPECT_EQ(StagingMap.Npc(1), 0);
     }},
    {"MapCutShortIsNotCached",
     [] {
         // Editing is switched on to show that it ends only with a complete map.
         MapEditing = true;
         StagingMap = Map{};
     },
     MsgCut("mapdata", UpTo(Fields(9, BusyMap(5)), 3000)),
     [] {
         // Values are staged as they are read, so what lies before the cut is already in place:
         // the name and tile (0, 5) have arrived, while the last tile, starting at field 3696, is
         // beyond field 3000.
         EXPECT_EQ(StagingMap.Name, BusyMap(5).Name);
         EXPECT_EQ(StagingMap.Tile(0, 5).Ground, BusyMap(5).Tile(0, 5).Ground);
         EXPECT_EQ(StagingMap.Tile(21, 11).Ground, 0);
         // The file is written after the last field has been read, so a partial map cannot replace
         // a cached one.
         EXPECT_FALSE(std::filesystem::exists(CacheFile(9)));
         EXPECT_TRUE(MapEditing);
     },
     {9}},
    {"TileValueOutOfItsWidthStops", nullptr,
     Msg("mapdata", With(Fields(9, BusyMap(5)), 14, "40000")),
     [] { EXPECT_FALSE(std::filesystem::exists(CacheFile(9))); }, {6}},
    {"MapNumberOutsideTheRangeIsStagedNotCached", nullptr, Msg("mapdata", Fields(0, BusyMap(5))),
     [] {
         EXPECT_EQ(StagingMap, BusyMap(5));
         // Not even the folder is created for a map number outside the range.
         EXPECT_FALSE(std::filesystem::exists(pf::ProgramFolder() / "maps"));
     }},
    {"MapFromTheServerEndsTheEditing",
     [] {
         frmMapEditor().Show();
         frmMapEditor().picMapEditor.show();
         MapEditing = true;
     },
     Msg("mapdata", Fields(9, BusyMap(5))),
     [] {
         EXPECT_FALSE(MapEditing);
         // Asks whether the picture would show inside its window, so the answer does not depend on
         // the window itself being visible.
         EXPECT_FALSE(frmMapEditor().picMapEditor.isVisibleTo(&frmMapEditor()));
         EXPECT_TRUE(frmMapEditor().Visible()) << "the tool window stays, empty";
     }},

    {"ItemsAreStaged", nullptr, Msg("mapitemdata", ItemFields()),
     [] {
         EXPECT_EQ(StagingMapItems(1).ItemNum, 101);
         EXPECT_EQ(StagingMapItems(20).Durability, 30);
         // The current items keep their state until mapdone copies the staged ones over.
         EXPECT_EQ(MapItems(1).ItemNum, 0);
     }},
    {"ItemsCutShortKeepTheSlotsBefore", nullptr, MsgCut("mapitemdata", UpTo(ItemFields(), 12)),
     [] {
         EXPECT_EQ(StagingMapItems(2).Y, 2);
         // Twelve fields are two complete slots of five and the first two values of the third; its
         // durability was not received and stays 0.
         EXPECT_EQ(StagingMapItems(3).ItemNum, 103);
         EXPECT_EQ(StagingMapItems(3).Value, 3000);
         EXPECT_EQ(StagingMapItems(3).Durability, 0);
     },
     {9}},
    {"NpcsAreStaged", nullptr, Msg("mapnpcdata", NpcFields()),
     [] {
         EXPECT_EQ(StagingMapNpcs(1).NpcNum, 201);
         EXPECT_EQ(StagingMapNpcs(20).X, 20);
         // As with the items, only the staging copy has changed so far.
         EXPECT_EQ(MapNpcs(1).NpcNum, 0);
     }},

    {"DoneMakesTheStagedMapCurrent",
     [] {
         frmOptions().chkOption6.SetValue(1);
         frmOptions().chkOption7.SetValue(1);
         StagingMap = BusyMap(5);
         StagingMapNpcs(2).NpcNum = 12;
         // Leftovers of a walk on the old map. The staged NPC has neither, so they must be gone
         // once the whole record is replaced.
         MapNpcs(2).XOffset = 9;
         MapNpcs(2).Moving = 1;
         // The staged slot 4 is empty, so an item of the old map must disappear and not be merged
         // in.
         MapItems(4).ItemNum = 3;
         AwaitingMap = true;
     },
     Msg("mapdone"),
     [] {
         EXPECT_EQ(CurrentMap, BusyMap(5));
         EXPECT_EQ(MapNpcs(2), StagingMapNpcs(2));
         EXPECT_EQ(MapItems(4).ItemNum, 0);
         EXPECT_FALSE(AwaitingMap);
         EXPECT_EQ(CurrentMusic, 3);
         // Map names are padded with blanks to twenty characters, but the caption shows the name
         // without them.
         EXPECT_EQ(frmVX().lblLocation.Caption(), "Harbour Road");
         // The current map is a copy of its own.
         StagingMap.Tile(0, 0).Ground = 99;
         // Staging was altered after the switch; a shared map would show 99 here.
         EXPECT_EQ(CurrentMap.Tile(0, 0).Ground, 0);
     }},
};

class MapMessages : public dispatchtest::HandlerTest {};

TEST_P(MapMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Table, MapMessages, ::testing::ValuesIn(kMapCases),
                         dispatchtest::CaseName);

// The key doors: a door opened or closed, and the sound of an opening.
struct DoorCase {
    std::string what;
    std::string message;
    // Expected state of door (3, 4) after the message. It starts at 1, so a refused message must
    // leave 1.
    long door;
    // Files expected to be played, in order; empty means silence.
    std::vector<std::string> sounds;
    std::vector<int> reported = {};
};

void PrintTo(const DoorCase& row, std::ostream* out) {
    *out << row.what;
}

class KeyDoors : public ::testing::TestWithParam<DoorCase> {};

TEST_P(KeyDoors, Door) {
    const DoorCase& row = GetParam();
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    dispatchtest::Boxes boxes;
    dispatchtest::Sounds sounds;
    // Listening has to start before the message is handled, or the sound of the door would be
    // missed.
    sounds.Listen();
    OpenDoors(3, 4) = 1;
    // A second open door at the far corner, to show that the message touches only the door it
    // names.
    OpenDoors(21, 11) = 1;
    dispatchtest::ExpectErrorReports(row.reported);
    HandleServerMessage(row.message);
    EXPECT_EQ(OpenDoors(3, 4), row.door);
    EXPECT_EQ(OpenDoors(21, 11), 1);
    EXPECT_EQ(sounds.Played(), row.sounds);
    EXPECT_EQ(boxes.ReportedErrors(), row.reported);
}

// The state is stored as sent, so 255 stays 255, and any state above zero plays the sound even if
// the door was open. Column 22 is one past the last column 21, row -1 is before the first, and 256
// is one more than a byte holds; these three change nothing and make no sound.
const DoorCase kDoors[] = {
    {"OpenedDoorSoundsAlsoWhenOpenAlready", Msg("mapkey", {"3", "4", "1"}), 1, {"dooropen.wav"}},
    {"ClosedSilently", Msg("mapkey", {"3", "4", "0"}), 0, {}},
    {"AnyStateAboveZeroOpens", Msg("MapKey", {"3", "4", "255"}), 255, {"dooropen.wav"}},
    {"ColumnOffTheMap", Msg("mapkey", {"22", "4", "0"}), 1, {}, {9}},
    {"RowOffTheMap", Msg("mapkey", {"3", "-1", "0"}), 1, {}, {9}},
    {"StateOutsideAByte", Msg("mapkey", {"3", "4", "256"}), 1, {}, {6}},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyDoors, ::testing::ValuesIn(kDoors),
                         [](const ::testing::TestParamInfo<DoorCase>& info) {
                             return info.param.what;
                         });

}  // namespace
