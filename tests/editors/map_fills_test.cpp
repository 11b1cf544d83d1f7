// The map editor's bulk commands: each fill and clear on a map where every value differs, and the
// four buttons pressed with the mouse, with their questions answered both ways.
#include "editors/map_fills.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/maps.h"
#include "editor_test_support.h"
#include "editors/editor_cycle.h"
#include "editors/frm_attribute_dialogs.h"
#include "editors/frm_map_editor.h"
#include "editors/map_editing.h"
#include "editors/map_edits.h"
#include "platform/msgbox.h"
#include "support/play_fixture.h"
#include "tryout/map_data.h"

namespace {

using dispatchtest::BusyMap;

constexpr MapLayer kLayers[] = {MapLayer::Ground, MapLayer::Mask,    MapLayer::Anim,
                                MapLayer::Mask2,  MapLayer::M2Anim,  MapLayer::Fringe,
                                MapLayer::FAnim,  MapLayer::Fringe2, MapLayer::F2Anim};

// The map with one layer of every tile taken from another map.
Map WithLayerOf(Map map, Map from, MapLayer layer) {
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x)
            LayerOf(map.Tile(x, y), layer) = LayerOf(from.Tile(x, y), layer);
    }
    return map;
}

void SetTypes(Map& map, std::uint8_t type) {
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) map.Tile(x, y).Type = type;
    }
}

TEST(MapFills, FillAndClearOfALayerTouchOnlyThatLayer) {
    const Map busy = BusyMap(3);
    for (MapLayer layer : kLayers) {
        Map map = busy;
        FillLayer(map, layer, 17);
        for (long y = 0; y < MapHeight; ++y) {
            for (long x = 0; x < MapWidth; ++x) ASSERT_EQ(LayerOf(map.Tile(x, y), layer), 17);
        }
        EXPECT_EQ(WithLayerOf(map, busy, layer), busy) << LayerWord(layer);
        ClearLayer(map, layer);
        EXPECT_EQ(map, WithLayerOf(busy, Map{}, layer)) << LayerWord(layer);
    }
}

TEST(MapFills, AttributeFillStoresEachKindsTypeAndKeepsTheData) {
    struct Case {
        AttribKind kind;
        std::uint8_t type;
    } cases[] = {
        {AttribKind::Item, 3},   {AttribKind::Key, 5},      {AttribKind::KeyOpen, 6},
        {AttribKind::Heal, 7},   {AttribKind::Fish, 8},     {AttribKind::School, 16},
        {AttribKind::Mine, 18},  {AttribKind::Gamble, 21},  {AttribKind::Bank, 22},
        {AttribKind::Quest, 23}, {AttribKind::Destroy, 24}, {AttribKind::Bind, 25},
        {AttribKind::Sign, 26},
    };
    // The dialogs' values play no part in these fills.
    AttribValues values;
    values.ItemNum = 8;
    values.DestroyHP = 250;
    values.SignNum = 4;
    const Map busy = BusyMap(3);
    for (const Case& c : cases) {
        Map map = busy;
        FillAttributes(map, c.kind, values);
        Map expected = busy;
        SetTypes(expected, c.type);
        EXPECT_EQ(map, expected) << "Type " << int(c.type);
        // The clear that follows leaves Type 0 and the old data values.
        ClearAttributes(map);
        SetTypes(expected, 0);
        EXPECT_EQ(map, expected) << "Type " << int(c.type);
    }
}

