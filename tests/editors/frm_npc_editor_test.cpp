// The NPC editor opened on a record, changed through its controls and saved or cancelled.
#include "editors/frm_npc_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content.h"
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
using testsupport::Golden;
using testsupport::PreviewColour;
using testsupport::PumpUntil;
using testsupport::TypeInto;

// The one record slot these tests edit. Open stores the NPC here and points EditRecordNum at it,
// and the saved message is expected to start with this number as "12", so a change here must reach
// that golden field too.
constexpr long kRow = 12;

// Builds a new record on each call, so a test can change a few fields for opening and still
// compare the stored record as a whole with an untouched Guard().
Npc Guard() {
    Npc npc;
    // Texts are held at a fixed length, a short one padded, while the editor's boxes show them
    // without the padding.
    npc.Name = rt::FixedText("Gate guard", kNameLength);
    npc.AttackSay = rt::FixedText("Halt!", kLongTextLength);
    npc.ActionSay = rt::FixedText("salutes", kLongTextLength);
    npc.QuestSay = rt::FixedText("Bring me ale", kLongTextLength);
    npc.Sprite = 4;
    npc.SpawnSecs = 15;
    // Behaviour 4 casts nothing, so the Magi value 2 further down does not bring the name of spell
    // 2, Heal, into the cast label on opening.
    npc.Behavior = 4;
    npc.Range = 5;
    // The two chances differ, 10 and 20, so swapped drop slots would show up in a comparison.
    npc.DropChance = 10;
    npc.DropChance2 = 20;
    npc.DropItem = 1;
    npc.DropItemValue = 3;
    npc.DropItem2 = 0;
    npc.DropItemValue2 = 0;
    npc.DropGold = 1;
    npc.GoldAmount = 50;
    npc.Str = 11;
    npc.Def = 12;
    npc.Speed = 13;
    npc.Magi = 2;
    npc.Align = 1;
    npc.Element = 2;
    npc.PosX = 3;
    npc.PosY = 4;
    npc.WeaponItem = 2;
    npc.Race = 1;
    npc.ShieldItem = 0;
    npc.ArmorItem = 0;
    npc.LoreItem = 0;
    npc.CriticalChance = 5;
    npc.StartHP = 100;
    npc.ExpGiven = 40;
    return npc;
}

// Adds named items and spells and a way to open the editor to the play fixture, from which the
// tests also take the recorded boxes_ and the messages in Sent.
class NpcEditorTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        const char* names[] = {"Apple", "Short sword", "Buckler", "Mail", "Old map"};
        // Item records count from 1 and the array from 0: "Apple" becomes item 1 and "Old map"
        // item 5.
        for (int i = 0; i < 5; ++i) Items(i + 1).Name = rt::FixedText(names[i], kNameLength);
        Spells(2).Name = rt::FixedText("Heal", kNameLength);
        Spells(3).Name = rt::FixedText("Bolt", kNameLength);
    }

    // Sets the record and both globals before the window is filled from them. The reference is
    // good until Ok or Cancel unloads the window; after that the tests look at the record and the
    // sent messages.
    forms::frmNpcEditor& Open(const Npc& npc) {
        Npcs(kRow) = npc;
        EditRecordNum = kRow;
        NpcEditing = true;
        forms::frmNpcEditor& editor = frmNpcEditor();
        editor.FillFromRecord();
        editor.Show();
        // setFocus gives a control the keyboard only in the active window, and the pending show
        // and activation events must run before a test starts typing.
        QApplication::setActiveWindow(&editor);
        QApplication::processEvents();
        return editor;
    }

    static void TypeText(QWidget& window, pf::MultiLineTextBox& box, const std::string& text) {
        QApplication::setActiveWindow(&window);
        box.setFocus();
        // Ctrl+A and Delete empty the box first, because typed keys would otherwise be inserted
        // into the text already there.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, QString::fromStdString(text));
    }

    // Types into an editable combo, leaving no entry chosen.
    static void TypeCombo(pf::ComboBox& box, const std::string& text) {
        box.setFocus();
        // With the old text selected, the first typed character replaces it; without this the new
        // text would be mixed into the old.
        box.lineEdit()->selectAll();
        QTest::keyClicks(box.lineEdit(), QString::fromStdString(text));
    }
};

