// The spell editor opened on a record, changed through its controls and saved or cancelled.
#include "editors/frm_spell_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/content.h"
#include "editors/editor_cycle.h"
#include "editors/editor_test_support.h"
#include "frontend/startup.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "support/play_fixture.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "windows/frm_chat.h"

namespace {

using testsupport::BarTo;
using testsupport::ChooseEntry;
using testsupport::Click;
using testsupport::Golden;
using testsupport::PreviewColour;
using testsupport::PumpUntil;
using testsupport::TypeInto;

// Opens the spell editor on record 9, works its controls and checks what Ok or Cancel leaves
// behind. A test builds a Spell, Open stores it in Spells and fills the form from it, and the test
// then compares captions, the SAVESPELL message and the stored record. The spell's type decides
// which frame is shown and which bars supply Data1 to Data3, so much of the checking is done type
// by type. The record, EditRecordNum and SpellEditing are shared program state and have to be set
// before the form is filled.
constexpr long kRow = 9;

// The usual starting record. As a type 6 spell it gives item 3 (Data1) with value 10 (Data2) for
// 15 mana (Data3). Num is 9 like the record number, so 9 appears twice in the expected messages:
// first as the record, later as Num.
Spell GiveBread() {
    Spell spell;
    spell.Name = rt::FixedText("Conjure bread", kNameLength);
    spell.ClassReq = 1;
    spell.Type = 6;
    spell.Data1 = 3;
    spell.Data2 = 10;
    spell.Data3 = 15;
    spell.Element = 2;
    spell.LevelReq = 5;
    spell.Pic = 2;
    spell.Num = 9;
    spell.Range = 4;
    spell.Style = 0;
    spell.CastTime = 3;
    spell.Sound = 6;
    return spell;
}

// A spell of the type whose data fields are 12, 5 and 7.
Spell OfType(int type) {
    Spell spell = GiveBread();
    spell.Type = static_cast<std::uint8_t>(type);
    spell.Data1 = 12;
    spell.Data2 = 5;
    spell.Data3 = 7;
    return spell;
}

std::string Title(const pf::Frame& frame) {
    return frame.title().toStdString();
}

class SpellEditorTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Three classes fill a list of four entries, because "All Classes" comes first. ClassReq
        // is therefore one above the class index: 1 is Warrior, and Rogue, class 2, is saved as 3.
        Classes.Redim(0, 2);
        const char* classes[] = {"Warrior", "Mage", "Rogue"};
        for (long k = 0; k <= 2; ++k) Classes(k).Name = rt::FixedText(classes[k], kNameLength);
        ClassMax = 2;
        // The item frame's title shows the name of the item in Data1, so the item numbers used by
        // the tests need names: 3 and 4 in the bread test, 12 in the records from OfType.
        Items(3).Name = rt::FixedText("Bread", kNameLength);
        Items(4).Name = rt::FixedText("Wolf pup", kNameLength);
        Items(12).Name = rt::FixedText("Loaf", kNameLength);
    }

    // Overwrites record 9 and shows the form without blocking, so the test body can go on working
    // its controls. A test may call it again once Ok or Cancel has closed the previous window; the
    // new opening starts from the spell passed in, not from what was saved before.
    forms::frmSpellEditor& Open(const Spell& spell) {
        Spells(kRow) = spell;
        EditRecordNum = kRow;
        SpellEditing = true;
        forms::frmSpellEditor& editor = frmSpellEditor();
        editor.FillFromRecord();
        editor.Show();
        QApplication::setActiveWindow(&editor);
        // Lets the pending show and activation events run before the test sends input to the
        // controls.
        QApplication::processEvents();
        return editor;
    }

    // The fields of SAVESPELL, the number first, as the record holds them.
    static std::vector<std::string> Fields(const Spell& spell) {
        auto n = [](long long v) { return rt::NumberText(v); };
        // The order is that of the message, and the values come straight from the record with no
        // clamping. That lets a test expect numbers which the controls themselves cannot show.
        return {n(kRow),          rt::Trim(spell.Name), n(spell.ClassReq), n(spell.LevelReq),
                n(spell.Type),    n(spell.Data1),       n(spell.Data2),    n(spell.Data3),
                n(spell.Element), n(spell.Pic),         n(spell.Num),      n(spell.Range),
                n(spell.Style),   n(spell.CastTime),    n(spell.Sound)};
    }

    // Types into the element box, leaving no entry chosen.
    static void TypeElement(forms::frmSpellEditor& e, const std::string& text) {
        e.cmbElement.setFocus();
        e.cmbElement.lineEdit()->selectAll();
        QTest::keyClicks(e.cmbElement.lineEdit(), QString::fromStdString(text));
    }
};