// A warp fill once kept each tile's old data, so most tiles became warps to map 0. The kinds whose
// fill keeps no data store what placing them stores, the dialogs' values included.
TEST(MapFills, AttributeFillOfTheOtherKindsStoresWhatAPlacementStores) {
    AttribValues values;
    values.WarpMap = 9, values.WarpX = 3, values.WarpY = 4, values.WarpMinLevel = 5;
    values.SmithItem[0] = 51, values.SmithItem[1] = 52, values.SmithItem[2] = 53;
    values.FarmItem[0] = 61, values.FarmItem[1] = 62, values.FarmItem[2] = 63;
    values.ScriptNum = 7;
    const Map busy = BusyMap(3);
    for (AttribKind kind :
         {AttribKind::Blocked, AttribKind::Warp, AttribKind::NpcAvoid, AttribKind::Smith,
          AttribKind::Farm, AttribKind::Hurt, AttribKind::Scripted}) {
        Map map = busy;
        FillAttributes(map, kind, values);
        Map expected = busy;
        for (long y = 0; y < MapHeight; ++y) {
            for (long x = 0; x < MapWidth; ++x) PlaceAttribute(expected.Tile(x, y), kind, values);
        }
        EXPECT_EQ(map, expected) << static_cast<int>(kind);
    }
    Map warped = busy;
    FillAttributes(warped, AttribKind::Warp, values);
    Tile expected = busy.Tile(7, 5);
    expected.Type = 2, expected.Data1 = 9, expected.Data2 = 3, expected.Data3 = 4;
    expected.Data4 = 5;
    EXPECT_EQ(warped.Tile(7, 5), expected);
}

class MapFillButtonsTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        CurrentMap = BusyMap(3);
        frmMapEditor().Show();
        OpenMapEditor();
        ASSERT_TRUE(MapEditing);
    }

    static forms::frmMapEditor& Editor() { return frmMapEditor(); }
    static void Choose(pf::OptionButton& option) {
        QTest::mouseClick(&option, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
        ASSERT_TRUE(option.Value()) << option.Name();
    }
    static void PickTile(long column, long row) {
        QTest::mouseClick(
            &Editor().picBackSelect, Qt::LeftButton, Qt::NoModifier,
            QPoint(static_cast<int>(column * 32 + 3), static_cast<int>(row * 32 + 3)));
    }
    // Presses the button with the answer given to any question, and returns the questions.
    std::vector<std::string> Press(pf::CommandButton& button, pf::Answer answer) {
        const std::size_t before = testsupport::ShownBoxes().size();
        testsupport::ExpectBoxWhere(
            "a question of the fill buttons",
            [](const pf::MsgBoxCall& call) { return call.buttons == pf::Buttons::YesNo; }, answer,
            testsupport::kAnyTimes);
        QTest::mouseClick(&button, Qt::LeftButton);
        std::vector<std::string> texts;
        const std::vector<pf::MsgBoxCall> asked(testsupport::ShownBoxes().begin() + before,
                                                testsupport::ShownBoxes().end());
        for (const pf::MsgBoxCall& call : asked) {
            EXPECT_EQ(call.buttons, pf::Buttons::YesNo);
            EXPECT_EQ(call.title, "Brindlewood");
            texts.push_back(call.text);
        }
        return texts;
    }
};

TEST_F(MapFillButtonsTest, LayerClearNamesEachLayerAndNoChangesNothing) {
    struct Case {
        pf::OptionButton* option;
        const char* word;
    } cases[] = {{&Editor().optGround, "ground"},
                 {&Editor().optMask, "mask"},
                 {&Editor().optAnim, "animation"},
                 {&Editor().optMask2, "mask 2"},
                 {&Editor().optM2Anim, "mask 2 animation"},
                 {&Editor().optFringe, "fringe"},
                 {&Editor().optFAnim, "fringe animation"},
                 {&Editor().optFringe2, "fringe 2"},
                 {&Editor().optF2Anim, "fringe 2 animation"}};
    for (const Case& c : cases) {
        Choose(*c.option);
        EXPECT_EQ(Press(Editor().cmdClear, pf::Answer::No),
                  std::vector<std::string>{std::string("Are you sure you wish to clear the ") +
                                           c.word + " layer?"});
        EXPECT_EQ(Press(Editor().cmdFillLayer, pf::Answer::No),
                  std::vector<std::string>{std::string("Are you sure you want to fill the ") +
                                           c.word + " layer with this tile?"});
    }
    EXPECT_EQ(CurrentMap, BusyMap(3));
}