TEST_F(NpcEditorTest, OpeningShowsTheRecordInEveryLabel) {
    forms::frmNpcEditor& e = Open(Guard());
    EXPECT_EQ(e.txtName.Text(), "Gate guard");
    // Numbers from the record are shown with a leading blank, so the expected text for 15 is "
    // 15".
    EXPECT_EQ(e.txtSpawnSecs.Text(), " 15");
    EXPECT_EQ(e.txtChance.Text(), " 10");
    EXPECT_EQ(e.lblNum.Caption(), " 1");
    EXPECT_EQ(e.lblItemName.Caption(), "Apple");
    EXPECT_EQ(e.lblItemName4.Caption(), "");
    // Item 2 is the guard's WeaponItem and was named in SetUp; two labels show its name.
    EXPECT_EQ(e.lblItemName2.Caption(), "Short sword");
    EXPECT_EQ(e.lblItemName3.Caption(), "Short sword");
    // ShieldItem is 0, so no item name replaces the label's own caption.
    EXPECT_EQ(e.lblItemName5.Caption(), "NPC's Equipped Shield");
    EXPECT_EQ(e.lblClass.Caption(), "Human");
    EXPECT_EQ(e.lblCritical.Caption(), " 5");
    // A guard casts nothing, so the spell label keeps its caption.
    EXPECT_EQ(e.lblCasted.Caption(), "Casted Spell");
    EXPECT_EQ(e.lblMAGI.Caption(), " 2");
}

// Each control gets a value that differs from Guard()'s, and the message is compared whole. A
// control feeding the wrong field, or one whose change is lost, therefore fails the test.
TEST_F(NpcEditorTest, EveryControlChangedAndSavedGoesOutAsTheRecord) {
    forms::frmNpcEditor& e = Open(Guard());
    // These are 21 characters, one more than a name holds, so the last "e" is lost and "Night
    // watchman of th" goes out.
    TypeInto(e, e.txtName, "Night watchman of the");
    TypeText(e, e.txtAttackSay, "Stop");
    TypeText(e, e.txtActionSay, "yawns");
    TypeInto(e, e.txtQuestSay, "Find my lamp");
    BarTo(e.scrlSprite, 9);
    // The box takes the leading number, 3.5, ignores the "s" and rounds the half to its even
    // neighbour, so 4 is sent.
    TypeInto(e, e.txtSpawnSecs, "3.5s");
    // This must come before scrlMAGI moves. The cast label is filled when that bar moves under a
    // casting behaviour, not when the behaviour changes, and "Bolt" is expected below.
    ChooseEntry(e.cmbBehavior, 7);
    BarTo(e.scrlRange, 8);
    // Here the even neighbour lies below, 2.5 giving 2. Together with 3.5 giving 4 this tells
    // rounding to even from rounding every half up.
    TypeInto(e, e.txtChance, "2.5");
    TypeInto(e, e.txtChance2, "7");
    BarTo(e.scrlNum, 3);
    BarTo(e.scrlValue, 1200);
    BarTo(e.scrlNum2, 5);
    BarTo(e.scrlValue3, 6);
    BarTo(e.scrlGetGold, 0);
    // Blanks around the number are accepted, and 75 is sent.
    TypeInto(e, e.txtGoldAmount, " 75 ");
    TypeInto(e, e.scrlStr, "21");
    TypeInto(e, e.scrlDef, "22");
    TypeInto(e, e.scrlSpeed, "23");
    BarTo(e.scrlMAGI, 3);
    // Typed text chooses no entry, so the alignment goes out as -1 whatever the word says.
    TypeCombo(e.cmbAlign, "Chaotic");
    ChooseEntry(e.cmbElement, 6);
    TypeInto(e, e.txtnpcx, "7");
    TypeInto(e, e.txtnpcy, "-8");
    BarTo(e.scrlWeaponPower, 4);
    BarTo(e.scrlClass, 20);
    BarTo(e.scrlShieldPower, 3);
    BarTo(e.scrlArmorPower, 4);
    BarTo(e.scrlLore, 5);
    BarTo(e.scrlCriticalHit, 100);
    TypeInto(e, e.lblStartHP, "300");
    TypeInto(e, e.lblExpGiven, "90");
    EXPECT_EQ(e.lblCasted.Caption(), "Bolt");
    EXPECT_EQ(e.lblClass.Caption(), "New Dawn");
    EXPECT_EQ(e.lblItemName8.Caption(), "Mail");
    Click(e.cmdOk);

    std::vector<std::string> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // The fields follow the message's order, not the form's: the record number leads, AttackSay
    // comes third, and ActionSay waits until after the experience. Values appear as saved, already
    // cut and rounded.
    EXPECT_EQ(sent[0], Golden("SAVENPC", {"12",    "Night watchman of th",
                                          "Stop",  "9",
                                          "4",     "7",
                                          "8",     "2",
                                          "3",     "1200",
                                          "21",    "22",
                                          "23",    "3",
                                          "-1",    "6",
                                          "7",     "-8",
                                          "300",   "90",
                                          "yawns", "0",
                                          "75",    "Find my lamp",
                                          "4",     "5",
                                          "6",     "7",
                                          "20",    "3",
                                          "4",     "5",
                                          "100"}));
    EXPECT_FALSE(NpcEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmNpcEditor>());
}

