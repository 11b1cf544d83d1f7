// The item editor opened on a record, changed through its controls and saved or cancelled.
#include "editors/frm_item_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content.h"
#include "editors/editor_cycle.h"
#include "editors/editor_test_support.h"
#include "frontend/startup.h"
#include "platform/runtime.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "windows/frm_chat.h"

namespace {

using testsupport::BarTo;
using testsupport::ChooseEntry;
using testsupport::Click;
using testsupport::DragBarToEnd;
using testsupport::Golden;
using testsupport::PreviewColour;
using testsupport::PumpUntil;
using testsupport::TypeInto;

// The record under test. Fields and the expected SAVEITEM messages spell the number out as "7", so
// a change here must be made there as well.
constexpr long kRow = 7;

// The record most tests start from. Type 1 is an equipment type, and the three data fields differ
// from one another, so a value saved into the wrong one shows up.
Item Weapon() {
    Item item;
    item.Name = rt::FixedText("Iron sword", kNameLength);
    item.Pic = 3;
    item.Type = 1;
    item.Data1 = 40;
    item.Data2 = 12;
    // Saving a type 1 item sets this field to 0, so a value other than 0 tells a cleared field
    // from one left alone.
    item.Data3 = 9;
    item.Element = 1;
    item.StrBonus = 5;
    item.MagicBonus = 6;
    item.DefBonus = 7;
    item.DexBonus = 8;
    item.IntBonus = 9;
    item.Align = 2;
    item.ItemClass = 1;
    // No test sets this through a control; 77 must come back unchanged from each Save that is
    // checked for it.
    item.Spare = 77;
    item.SoulBound = 0;
    item.Requirement = 10;
    item.SellValue = 150;
    item.CanSell = 1;
    item.CanProc = 0;
    item.ProcText = "Zap";
    item.ProcDamage = 3;
    return item;
}

class ItemEditorTest : public testsupport::PlayFixture {
protected:
    // Puts the item in the table and opens the editor on it without a modal loop, so the test can
    // go on working the controls. The record, its number and the flag are set first because
    // FillFromRecord takes no arguments. Each call overwrites the record, which lets a test open
    // it again from a known state.
    forms::frmItemEditor& Open(const Item& item) {
        Items(kRow) = item;
        EditRecordNum = kRow;
        ItemEditing = true;
        forms::frmItemEditor& editor = frmItemEditor();
        editor.FillFromRecord();
        editor.Show();
        // Qt gives keyboard focus to widgets of the active window, and the events must run for the
        // activation to take effect before a test types.
        QApplication::setActiveWindow(&editor);
        QApplication::processEvents();
        return editor;
    }

