// The map editor driven as staff use it: picking on the tile sheet, painting layers and attributes
// on the play area with real mouse events, Save sending the map and Cancel putting it back.
#include "editors/frm_map_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/maps.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "editors/editor_cycle.h"
#include "editors/editor_test_support.h"
#include "editors/frm_attribute_dialogs.h"
#include "editors/frm_editor.h"
#include "editors/frm_map_properties.h"
#include "editors/map_editing.h"
#include "editors/map_edits.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "windows/frm_vx.h"

namespace {

const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

// A move with buttons held, which QTest cannot send.
void Drag(QWidget& widget, Qt::MouseButtons held, int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

void Press(QWidget& widget, Qt::MouseButton button, int x, int y) {
    QTest::mousePress(&widget, button, Qt::NoModifier, QPoint(x, y));
    QTest::mouseRelease(&widget, button, Qt::NoModifier, QPoint(x, y));
}

// Pixel of the play area inside cell (x, y).
QPoint Cell(long x, long y) {
    return {static_cast<int>(x * 32 + 5), static_cast<int>(y * 32 + 7)};
}

class MapEditorTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        CurrentMap.Name = rt::FixedText("Meadow", kNameLength);
        CurrentMap.Tile(2, 2).Ground = 5;
        frmMapEditor().Show();
        OpenMapEditor();
        ASSERT_TRUE(MapEditing);
    }

    static forms::frmMapEditor& Editor() { return frmMapEditor(); }
    static QWidget& Screen() { return frmVX().picScreen; }
    static void PaintAt(Qt::MouseButton button, long x, long y) {
        Press(Screen(), button, Cell(x, y).x(), Cell(x, y).y());
    }
    static void PickTile(long column, long row) {
        Press(Editor().picBackSelect, Qt::LeftButton, static_cast<int>(column * 32 + 3),
              static_cast<int>(row * 32 + 3));
    }
    static void Choose(pf::OptionButton& option) {
        QTest::mouseClick(&option, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
        ASSERT_TRUE(option.Value()) << option.Name();
    }
};

class MapEditorOpeningTest : public testsupport::PlayFixture {};

// Without the tile sheet "editmap" opens nothing and says why; play goes on and clicks search.
// Once editing, a second "editmap" without the sheet keeps the editing and its window.
TEST_F(MapEditorOpeningTest, AMissingTileSheetStopsTheOpeningWithAMessage) {
    testsupport::ExpectBox(
        "The map editor cannot open: the tile sheet graphics\\tiles.bmp is missing.",
        pf::Answer::Ok, 2);
    const std::filesystem::path sheet = folder_.Path() / "graphics" / "tiles.bmp";
    std::filesystem::rename(sheet, folder_.Path() / "tiles.bak");
    CurrentMap.Tile(2, 2).Ground = 5;
    frmMapEditor().Show();
    HandleServerMessage(dispatchtest::Msg("editmap"));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text,
              "The map editor cannot open: the tile sheet graphics\\tiles.bmp is missing.");
    EXPECT_FALSE(MapEditing);
    EXPECT_FALSE(frmMapEditor().isVisible());
    ClickScreen(Qt::LeftButton, Cell(2, 2).x(), Cell(2, 2).y());
    EXPECT_EQ(CurrentMap.Tile(2, 2).Ground, 5) << "a click with the editor closed paints nothing";
    EXPECT_EQ(SentNames(1), std::vector<std::string>{"search"});

    std::filesystem::rename(folder_.Path() / "tiles.bak", sheet);
    frmMapEditor().Show();
    HandleServerMessage(dispatchtest::Msg("editmap"));
    ASSERT_TRUE(MapEditing);
    ClickScreen(Qt::LeftButton, Cell(2, 2).x(), Cell(2, 2).y());
    EXPECT_EQ(CurrentMap.Tile(2, 2).Ground, 0) << "open, the click paints the picked tile 0";
    std::filesystem::remove(sheet);
    HandleServerMessage(dispatchtest::Msg("editmap"));
    EXPECT_EQ(boxes_.size(), 2u);
    EXPECT_TRUE(MapEditing);
    EXPECT_TRUE(frmMapEditor().isVisible());
    EXPECT_EQ(StagingMap.Tile(2, 2).Ground, 5) << "the backup is still the map before editing";
}

