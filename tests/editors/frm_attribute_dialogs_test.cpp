// The map editor's attribute dialogs driven as staff use them: choosing a kind opens its dialog,
// what OK stores reaches the tiles painted afterwards, Cancel stores nothing, and the bars and
// boxes keep to their ranges.
#include "editors/frm_attribute_dialogs.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "core/content.h"
#include "core/maps.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "editors/editor_cycle.h"
#include "editors/editor_test_support.h"
#include "editors/frm_gathering_dialogs.h"
#include "editors/frm_map_editor.h"
#include "editors/frm_quest_editor.h"
#include "editors/map_editing.h"
#include "editors/map_edits.h"
#include "platform/runtime.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "support/pump.h"
#include "tryout/map_data.h"
#include "windows/frm_vx.h"

namespace {

using testsupport::BarTo;
using testsupport::Click;
using testsupport::TypeInto;
using testsupport::WhenShown;

using Option = pf::OptionButton forms::frmMapEditor::*;

// Types over the whole text as a person does: select all, then the new text (Backspace for none).
void Overtype(pf::TextBox& box, const std::string& text) {
    // Selecting everything lets the first key replace the old text in one step. TypeInto deletes
    // character by character, and the warp map box puts "1" back when it is emptied, so text typed
    // after that would be joined to that 1.
    QApplication::setActiveWindow(box.window());
    box.setFocus();
    box.selectAll();
    // keyClicks sends no key for an empty string, which would leave the selected text standing, so
    // clearing the box takes a key of its own.
    if (text.empty()) {
        QTest::keyClick(&box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(&box, QString::fromStdString(text));
    }
}

// Starts each test with the map editor open in its attribute mode. The tests pick a kind with
// Choose, or with OpenAndAct when its dialog is also to be worked and closed, and read the outcome
// from Attr or, through PaintAt, from CurrentMap.
class AttributeDialogs : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The two leading blanks make trimming visible: the name labels are expected to read "Item
        // 1", without the blanks in front or the padding behind. PickThree checks these names, so
        // its values have to stay within 1 to 4.
        for (long n = 1; n <= 4; ++n) {
            Items(n).Name = rt::FixedText("  Item " + std::to_string(n), kNameLength);
        }
        Signs(7).Text = rt::FixedText("Beware of the dog", kLongTextLength);
        frmMapEditor().Show();
        OpenMapEditor();
        ASSERT_TRUE(MapEditing);
        // The editor hides the Item choice from lower staff levels, so the fixture shows it
        // itself; the Item cases need a button they can click.
        frmMapEditor().optItem.show();
        QTest::mouseClick(&frmMapEditor().optAttribs, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    }

    // Chooses the kind with a click; modal dialogs return only when closed.
    static void Choose(Option option) {
        // The member pointer is resolved only here, against the form that frmMapEditor() returns
        // now, so the case tables can name a button before any form exists.
        pf::OptionButton& button = frmMapEditor().*option;
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
        // For a kind with a modal dialog this runs only after that dialog has closed, so whatever
        // is to work in it must be queued with WhenShown beforehand. A failed ASSERT leaves Choose
        // alone; the calling test goes on.
        ASSERT_TRUE(button.Value()) << button.Name();
    }
    static void PaintAt(Qt::MouseButton button, long x, long y) {
        QWidget& screen = frmVX().picScreen;
        // Tiles are 32 pixels square and the 9 puts the point inside the tile, off its edges: tile
        // (3, 4) gives the pixel (105, 137).
        const QPoint at(static_cast<int>(x * 32 + 9), static_cast<int>(y * 32 + 9));
        QTest::mousePress(&screen, button, Qt::NoModifier, at);
        QTest::mouseRelease(&screen, button, Qt::NoModifier, at);
    }
    // Opens the kind's dialog, runs `act` in it, and waits until it has closed.
    static void OpenAndAct(Option option, const char* dialog, std::function<void()> act) {
        // Queued before Choose, since a modal dialog keeps Choose from returning until it is
        // closed, and `act` is what closes it.
        WhenShown(dialog, std::move(act));
        Choose(option);
        // A modeless dialog lets Choose return while it is still open, so events are pumped until
        // the form is unloaded.
        EXPECT_TRUE(testsupport::PumpUntil([dialog] { return !pf::FindLoadedForm(dialog); }))
            << dialog << " still open";
    }
};

// Each kind's dialog: what the person does in it and the tile a left click paints after OK, from
// a tile holding type 2 and data 1, 2, 3, 4.
struct OkCase {
    const char* name;
    Option option;
    const char* dialog;
    std::function<void()> act;
    // Ground is left out because the test fills it in. Read the rest against the starting data:
    // .Data4 = 4 means painting left that field alone, while a field not listed must have been
    // reset to its default.
    Tile painted;
};

// Serves the mine, fish, smith and farm dialogs, which share these control names. The name label
// is filled on opening, while the number label waits for a move. In the farm case `a` is 1, the
// bar's minimum, so BarTo adds no step after Home and that lowest value is what gets stored.
template <typename Dialog>
void PickThree(Dialog& d, int a, int b, int c) {
    EXPECT_EQ(d.lblItem.Caption(), "0") << "until a bar moves";
    EXPECT_EQ(d.lblName3.Caption(), "Item 1");
    BarTo(d.scrlItem, a);
    BarTo(d.scrlItem2, b);
    BarTo(d.scrlItem3, c);
    EXPECT_EQ(d.lblItem2.Caption(), std::to_string(b));
    EXPECT_EQ(d.lblName2.Caption(), "Item " + std::to_string(b));
    Click(d.cmdOk);
}

// The dialogs are reached only inside the lambdas, which run once the dialog is open, so building
// this table at program start touches no form.
const OkCase kOkCases[] = {
    {"Warp",
     &forms::frmMapEditor::optWarp,
     "frmMapWarp",
     [] {
         forms::frmMapWarp& d = frmMapWarp();
         EXPECT_TRUE(d.isModal());
         EXPECT_EQ(d.txtMap.Text(), "1");
         // The box keeps the letters, and OK stores the number in front of them, 12.
         Overtype(d.txtMap, "12abc");
         BarTo(d.scrlX, 21);
         BarTo(d.scrlY, 5);
         EXPECT_EQ(d.lblX.Caption(), "21");
         TypeInto(d, d.txtMinLVL, "30");
         Click(d.cmdOk);
     },
     {.Type = 2, .Data1 = 12, .Data2 = 21, .Data3 = 5, .Data4 = 30}},
    {"Item",
     &forms::frmMapEditor::optItem,
     "frmMapItem",
     [] {
         forms::frmMapItem& d = frmMapItem();
         EXPECT_EQ(d.lblName.Caption(), "Item 1");
         EXPECT_EQ(d.lblItem.Caption(), "0");
         EXPECT_EQ(d.scrlItemSpawn.Value(), 1);
         BarTo(d.scrlItem, 3);
         EXPECT_EQ(d.lblName.Caption(), "Item 3");
         // scrlValue is a text box, not a bar, so it is typed into. A negative amount is accepted
         // and reaches Data2 as -250.
         TypeInto(d, d.scrlValue, "-250");
         BarTo(d.scrlItemSpawn, 40);
         EXPECT_EQ(d.lblSpawnTick.Caption(), "40");
         Click(d.cmdOk);
     },
     {.Type = 3, .Data1 = 3, .Data2 = -250, .Data3 = 40, .Data4 = 4}},
    {"Key",
     &forms::frmMapEditor::optKey,
     "frmMapKey",
     [] {
         forms::frmMapKey& d = frmMapKey();
         EXPECT_EQ(d.lblItem.Caption(), "1");
         EXPECT_EQ(d.chkTake.Value(), 1);
         BarTo(d.scrlItem, 2);
         EXPECT_EQ(d.lblName.Caption(), "Item 2");
         // The box starts ticked, so this click clears it and Data2 is painted as 0 over the
         // tile's earlier 2.
         Click(d.chkTake);
         Click(d.cmdOk);
     },
     {.Type = 5, .Data1 = 2, .Data2 = 0, .Data4 = 4}},
    {"KeyOpen",
     &forms::frmMapEditor::optKeyOpen,
     "frmKeyOpen",
     [] {
         forms::frmKeyOpen& d = frmKeyOpen();
         BarTo(d.scrlX, 7);
         BarTo(d.scrlY, 11);
         EXPECT_EQ(d.lblY.Caption(), "11");
         Click(d.cmdOk);
     },
     {.Type = 6, .Data1 = 7, .Data2 = 11, .Data4 = 4}},
    {"Mine",
     &forms::frmMapEditor::optMine,
     "frmMapMine",
     [] { PickThree(frmMapMine(), 2, 3, 4); },
     {.Type = 18, .Data1 = 2, .Data2 = 3, .Data3 = 4, .Data4 = 4}},
    {"Fish",
     &forms::frmMapEditor::optFish,
     "frmMapFish",
     [] { PickThree(frmMapFish(), 4, 3, 2); },
     {.Type = 8, .Data1 = 4, .Data2 = 3, .Data3 = 2, .Data4 = 4}},
    {"Smith",
     &forms::frmMapEditor::optSmith,
     "frmMapSmith",
     [] {
         // This dialog is modeless, so the click that opened it does not wait for it; the pumping
         // in OpenAndAct does.
         EXPECT_FALSE(frmMapSmith().isModal());
         PickThree(frmMapSmith(), 3, 2, 1);
     },
     {.Type = 9, .Data1 = 3, .Data2 = 2, .Data3 = 1, .Data4 = 4}},
    {"Farm",
     &forms::frmMapEditor::optFarm,
     "frmMapFarm",
     [] {
         EXPECT_EQ(frmMapFarm().Caption(), "Map Farm");
         PickThree(frmMapFarm(), 1, 4, 4);
     },
     {.Type = 10, .Data1 = 1, .Data2 = 4, .Data3 = 4, .Data4 = 4}},
    {"Destroy",
     &forms::frmMapEditor::optDestroy,
     "frmMapHp",
     [] {
         forms::frmMapHp& d = frmMapHp();
         EXPECT_EQ(d.scrlHp.Value(), 2);
         EXPECT_EQ(d.lblHp.Caption(), "0");
         // BarTo gets here from 0 by two Page Downs of 100 and 55 clicks on the arrow.
         BarTo(d.scrlHp, 255);
         EXPECT_EQ(d.lblHp.Caption(), "255");
         Click(d.Command1);
     },
     {.Type = 24, .Data3 = 255}},
    {"Scripted",
     &forms::frmMapEditor::optScTile,
     "frmScript",
     [] {
         forms::frmScript& d = frmScript();
         EXPECT_FALSE(d.isModal());
         EXPECT_EQ(d.lblScriptNum.Caption(), "Scripted Tile Selection");
         BarTo(d.scrlScriptNum, 21);
         EXPECT_EQ(d.lblScriptNum.Caption(), "Combine");
         // 21 is the last script with a name and 22 the first after it without one. The brackets
         // are only what the label shows: 22 is still stored and painted as Data1.
         BarTo(d.scrlScriptNum, 22);
         EXPECT_EQ(d.lblScriptNum.Caption(), "[]");
         Click(d.Command1);
     },
     {.Type = 27, .Data1 = 22, .Data4 = 4}},
    {"Sign",
     &forms::frmMapEditor::optSign,
     "frmSign",
     [] {
         forms::frmSign& d = frmSign();
         EXPECT_EQ(d.lblSignNum.Caption(), "0");
         BarTo(d.SignNum, 7);
         // The item name labels drop the padding; this one carries the fixed-length text as it is
         // stored.
         EXPECT_EQ(d.lblSignNum.Caption(), "Sign: " + Signs(7).Text) << "trailing blanks too";
         Click(d.Command1);
     },
     {.Type = 26, .Data3 = 7, .Data4 = 4}},
    {"Quests",
     &forms::frmMapEditor::optQuest,
     "frmQuestEditor",
     [] {
         forms::frmQuestEditor& d = frmQuestEditor();
         BarTo(d.scrlQuest, 9);
         Click(d.cmdDone);
     },
     {.Type = 23, .Data1 = 9, .Data4 = 4}},
};

TEST_F(AttributeDialogs, WhatOkStoresIsPaintedWithTheLeftButtonAndTheRightButtonErasesIt) {
    // The cases share one Attr, so what an earlier dialog stored is still there when the next one
    // opens. Painting must take the values of the kind chosen last.
    for (const OkCase& c : kOkCases) {
        SCOPED_TRACE(c.name);
        OpenAndAct(c.option, c.dialog, c.act);
        // Set afresh for each case with four different data values, so a field that painting
        // skips, clears or swaps with another shows in the comparison.
        CurrentMap.Tile(3, 4) =
            Tile{.Ground = 9, .Type = 2, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4};
        PaintAt(Qt::LeftButton, 3, 4);
        Tile expected = c.painted;
        expected.Ground = 9;
        EXPECT_EQ(CurrentMap.Tile(3, 4), expected);
        PaintAt(Qt::RightButton, 3, 4);
        // The right button resets the type and all four data fields together and keeps the ground.
        EXPECT_EQ(CurrentMap.Tile(3, 4), Tile{.Ground = 9});
    }
}

// Cancel after moving every control: nothing is stored, and tiles go on taking the earlier values.
struct CancelCase {
    const char* name;
    Option option;
    const char* dialog;
    // Has to end by clicking Cancel; a modal dialog left open would keep Choose from returning.
    std::function<void()> act;
};

template <typename Dialog>
void MoveThreeAndCancel(Dialog& d) {
    // 5, 6 and 7 differ from the 1 to 4 that the test puts into the three-item fields, so a value
    // stored by mistake could not pass unnoticed.
    BarTo(d.scrlItem, 5);
    BarTo(d.scrlItem2, 6);
    BarTo(d.scrlItem3, 7);
    Click(d.cmdCancel);
}

const CancelCase kCancelCases[] = {
    {"Warp", &forms::frmMapEditor::optWarp, "frmMapWarp",
     [] {
         forms::frmMapWarp& d = frmMapWarp();
         Overtype(d.txtMap, "44");
         BarTo(d.scrlX, 3);
         TypeInto(d, d.txtMinLVL, "9");
         Click(d.cmdCancel);
     }},
    {"Item", &forms::frmMapEditor::optItem, "frmMapItem",
     [] {
         forms::frmMapItem& d = frmMapItem();
         BarTo(d.scrlItem, 3);
         TypeInto(d, d.scrlValue, "8");
         Click(d.cmdCancel);
     }},
    {"Key", &forms::frmMapEditor::optKey, "frmMapKey",
     [] {
         forms::frmMapKey& d = frmMapKey();
         BarTo(d.scrlItem, 3);
         Click(d.cmdCancel);
     }},
    {"KeyOpen", &forms::frmMapEditor::optKeyOpen, "frmKeyOpen",
     [] {
         forms::frmKeyOpen& d = frmKeyOpen();
         BarTo(d.scrlX, 3);
         BarTo(d.scrlY, 3);
         Click(d.cmdCancel);
     }},
    {"Mine", &forms::frmMapEditor::optMine, "frmMapMine", [] { MoveThreeAndCancel(frmMapMine()); }},
    {"Fish", &forms::frmMapEditor::optFish, "frmMapFish", [] { MoveThreeAndCancel(frmMapFish()); }},
    {"Smith", &forms::frmMapEditor::optSmith, "frmMapSmith",
     [] { MoveThreeAndCancel(frmMapSmith()); }},
    {"Farm", &forms::frmMapEditor::optFarm, "frmMapFarm", [] { MoveThreeAndCancel(frmMapFarm()); }},
};

TEST_F(AttributeDialogs, CancelStoresNothingAndTilesKeepTakingTheEarlierValues) {
    // The seeded values differ from what the cases enter in the same fields, for instance map 2
    // against 44 and amount 5 against 8. With equal values a Cancel that stored them would go
    // unseen.
    Attr.WarpMap = 2, Attr.WarpX = 20, Attr.WarpY = 10, Attr.WarpMinLevel = 1;
    Attr.ItemNum = 4, Attr.ItemValue = 5;
    Attr.KeyItem = 1, Attr.KeyOpenX = 1;
    Attr.MineItem[2] = 1, Attr.FishItem[0] = 2, Attr.SmithItem[1] = 3, Attr.FarmItem[2] = 4;
    // A copy, so it keeps the seeded values whatever the dialogs do to Attr itself.
    const AttribValues before = Attr;
    for (const CancelCase& c : kCancelCases) {
        SCOPED_TRACE(c.name);
        OpenAndAct(c.option, c.dialog, c.act);
        EXPECT_EQ(Attr, before);
    }
    // This also moves the choice away from the last dialog kind, and Choose returns without
    // anything having to be closed.
    Choose(&forms::frmMapEditor::optHeal);
    EXPECT_EQ(pf::FindLoadedForm("frmMapWarp"), nullptr) << "kinds without data open nothing";
    // The warp chosen last time still paints the earlier values.
    WhenShown("frmMapWarp", [] { Click(frmMapWarp().cmdCancel); });
    Choose(&forms::frmMapEditor::optWarp);
    PaintAt(Qt::LeftButton, 0, 0);
    // Data1 to Data4 are the seeded map 2, x 20, y 10 and level 1. The extra parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(CurrentMap.Tile(0, 0),
              (Tile{.Type = 2, .Data1 = 2, .Data2 = 20, .Data3 = 10, .Data4 = 1}));
}