    // The fields of SAVEITEM after the number, as the record holds them.
    static std::vector<std::string> Fields(const Item& item) {
        // The order below is that of the message, not of the struct: ProcDamage goes before
        // ProcText. Names and texts are trimmed because the record holds the name at fixed length.
        auto n = [](long long v) { return rt::NumberText(v); };
        return {"7",
                rt::Trim(item.Name),
                n(item.Pic),
                n(item.Type),
                n(item.Data1),
                n(item.Data2),
                n(item.Data3),
                n(item.Element),
                n(item.StrBonus),
                n(item.MagicBonus),
                n(item.DefBonus),
                n(item.DexBonus),
                n(item.IntBonus),
                n(item.Align),
                n(item.ItemClass),
                n(item.Spare),
                n(item.SoulBound),
                n(item.Requirement),
                n(item.SellValue),
                n(item.CanSell),
                n(item.CanProc),
                n(item.ProcDamage),
                rt::Trim(item.ProcText)};
    }
};

// Covers the whole way from record to controls, back to the record and out on the wire. Each
// control gets a value different from the stored one, so a control that Save ignored would leave
// the old value in the message.
TEST_F(ItemEditorTest, EveryControlChangedAndSavedGoesOutAsTheRecord) {
    forms::frmItemEditor& e = Open(Weapon());
    EXPECT_EQ(e.txtName.Text(), "Iron sword");
    EXPECT_EQ(e.lblPic.Caption(), "3");
    EXPECT_EQ(e.txtDur.Text(), "40");
    EXPECT_EQ(e.txtStr.Text(), "12");
    EXPECT_EQ(e.Label3.Caption(), "Strength");
    EXPECT_EQ(e.lblStrBon.Caption(), "5");

    TypeInto(e, e.txtName, "Bone bow");
    BarTo(e.scrlPic, 4);
    ChooseEntry(e.cmbType, 44);
    ChooseEntry(e.cmbItemClass, 8);
    // The names of these bars do not tell their fields. In the message cmbStat1 ends up as
    // StrBonus (11), cmbBonus1 as MagicBonus (2013) and cmbStat2 as DefBonus (12).
    BarTo(e.cmbStat1, 11);
    BarTo(e.cmbStat2, 12);
    BarTo(e.cmbBonus1, 2013);
    BarTo(e.scrlDEXADD, 14);
    BarTo(e.scrlINTADD, 15);
    BarTo(e.txtCanSell, 0);
    TypeInto(e, e.txtSellValue, "250");
    BarTo(e.scrlCanProc, 1);
    // The blanks around the number are accepted and dropped, and a negative value is allowed: the
    // message carries "-4".
    TypeInto(e, e.txtProcDamage, " -4 ");
    TypeInto(e, e.txtProcText, "Thwack");
    BarTo(e.scrlSoul, 1);
    ChooseEntry(e.cmbElement, 6);
    ChooseEntry(e.cmbItemAlign, 1);
    TypeInto(e, e.txtREQ, "35");
    TypeInto(e, e.txtDur, "90");
    TypeInto(e, e.txtStr, "21");
    // The caption was "Strength" for type 1 and follows the change to type 44 before anything is
    // saved.
    EXPECT_EQ(e.Label3.Caption(), "Dexterity");
    EXPECT_EQ(e.lblBonusVal.Caption(), "2013");
    Click(e.cmdOk);

    std::vector<std::string> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // Two values come from no control: Data3 goes out as 0 instead of the stored 9 because of the
    // item type, and 77 is the Spare field carried through.
    EXPECT_EQ(sent[0], Golden("SAVEITEM", {"7",  "Bone bow", "4",   "44", "90", "21", "0",     "6",
                                           "11", "2013",     "12",  "14", "15", "1",  "8",     "77",
                                           "1",  "35",       "250", "0",  "1",  "-4", "Thwack"}));
    // Save writes the record in memory as well as sending it, with the name brought back to its
    // fixed length.
    EXPECT_EQ(Items(kRow).Name, rt::FixedText("Bone bow", kNameLength));
    EXPECT_FALSE(ItemEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmItemEditor>());
}

// Changes stay in the controls until Ok. Comparing the whole record, not just the three fields
// touched, shows that none was written early.
TEST_F(ItemEditorTest, CancelAfterChangesSendsNothingAndLeavesTheRecord) {
    forms::frmItemEditor& e = Open(Weapon());
    TypeInto(e, e.txtName, "Changed");
    ChooseEntry(e.cmbType, 5);
    BarTo(e.cmbStat1, 300);
    Click(e.cmdCancel);
    EXPECT_TRUE(Sent(0).empty());
    EXPECT_EQ(Items(kRow), Weapon());
    EXPECT_FALSE(ItemEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmItemEditor>());
}

// Which frames and stat caption each type shows on opening, and which data fields Save takes
// from the controls (the record's Data1..3 are 40, 12, 9; the vital bar opens at the record's
// Data1 for potions and the spell bar at it for spell items).
struct TypeRule {
    // Held as int and cast when it goes into the record, because a stream would print an 8-bit
    // value as a character in PrintTo.
    int type;
    bool equipment, vitals, spell;
    std::string label3;
    std::vector<long> saved;  // Data1, Data2, Data3 after an untouched Save
};

void PrintTo(const TypeRule& rule, std::ostream* out) {
    *out << "type " << rule.type;
}

// WithParamInterface adds the parameter without a second test base class, since the editor fixture
// already brings one.
class ItemTypeRuleTest : public ItemEditorTest, public ::testing::WithParamInterface<TypeRule> {};

TEST_P(ItemTypeRuleTest, ShowsItsFramesAndSavesItsDataFields) {
    const TypeRule& rule = GetParam();
    // All cases share one record and differ only in its type, so every difference in frames,
    // caption and saved fields comes from the type.
    Item item = Weapon();
    item.Type = static_cast<std::uint8_t>(rule.type);
    forms::frmItemEditor& e = Open(item);
    EXPECT_EQ(e.fraEquipment.VisibleFlag(), rule.equipment);
    EXPECT_EQ(e.fraVitals.VisibleFlag(), rule.vitals);
    EXPECT_EQ(e.fraSpell.VisibleFlag(), rule.spell);
    EXPECT_EQ(e.Label3.Caption(), rule.label3);
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    // Read from the record after Save and compared as one list, so a failure shows all three data
    // fields at once.
    EXPECT_EQ((std::vector<long>{Items(kRow).Data1, Items(kRow).Data2, Items(kRow).Data3}),
              rule.saved);
    EXPECT_EQ(Items(kRow).Spare, 77);
}

// Types showing the equipment frame save Data3 as 0, apart from type 40, which keeps the 9. Types
// 5 and 10, with the vitals frame, keep Data1 and clear the other two. Type 13 takes Data1 from
// the spell bar, clears Data2 and keeps Data3. Types showing none of the frames give back 40, 12,
// 9 untouched.
INSTANTIATE_TEST_SUITE_P(
    Types, ItemTypeRuleTest,
    ::testing::Values(TypeRule{0, false, false, false, "Stre/Def", {40, 12, 9}},
                      TypeRule{1, true, false, false, "Strength", {40, 12, 0}},
                      TypeRule{3, true, false, false, "Defense", {40, 12, 0}},
                      TypeRule{5, false, true, false, "Stre/Def", {40, 0, 0}},
                      TypeRule{10, false, true, false, "Stre/Def", {40, 0, 0}},
                      TypeRule{11, false, false, false, "Stre/Def", {40, 12, 9}},
                      TypeRule{12, false, false, false, "Stre/Def", {40, 12, 9}},
                      TypeRule{13, false, false, true, "Stre/Def", {40, 0, 9}},
                      TypeRule{14, true, false, false, "Dexterity", {40, 12, 0}},
                      TypeRule{16, true, false, false, "Intelligence", {40, 12, 0}},
                      TypeRule{25, true, false, false, "Charisma", {40, 12, 0}},
                      TypeRule{29, false, false, false, "Stre/Def", {40, 12, 9}},
                      TypeRule{40, true, false, false, "GOLD VALUE", {40, 12, 9}},
                      TypeRule{44, true, false, false, "Dexterity", {40, 12, 0}}));

// The type chosen in the editor, not the one the record was opened with, decides what Save reads.
// After the change to 5, Data1 comes from the vital bar (30) and not from the durability box,
// which opened at 40, and the other two fields become 0.
TEST_F(ItemEditorTest, ATypeChangeSavesTheNewTypesFields) {
    forms::frmItemEditor& e = Open(Weapon());
    ChooseEntry(e.cmbType, 5);
    EXPECT_FALSE(e.fraEquipment.VisibleFlag());
    EXPECT_TRUE(e.fraVitals.VisibleFlag());
    BarTo(e.scrlVitalMod, 30);
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(Items(kRow).Data1, 30);
    EXPECT_EQ(Items(kRow).Data2, 0);
    EXPECT_EQ(Items(kRow).Data3, 0);
}

// For type 13 Data1 is a spell number, and the editor looks up that spell's name. The spell must
// therefore be named before the editor opens.
TEST_F(ItemEditorTest, SpellItemShowsTheSpellsNameAndSavesItsNumber) {
    Spells(4).Name = rt::FixedText("Fireball", kNameLength);
    Item item = Weapon();
    item.Type = 13;
    item.Data1 = 4;
    forms::frmItemEditor& e = Open(item);
    EXPECT_EQ(e.lblSpellName.Caption(), "Fireball");
    EXPECT_EQ(e.lblSpell.Caption(), "4");
    BarTo(e.scrlSpell, 1);
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(Items(kRow).Data1, 1);
}

// A control can show only its own range, so Save must tell a control the user moved from one that
// was merely clamped on opening. Picture 1500 shows as 1199, a bonus of -3 as 0 and element 9 as
// entry 6, yet the untouched record goes out with 1500, -3 and 9.
TEST_F(ItemEditorTest, ValuesBeyondTheControlsShowClampedAndGoBackUnchanged) {
    Item item = Weapon();
    item.Pic = 1500;
    item.StrBonus = 40000;
    item.DexBonus = -3;
    item.Element = 9;
    item.Requirement = 40000;
    item.Data1 = 50000;
    item.CanSell = 4;
    forms::frmItemEditor& e = Open(item);
    EXPECT_EQ(e.lblPic.Caption(), "1199");
    EXPECT_EQ(e.lblStrBon.Caption(), "30000");
    EXPECT_EQ(e.lblDEXADD.Caption(), "0");
    EXPECT_EQ(e.cmbElement.ListIndex(), 6);
    EXPECT_EQ(e.txtREQ.Text(), "32000");
    EXPECT_EQ(e.txtDur.Text(), "32000");
    Click(e.cmdOk);
    std::vector<std::string> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    Item expected = item;
    // The one difference from the stored item comes from the type 1 rule for Data3, not from
    // clamping.
    expected.Data3 = 0;
    EXPECT_EQ(sent[0], Golden("SAVEITEM", Fields(expected)));

    // Moved, a control's own value is saved.
    forms::frmItemEditor& again = Open(item);
    BarTo(again.cmbStat1, 20);
    TypeInto(again, again.txtREQ, "31");
    Click(again.cmdOk);
    // Sent takes the total since the test began, so the second save is awaited as 2 and the third
    // as 3.
    ASSERT_EQ(Sent(2).size(), 2u);
    EXPECT_EQ(Items(kRow).StrBonus, 20);
    EXPECT_EQ(Items(kRow).Requirement, 31);
    // The picture bar was not moved this time, so its value beyond the range survives while the
    // two changed fields take their new ones.
    EXPECT_EQ(Items(kRow).Pic, 1500);

    // The end of a range is saved once the user puts the control there, although it stands where
    // the opening put it.
    Items(kRow) = item;
    forms::frmItemEditor& third = Open(item);
    BarTo(third.scrlPic, 1199);
    TypeInto(third, third.txtREQ, "32000");
    Click(third.cmdOk);
    ASSERT_EQ(Sent(3).size(), 3u);
    EXPECT_EQ(Items(kRow).Pic, 1199);
    EXPECT_EQ(Items(kRow).Requirement, 32000);
    // The choice between stored and shown value is made for each control by itself: this bar was
    // left alone, so its 40000 stays although two others were replaced.
    EXPECT_EQ(Items(kRow).StrBonus, 40000);
}

// A box holds at most 32000, so with a stored value above it the box read "32000" before the drag
// as after it, and the stored value was once kept as if the user had left the box alone.
TEST_F(ItemEditorTest, ABarDraggedToItsEndStores32000InPlaceOfALargerStoredValue) {
    // Pointers to members let one loop body run over three controls of the same kind. Each row
    // ties a bar to its box, its label and the record field they edit.
    struct Case {
        pf::ScrollBar forms::frmItemEditor::*bar;
        pf::TextBox forms::frmItemEditor::*box;
        pf::Label forms::frmItemEditor::*label;
        std::int32_t Item::*field;
    } const cases[] = {
        {&forms::frmItemEditor::scrlREQ, &forms::frmItemEditor::txtREQ,
         &forms::frmItemEditor::REQlbl, &Item::Requirement},
        {&forms::frmItemEditor::scrlDurability, &forms::frmItemEditor::txtDur,
         &forms::frmItemEditor::lblDurability, &Item::Data1},
        {&forms::frmItemEditor::scrlStrength, &forms::frmItemEditor::txtStr,
         &forms::frmItemEditor::lblStrength, &Item::Data2},
    };
    // All three fields start above what a box can hold, so in each round the two controls left
    // alone also check that their stored values survive.
    Item stored = Weapon();
    stored.Requirement = 40000;
    stored.Data1 = 50000;
    stored.Data2 = 60000;
    // Counts the saves over all rounds, because Sent counts messages from the start of the test
    // and not from the last opening.
    std::size_t saves = 0;
    for (const Case& c : cases) {
        // The stored value tells the rounds apart in a failure message: 40000, 50000 or 60000.
        SCOPED_TRACE((stored.*c.field));
        forms::frmItemEditor& e = Open(stored);
        EXPECT_EQ((e.*c.box).Text(), "32000");
        DragBarToEnd(e.*c.bar);
        // The bar reaches 32700, past the box's limit. The label shows the bar's own value while
        // the box stops at 32000, and it is the box's value that is saved.
        EXPECT_EQ((e.*c.bar).Value(), 32700);
        EXPECT_EQ((e.*c.box).Text(), "32000");
        EXPECT_EQ((e.*c.label).Caption(), "32700");
        Click(e.cmdOk);
        ASSERT_EQ(Sent(++saves).size(), saves);
        EXPECT_EQ(Items(kRow).*c.field, 32000);
        // Built from the stored item in every round, as Open puts that item back. Apart from the
        // field under test, only Data3 may change, through the type rule.
        Item expected = stored;
        expected.*c.field = 32000;
        expected.Data3 = 0;
        EXPECT_EQ(Items(kRow), expected);
    }
}

// "Scroll here" on a bar's own menu moves it without any action of the bar's; the box still reads
// "32000" afterwards, and the stored value was once kept as if the user had left the bar alone.
TEST_F(ItemEditorTest, ABarMovedFromItsOwnMenuStores32000InPlaceOfALargerStoredValue) {
    struct Case {
        pf::ScrollBar forms::frmItemEditor::*bar;
        pf::TextBox forms::frmItemEditor::*box;
        std::int32_t Item::*field;
    } const cases[] = {
        {&forms::frmItemEditor::scrlREQ, &forms::frmItemEditor::txtREQ, &Item::Requirement},
        {&forms::frmItemEditor::scrlDurability, &forms::frmItemEditor::txtDur, &Item::Data1},
        {&forms::frmItemEditor::scrlStrength, &forms::frmItemEditor::txtStr, &Item::Data2},
    };
    Item stored = Weapon();
    stored.Requirement = 40000;
    stored.Data1 = 50000;
    stored.Data2 = 60000;
    std::size_t saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE((stored.*c.field));
        forms::frmItemEditor& e = Open(stored);
        pf::ScrollBar& bar = e.*c.bar;
        // The bar must not already stand at its end, or the menu would move nothing and the checks
        // below would prove nothing about a move.
        ASSERT_NE(bar.Value(), bar.maximum());
        EXPECT_EQ((e.*c.box).Text(), "32000");
        // The point lies two pixels inside the right edge at half height, which brings the bar to
        // its upper end.
        testsupport::ScrollHereFromTheBarsMenu(bar, QPoint(bar.width() - 2, bar.height() / 2));
        EXPECT_EQ(bar.Value(), 32700);
        EXPECT_EQ((e.*c.box).Text(), "32000");
        Click(e.cmdOk);
        ASSERT_EQ(Sent(++saves).size(), saves);
        // The box read "32000" both before and after the move, so its text alone cannot show that
        // the user acted; the saved field does.
        EXPECT_EQ(Items(kRow).*c.field, 32000);
        Item expected = stored;
        expected.*c.field = 32000;
        expected.Data3 = 0;
        EXPECT_EQ(Items(kRow), expected);
    }
}