TEST(MapEdits, PaintLayerWritesTheChosenLayerAndClipsTheBlockToTheMap) {
    const MapLayer layers[] = {MapLayer::Ground, MapLayer::Mask,    MapLayer::Anim,
                               MapLayer::Mask2,  MapLayer::M2Anim,  MapLayer::Fringe,
                               MapLayer::FAnim,  MapLayer::Fringe2, MapLayer::F2Anim};
    for (MapLayer layer : layers) {
        Map map;
        PaintLayer(map, layer, 4, 5, 13, true);
        EXPECT_EQ(LayerOf(map.Tile(4, 5), layer), 13);
        EXPECT_EQ(LayerOf(map.Tile(5, 5), layer), 14);
        EXPECT_EQ(LayerOf(map.Tile(4, 6), layer), 20);
        EXPECT_EQ(LayerOf(map.Tile(5, 6), layer), 21);
        // Only that layer changes.
        Map other;
        PaintLayer(other, layer, 4, 5, 13, true);
        LayerOf(other.Tile(4, 5), layer) = 0;
        LayerOf(other.Tile(5, 5), layer) = 0;
        LayerOf(other.Tile(4, 6), layer) = 0;
        LayerOf(other.Tile(5, 6), layer) = 0;
        EXPECT_EQ(other, Map());
    }
    // At the right and bottom edges the parts off the map are skipped.
    struct Case {
        long x, y;
        std::vector<std::pair<long, long>> painted;
    } cases[] = {{21, 4, {{21, 4}, {21, 5}}}, {3, 11, {{3, 11}, {4, 11}}}, {21, 11, {{21, 11}}}};
    for (const Case& c : cases) {
        Map map;
        PaintLayer(map, MapLayer::Mask, c.x, c.y, 6, true);
        Map expected;
        for (auto [x, y] : c.painted) {
            expected.Tile(x, y).Mask = static_cast<std::int16_t>(6 + (x - c.x) + 7 * (y - c.y));
        }
        EXPECT_EQ(map, expected) << c.x << "," << c.y;
    }
}

TEST(MapEdits, EachAttributeKindWritesItsTypeAndDataAndKeepsTheRest) {
    AttribValues a;
    a.WarpMap = 11, a.WarpX = 12, a.WarpY = 13, a.WarpMinLevel = 14;
    a.ItemNum = 21, a.ItemValue = 22, a.ItemSpawn = 23;
    a.KeyItem = 31, a.KeyTake = 1, a.KeyOpenX = 33, a.KeyOpenY = 34;
    a.FishItem[0] = 41, a.FishItem[1] = 42, a.FishItem[2] = 43;
    a.SmithItem[0] = 51, a.SmithItem[1] = 52, a.SmithItem[2] = 53;
    a.FarmItem[0] = 61, a.FarmItem[1] = 62, a.FarmItem[2] = 63;
    a.MineItem[0] = 71, a.MineItem[1] = 72, a.MineItem[2] = 73;
    a.DestroyHP = 80, a.ScriptNum = 90, a.SignNum = 91, a.QuestNum = 92;
    struct Case {
        AttribKind kind;
        Tile expected;  // from a tile holding type 2 and data 1, 2, 3, 4
    } cases[] = {
        {AttribKind::Blocked, {.Type = 1, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4}},
        {AttribKind::Warp, {.Type = 2, .Data1 = 11, .Data2 = 12, .Data3 = 13, .Data4 = 14}},
        {AttribKind::Item, {.Type = 3, .Data1 = 21, .Data2 = 22, .Data3 = 23, .Data4 = 4}},
        {AttribKind::NpcAvoid, {.Type = 4, .Data4 = 4}},
        {AttribKind::Key, {.Type = 5, .Data1 = 31, .Data2 = 1, .Data4 = 4}},
        {AttribKind::KeyOpen, {.Type = 6, .Data1 = 33, .Data2 = 34, .Data4 = 4}},
        {AttribKind::Heal, {.Type = 7, .Data4 = 4}},
        {AttribKind::Fish, {.Type = 8, .Data1 = 41, .Data2 = 42, .Data3 = 43, .Data4 = 4}},
        {AttribKind::Smith, {.Type = 9, .Data1 = 51, .Data2 = 52, .Data3 = 53, .Data4 = 4}},
        {AttribKind::Farm, {.Type = 10, .Data1 = 61, .Data2 = 62, .Data3 = 63, .Data4 = 4}},
        {AttribKind::School, {.Type = 16, .Data4 = 4}},
        {AttribKind::Mine, {.Type = 18, .Data1 = 71, .Data2 = 72, .Data3 = 73, .Data4 = 4}},
        {AttribKind::Hurt, {.Type = 20, .Data4 = 4}},
        {AttribKind::Gamble, {.Type = 21, .Data4 = 4}},
        {AttribKind::Bank, {.Type = 22, .Data4 = 4}},
        {AttribKind::Quest, {.Type = 23, .Data1 = 92, .Data4 = 4}},
        {AttribKind::Destroy, {.Type = 24, .Data3 = 80}},
        {AttribKind::Bind, {.Type = 25, .Data4 = 4}},
        {AttribKind::Sign, {.Type = 26, .Data3 = 91, .Data4 = 4}},
        {AttribKind::Scripted, {.Type = 27, .Data1 = 90, .Data4 = 4}},
    };
    for (const Case& c : cases) {
        Tile tile{.Ground = 9, .Type = 2, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4};
        PlaceAttribute(tile, c.kind, a);
        Tile expected = c.expected;
        expected.Ground = 9;
        EXPECT_EQ(tile, expected) << static_cast<int>(c.kind);
    }
}