// Home, End and the arrows keep each bar within its ends, and the label beside it follows.
TEST_F(AttributeDialogs, BarsKeepToTheirRanges) {
    struct Bar {
        const char* name;
        // Each lambda spells out its reference return type, because a lambda otherwise returns by
        // value and the test must work the form's own bar. The form is reached when this is
        // called, not when the table is built.
        std::function<pf::ScrollBar&()> bar;
        std::function<std::string()> label;  // empty when the label shows no number
        int min, max;
    };
    const Bar bars[] = {
        {"warp x", []() -> pf::ScrollBar& { return frmMapWarp().scrlX; },
         [] { return frmMapWarp().lblX.Caption(); }, 0, 21},
        {"warp y", []() -> pf::ScrollBar& { return frmMapWarp().scrlY; },
         [] { return frmMapWarp().lblY.Caption(); }, 0, 11},
        {"item", []() -> pf::ScrollBar& { return frmMapItem().scrlItem; },
         [] { return frmMapItem().lblItem.Caption(); }, 1, 1500},
        {"spawn", []() -> pf::ScrollBar& { return frmMapItem().scrlItemSpawn; },
         [] { return frmMapItem().lblSpawnTick.Caption(); }, 0, 2500},
        {"key", []() -> pf::ScrollBar& { return frmMapKey().scrlItem; },
         [] { return frmMapKey().lblItem.Caption(); }, 1, 1200},
        {"door x", []() -> pf::ScrollBar& { return frmKeyOpen().scrlX; },
         [] { return frmKeyOpen().lblX.Caption(); }, 0, 21},
        {"door y", []() -> pf::ScrollBar& { return frmKeyOpen().scrlY; },
         [] { return frmKeyOpen().lblY.Caption(); }, 0, 11},
        {"mine 3", []() -> pf::ScrollBar& { return frmMapMine().scrlItem3; },
         [] { return frmMapMine().lblItem3.Caption(); }, 1, 1000},
        {"farm 1", []() -> pf::ScrollBar& { return frmMapFarm().scrlItem; },
         [] { return frmMapFarm().lblItem.Caption(); }, 1, 1000},
        {"hp", []() -> pf::ScrollBar& { return frmMapHp().scrlHp; },
         [] { return frmMapHp().lblHp.Caption(); }, 0, 255},
        {"script", []() -> pf::ScrollBar& { return frmScript().scrlScriptNum; }, nullptr, 0, 25},
        {"sign", []() -> pf::ScrollBar& { return frmSign().SignNum; }, nullptr, 1, 100},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.name);
        pf::ScrollBar& bar = b.bar();
        QApplication::setActiveWindow(bar.window());
        // End comes before Home because the labels follow only a change. The item bar starts at 1
        // with its label still at 0, and going Home first would leave the label so.
        QTest::keyClick(&bar, Qt::Key_End);
        EXPECT_EQ(bar.Value(), b.max);
        if (b.label) {
            EXPECT_EQ(b.label(), std::to_string(b.max));
        }
        // A click on the arrow past the end stays there.
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                          QPoint(bar.width() - 4, bar.height() / 2));
        EXPECT_EQ(bar.Value(), b.max);
        QTest::keyClick(&bar, Qt::Key_Home);
        // The left arrow, clicked with the bar already at its lowest value, mirrors the check at
        // the other end.
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(4, bar.height() / 2));
        EXPECT_EQ(bar.Value(), b.min);
        if (b.label) {
            EXPECT_EQ(b.label(), std::to_string(b.min));
        }
    }
    // The name labels at the far ends name the last items.
    Items(1200).Name = rt::FixedText("Last key", kNameLength);
    // The loop left this bar at 1, so End is a real move to 1200, and that move brings the new
    // name into the label.
    QTest::keyClick(&frmMapKey().scrlItem, Qt::Key_End);
    EXPECT_EQ(frmMapKey().lblName.Caption(), "Last key");
}

