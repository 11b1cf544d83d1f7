// The editors' record lists, the short record updates and the map list: one table row per case,
// from the records and windows before one message to the records, windows and reports after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content.h"
#include "dispatch/dispatch_fixture.h"
#include "editors/frm_index.h"
#include "editors/frm_map_list.h"
#include "frontend/startup.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// What a fixed-length text holds when nothing was stored in it: blanks to its full length, not an
// empty string.
std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

// An item with every field set, so a short update shows what it clears.
void FullItem(long n) {
    Item& item = Items(n);
    item.Name = rt::FixedText("Old", kNameLength);
    item.Data1 = 50;
    // None of these is carried by the short update, so each must be back at its default
    // afterwards. The values only need to differ from the defaults.
    item.Data2 = item.Data3 = item.Element = item.Align = item.Spare = 3;
    item.SoulBound = item.Requirement = 4;
    item.SellValue = 10;
    item.CanSell = item.CanProc = 1;
    item.ProcDamage = 9;
    // Of variable length, unlike Name, so it is set without padding.
    item.ProcText = "Burns";
}

// Fills fields the short NPC update does not send. Name, Sprite, Behavior, Magi and QuestSay are
// left out because the message itself sets them.
void FullNpc(long n) {
    Npc& npc = Npcs(n);
    npc.AttackSay = rt::FixedText("Grr", kLongTextLength);
    npc.ActionSay = rt::FixedText("Hm", kLongTextLength);
    npc.SpawnSecs = npc.DropItemValue = npc.Str = npc.StartHP = npc.GoldAmount = 7;
    npc.Range = npc.DropGold = 2;
    npc.DropChance = npc.WeaponItem = npc.CriticalChance = 5;
}

// Record number, name, picture, type, then the bonuses, with the class as tenth and last field. It
// has to stand above kCases: both are built at start-up, in the order they are defined, and the
// table copies these fields.
const std::vector<std::string> kItemUpdate = {"12", "Iron sword", "14", "1", "2",
                                              "0",  "1",          "-1", "0", "3"};

// Checks the shared chooser window by its length, both ends and the selected row. The ASSERT
// leaves only this helper, so a case goes on with its own checks after it; it keeps the last index
// from being asked of a list that is too short.
void ExpectChooser(std::size_t lines, const std::string& first, const std::string& last) {
    forms::frmIndex& chooser = frmIndex();
    EXPECT_TRUE(chooser.Visible());
    ASSERT_EQ(chooser.lstIndex.ListCount(), static_cast<long>(lines));
    EXPECT_EQ(chooser.lstIndex.List(0), first);
    EXPECT_EQ(chooser.lstIndex.List(static_cast<long>(lines) - 1), last);
    // The first row is selected as soon as the list is filled.
    EXPECT_EQ(chooser.lstIndex.ListIndex(), 0);
}