TEST_F(MapEditorTest, PickingOnTheSheetAndPaintingTheChosenLayerWithEachButton) {
    PickTile(3, 2);
    EXPECT_EQ(PickedTileValue(), 17);
    Choose(Editor().optMask);
    PaintAt(Qt::LeftButton, 4, 4);
    EXPECT_EQ(CurrentMap.Tile(4, 4).Mask, 17);
    EXPECT_EQ(CurrentMap.Tile(4, 4).Ground, 0);
    EXPECT_EQ(Editor().lblXandY.Caption(), "X:4 Y:4");

    // A left drag paints each cell crossed; a right drag clears them.
    Drag(Screen(), Qt::LeftButton, Cell(5, 4).x(), Cell(5, 4).y());
    Drag(Screen(), Qt::LeftButton, Cell(6, 4).x(), Cell(6, 4).y());
    EXPECT_EQ(CurrentMap.Tile(5, 4).Mask, 17);
    EXPECT_EQ(CurrentMap.Tile(6, 4).Mask, 17);
    Drag(Screen(), Qt::RightButton, Cell(5, 4).x(), Cell(5, 4).y());
    EXPECT_EQ(CurrentMap.Tile(5, 4).Mask, 0);
    // Both buttons at once and a plain move change nothing.
    Drag(Screen(), Qt::LeftButton | Qt::RightButton, Cell(6, 4).x(), Cell(6, 4).y());
    Drag(Screen(), Qt::NoButton, Cell(4, 4).x(), Cell(4, 4).y());
    EXPECT_EQ(CurrentMap.Tile(6, 4).Mask, 17);
    EXPECT_EQ(CurrentMap.Tile(4, 4).Mask, 17);

    // The 2 x 2 brush from the sheet's last column, at the bottom right corner: clipped.
    QTest::mouseClick(&Editor().chkSize, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_EQ(Editor().picSelect.width(), 64);
    PickTile(6, 0);
    PaintAt(Qt::LeftButton, 20, 10);
    EXPECT_EQ(CurrentMap.Tile(20, 10).Mask, 6);
    EXPECT_EQ(CurrentMap.Tile(21, 10).Mask, 7);
    EXPECT_EQ(CurrentMap.Tile(20, 11).Mask, 13);
    EXPECT_EQ(CurrentMap.Tile(21, 11).Mask, 14);
    PaintAt(Qt::LeftButton, 21, 11);
    EXPECT_EQ(CurrentMap.Tile(21, 11).Mask, 6);
    // The right button clears one cell only, brush or not.
    PaintAt(Qt::RightButton, 20, 10);
    EXPECT_EQ(CurrentMap.Tile(20, 10).Mask, 0);
    EXPECT_EQ(CurrentMap.Tile(21, 10).Mask, 7);

    // The bottom pixel row is row 12: the label follows, nothing is placed.
    const Map before = CurrentMap;
    Press(Screen(), Qt::LeftButton, 10, 384);
    EXPECT_EQ(Editor().lblXandY.Caption(), "X:0 Y:12");
    EXPECT_EQ(CurrentMap, before);
    EXPECT_TRUE(Sent().empty()) << "editing clicks search nothing";
}

// The sheet is far taller than its viewport: the bar moves it a tile row per step, and a click
// on the viewport picks by the sheet's own position.
TEST_F(MapEditorTest, TheTallSheetScrollsInItsViewportAndPicksWhereItIsShown) {
    forms::frmMapEditor& editor = Editor();
    EXPECT_EQ(editor.picBackSelect.height(), 17000);
    EXPECT_EQ(editor.picBack.height(), 192);
    pf::ScrollBar& bar = editor.scrlPicture;
    for (int step = 0; step < 3; ++step) {
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                          QPoint(bar.width() / 2, bar.height() - 4));
    }
    EXPECT_EQ(editor.picBackSelect.y(), -96);
    const QPoint inViewport(40, 10);
    Press(editor.picBackSelect, Qt::LeftButton,
          editor.picBackSelect.mapFrom(&editor.picBack, inViewport).x(),
          editor.picBackSelect.mapFrom(&editor.picBack, inViewport).y());
    EXPECT_EQ(PickedTileValue(), 3 * 7 + 1);
    EXPECT_EQ(testsupport::PreviewColour(editor.picSelect), testsupport::TileColour(22));
}