TEST_F(AttributeDialogs, TheWarpMapBoxAlwaysHoldsAMapThatExists) {
    struct Case {
        const char* typed;
        bool dropFirst;  // then Home and Delete take the first character away
        const char* shown;
        // A value ending in exactly one half goes to the even neighbour: 2.5 is stored as 2 and
        // 3.5 as 4. Map numbers run from 1 to 5200, and an entry that comes out beyond either end
        // is replaced by 1.
        std::int32_t stored;
    } cases[] = {
        {"5200", false, "5200", 5200},
        {"5201", false, "1", 1},
        {"0", false, "1", 1},
        {"x", false, "1", 1},
        {"", false, "1", 1},
        {"12abc", false, "12abc", 12},
        {"2.5", false, "2.5", 2},
        {"3.5", false, "3.5", 4},
        // 0.4 would be stored as map 0.
        {"10.4", true, "1", 1},
        {"10.6", true, "0.6", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenAndAct(&forms::frmMapEditor::optWarp, "frmMapWarp", [&c] {
            forms::frmMapWarp& d = frmMapWarp();
            Overtype(d.txtMap, c.typed);
            // 0.4 and 0.6 cannot be typed from the left, because the box turns a lone first 0 into
            // 1. They are made by cutting the 1 off a valid 10.4 or 10.6: 0.4 rounds to 0 and is
            // replaced, 0.6 rounds to 1 and stays.
            if (c.dropFirst) {
                QTest::keyClick(&d.txtMap, Qt::Key_Home);
                QTest::keyClick(&d.txtMap, Qt::Key_Delete);
            }
            // Checked before OK, so the correction has to happen while typing and not on saving.
            EXPECT_EQ(d.txtMap.Text(), c.shown);
            Click(d.cmdOk);
        });
        EXPECT_EQ(Attr.WarpMap, c.stored);
    }
}

// The level and the amount are 32-bit values: a figure that does not fit, or an amount that is
// not a number, is named in a message and the dialog stays open; a level that is not a number is
// level 0.
TEST_F(AttributeDialogs, LevelAndAmountThatDoNotFitAreRefusedAndTheDialogStaysOpen) {
    // Two boxes are expected, one for each figure that does not fit; the third entry, "lots", must
    // raise none.
    testsupport::ExpectBox("Level Required must be a whole number from -2147483648 to 2147483647.",
                           pf::Answer::Ok, 2);
    OpenAndAct(&forms::frmMapEditor::optWarp, "frmMapWarp", [] {
        forms::frmMapWarp& d = frmMapWarp();
        TypeInto(d, d.txtMinLVL, "99999999999");
        Click(d.cmdOk);
        EXPECT_TRUE(d.isVisible());
        // Too large to hold at all: once read as 0 and stored.
        TypeInto(d, d.txtMinLVL, "1e999");
        Click(d.cmdOk);
        EXPECT_TRUE(d.isVisible());
        TypeInto(d, d.txtMinLVL, "lots");
        Click(d.cmdOk);
    });
    EXPECT_EQ(Attr.WarpMinLevel, 0);
    // The untouched map box is stored along with the level, giving its starting 1.
    EXPECT_EQ(Attr.WarpMap, 1);
    ASSERT_EQ(boxes_.size(), 2u);
    for (const pf::MsgBoxCall& box : boxes_) {
        EXPECT_EQ(box.text,
                  "Level Required must be a whole number from -2147483648 to 2147483647.");
        EXPECT_EQ(box.title, "Brindlewood");
    }

    // 2147483648 and -2147483649 lie one past each end of the range.
    for (const char* amount : {"ten", "", "2147483648", "-2147483649", "1e999"}) {
        SCOPED_TRACE(amount);
        // boxes_ gathers every message of the test, so it is emptied for the count of one below to
        // hold for each amount.
        boxes_.clear();
        testsupport::ExpectBox("Value must be a whole number from -2147483648 to 2147483647.");
        OpenAndAct(&forms::frmMapEditor::optItem, "frmMapItem", [amount] {
            forms::frmMapItem& d = frmMapItem();
            TypeInto(d, d.scrlValue, amount);
            Click(d.cmdOk);
            EXPECT_TRUE(d.isVisible());
            // Blanks around the figure are allowed, and the largest value fits. This entry also
            // lets the modal dialog close, without which OpenAndAct would not return.
            TypeInto(d, d.scrlValue, " 2147483647 ");
            Click(d.cmdOk);
        });
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, "Value must be a whole number from -2147483648 to 2147483647.");
        EXPECT_EQ(Attr.ItemValue, 2147483647);
    }
}