// Box texts are announced up front with how often each will come. "Sell Amount must be a number."
// belongs to three cases and the range message to four, so a new case must raise the matching
// count or add its own line.
TEST_F(ItemEditorTest, AnEmptyOrNonNumericBoxRefusesSaveNamingTheField) {
    testsupport::ExpectBox("Sell Amount must be a number.", pf::Answer::Ok, 3);
    testsupport::ExpectBox("Requirement must be a number.");
    testsupport::ExpectBox("Proc Damage must be a number.");
    testsupport::ExpectBox("Durability must be a number.");
    testsupport::ExpectBox("Strength must be a number.");
    testsupport::ExpectBox("Sell Amount must be a number from -2147483648 to 2147483647.",
                           pf::Answer::Ok, 4);
    struct Case {
        pf::TextBox forms::frmItemEditor::*box;
        std::string text;
        std::string message;
    };
    // Text that is no number and a number outside the 32-bit range give different messages:
    // "12abc" is the first kind, 99999999999 the second.
    const Case cases[] = {
        {&forms::frmItemEditor::txtSellValue, "", "Sell Amount must be a number."},
        {&forms::frmItemEditor::txtREQ, "", "Requirement must be a number."},
        {&forms::frmItemEditor::txtProcDamage, "4x", "Proc Damage must be a number."},
        {&forms::frmItemEditor::txtDur, "", "Durability must be a number."},
        {&forms::frmItemEditor::txtStr, "", "Strength must be a number."},
        {&forms::frmItemEditor::txtSellValue, "99999999999",
         "Sell Amount must be a number from -2147483648 to 2147483647."},
        // Too large to hold is as any number too large, with an "e" or a "d" exponent; the whole
        // text knows no "&H" prefix.
        {&forms::frmItemEditor::txtSellValue, "1e999",
         "Sell Amount must be a number from -2147483648 to 2147483647."},
        {&forms::frmItemEditor::txtSellValue, "-1e999",
         "Sell Amount must be a number from -2147483648 to 2147483647."},
        {&forms::frmItemEditor::txtSellValue, "1d999",
         "Sell Amount must be a number from -2147483648 to 2147483647."},
        {&forms::frmItemEditor::txtSellValue, "&HFFFF", "Sell Amount must be a number."},
        {&forms::frmItemEditor::txtSellValue, "12abc", "Sell Amount must be a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Emptied for every case so that the count of one below covers this refusal alone.
        boxes_.clear();
        // The text is then set directly rather than typed, so a case does not depend on what the
        // box lets through from the keyboard.
        forms::frmItemEditor& e = Open(Weapon());
        (e.*c.box).SetText(c.text);
        Click(e.cmdOk);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, c.message);
        EXPECT_EQ(boxes_[0].title, "Brindlewood");
        // A refused Save leaves everything as it was: the window open, the flag set and the record
        // equal to the one opened.
        EXPECT_TRUE(pf::IsLoaded<forms::frmItemEditor>());
        EXPECT_TRUE(ItemEditing);
        EXPECT_EQ(Items(kRow), Weapon());
        // Closes the refused editor so that the next case starts with a new one.
        Click(e.cmdCancel);
    }
    EXPECT_TRUE(Sent(0).empty());
}