TEST_F(MapEditorTest, AttributesPlaceWithTheLeftButtonAndEraseWithTheRight) {
    Choose(Editor().optAttribs);
    EXPECT_FALSE(Editor().fraLayers.isVisibleTo(&Editor()));
    EXPECT_TRUE(Editor().fraAttribs.isVisibleTo(&Editor()));
    Attr.WarpMap = 7;
    Attr.WarpX = 3;
    Attr.WarpY = 4;
    Attr.WarpMinLevel = 20;
    testsupport::WhenShown("frmMapWarp", [] { testsupport::Click(frmMapWarp().cmdCancel); });
    Choose(Editor().optWarp);
    PaintAt(Qt::LeftButton, 1, 1);
    EXPECT_EQ(CurrentMap.Tile(1, 1),
              (Tile{.Type = 2, .Data1 = 7, .Data2 = 3, .Data3 = 4, .Data4 = 20}));
    Choose(Editor().optHeal);
    PaintAt(Qt::LeftButton, 1, 1);
    EXPECT_EQ(CurrentMap.Tile(1, 1), (Tile{.Type = 7, .Data4 = 20}));
    Drag(Screen(), Qt::RightButton, Cell(1, 1).x(), Cell(1, 1).y());
    EXPECT_EQ(CurrentMap.Tile(1, 1), Tile());
    // Back in layers mode the layer is painted, not the attribute.
    Choose(Editor().optLayers);
    PaintAt(Qt::LeftButton, 1, 1);
    EXPECT_EQ(CurrentMap.Tile(1, 1).Type, 0);
}

TEST_F(MapEditorTest, SaveSendsTheEditedMapAndPutsTheBackupBack) {
    PickTile(1, 1);
    PaintAt(Qt::LeftButton, 0, 0);
    QTest::mouseClick(&Editor().cmdSend, Qt::LeftButton);
    std::vector<std::string> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // Map number 1, the name, eleven header numbers 0, then the first cell with Ground 8.
    std::string head = "MAPDATA" + S + "1" + S + "Meadow" + S;
    for (int i = 0; i < 11; ++i) head += "0" + S;
    head += "8" + S;
    EXPECT_EQ(sent[0].substr(0, head.size()), head);
    // Cell (2, 2) kept its ground: field 13 + (2 * 22 + 2) * 14 + 1.
    std::vector<std::string> fields;
    for (std::size_t start = 8; start < sent[0].size() - 1;) {
        std::size_t sep = sent[0].find(S, start);
        fields.push_back(sent[0].substr(start, sep - start));
        start = sep + 1;
    }
    ASSERT_EQ(fields.size(), 3734u);
    EXPECT_EQ(fields[13 + (2 * 22 + 2) * 14], "5");
    EXPECT_EQ(sent[0].back(), E.front());

    EXPECT_FALSE(MapEditing);
    EXPECT_EQ(CurrentMap.Tile(0, 0).Ground, 0) << "the backup is back until the server answers";
    EXPECT_FALSE(Editor().isVisible());
    // Clicks now search again and paint nothing.
    ClickScreen(Qt::LeftButton, Cell(0, 0).x(), Cell(0, 0).y());
    EXPECT_EQ(CurrentMap.Tile(0, 0).Ground, 0);
    EXPECT_EQ(Editor().lblXandY.Caption(), "X:0 Y:0") << "the label stays as it was";
    EXPECT_EQ(SentNames(2).back(), "search");
}