// Choose is used without OpenAndAct because the sign dialog is modeless: the click returns with
// the window still open, and the test works on it from outside.
TEST_F(AttributeDialogs, ModelessDialogsComeForwardWhenChosenAgainAndOutlastTheEditor) {
    Choose(&forms::frmMapEditor::optSign);
    forms::frmSign& sign = frmSign();
    ASSERT_TRUE(sign.isVisible());
    BarTo(sign.SignNum, 7);
    // Another kind in between takes the choice off Sign, so that the next line chooses it anew.
    Choose(&forms::frmMapEditor::optBank);
    Choose(&forms::frmMapEditor::optSign);
    EXPECT_EQ(&frmSign(), &sign) << "the same window, not a new one";
    EXPECT_EQ(sign.SignNum.Value(), 7);
    // Leaving the editor leaves the modeless dialogs open; their Save still stores.
    Click(frmMapEditor().cmdCancel);
    EXPECT_FALSE(MapEditing);
    ASSERT_TRUE(sign.isVisible());
    // Editing has already ended here, yet the button still writes Attr and then unloads the form.
    Click(sign.Command1);
    EXPECT_EQ(Attr.SignNum, 7);
    EXPECT_FALSE(pf::IsLoaded<forms::frmSign>());
    // A new opening starts from the starting values.
    EXPECT_EQ(frmSign().SignNum.Value(), 1);
    EXPECT_EQ(frmSign().lblSignNum.Caption(), "0");
}

