// The second road for a staff member, with the real program on a virtual screen against the
// try-out world: the admin panel, the record chooser, the item editor's save, and the map editor
// painting the meadow and saving it.
#include <gtest/gtest.h>

#include "e2e/road_fixture.h"

namespace {

using namespace e2e;

constexpr const char* kAdmin = "Admin Panel";
constexpr const char* kChooser = "Index";
constexpr const char* kItemEditor = "Item Editor";
constexpr const char* kMapEditor = "Map Editor";

// The tile painted and the meadow place it is painted on.
constexpr std::int16_t kPaintedTile = 3;
constexpr int kPaintX = 5;
constexpr int kPaintY = 4;

class MainRoadStaff : public Road {
protected:
    std::string OpenAdminPanel(const std::string& game) {
        screen_.Focus(game);
        screen_.Key(game, "F9");
        return screen_.FindWindow(kAdmin);
    }
};

TEST_F(MainRoadStaff, ItemEditorSavesAndMapEditorPaintsTheMeadow) {
    std::string game = PlayAsWren();
    ASSERT_FALSE(game.empty());

    // The admin panel, its Item Editor button, and the chooser listing the world's items.
    // Items 1 and 3 to 11 have names: item 13 shows just its number.
    std::string admin = OpenAdminPanel(game);
    ASSERT_FALSE(admin.empty()) << "no admin panel";
    screen_.Click(admin, 160, 160);  // Item Editor
    EXPECT_FALSE(AwaitMessage("REQUESTEDITITEM").empty());
    std::string chooser = screen_.FindWindow(kChooser);
    ASSERT_FALSE(chooser.empty()) << "no record chooser";
    QImage list = screen_.Steady(chooser);
    ASSERT_FALSE(list.isNull());
    Keep(list, "staff-chooser");
    auto whiteInLine = [&](int line) {
        int count = 0;
        for (int y = 10 + line * 20; y < 28 + line * 20; ++y) {
            for (int x = 12; x < 300; ++x) {
                if ((list.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++count;
            }
        }
        return count;
    };
    EXPECT_GT(whiteInLine(2), whiteInLine(12)) << "the chooser does not list the item names";

    // Item 10, the Meadow Herb, opened in the item editor.
    screen_.Click(chooser, 150, 18);
    for (int down = 0; down < 9; ++down) screen_.Key(chooser, "Down");
    screen_.Click(chooser, 80, 308);  // Ok
    EXPECT_EQ(AwaitMessage("EDITITEM"), (std::vector<std::string>{"EDITITEM", "10", ""}));
    std::string editor = screen_.FindWindow(kItemEditor);
    ASSERT_FALSE(editor.empty()) << "no item editor";

    // The name changed and saved; the rest of the herb's record goes back as it came.
    screen_.Click(editor, 172, 18);
    screen_.Key(editor, "ctrl+a");
    screen_.Type(editor, "Sweet Herb");
    screen_.Click(editor, 383, 356);  // Ok
    ASSERT_FALSE(AwaitMessage("SAVEITEM").empty()) << "no item saved";
    const std::string sep(1, '\0');
    // Picture 1, a potion (type 5) that restores 8 hit points.
    std::string golden = "SAVEITEM" + sep + "10" + sep + "Sweet Herb" + sep;
    for (const char* field : {"1", "5", "8", "0", "0", "0", "0", "0", "0", "0",
                              "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})
        golden += std::string(field) + sep;
    golden += sep;
    EXPECT_EQ(LastRaw("SAVEITEM"), golden);
    EXPECT_TRUE(e2e::WaitFor([&] { return !screen_.WindowShown(kItemEditor); }, 5s));

    // The map editor: a tile chosen from the sheet and painted on the meadow.
    admin = OpenAdminPanel(game);
    ASSERT_FALSE(admin.empty()) << "no admin panel the second time";
    screen_.Click(admin, 160, 132);  // Map Editor
    EXPECT_FALSE(AwaitMessage("REQUESTEDITMAP").empty());
    std::string mapEditor = screen_.FindWindow(kMapEditor);
    ASSERT_FALSE(mapEditor.empty()) << "no map editor";
    // The tile sheet drawn in the editor, the tile to be chosen among it.
    QRgb painted = TileCentre(kPaintedTile);
    QRgb grass = TileCentre(TryoutWorld::kGrass);
    ASSERT_NE(painted, grass);
    EXPECT_TRUE(e2e::WaitFor([&] {
        QImage sheet = screen_.Screenshot(mapEditor);
        return !sheet.isNull() &&
               (sheet.pixel(8 + kPaintedTile * 32 + 16, 8 + 16) & 0xFFFFFF) == painted;
    })) << "the map editor does not show the tiles";
    screen_.Click(mapEditor, 8 + kPaintedTile * 32 + 16, 8 + 16);
    screen_.Click(game, 268 + kPaintX * 32 + 16, 32 + kPaintY * 32 + 16);
    QImage paintedShot;
    e2e::WaitFor([&] {
        paintedShot = screen_.Screenshot(game);
        return !paintedShot.isNull() && PlaceColour(paintedShot, kPaintX, kPaintY) == painted;
    });
    Keep(paintedShot, "staff-painted");
    EXPECT_EQ(PlaceColour(paintedShot, kPaintX, kPaintY), painted)
        << "the painted tile is not drawn";

    // Saved: the server receives the map with the tile changed and nothing else.
    screen_.Click(mapEditor, 217, 524);  // Save
    std::vector<std::string> saved = AwaitMessage("MAPDATA");
    ASSERT_GE(saved.size(), 14u + MapWidth * MapHeight * 14u) << "no map saved";
    auto ground = [&](int x, int y) {
        return saved[14 + static_cast<std::size_t>(y * MapWidth + x) * 14];
    };
    EXPECT_EQ(saved[1], "1");
    EXPECT_EQ(ground(kPaintX, kPaintY), std::to_string(kPaintedTile));
    EXPECT_EQ(ground(kPaintX + 1, kPaintY), std::to_string(TryoutWorld::kGrass));
    EXPECT_EQ(ground(0, 0), std::to_string(TryoutWorld::kWall));

    // The server sends the meadow back and the program draws the change.
    Keep(screen_.Screenshot(game), "staff-saved");
    EXPECT_TRUE(e2e::WaitFor(
        [&] {
            return PlaceColour(screen_.Screenshot(game), kPaintX, kPaintY) == painted &&
                   PlaceColour(screen_.Screenshot(game), kPaintX + 1, kPaintY) == grass;
        },
        10s))
        << "the saved meadow was not sent back with the change";
}

}  // namespace