TEST_F(MapEditorTest, SaveWithTheLinkDownKeepsEditingAndSaysSo) {
    PickTile(2, 0);
    PaintAt(Qt::LeftButton, 3, 3);
    LinkSocket().Close();
    QTest::mouseClick(&Editor().cmdSend, Qt::LeftButton);
    EXPECT_TRUE(MapEditing);
    EXPECT_EQ(CurrentMap.Tile(3, 3).Ground, 2);
    EXPECT_TRUE(Editor().isVisible());
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines().back().text,
              "The map was not saved: there is no link to the server. Editing goes on.");
}

TEST_F(MapEditorTest, CancelAndTheCloseBoxPutTheOldMapBackForGood) {
    for (bool closeBox : {false, true}) {
        if (closeBox) {
            Editor().Show();
            OpenMapEditor();
        }
        PickTile(4, 0);
        PaintAt(Qt::LeftButton, 2, 2);
        ASSERT_EQ(CurrentMap.Tile(2, 2).Ground, 4);
        if (closeBox) {
            Editor().close();
        } else {
            QTest::mouseClick(&Editor().cmdCancel, Qt::LeftButton);
        }
        EXPECT_FALSE(MapEditing) << closeBox;
        EXPECT_EQ(CurrentMap.Tile(2, 2).Ground, 5) << closeBox;
        EXPECT_FALSE(Editor().isVisible()) << closeBox;
        EXPECT_NE(pf::FindLoadedForm("frmMapEditor"), nullptr) << "hidden, not unloaded";
    }
    EXPECT_TRUE(Sent().empty());
}

// The captions once stood in black on the black panel: every option's caption is the one staff
// know it by and is drawn in a colour that stands out from what lies behind it.
TEST_F(MapEditorTest, EveryOptionShowsItsCaptionReadablyOnItsFrame) {
    forms::frmMapEditor& e = Editor();
    e.optItem.show();
    struct Case {
        pf::OptionButton* option;
        const char* caption;
    } const layers[] = {{&e.optGround, "Ground"},     {&e.optMask, "Mask"},
                        {&e.optAnim, "Animation"},    {&e.optMask2, "Mask2"},
                        {&e.optM2Anim, "Mask Anim"},  {&e.optFringe, "Fringe"},
                        {&e.optFAnim, "Fringe Anim"}, {&e.optFringe2, "Lighting"},
                        {&e.optF2Anim, "Fringe 2"},   {&e.optLayers, "Layers"},
                        {&e.optAttribs, "Attributes"}},
            attributes[] = {{&e.optBlocked, "Blocked"}, {&e.optWarp, "Warp"},
                            {&e.optItem, "Item"},       {&e.optNpcAvoid, "NPC Avoid"},
                            {&e.optKey, "Key"},         {&e.optKeyOpen, "Key Open"},
                            {&e.optHeal, "Heal"},       {&e.optFish, "Fish"},
                            {&e.optSmith, "Smith"},     {&e.optFarm, "Farm"},
                            {&e.optTalk9, "School"},    {&e.optMine, "Mine"},
                            {&e.optHurt, "Hurt"},       {&e.optGamble, "Gamble"},
                            {&e.optBank, "Bank"},       {&e.optQuest, "Quests"},
                            {&e.optDestroy, "Destroy"}, {&e.optBind, "Bind"},
                            {&e.optSign, "Sign"},       {&e.optScTile, "Scripted"}};
    // The strongest difference in brightness between the caption's pixels and the window's
    // pixel just past the caption.
    auto contrast = [&](const pf::OptionButton& option) {
        const int indicator = option.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              option.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        const QImage shot = e.grab(QRect(option.mapTo(&e, QPoint(0, 0)), option.size())).toImage();
        const int backdrop = qGray(shot.pixel(shot.width() - 2, shot.height() / 2));
        int best = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = indicator; x < shot.width() - 2; ++x)
                best = std::max(best, std::abs(qGray(shot.pixel(x, y)) - backdrop));
        }
        return best;
    };
    for (const Case& c : layers) {
        EXPECT_EQ(c.option->text().toStdString(), c.caption);
        EXPECT_GT(contrast(*c.option), 128) << c.caption;
    }
    Choose(e.optAttribs);
    for (const Case& c : attributes) {
        EXPECT_EQ(c.option->text().toStdString(), c.caption);
        EXPECT_GT(contrast(*c.option), 128) << c.caption;
    }
}