TEST_F(AttributeDialogs, AMapFromTheServerClosesTheWarpDialogStoringNothing) {
    const AttribValues before = Attr;
    WhenShown("frmMapWarp", [] {
        forms::frmMapWarp& d = frmMapWarp();
        BarTo(d.scrlX, 4);
        // The message is handled inside the dialog's own modal loop. Nothing here clicks Cancel:
        // handling the map must itself close the dialog, or Choose below would never return.
        HandleServerMessage(dispatchtest::Msg("mapdata", dispatchtest::MapDataFields(1, Map{})));
    });
    Choose(&forms::frmMapEditor::optWarp);
    EXPECT_FALSE(pf::IsLoaded<forms::frmMapWarp>());
    EXPECT_FALSE(MapEditing);
    EXPECT_EQ(Attr, before);
}

TEST(GetScriptTileName, NamesEachScriptAndBracketsTheRest) {
    // The index is the script number, so the order matters. "Wind" stands at both 4 and 17.
    const char* names[] = {"[]",      "Rough",     "SmallFall", "BigFall",   "Wind",  "WaterSwim",
                           "BurnHot", "Trip",      "Sick",      "Cut",       "Wound", "Trap",
                           "Nervous", "AlignEvil", "AlignGood", "Lightning", "Death", "Wind",
                           "Dizzy",   "Smoke",     "Npc Spawn", "Combine",   "[]"};
    for (long n = 0; n <= 22; ++n) EXPECT_EQ(GetScriptTileName(n), names[n]) << n;
    EXPECT_EQ(GetScriptTileName(-1), "[]");
    // 25 is the top of the script bar's range, so a person can reach this number.
    EXPECT_EQ(GetScriptTileName(25), "[]");
}

}  // namespace