// The beginning of an entry typed into the box names no element: Qt's completer once made "Fi"
// Fire, and Save stored 1.
TEST_F(NpcEditorTest, TheBeginningOfAnElementTypedIsNoElement) {
    forms::frmNpcEditor& e = Open(Guard());
    // The guard starts with element 2, so the -1 expected after Ok shows that typed text gave up
    // the old choice and did not merely leave the stored value alone.
    TypeCombo(e.cmbElement, "Fi");
    EXPECT_EQ(e.cmbElement.Text(), "Fi");
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(Npcs(kRow).Element, -1);
}

TEST_F(NpcEditorTest, CancelAfterChangesSendsNothingAndLeavesTheRecord) {
    forms::frmNpcEditor& e = Open(Guard());
    TypeInto(e, e.txtName, "Other");
    BarTo(e.scrlSprite, 7);
    Click(e.cmdCancel);
    EXPECT_TRUE(Sent(0).empty());
    // Both edits lived in the controls alone, so the record still equals a newly built guard.
    EXPECT_EQ(Npcs(kRow), Guard());
    EXPECT_FALSE(NpcEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmNpcEditor>());
}

TEST_F(NpcEditorTest, NameLabelsAndTheCastSpellFollowTheirBars) {
    Npc npc = Guard();
    npc.Behavior = 7;
    // Number 600 gives the cast label no name although behaviour 7 casts, so its own caption stays
    // until the bar moves to 2, "Heal".
    npc.Magi = 600;
    forms::frmNpcEditor& e = Open(npc);
    EXPECT_EQ(e.lblMAGI.Caption(), " 600");
    EXPECT_EQ(e.lblCasted.Caption(), "Casted Spell");
    BarTo(e.scrlMAGI, 2);
    EXPECT_EQ(e.lblCasted.Caption(), "Heal");
    // Another behaviour does not refresh the label; the bar's next move does not name a spell.
    ChooseEntry(e.cmbBehavior, 2);
    EXPECT_EQ(e.lblCasted.Caption(), "Heal");
    BarTo(e.scrlMAGI, 3);
    EXPECT_EQ(e.lblCasted.Caption(), "Heal");
    // A bar back at 0 keeps the last name.
    BarTo(e.scrlNum, 0);
    EXPECT_EQ(e.lblNum.Caption(), " 0");
    EXPECT_EQ(e.lblItemName.Caption(), "Apple");
}

// Sprite 1400 shows as 1000, item 1600 as 1500, behaviour 20 as entry 14 and critical chance -4 as
// 0. Nothing is touched before Ok, so a save that simply read the controls would store those shown
// values and fail the final comparison.
TEST_F(NpcEditorTest, ValuesBeyondTheControlsShowClampedAndGoBackUnchanged) {
    Npc npc = Guard();
    npc.Sprite = 1400;
    npc.DropItem = 1600;
    npc.Behavior = 20;
    npc.Align = 7;
    npc.Element = -1;
    npc.CriticalChance = -4;
    forms::frmNpcEditor& e = Open(npc);
    EXPECT_EQ(e.lblSprite.Caption(), " 1000");
    EXPECT_EQ(e.lblNum.Caption(), " 1500");
    EXPECT_EQ(e.cmbBehavior.ListIndex(), 14);
    EXPECT_EQ(e.lblCritical.Caption(), " 0");
    Click(e.cmdOk);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(Npcs(kRow), npc);
}