// A drag that left the sheet once picked column 7 or more (the next row's tiles) or a negative
// row, so painting wrote a tile the preview did not show, or a negative number; and the last eight
// pixel rows, a part row below the last whole one, once picked the row above them.
TEST_F(MapEditorTest, APickDraggedOffTheSheetIsHeldToItsEdges) {
    QWidget& sheet = Editor().picBackSelect;
    struct Case {
        int x, y;
        long column, row;
    } const cases[] = {
        {300, 40, 6, 1},      // past the right edge
        {-40, 70, 0, 2},      // past the left edge
        {100, -50, 3, 0},     // above the sheet
        {10, 16991, 0, 530},  // the last pixel of its last whole row
        {10, 16992, 0, 531},  // the part row below it
        {10, 16999, 0, 531},  // the sheet's last pixel row
        {10, 17100, 0, 531},  // below the sheet
    };
    long cell = 0;
    for (const Case& c : cases) {
        Press(sheet, Qt::LeftButton, 40, 40);
        Drag(sheet, Qt::LeftButton, c.x, c.y);
        EXPECT_EQ(PickedTileX, c.column) << c.x << "," << c.y;
        EXPECT_EQ(PickedTileY, c.row) << c.x << "," << c.y;
        PaintAt(Qt::LeftButton, cell, 0);
        EXPECT_EQ(CurrentMap.Tile(cell, 0).Ground, c.row * 7 + c.column) << c.x << "," << c.y;
        ++cell;
    }
}

// The staff checks read the row that logged in; the map number Save sends is that row's map too,
// not the map of a row "Change Chr" looks through.
TEST_F(MapEditorTest, SaveSendsTheMapOfTheRowThatLoggedInAfterChangeChr) {
    Players(1).Access = 2;
    PlacePlayer(5, 3, 3);
    SetPlayerMap(5, 9);
    {
        testsupport::InputBoxAnswers answers(
            [](const pf::InputBoxCall&) { return std::string("5"); });
        frmEditor().Show();
        frmEditor().btnChangeIndex.PerformClick();
    }
    ASSERT_EQ(OwnIndex, 5);
    Editor().Show();
    OpenMapEditor();
    PickTile(1, 0);
    PaintAt(Qt::LeftButton, 0, 0);
    const std::size_t before = Sent().size();
    QTest::mouseClick(&Editor().cmdSend, Qt::LeftButton);
    const std::vector<std::string> sent = Sent(before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().substr(0, 10), "MAPDATA" + S + "1" + S);
}

// The properties button shows the program's one properties window, the one a map arriving from
// the server closes, not a copy of its own.
TEST_F(MapEditorTest, PropertiesOpensTheProgramsPropertiesWindow) {
    bool shownIsTheProgramsOwn = false;
    testsupport::WhenShown("frmMapProperties", [&] {
        shownIsTheProgramsOwn =
            pf::IsLoaded<forms::frmMapProperties>() && ::frmMapProperties().isVisible();
        testsupport::Click(::frmMapProperties().cmdCancel);
    });
    testsupport::Click(Editor().cmdProperties);
    EXPECT_TRUE(shownIsTheProgramsOwn);
}