TEST_F(SpellEditorTest, EveryControlChangedAndSavedGoesOutAsTheRecord) {
    forms::frmSpellEditor& e = Open(GiveBread());
    EXPECT_EQ(e.txtName.Text(), "Conjure bread");
    ASSERT_EQ(e.cmbClassReq.ListCount(), 4);
    EXPECT_EQ(e.cmbClassReq.List(0), "All Classes");
    EXPECT_EQ(e.cmbClassReq.List(3), "Rogue");
    EXPECT_EQ(e.cmbClassReq.ListIndex(), 1);
    EXPECT_EQ(e.cmbElement.Text(), "Earth");
    EXPECT_EQ(e.txtSpellNum.Text(), "9");
    EXPECT_TRUE(e.txtSpellNum.isReadOnly());
    EXPECT_EQ(Title(e.fraGiveItem), "Give Item Bread");
    // The number captions in this frame have a leading blank, unlike the map captions of the warp
    // frame, which are compared without one.
    EXPECT_EQ(e.lblItemNum.Caption(), " 3");
    EXPECT_EQ(e.lblItemValue.Caption(), " 10");
    EXPECT_EQ(e.lblMana.Caption(), " 15");
    EXPECT_EQ(e.lblLevelReq.Caption(), " 5");
    EXPECT_EQ(e.lblCastTime.Caption(), " 3");

    // Longer than the name field: both the message and the record end at "Call the wolf of the".
    TypeInto(e, e.txtName, "Call the wolf of the north");
    ChooseEntry(e.cmbClassReq, 3);
    ChooseEntry(e.cmbElement, 5);
    BarTo(e.scrlLevelReq, 120);
    BarTo(e.scrlPic, 4);
    BarTo(e.scrlRange, 7);
    ChooseEntry(e.cmbStyle, 1);
    BarTo(e.scrlCastTime, 9);
    BarTo(e.scrlSound, 11);
    // The summon chosen below does not use this bar, so 300 must not turn up in the message.
    BarTo(e.scrlVitalMod, 300);
    BarTo(e.scrlManaNeeded, 25);
    BarTo(e.scrlItemNum, 4);
    BarTo(e.scrlItemValue, 20);
    EXPECT_EQ(Title(e.fraGiveItem), "Give Item Wolf pup");
    EXPECT_EQ(e.lblVitalMod.Caption(), " 300");
    // A summon takes its creature from the item bar and keeps the hidden value bar's 20.
    ChooseEntry(e.cmbType, 25);
    EXPECT_EQ(e.Label2.Caption(), "Summon");
    Click(e.cmdOk);

    std::vector<std::string> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // After the name come class 3, level 120 and type 25, then the data fields: creature 4, the
    // hidden bar's 20 and mana 25. Element 5, picture 4, Num 9, range 7, style 1, cast time 9 and
    // sound 11 follow.
    EXPECT_EQ(sent[0], Golden("SAVESPELL", {"9", "Call the wolf of the", "3", "120", "25", "4",
                                            "20", "25", "5", "4", "9", "7", "1", "9", "11"}));
    EXPECT_EQ(Spells(kRow).Name, rt::FixedText("Call the wolf of the", kNameLength));
    EXPECT_FALSE(SpellEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmSpellEditor>());
}

TEST_F(SpellEditorTest, AWarpSpellShowsAndSavesItsPlaceNotItsManaCost) {
    forms::frmSpellEditor& e = Open(OfType(7));
    EXPECT_EQ(e.Mapnum.Caption(), "12");
    EXPECT_EQ(e.lblMapX.Caption(), "5");
    EXPECT_EQ(e.lblMapY.Caption(), "7");
    // Data3 is the y coordinate of a warp, yet the mana label shows it as well, hence 7 in both
    // places.
    EXPECT_EQ(e.lblMana.Caption(), " 7");
    BarTo(e.scrlMapnum, 140);
    BarTo(e.scrlMapX, 21);
    BarTo(e.scrlMapY, 3);
    // Moved after the y bar on purpose: Data3 must still go out as 3, the y coordinate, and not as
    // 40.
    BarTo(e.scrlManaNeeded, 40);
    Click(e.cmdOk);
    std::vector<std::string> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Golden("SAVESPELL", {"9", "Conjure bread", "1", "5", "7", "140", "21", "3",
                                            "2", "2", "9", "4", "0", "3", "6"}));
}