TEST_F(MapFillButtonsTest, EachButtonWorksInItsModesAndCancelUndoesThem) {
    const Map busy = BusyMap(3);
    // Layers mode: the layer Fill and Clear act on the chosen layer; the attribute Fill is idle.
    Choose(Editor().optM2Anim);
    PickTile(3, 2);
    EXPECT_TRUE(Press(Editor().cmdFillAtt, pf::Answer::Yes).empty());
    EXPECT_EQ(CurrentMap, busy);
    ASSERT_EQ(Press(Editor().cmdFillLayer, pf::Answer::Yes).size(), 1u);
    Map expected = busy;
    FillLayer(expected, MapLayer::M2Anim, 17);
    EXPECT_EQ(CurrentMap, expected);
    // The 2 x 2 brush does not matter: every tile gets the picked tile.
    QTest::mouseClick(&Editor().chkSize, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    PickTile(1, 0);
    Press(Editor().cmdFillLayer, pf::Answer::Yes);
    FillLayer(expected, MapLayer::M2Anim, 1);
    EXPECT_EQ(CurrentMap, expected);
    // The attribute Clear works in Layers mode too.
    EXPECT_EQ(
        Press(Editor().cmdClear2, pf::Answer::Yes),
        std::vector<std::string>{"Are you sure you wish to clear the attributes on this map?"});
    ClearAttributes(expected);
    EXPECT_EQ(CurrentMap, expected);

    // Attributes mode: the attribute Fill stores the kind; the layer Fill is idle; the layer
    // Clear acts on the layer last chosen.
    Choose(Editor().optAttribs);
    // Choosing Destroy asks its hit points first; the fill does not use them.
    testsupport::WhenShown("frmMapHp",
                           [] { QTest::mouseClick(&frmMapHp().Command1, Qt::LeftButton); });
    Choose(Editor().optDestroy);
    EXPECT_EQ(Press(Editor().cmdFillAtt, pf::Answer::Yes),
              std::vector<std::string>{
                  "Are you sure you want to fill the attribute layer with this attribute?"});
    FillAttributes(expected, AttribKind::Destroy, Attr);
    EXPECT_EQ(CurrentMap, expected);
    EXPECT_EQ(CurrentMap.Tile(4, 2).Data3, busy.Tile(4, 2).Data3) << "old Data3 as hit points";
    EXPECT_TRUE(Press(Editor().cmdFillLayer, pf::Answer::Yes).empty());
    EXPECT_EQ(CurrentMap, expected);
    Press(Editor().cmdClear, pf::Answer::Yes);
    ClearLayer(expected, MapLayer::M2Anim);
    EXPECT_EQ(CurrentMap, expected);
    // No answer leaves the attributes filled.
    Press(Editor().cmdClear2, pf::Answer::No);
    EXPECT_EQ(CurrentMap, expected);

    EXPECT_TRUE(Sent().empty()) << "the server hears of it only with Save";
    QTest::mouseClick(&Editor().cmdCancel, Qt::LeftButton);
    EXPECT_EQ(CurrentMap, busy);
}

// The warp dialog's values reach every tile, as they reach a tile placed with the brush.
TEST_F(MapFillButtonsTest, AWarpFillWarpsEveryTileWhereTheWarpDialogSaid) {
    Choose(Editor().optAttribs);
    testsupport::WhenShown("frmMapWarp", [] {
        forms::frmMapWarp& warp = frmMapWarp();
        // Typed over the whole text: an emptied box would put "1" back at once.
        warp.txtMap.selectAll();
        QTest::keyClicks(&warp.txtMap, "37");
        testsupport::BarTo(warp.scrlX, 5);
        testsupport::BarTo(warp.scrlY, 6);
        testsupport::TypeInto(warp, warp.txtMinLVL, "10");
        testsupport::Click(warp.cmdOk);
    });
    Choose(Editor().optWarp);
    ASSERT_EQ(Attr.WarpMap, 37);
    ASSERT_EQ(Press(Editor().cmdFillAtt, pf::Answer::Yes).size(), 1u);
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            const Tile& tile = CurrentMap.Tile(x, y);
            EXPECT_EQ(
                (std::vector<long>{tile.Type, tile.Data1, tile.Data2, tile.Data3, tile.Data4}),
                (std::vector<long>{2, 37, 5, 6, 10}))
                << x << "," << y;
            EXPECT_EQ(tile.Ground, BusyMap(3).Tile(x, y).Ground);
        }
    }
}

}  // namespace