TEST_F(NpcEditorTest, NumberBoxesAreReadByTheirRuleOrRefuseSaveNamingTheField) {
    struct Case {
        // A pointer to a member lets the table name a text box before any window exists; it is
        // applied below to the window each case opens.
        pf::TextBox forms::frmNpcEditor::*box;
        std::string text;
        std::string message;  // empty when Save goes through
        long saved;           // SpawnSecs after a Save that goes through
    };
    // Two reading rules meet here. The spawn rate takes a leading number, so "12abc" gives 12,
    // while STR needs the whole text to be a number and refuses the same input. The range in a
    // message is that of the field: 16 bits for the drop chance, 32 bits for the spawn rate and
    // DEF.
    const Case cases[] = {
        {&forms::frmNpcEditor::txtSpawnSecs, "12abc", "", 12},
        {&forms::frmNpcEditor::txtSpawnSecs, "2.5", "", 2},
        {&forms::frmNpcEditor::txtSpawnSecs, "3.5", "", 4},
        // A leading-number box reads an empty text, or one without a number, as 0.
        {&forms::frmNpcEditor::txtSpawnSecs, "", "", 0},
        {&forms::frmNpcEditor::txtSpawnSecs, "-", "", 0},
        // Too large to hold: refused, never read as 0.
        {&forms::frmNpcEditor::txtSpawnSecs, "1e999",
         "Spawn Rate (in seconds) must be a number from -2147483648 to 2147483647.", 0},
        {&forms::frmNpcEditor::txtChance, "40000",
         "Drop Item Chance 1 out of must be a number from -32768 to 32767.", 0},
        {&forms::frmNpcEditor::scrlStr, "12abc", "STR must be a number.", 0},
        {&forms::frmNpcEditor::lblExpGiven, "", "Experience Given must be a number.", 0},
        {&forms::frmNpcEditor::txtGoldAmount, "x", "Amount Dropped must be a number.", 0},
        {&forms::frmNpcEditor::scrlDef, "1e999",
         "DEF must be a number from -2147483648 to 2147483647.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.message);
        // Boxes add up over the cases, and each case expects to count its own alone.
        boxes_.clear();
        // The box has to be announced before the click, since it comes up while Ok is being
        // handled.
        if (!c.message.empty()) testsupport::ExpectBox(c.message);
        forms::frmNpcEditor& e = Open(Guard());
        TypeInto(e, e.*c.box, c.text);
        Click(e.cmdOk);
        if (c.message.empty()) {
            EXPECT_TRUE(boxes_.empty());
            EXPECT_EQ(Npcs(kRow).SpawnSecs, c.saved);
        } else {
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, c.message);
            // A refused Save keeps the editing session open and writes no field, not even those
            // that were valid.
            EXPECT_TRUE(NpcEditing);
            EXPECT_EQ(Npcs(kRow), Guard());
            // The refused Save left the window open; closing it lets the next case open a newly
            // filled one.
            Click(e.cmdCancel);
        }
    }
    // Five of the eleven cases go through and six are refused, so five messages in all show that
    // no refusal sent anything.
    EXPECT_EQ(Sent(5).size(), 5u);
}

// A sprite of 1500 shows at the bar's end, 1000; saving 1000 was impossible while "unchanged" was
// judged by the bar standing where the opening put it. The user's own move to the end counts.
TEST_F(NpcEditorTest, TheEndOfARangeSavesOnceTheUserMovesTheControlThere) {
    Npc npc = Guard();
    npc.Sprite = 1500;
    npc.Behavior = 20;
    // This bar is left alone on purpose: its out-of-range value must survive the same Save that
    // stores the two moved controls.
    npc.DropItem = -3;
    forms::frmNpcEditor& e = Open(npc);
    // Both controls already stand where the next steps put them, so comparing positions before and
    // after could not reveal the user's move. These are assertions because the test proves nothing
    // from another start.
    ASSERT_EQ(e.scrlSprite.Value(), 1000);
    ASSERT_EQ(e.cmbBehavior.ListIndex(), 14);
    BarTo(e.scrlSprite, 1000);
    ChooseEntry(e.cmbBehavior, 14);
    Click(e.cmdOk);
    EXPECT_EQ(Npcs(kRow).Sprite, 1000);
    EXPECT_EQ(Npcs(kRow).Behavior, 14);
    EXPECT_EQ(Npcs(kRow).DropItem, -3) << "a bar left alone keeps the stored value";
}

// The preview once copied from a fresh, empty sheet holder instead of the program's own. It shows
// the standing frame facing down: the fourth cell of the sprite's row.
TEST_F(NpcEditorTest, PreviewShowsTheSpritesStandingFrameOfTheHeldSheet) {
    ::frmChat().picSprites.LoadPicture("graphics\\Sprites.bmp");
    // The guard's sprite 4 picks the row, and cell 3 counted from 0 is the fourth. The colour is
    // waited for while events run, not read at once.
    forms::frmNpcEditor& e = Open(Guard());
    EXPECT_TRUE(
        PumpUntil([&] { return PreviewColour(e.picSprite) == testsupport::SpriteColour(4, 3); }));
    // The preview has to follow the bar: one still showing sprite 4's cell would not reach the
    // colour awaited for sprite 5.
    BarTo(e.scrlSprite, 5);
    EXPECT_TRUE(
        PumpUntil([&] { return PreviewColour(e.picSprite) == testsupport::SpriteColour(5, 3); }));
}

}  // namespace
