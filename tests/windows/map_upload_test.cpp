// Sending the edited map, then showing its name.
#include "windows/map_upload.h"

#include <gtest/gtest.h>

#include "core/maps.h"
#include "core/players.h"
#include "platform/runtime.h"
#include "support/link_fixture.h"
#include "windows/frm_vx.h"

namespace {

// Fills a map with recognisable values, sends it and splits the message into fields to check
// chosen positions. Finally it checks that the game window's label shows the map's name.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

class EditorMessages : public testsupport::LinkFixture {};

TEST_F(EditorMessages, MapDataSendsTheWholeMapAsTheOneWeStandOn) {
    OwnIndex = LoginIndex = 4;
    // Field 1 is expected to be this 12, taken from the player's position and not from the map
    // record.
    Players(4).Map = 12;
    Map& map = CurrentMap;
    map.Name = rt::FixedText("Town", kNameLength);
    map.Version = 3;
    map.Moral = kMoralSafeZone;
    map.Up = 2;
    map.Down = 3;
    map.Left = 4;
    map.Right = 5;
    map.Music = 6;
    map.BootMap = 7;
    map.BootX = 8;
    map.BootY = 9;
    map.Shop = 10;
    map.Tile(1, 0).Ground = 100;
    map.Tile(1, 0).Data1 = -5;
    map.Tile(0, 1).Ground = 201;
    map.Tile(21, 11).Data4 = 77;
    map.Npc(1) = 5;
    map.Npc(20) = 9;

    SendMapData();
    std::vector<std::string> sent = SentMessages(1);
    ASSERT_EQ(sent.size(), 1u);
    const std::string& message = sent[0];
    ASSERT_EQ(message.rfind("MAPDATA" + S, 0), 0u);
    EXPECT_EQ(message.substr(message.size() - 3), "4" + S + E);

    // Fields numbered from 1 after the name.
    std::vector<std::string> fields;
    // Skips "MAPDATA" and its separator, 8 characters, and drops the end mark. Each field keeps
    // its closing separator, so the search in the loop finds one every time.
    std::string body = message.substr(8, message.size() - 8 - 1);
    for (std::size_t start = 0; start < body.size();) {
        std::size_t sep = body.find(S, start);
        fields.push_back(body.substr(start, sep - start));
        start = sep + 1;
    }
    // 13 header fields, 22 x 12 tiles of 14 fields, 20 NPCs, an empty field and four more make
    // 3734. Tiles run along x first: (1, 0) starts at 14 + 14 = 28, and (0, 1) at 14 + 22 * 14 =
    // 322.
    ASSERT_EQ(fields.size(), 3734u);
    struct Field {
        std::size_t number;
        const char* value;
    } expected[] = {{1, "12"},    {2, "Town"},  {3, "3"},    {4, "1"},    {5, "2"},
                    {8, "5"},     {13, "10"},   {14, "0"},   {28, "100"}, {38, "-5"},
                    {322, "201"}, {3709, "77"}, {3710, "5"}, {3729, "9"}, {3730, ""},
                    {3731, "2"},  {3732, "5"},  {3733, "3"}, {3734, "4"}};
    for (const Field& f : expected) EXPECT_EQ(fields[f.number - 1], f.value) << f.number;

    // The location label follows the saved map.
    EXPECT_EQ(frmVX().lblLocation.Caption(), "Town");
}

}  // namespace