// The arrow keys once ran from the mode pair into the frames below it, choosing "Blocked", then
// "Warp", whose modal window took the letters typed next. They move only among the options of one
// container, by creation order, and wrap around: Down on "Attributes" goes back to "Layers", and
// in the attribute frame the last of the second column leads back to the first of the first.
TEST_F(MapEditorTest, ArrowKeysStayAmongTheOptionsOfOneContainerAndWrap) {
    forms::frmMapEditor& e = Editor();
    bool dialogShown = false;
    testsupport::WhenShown("frmMapWarp", [&] {
        dialogShown = true;
        testsupport::Click(frmMapWarp().cmdCancel);
    });
    auto press = [&](pf::OptionButton& from, Qt::Key key) {
        QApplication::setActiveWindow(&e);
        from.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &from);
        QTest::keyPress(QApplication::focusWidget(), key);
        QTest::keyRelease(QApplication::focusWidget(), key);
    };
    struct Step {
        pf::OptionButton* from;
        Qt::Key key;
        pf::OptionButton* to;
    } const modes[] = {{&e.optLayers, Qt::Key_Down, &e.optAttribs},
                       {&e.optAttribs, Qt::Key_Down, &e.optLayers},
                       {&e.optLayers, Qt::Key_Up, &e.optAttribs},
                       {&e.optAttribs, Qt::Key_Right, &e.optLayers}};
    for (const Step& s : modes) {
        SCOPED_TRACE(s.from->Name() + " to " + s.to->Name());
        press(*s.from, s.key);
        EXPECT_EQ(QApplication::focusWidget(), s.to);
        EXPECT_TRUE(s.to->Value());
        EXPECT_FALSE(s.from->Value());
        EXPECT_EQ(e.fraLayers.isVisible(), &e.optLayers == s.to);
        EXPECT_EQ(e.fraAttribs.isVisible(), &e.optAttribs == s.to);
        EXPECT_EQ(e.SelectedAttrib(), AttribKind::Blocked);
        EXPECT_EQ(e.SelectedLayer(), MapLayer::Ground);
    }

    Choose(e.optAttribs);
    const Step attributes[] = {{&e.optScTile, Qt::Key_Down, &e.optBlocked},
                               {&e.optFarm, Qt::Key_Down, &e.optTalk9},
                               {&e.optGamble, Qt::Key_Up, &e.optHurt}};
    for (const Step& s : attributes) {
        SCOPED_TRACE(s.from->Name() + " to " + s.to->Name());
        s.from->setChecked(true);
        press(*s.from, s.key);
        EXPECT_EQ(QApplication::focusWidget(), s.to);
        EXPECT_TRUE(s.to->Value());
        EXPECT_FALSE(s.from->Value());
        EXPECT_TRUE(e.optAttribs.Value());
        EXPECT_TRUE(e.fraAttribs.isVisible());
    }
    EXPECT_FALSE(dialogShown);
}

// The focus can rest on a kind that is not the chosen one (a press on it dragged off before its
// release, or a kind the program chose): an arrow onto the chosen kind then only moves the focus,
// and Warp's dialog does not open again. Tab and Shift+Tab come into a container's options at its
// chosen one, also where the program chose it after the focus last left.
TEST_F(MapEditorTest, AnArrowOntoTheChosenKindOpensNoDialogAndTabEntersAtIt) {
    forms::frmMapEditor& e = Editor();
    Choose(e.optAttribs);
    bool dialogShown = false;
    testsupport::WhenShown("frmMapWarp", [&] {
        dialogShown = true;
        testsupport::Click(frmMapWarp().cmdCancel);
    });
    auto focus = [&](QWidget& control) {
        QApplication::setActiveWindow(&e);
        control.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &control);
    };
    struct Arrow {
        pf::OptionButton* chosen;
        pf::OptionButton* from;
        Qt::Key key;
    } const arrows[] = {{&e.optWarp, &e.optBlocked, Qt::Key_Down},
                        {&e.optWarp, &e.optNpcAvoid, Qt::Key_Up},
                        {&e.optBlocked, &e.optScTile, Qt::Key_Right}};
    for (const Arrow& a : arrows) {
        SCOPED_TRACE(a.from->Name() + " onto " + a.chosen->Name());
        a.chosen->setChecked(true);
        focus(*a.from);
        QTest::keyPress(QApplication::focusWidget(), a.key);
        QTest::keyRelease(QApplication::focusWidget(), a.key);
        EXPECT_EQ(QApplication::focusWidget(), a.chosen);
        EXPECT_EQ(e.SelectedAttrib(),
                  a.chosen == &e.optWarp ? AttribKind::Warp : AttribKind::Blocked);
    }
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);

    struct Tab {
        pf::OptionButton* lastFocus;
        pf::OptionButton* chosen;
        QWidget* from;
        bool back;
    } const tabs[] = {{&e.optBlocked, &e.optWarp, &e.cmdSend, false},
                      {&e.optScTile, &e.optBank, &e.cmdSend, false},
                      {&e.optLayers, &e.optAttribs, &e.cmdFillLayer, true}};
    for (const Tab& t : tabs) {
        SCOPED_TRACE(std::string(t.back ? "Shift+Tab" : "Tab") + " to " + t.chosen->Name());
        focus(*t.lastFocus);
        t.chosen->setChecked(true);
        focus(*t.from);
        if (t.back)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), t.chosen);
    }
}

}  // namespace