// Each row gives the case name, what to prepare (nullptr for nothing), the message, the checks
// afterwards (nullptr when the report is all that matters) and the error numbers expected in
// reports, left out when there are none.
const HandlerCase kCases[] = {
    // The five lists.
    {"ItemListBeforeAnyItemArrivedListsNumbersAlone", nullptr, Msg("itemeditor"),
     [] {
         // Of the five flags only this one is set; opening a list sets its own flag and does not
         // touch the others.
         EXPECT_TRUE(ItemEditing);
         EXPECT_FALSE(NpcEditing || ShopEditing || SpellEditing || SignEditing);
         // One row for every record of the table. Names never received are all blanks and are
         // trimmed away, which leaves "1: ".
         ExpectChooser(1500, "1: ", "1500: ");
     }},
    {"ItemNamesAreListedWithoutTheirBlanks",
     [] { Items(1).Name = rt::FixedText("   Dagger", kNameLength); }, Msg("ITEMEDITOR"),
     [] { ExpectChooser(1500, "1: Dagger", "1500: "); }},
    {"NpcListAfterTheItemListLeavesBothFlagsSet",
     [] {
         // Goes first so that the chooser already holds 1500 rows and the item flag is set when
         // the NPC list arrives.
         HandleServerMessage(Msg("itemeditor"));
         Npcs(800).Name = rt::FixedText("Wolf", kNameLength);
     },
     Msg("npceditor"),
     [] {
         EXPECT_TRUE(ItemEditing && NpcEditing);
         // 800 rows and not 2300: the chooser is emptied before it is filled again.
         ExpectChooser(800, "1: ", "800: Wolf");
     }},
    {"ShopList", [] { Shops(2).Name = rt::FixedText("Smithy", kNameLength); }, Msg("shopeditor"),
     [] {
         EXPECT_TRUE(ShopEditing);
         ExpectChooser(300, "1: ", "300: ");
         // List positions count from 0 and records from 1, so shop 2 is at position 1.
         EXPECT_EQ(frmIndex().lstIndex.List(1), "2: Smithy");
     }},
    {"SignListShowsTheSignTexts",
     [] { Signs(1).Text = rt::FixedText("  Beware of the dog", kLongTextLength); },
     Msg("signeditor"),
     [] {
         EXPECT_TRUE(SignEditing);
         // Signs have no name to list, so their text is shown, trimmed at both ends.
         ExpectChooser(100, "1: Beware of the dog", "100: ");
     }},
    {"SpellList", [] { Spells(500).Name = rt::FixedText("Fireball", kNameLength); },
     Msg("spelleditor"),
     [] {
         EXPECT_TRUE(SpellEditing);
         ExpectChooser(500, "1: ", "500: Fireball");
     }},

    // Short updates.
    {"UpdateItemStoresTheNineFieldsSentAndClearsTheRest", [] { FullItem(12); },
     Msg("updateitem", kItemUpdate),
     [] {
         // Starts from a fresh record and sets only what was sent. Comparing whole records then
         // proves that every other field FullItem had filled, such as Data1 = 50, was cleared.
         Item expected;
         expected.Name = rt::FixedText("Iron sword", kNameLength);
         expected.Pic = 14;
         expected.Type = 1;
         expected.StrBonus = 2;
         expected.DefBonus = 1;
         // Bonuses can be negative; they are not read as bytes.
         expected.DexBonus = -1;
         expected.ItemClass = 3;
         EXPECT_EQ(Items(12), expected);
     }},
    {"UpdateItemReadsTheLeadingNumberOfItsRecordNumber", nullptr,
     Msg("updateitem", {"12abc", "Cap", "1", "3", "0", "0", "0", "0", "0", "0"}),
     [] { EXPECT_EQ(Items(12).Name, rt::FixedText("Cap", kNameLength)); }},
    {"UpdateItemOfRecordZeroStoresNothing",
     [] { FullItem(1); },
     Msg("updateitem", {"0", "Cap", "1", "3", "0", "0", "0", "0", "0", "0"}),
     [] { EXPECT_EQ(Items(1).Data1, 50); },
     {rt::kSubscript}},
    {"UpdateItemPastTheTableStoresNothing",
     nullptr,
     Msg("updateitem", {"1501", "Cap", "1", "3", "0", "0", "0", "0", "0", "0"}),
     nullptr,
     {rt::kSubscript}},
    {"UpdateItemWithoutANumberStoresNothing",
     nullptr,
     Msg("updateitem", {"abc", "Cap", "1", "3", "0", "0", "0", "0", "0", "0"}),
     nullptr,
     {rt::kSubscript}},
    {"UpdateItemWhoseTypeDoesNotFitAByteStopsAfterNameAndPicture",
     [] { FullItem(12); },
     Msg("updateitem", {"12", "Cap", "14", "300", "0", "0", "0", "0", "0", "0"}),
     [] {
         // Fields are stored one by one in the order sent. Name and picture are in place when 300
         // fails to fit a byte, the type keeps its 0, and Data1 still holds 50 because the
         // clearing comes later. The half-updated record is left as it is.
         EXPECT_EQ(Items(12).Name, rt::FixedText("Cap", kNameLength));
         EXPECT_EQ(Items(12).Pic, 14);
         EXPECT_EQ(Items(12).Type, 0);
         EXPECT_EQ(Items(12).Data1, 50);
     },
     {rt::kOverflow}},
    {"UpdateItemOneFieldShortReadsItsClassAsZero", [] { Items(12).ItemClass = 5; },
     Msg("updateitem", {"12", "Cap", "14", "1", "0", "0", "0", "0", "0"}),
     [] { EXPECT_EQ(Items(12).ItemClass, 0); }},
    {"UpdateItemTwoFieldsShortStopsAtTheMissingOne",
     [] { Items(12).ItemClass = 5; },
     MsgCut("updateitem", {"12", "Cap", "14", "1", "7", "0", "0", "0", "0"}),
     [] {
         // Nine fields without a closing separator: the strength bonus 7 is stored, then field 10
         // does not exist, so the class keeps its 5 and an error is reported. In the case before,
         // the closing separator supplies an empty tenth field and the class becomes 0 without a
         // report.
         EXPECT_EQ(Items(12).IntBonus, 0);
         EXPECT_EQ(Items(12).StrBonus, 7);
         EXPECT_EQ(Items(12).ItemClass, 5);
     },
     {rt::kSubscript}},
    {"ANameOfTwentyFiveCharactersKeepsItsFirstTwenty", nullptr,
     Msg("updateitem", {"3", "Abcdefghijklmnopqrstuvwxy", "0", "0", "0", "0", "0", "0", "0", "0"}),
     [] { EXPECT_EQ(Items(3).Name, "Abcdefghijklmnopqrst"); }},
    {"UpdateNpcStoresTheMagicBeforeTheTrimmedQuestTextAndClearsTheRest", [] { FullNpc(9); },
     Msg("updatenpc", {"9", "Wolf", "33", "2", "  Bring me a pelt  ", "4"}),
     [] {
         // Again a fresh record with only the sent fields set, so whatever FullNpc filled has to
         // be gone.
         Npc expected;
         expected.Name = rt::FixedText("Wolf", kNameLength);
         expected.Sprite = 33;
         expected.Behavior = 2;
         expected.Magi = 4;
         // The quest text is trimmed first and then padded; the other way round the leading blanks
         // would stay.
         expected.QuestSay = rt::FixedText("Bring me a pelt", kLongTextLength);
         EXPECT_EQ(Npcs(9), expected);
         EXPECT_EQ(rt::Trim(Npcs(9).AttackSay), "");
     }},
    {"UpdateNpcPastTheTable",
     nullptr,
     Msg("updatenpc", {"801", "Wolf", "1", "1", "", "0"}),
     nullptr,
     {rt::kSubscript}},
    {"UpdateShopChangesItsNameAndNothingElse",
     [] {
         // Unlike the item and NPC updates, this one must not clear anything, so fields it does
         // not send are filled here and looked for again afterwards.
         Shops(4).JoinSay = rt::FixedText("Hello", kLongTextLength);
         Shops(4).FixesItems = 1;
         Shops(4).TradeItem(2).GiveItem = 8;
     },
     Msg("updateshop", {"4", "Smithy"}),
     [] {
         EXPECT_EQ(Shops(4).Name, rt::FixedText("Smithy", kNameLength));
         EXPECT_EQ(Shops(4).JoinSay, rt::FixedText("Hello", kLongTextLength));
         EXPECT_EQ(Shops(4).FixesItems, 1);
         EXPECT_EQ(Shops(4).TradeItem(2).GiveItem, 8);
     }},
    {"UpdateSignStoresItsNumberAndTrimmedText", nullptr, Msg("updatesign", {"5", "  Keep out  "}),
     [] {
         // The number is stored in the record as well as used to find it.
         EXPECT_EQ(Signs(5).Num, 5);
         EXPECT_EQ(Signs(5).Text, rt::FixedText("Keep out", kLongTextLength));
     }},
    {"UpdateSignNumberBeyondSixteenBitsStoresNothing",
     nullptr,
     Msg("updatesign", {"32768", "Keep out"}),
     [] { EXPECT_EQ(Signs(100).Text, Blanks(250)); },
     {rt::kOverflow}},
    {"UpdateSignPastTheTable",
     nullptr,
     Msg("updatesign", {"101", "Keep out"}),
     nullptr,
     {rt::kSubscript}},
    {"UpdateSpellKeepsWhatTheShortFormDoesNotCarry",
     [] {
         // None of these three is in the message, and all must survive it.
         Spells(9).Type = 4;
         Spells(9).Data3 = 70;
         Spells(9).LevelReq = 12;
     },
     Msg("updatespell", {"9", "Frost", "6", "5", "2", "11", "1"}),
     [] {
         const Spell& spell = Spells(9);
         EXPECT_EQ(spell.Name, rt::FixedText("Frost", kNameLength));
         EXPECT_EQ(spell.Pic, 6);
         // Taken from the record number in the first field; the message has no separate field for
         // it.
         EXPECT_EQ(spell.Num, 9);
         EXPECT_EQ(spell.Range, 5);
         EXPECT_EQ(spell.CastTime, 2);
         EXPECT_EQ(spell.Sound, 11);
         EXPECT_EQ(spell.Style, 1);
         EXPECT_EQ(spell.Type, 4);
         EXPECT_EQ(spell.Data3, 70);
         EXPECT_EQ(spell.LevelReq, 12);
     }},

    // The map list.
    {"MapListClearEmptiesAndDisablesAListOnScreen",
     [] {
         // A row and a visible window beforehand, so that emptying the list can be told from never
         // having filled it, and staying visible from never having been shown.
         frmMapList().lstMaps.AddItem("1: Old");
         frmMapList().Show();
     },
     Msg("maplistclear"),
     [] {
         EXPECT_EQ(frmMapList().lstMaps.ListCount(), 0);
         // Stays disabled until "maplistend" comes, so nothing can be chosen from a half-filled
         // list.
         EXPECT_FALSE(frmMapList().lstMaps.Enabled());
         EXPECT_TRUE(frmMapList().Visible());
     }},
    {"MapListAddAppendsBothFieldsAsSent", [] { frmMapList().lstMaps.AddItem("1: Old"); },
     Msg("maplistadd", {" 12", "Stone Bridge "}),
     [] {
         // Two rows show that the line was added after the old one; the ASSERT also makes sure
         // position 1 exists.
         ASSERT_EQ(frmMapList().lstMaps.ListCount(), 2);
         // Number and name are joined with ": " and nothing is trimmed, unlike in the record
         // lists.
         EXPECT_EQ(frmMapList().lstMaps.List(1), " 12: Stone Bridge ");
         // Adding rows does not bring the window up; only the end of the list does.
         EXPECT_FALSE(frmMapList().Visible());
     }},
    {"MapListAddWithoutItsNameAddsNothing",
     nullptr,
     MsgCut("maplistadd", {"12"}),
     [] { EXPECT_EQ(frmMapList().lstMaps.ListCount(), 0); },
     {rt::kSubscript}},
    {"MapListEndEnablesAndShowsTheList", [] { HandleServerMessage(Msg("maplistclear")); },
     Msg("maplistend"),
     [] {
         // The preparation ran "maplistclear", which disabled the list, so this shows that the end
         // message enables it again.
         EXPECT_TRUE(frmMapList().lstMaps.Enabled());
         EXPECT_TRUE(frmMapList().Visible());
     }},
    {"TheChosenMapsArrivalHidesTheMapList", [] { frmMapList().Show(); }, Msg("mapdone"),
     [] { EXPECT_FALSE(frmMapList().Visible()); }},
};

// A class of its own gives this table its own suite name, apart from other tables run through
// HandlerTest.
class EditorListMessages : public dispatchtest::HandlerTest {};

TEST_P(EditorListMessages, Case) {
    RunCase();
}

// The names CaseName returns become part of the test names, so gtest needs them to be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, EditorListMessages, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

}  // namespace