TEST_F(SpellEditorTest, CancelAfterChangesSendsNothingAndLeavesTheRecord) {
    forms::frmSpellEditor& e = Open(GiveBread());
    TypeInto(e, e.txtName, "Changed");
    ChooseEntry(e.cmbType, 7);
    BarTo(e.scrlManaNeeded, 300);
    Click(e.cmdCancel);
    EXPECT_TRUE(Sent(0).empty());
    // Compares the whole record, so a control that wrote into Spells before Ok was pressed would
    // be caught.
    EXPECT_EQ(Spells(kRow), GiveBread());
    EXPECT_FALSE(SpellEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmSpellEditor>());
}

// What each type shows on opening a record whose data fields are 12, 5 and 7, and what Ok saves
// after Damage is moved to 25 and MP Used to 8.
struct TypeRule {
    int type;
    // Says which of the three frames is visible; in each row below exactly one is.
    bool giveItem, warp, vitals;
    std::string label2;
    // The first flag is the visibility of Label9, which is true for types 24 and 25 alike; the
    // second is that of the item value bar.
    bool polymorph, valueBar;
    // Compared only when the item frame is shown. For types 24 and 25 the empty strings are real
    // expectations: both captions must be blank.
    std::string label5, valueLabel;
    std::vector<long> saved;  // Data1, Data2, Data3
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypeRule. Failures then name the spell type instead of dumping bytes.
void PrintTo(const TypeRule& rule, std::ostream* out) {
    *out << "type " << rule.type;
}

// Takes the parameter through WithParamInterface because the fixture already brings in the test
// base class.
class SpellTypeRuleTest : public SpellEditorTest, public ::testing::WithParamInterface<TypeRule> {};

TEST_P(SpellTypeRuleTest, ShowsItsFramesAndSavesItsDataFields) {
    const TypeRule& rule = GetParam();
    forms::frmSpellEditor& e = Open(OfType(rule.type));
    EXPECT_EQ(e.fraGiveItem.VisibleFlag(), rule.giveItem);
    EXPECT_EQ(e.fraWarp.VisibleFlag(), rule.warp);
    EXPECT_EQ(e.fraVitals.VisibleFlag(), rule.vitals);
    EXPECT_EQ(e.lblMana.Caption(), " 7");
    if (rule.giveItem) {
        EXPECT_EQ(e.Label2.Caption(), rule.label2);
        EXPECT_EQ(e.Label9.VisibleFlag(), rule.polymorph);
        EXPECT_EQ(e.scrlItemValue.VisibleFlag(), rule.valueBar);
        EXPECT_EQ(e.Label5.Caption(), rule.label5);
        EXPECT_EQ(e.lblItemValue.Caption(), rule.valueLabel);
        EXPECT_EQ(e.lblItemNum.Caption(), " 12");
        EXPECT_EQ(Title(e.fraGiveItem), "Give Item Loaf");
    } else if (rule.vitals) {
        EXPECT_EQ(e.lblVitalMod.Caption(), " 12");
    }
    // Both bars are moved for every type, even where their frame is hidden, so the saved fields
    // show which bars the type really reads.
    BarTo(e.scrlVitalMod, 25);
    BarTo(e.scrlManaNeeded, 8);
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    const Spell& saved = Spells(kRow);
    EXPECT_EQ((std::vector<long>{saved.Data1, saved.Data2, saved.Data3}), rule.saved);
    EXPECT_EQ(saved.Type, rule.type);
}

// Starting from 12, 5 and 7, type 0 takes Damage into Data1 and MP Used into Data3, giving 25, 5,
// 8. Type 6 keeps its item number and gives 12, 5, 8. Type 7 reads neither bar and stays at 12, 5,
// 7. Type 28 stores Damage in both Data1 and Data2, giving 25, 25, 8.
INSTANTIATE_TEST_SUITE_P(
    Types, SpellTypeRuleTest,
    ::testing::Values(TypeRule{0, false, false, true, "", false, false, "", "", {25, 5, 8}},
                      TypeRule{5, false, false, true, "", false, false, "", "", {25, 5, 8}},
                      TypeRule{
                          6, true, false, false, "Item", false, true, "Value", " 5", {12, 5, 8}},
                      TypeRule{7, false, true, false, "", false, false, "", "", {12, 5, 7}},
                      TypeRule{24, true, false, false, "Sprite", true, false, "", "", {12, 5, 8}},
                      TypeRule{25, true, false, false, "Summon", true, false, "", "", {12, 5, 8}},
                      TypeRule{26, false, false, true, "", false, false, "", "", {25, 5, 8}},
                      TypeRule{28, false, false, true, "", false, false, "", "", {25, 25, 8}}));

TEST_F(SpellEditorTest, ATypeChangeLaysOutTheNewTypeAndSavesItsFields) {
    // A warp turned into "Add HP": Damage opened at the map number, the y coordinate in MP Used.
    forms::frmSpellEditor& e = Open(OfType(7));
    ChooseEntry(e.cmbType, 0);
    EXPECT_TRUE(e.fraVitals.VisibleFlag());
    EXPECT_FALSE(e.fraWarp.VisibleFlag());
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ((std::vector<long>{Spells(kRow).Data1, Spells(kRow).Data2, Spells(kRow).Data3}),
              (std::vector<long>{12, 5, 7}));

    // A summon turned into "Give Item" shows its value bar with the value it holds and saves.
    forms::frmSpellEditor& again = Open(OfType(25));
    ChooseEntry(again.cmbType, 6);
    EXPECT_FALSE(again.Label9.VisibleFlag());
    EXPECT_EQ(again.Label2.Caption(), "Item");
    EXPECT_EQ(again.Label5.Caption(), "Value");
    EXPECT_TRUE(again.scrlItemValue.VisibleFlag());
    EXPECT_EQ(again.lblItemValue.Caption(), " 5");
    Click(again.cmdOk);
    // Sent counts from the start of the test, so the second save makes two messages.
    ASSERT_EQ(Sent(2).size(), 2u);
    EXPECT_EQ((std::vector<long>{Spells(kRow).Data1, Spells(kRow).Data2, Spells(kRow).Data3}),
              (std::vector<long>{12, 5, 7}));
    EXPECT_EQ(Spells(kRow).Type, 6);
}

TEST_F(SpellEditorTest, ValuesBeyondTheControlsShowClampedAndGoBackUnchanged) {
    Spell spell = GiveBread();
    // Only four class entries exist, so 7 selects the last one, index 3, while the record keeps 7.
    spell.ClassReq = 7;
    // Shown as type 28, the last entry, whose vitals frame is the one expected below.
    spell.Type = 40;
    spell.Data1 = 40000;
    spell.Data3 = -5;
    spell.Element = 9;
    spell.LevelReq = 5000;
    spell.Pic = 900;
    spell.Range = -3;
    spell.Style = 4;
    forms::frmSpellEditor& e = Open(spell);
    EXPECT_EQ(e.cmbClassReq.ListIndex(), 3);
    EXPECT_EQ(e.cmbType.ListIndex(), 28);
    EXPECT_TRUE(e.fraVitals.VisibleFlag());
    EXPECT_EQ(e.lblVitalMod.Caption(), " 32667");
    EXPECT_EQ(e.lblMana.Caption(), " 0");
    EXPECT_EQ(e.cmbElement.ListIndex(), 5);
    EXPECT_EQ(e.lblLevelReq.Caption(), " 1000");
    EXPECT_EQ(e.lblPic.Caption(), " 500");
    EXPECT_EQ(e.lblRange.Caption(), " 0");
    EXPECT_EQ(e.cmbStyle.ListIndex(), 1);
    Click(e.cmdOk);
    std::vector<std::string> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // Nothing was moved, so the original values go out, such as 40000 and -5, and not the clamped
    // 32667 and 0. Opening a record and pressing Ok must not alter it.
    EXPECT_EQ(sent[0], Golden("SAVESPELL", Fields(spell)));

    // Moved, a control's own value is saved; a polymorph's item number of 0 shows as 1 and stays.
    Spell polymorph = OfType(24);
    polymorph.Data1 = 0;
    polymorph.LevelReq = 5000;
    forms::frmSpellEditor& again = Open(polymorph);
    EXPECT_EQ(again.lblItemNum.Caption(), " 1");
    // The bar opened at 1000 for a stored 5000; once it is moved, its own value of 20 replaces the
    // stored one.
    BarTo(again.scrlLevelReq, 20);
    Click(again.cmdOk);
    ASSERT_EQ(Sent(2).size(), 2u);
    EXPECT_EQ(Spells(kRow).LevelReq, 20);
    EXPECT_EQ(Spells(kRow).Data1, 0);

    // The user's own move to the end of a range saves that end.
    forms::frmSpellEditor& third = Open(polymorph);
    // Open put 5000 back, so the bar already shows 1000 before this move. Saving 1000 here, and
    // 5000 when the bar is left alone, means that the shown value by itself does not decide the
    // result.
    BarTo(third.scrlLevelReq, 1000);
    Click(third.cmdOk);
    ASSERT_EQ(Sent(3).size(), 3u);
    EXPECT_EQ(Spells(kRow).LevelReq, 1000);
}

TEST_F(SpellEditorTest, AnElementTypedOrNoneChosenSavesMinusOne) {
    forms::frmSpellEditor& e = Open(GiveBread());
    TypeElement(e, "Wind");
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(Spells(kRow).Element, -1);

    Spell none = GiveBread();
    none.Element = -1;
    forms::frmSpellEditor& again = Open(none);
    // An element of -1 opens with no entry selected and an empty box, and Ok saves it as -1 again.
    EXPECT_EQ(again.cmbElement.ListIndex(), -1);
    EXPECT_EQ(again.cmbElement.Text(), "");
    Click(again.cmdOk);
    ASSERT_EQ(Sent(2).size(), 2u);
    EXPECT_EQ(Spells(kRow).Element, -1);
}

// The preview copies from the program's sheet holder, which each opening refills from
// spells.bmp; a sheet that cannot be read leaves the one held.
TEST_F(SpellEditorTest, OpeningReloadsTheSpellSheetAndThePreviewFollowsThePictureBar) {
    // One 32 by 32 tile, much smaller than the real sheet, so the height check after opening can
    // tell whether the sheet was reloaded.
    QImage stale(32, 32, QImage::Format_RGB32);
    stale.fill(Qt::white);
    ::frmChat().picSpells.SetPicture(stale);
    Spell spell = GiveBread();
    spell.Pic = 3;
    forms::frmSpellEditor& e = Open(spell);
    // Thirty rows of 32 pixels, 960 in all, against the 32 of the stale picture.
    EXPECT_EQ(::frmChat().picSpells.Picture().height(), 30 * 32);
    EXPECT_TRUE(
        PumpUntil([&] { return PreviewColour(e.picPic) == testsupport::SpellColour(3, 0); }));
    BarTo(e.scrlPic, 0);
    EXPECT_TRUE(
        PumpUntil([&] { return PreviewColour(e.picPic) == testsupport::SpellColour(0, 0); }));
    Click(e.cmdCancel);

    // With the file gone, the next opening has nothing to load. The sheet from the first opening
    // must stay at its 960 pixels and still supply the preview.
    std::filesystem::remove(pf::ProgramFolder() / "graphics" / "Spells.bmp");
    forms::frmSpellEditor& again = Open(spell);
    EXPECT_EQ(::frmChat().picSpells.Picture().height(), 30 * 32);
    EXPECT_TRUE(
        PumpUntil([&] { return PreviewColour(again.picPic) == testsupport::SpellColour(3, 0); }));
}

TEST_F(SpellEditorTest, TheServersRecordOpensTheEditorModally) {
    // Sets the state by hand because Open would show the form modeless, and this test is about
    // OpenSpellEditor.
    Spells(kRow) = GiveBread();
    EditRecordNum = kRow;
    SpellEditing = true;
    testsupport::InModal("frmSpellEditor", OpenSpellEditor, [] {
        EXPECT_TRUE(frmSpellEditor().isModal());
        EXPECT_EQ(frmSpellEditor().txtName.Text(), "Conjure bread");
        // The form has to be closed from inside this callback, since a modal opening returns only
        // when its window closes.
        Click(frmSpellEditor().cmdCancel);
    });
    EXPECT_FALSE(SpellEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmSpellEditor>());
}

}  // namespace
