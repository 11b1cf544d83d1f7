// The try-out world's map editing, as the program takes part in it: a map saved by the program
// comes back changed under a higher version, and saves the world must not take are refused.
#include "tryout/tryout_maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_messages.h"
#include "core/link.h"
#include "core/map_cache.h"
#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "support/link_fixture.h"
#include "tryout/map_data.h"
#include "tryout/tryout_world.h"
#include "windows/map_upload.h"

namespace testsupport {
namespace {

using Fields = std::vector<std::string>;

// Hands each framed message to the dispatcher, as the link does.
void Dispatch(const std::string& frames) {
    std::size_t start = 0;
    for (std::size_t end; (end = frames.find(ScriptedServer::kEnd, start)) != std::string::npos;
         start = end + 1) {
        HandleServerMessage(frames.substr(start, end - start));
    }
}

// The fields after the name of a message as it went out, without its terminator.
Fields FieldsOf(std::string message) {
    message.pop_back();
    Fields fields;
    std::size_t start = message.find(ScriptedServer::kSep) + 1;
    for (std::size_t sep; (sep = message.find(ScriptedServer::kSep, start)) != std::string::npos;
         start = sep + 1) {
        fields.push_back(message.substr(start, sep - start));
    }
    return fields;
}

class TryoutMapsTest : public LinkFixture {
protected:
    // The last message the program sent.
    std::string LastSent(std::size_t count) {
        std::vector<std::string> sent = SentMessages(count);
        return sent.empty() ? std::string() : sent.back();
    }
};

TEST_F(TryoutMapsTest, ASavedMapComesBackChangedUnderAHigherVersion) {
    dispatchtest::Boxes boxes;
    TryoutWorld world;
    TryoutMaps maps;
    Dispatch(ScriptedServer::Frame("loginok", {"1"}) + world.PlayerData(3, 4, 0));
    // The meadow arrives as on entering play, and the program keeps it by its version.
    Dispatch(maps.CheckForMap());
    EXPECT_EQ(LastSent(1), BuildMessage("needmap", {"yes"}));
    Dispatch(maps.MapData() + ScriptedServer::Frame("mapdone"));
    ASSERT_EQ(CurrentMap, TryoutWorld::MakeMap());

    EXPECT_EQ(maps.Answer("requesteditmap", {}, TryoutWorld::kOwnAccess),
              ScriptedServer::Frame("editmap"));
    CurrentMap.Tile(3, 3).Ground = 99;
    CurrentMap.Tile(5, 2).Type = kTileHeal;
    SendMapData();
    std::string saved = LastSent(2);
    ASSERT_EQ(saved.substr(0, 8), "MAPDATA" + std::string(1, ScriptedServer::kSep));

    std::string answer = maps.Answer("mapdata", FieldsOf(saved), TryoutWorld::kOwnAccess);
    EXPECT_EQ(answer, ScriptedServer::Frame("checkformap",
                                            {"1", std::to_string(TryoutWorld::kMapVersion + 1)}));
    Map expected = CurrentMap;
    expected.Version = TryoutWorld::kMapVersion + 1;
    EXPECT_EQ(maps.Current(), expected);
    // The program's copy is older, so it asks for the map and takes the saved one.
    CurrentMap = TryoutWorld::MakeMap();
    Dispatch(answer);
    EXPECT_EQ(LastSent(3), BuildMessage("needmap", {"yes"}));
    Dispatch(maps.MapData() + ScriptedServer::Frame("mapdone"));
    EXPECT_EQ(CurrentMap, expected);
    EXPECT_EQ(GetMapVersion(1), TryoutWorld::kMapVersion + 1);

    // The next save goes one higher again.
    SendMapData();
    EXPECT_EQ(
        maps.Answer("mapdata", FieldsOf(LastSent(4)), TryoutWorld::kOwnAccess),
        ScriptedServer::Frame("checkformap", {"1", std::to_string(TryoutWorld::kMapVersion + 2)}));
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(TryoutMaps, SavesTheWorldMustNotTakeAreRefusedAndChangeNothing) {
    Map painted = TryoutWorld::MakeMap();
    painted.Tile(4, 4).Ground = 99;
    const Fields good = dispatchtest::MapDataFields(TryoutWorld::kMapNum, painted);
    auto with = [&](std::size_t field, std::string text) {
        Fields fields = good;
        fields[field] = std::move(text);
        return fields;
    };
    struct Case {
        const char* what;
        std::string name;
        Fields fields;
        long access;
        std::string answer;
    } cases[] = {
        {"no access asks for the editor",
         "requesteditmap",
         {},
         1,
         ScriptedServer::Frame("playermsg", {"You are not allowed to edit maps.", "12"})},
        {"no access saves", "mapdata", good, 1,
         ScriptedServer::Frame("playermsg", {"You are not allowed to edit maps.", "12"})},
        {"a map cut short", "mapdata", Fields(good.begin(), good.end() - 1), 6,
         ScriptedServer::Frame("playermsg",
                               {"The map could not be read and was not saved.", "12"})},
        {"a layer that does not fit", "mapdata", with(13, "40000"), 6,
         ScriptedServer::Frame("playermsg",
                               {"The map could not be read and was not saved.", "12"})},
        {"a value that is no number", "mapdata", with(3722, "x"), 6,
         ScriptedServer::Frame("playermsg",
                               {"The map could not be read and was not saved.", "12"})},
        {"another map", "mapdata", with(0, "2"), 6,
         ScriptedServer::Frame("playermsg", {"Only the map you stand on can be saved.", "12"})},
    };
    for (const Case& c : cases) {
        TryoutMaps maps;
        EXPECT_EQ(maps.Answer(c.name, c.fields, c.access), c.answer) << c.what;
        EXPECT_EQ(maps.Current(), TryoutWorld::MakeMap()) << c.what;
        EXPECT_EQ(maps.CheckForMap(), TryoutWorld::CheckForMap()) << c.what;
    }
    // The lowest staff level that edits maps is taken.
    TryoutMaps maps;
    EXPECT_EQ(maps.Answer("requesteditmap", {}, TryoutMaps::kEditAccess),
              ScriptedServer::Frame("editmap"));
    EXPECT_EQ(
        maps.Answer("mapdata", good, TryoutMaps::kEditAccess),
        ScriptedServer::Frame("checkformap", {"1", std::to_string(TryoutWorld::kMapVersion + 1)}));
    EXPECT_EQ(maps.Current().Tile(4, 4).Ground, 99);
}

}  // namespace
}  // namespace testsupport