// The letter in "1a2" is refused with a message box while the digits on both sides stay, giving
// "12". A number that is too large is cut to 32000 without a further box.
TEST_F(ItemEditorTest, NumberBoxesTakeDigitsOnlyAndHoldAtMost32000) {
    testsupport::ExpectBox("Only use numbers!");
    forms::frmItemEditor& e = Open(Weapon());
    TypeInto(e, e.txtDur, "1a2");
    EXPECT_EQ(e.txtDur.Text(), "12");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Only use numbers!");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Critical);
    TypeInto(e, e.txtDur, "40000");
    EXPECT_EQ(e.txtDur.Text(), "32000");
    EXPECT_EQ(e.lblDurability.Caption(), "32000");
    // The bar can go past the box's limit: at 32100 the label follows the bar while the box stays
    // at 32000.
    BarTo(e.scrlREQ, 32100);
    EXPECT_EQ(e.txtREQ.Text(), "32000");
    EXPECT_EQ(e.REQlbl.Caption(), "32100");
}

// The preview once copied from a fresh, empty sheet holder instead of the program's own.
TEST_F(ItemEditorTest, PreviewShowsThePicturesCellOfTheHeldItemSheet) {
    ::frmChat().picItems.LoadPicture("graphics\\Items.bmp");
    Item item = Weapon();
    item.Pic = 3;
    // The item sheet was loaded into the chat window's picture holder beforehand, as the preview
    // takes its cell from there.
    forms::frmItemEditor& e = Open(item);
    // Painting happens in the event loop, so the colour is waited for instead of being read
    // straight after opening.
    EXPECT_TRUE(PumpUntil([&] { return PreviewColour(e.picPic) == testsupport::ItemColour(3); }));
    // Moving the bar must redraw the preview at once, without a Save.
    BarTo(e.scrlPic, 5);
    EXPECT_TRUE(PumpUntil([&] { return PreviewColour(e.picPic) == testsupport::ItemColour(5); }));
}

// Goes through OpenItemEditor instead of the fixture's Open, which shows the window without a
// modal loop. The steps in the lambda run while the modal window is up, and its click on Cancel
// ends the modal loop so that the call can return.
TEST_F(ItemEditorTest, TheServersRecordOpensTheEditorModally) {
    Items(kRow) = Weapon();
    EditRecordNum = kRow;
    ItemEditing = true;
    testsupport::InModal("frmItemEditor", OpenItemEditor, [] {
        EXPECT_TRUE(frmItemEditor().isModal());
        EXPECT_EQ(frmItemEditor().txtName.Text(), "Iron sword");
        Click(frmItemEditor().cmdCancel);
    });
    // Checked after the modal call has returned, so these show the state it leaves behind.
    EXPECT_FALSE(ItemEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmItemEditor>());
}

}  // namespace
