// The information popups: what a player, an NPC and each kind of item show, where a popup stands,
// several popups at once, and a faulty message reported without stopping the next one.
#include "dispatch/info_popups.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <map>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_backpack.h"
#include "windows/frm_item_info.h"
#include "windows/frm_vx.h"
#include "windows/inventory_panel.h"

namespace {

using dispatchtest::Boxes;
using dispatchtest::Msg;
using Popup = forms::frmItemInfo;

// Server messages go through HandleServerMessage and the tests then read the captions, bars and
// positions of the popups they opened. PlayerFields, NpcFields and ItemFields build a complete
// valid message in which a test replaces single fields, and Popups, Only and Named find the
// resulting windows among the top-level widgets. A popup stays open until it is closed or
// unloaded, so a test that sends several messages either gives each popup its own name or unloads
// it and runs the pending events before the next. Reported errors pile up in boxes_ until Clear,
// which lets one check at the end of a test cover the messages before it.
constexpr long kOwn = 3;

// Gives a test its own program folder, player 3 as the own player and a small class table, with
// message boxes recorded for ReportedErrors.
class InfoPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        OwnIndex = kOwn;
        // The bounds are 0 to 2: class 1 is the one PlayerFields names, and class 9 in the
        // out-of-range test lies outside.
        Classes.Redim(0, 2);
        Classes(1).Name = rt::FixedText("Ranger", kNameLength);
    }

    // The popups open now, oldest first; the shared window is never among them.
    static std::vector<Popup*> Popups() {
        std::vector<Popup*> popups;
        // IsLoaded is asked first, so that looking for popups does not call for the shared window
        // when it is not loaded.
        Popup* shared = pf::IsLoaded<Popup>() ? &::frmItemInfo() : nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* popup = dynamic_cast<Popup*>(window);
            // Hidden windows are passed over, so a popup counts here just while it is visible.
            if (popup && popup != shared && popup->Visible()) popups.push_back(popup);
        }
        return popups;
    }

    static Popup& Only() {
        std::vector<Popup*> popups = Popups();
        EXPECT_EQ(popups.size(), 1u);
        // EXPECT_EQ records a failure but goes on, and back() on an empty vector is undefined, so
        // the throw ends the test instead. With several popups open the failure is recorded and
        // the last one found is returned.
        if (popups.empty()) throw std::runtime_error("no popup");
        return *popups.back();
    }

    // Compares with the caption as shown, after the handler has trimmed it. The result is null
    // when no popup matches, so callers assert it before reading captions.
    static Popup* Named(const std::string& name) {
        for (Popup* popup : Popups())
            if (popup->IName.Caption() == name) return popup;
        return nullptr;
    }

    testsupport::TempFolder folder_;
    Boxes boxes_;
};

// --- Players and NPCs ---

std::vector<std::string> PlayerFields(std::map<int, std::string> changed = {}) {
    // The thirteen fields mix plain values with awkward ones: spaces to trim, "12x" that reads as
    // 12, an empty figure that reads as 0 and a fraction that must survive.
    std::vector<std::string> fields = {"1",
                                       "  Mira ",
                                       "1",
                                       "12x",
                                       "",
                                       "7.5",
                                       "8",
                                       "90",
                                       " Hero ",
                                       "55",
                                       " Guild of Oaks ",
                                       " <b>Note</b> ",
                                       "30"};
    // Field numbers count from 1, so {2, "First"} replaces fields[1], the name. The index is not
    // checked: a key must lie between 1 and 13 here.
    for (auto& [field, text] : changed) fields[static_cast<std::size_t>(field - 1)] = text;
    return fields;
}

std::vector<std::string> NpcFields(std::map<int, std::string> changed = {}) {
    // By field number, 3 is the behaviour, 9 the element and 10 the alignment; tests replace these
    // to reach other words. Keys run from 1 to 12.
    std::vector<std::string> fields = {
        "1", " Wolf ", "0", "20", "15", "3", "9", "120", "2", "1", " Hunts at night ", " Pack "};
    for (auto& [field, text] : changed) fields[static_cast<std::size_t>(field - 1)] = text;
    return fields;
}

TEST_F(InfoPopupTest, PlayerPopupShowsEveryLineWithoutTheBarAndFocusesTheChatLine) {
    frmVX().Show();
    HandleServerMessage(Msg("playermapstats", PlayerFields()));
    Popup& popup = Only();
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
    EXPECT_EQ(popup.IName.Caption(), "Mira");
    EXPECT_EQ(popup.IType.Caption(), "Ranger");
    EXPECT_EQ(popup.IClass.Caption(), "Hero");
    // The leading number of "12x" is shown, and the empty field after it gives DEFENSE: 0 without
    // an error.
    EXPECT_EQ(popup.IDurability.Caption(), "STRENGTH: 12");
    EXPECT_EQ(popup.IStrength.Caption(), "DEFENSE: 0");
    EXPECT_EQ(popup.ISTRBonus.Caption(), "MAGIC: 7.5");
    EXPECT_EQ(popup.IDEFBonus.Caption(), "SPEED: 8");
    EXPECT_EQ(popup.IMAGIBonus.Caption(), "HITPOINTS: 90");
    // Mana comes from the last field, 13, while the hitpoints come from field 8.
    EXPECT_EQ(popup.IDEXBonus.Caption(), "MANA: 30");
    // The alignment of 55 sits exactly on the lower edge of Lawful.
    EXPECT_EQ(popup.IINTBonus.Caption(), "ALIGNMENT: Lawful");
    EXPECT_EQ(popup.IELEMENT.Caption(), "Guild of Oaks");
    // Server text is shown as it reads, never as markup.
    EXPECT_EQ(popup.IREQ.Caption(), "<b>Note</b>");
    EXPECT_EQ(popup.IREQ.textFormat(), Qt::PlainText);
    EXPECT_EQ(popup.IProc.Caption(), "");
    EXPECT_FALSE(popup.shpDur(0).VisibleFlag());
    EXPECT_FALSE(popup.shpDur(1).VisibleFlag());
    EXPECT_EQ(popup.parentWidget(), &frmVX());
    // A window that is not active cannot give its child the keyboard focus, so the focus is
    // required just when the platform has made the main window active.
    EXPECT_TRUE(frmVX().txtSayMsg.hasFocus() || !frmVX().isActiveWindow());
}

TEST_F(InfoPopupTest, PlayerAlignmentThresholdsAndTheGreyLine) {
    struct Case {
        std::string alignment, greyField, word, grey;
    };
    // Lawful starts at 55 and Evil ends at 45, both edges included, with Neutral between them:
    // 54.9 and 45.1 are Neutral. "junk" reads as 0 and so is Evil.
    for (const Case& c : {Case{"55", "", "Lawful", ""}, Case{"54.9", "   ", "Neutral", ""},
                          Case{"45", "x", "Evil", "x"}, Case{"45.1", "", "Neutral", ""},
                          Case{"junk", "", "Evil", ""}}) {
        // The alignment text also serves as the name in field 2, so that Named can tell the popups
        // apart while they stay open together.
        HandleServerMessage(
            Msg("playermapstats",
                PlayerFields({{2, c.alignment}, {9, c.greyField}, {10, c.alignment}})));
        Popup* popup = Named(c.alignment);
        ASSERT_NE(popup, nullptr) << c.alignment;
        EXPECT_EQ(popup->IINTBonus.Caption(), "ALIGNMENT: " + c.word) << c.alignment;
        // The field of three spaces is trimmed to nothing, which leaves the line empty.
        EXPECT_EQ(popup->IClass.Caption(), c.grey) << c.alignment;
    }
}

TEST_F(InfoPopupTest, NpcLinesFollowTheOwnSixthStatistic) {
    struct Case {
        long stat;
        bool figures, notes;
    };
    // The values lie on both sides of the two limits: the figures need more than 500 and the notes
    // more than 800, so 500 and 800 themselves do not yet open them.
    for (const Case& c : {Case{500, false, false}, Case{501, true, false}, Case{800, true, false},
                          Case{801, true, true}}) {
        // Set before the message, because the popup is filled while the message is handled.
        SetPlayerStat6(kOwn, c.stat);
        std::string name = "Wolf" + std::to_string(c.stat);
        HandleServerMessage(Msg("npcstats", NpcFields({{2, name}})));
        Popup* popup = Named(name);
        ASSERT_NE(popup, nullptr) << c.stat;
        EXPECT_EQ(popup->IType.Caption(), "Aggressive");
        EXPECT_EQ(popup->IDurability.Caption(), c.figures ? "STRENGTH: 20" : "") << c.stat;
        EXPECT_EQ(popup->IStrength.Caption(), c.figures ? "DEFENSE: 15" : "") << c.stat;
        EXPECT_EQ(popup->ISTRBonus.Caption(), c.figures ? "MAGIC: 3" : "") << c.stat;
        EXPECT_EQ(popup->IDEFBonus.Caption(), c.figures ? "SPEED: 9" : "") << c.stat;
        EXPECT_EQ(popup->IELEMENT.Caption(), c.notes ? "Hunts at night" : "") << c.stat;
        EXPECT_EQ(popup->IREQ.Caption(), c.notes ? "Pack" : "") << c.stat;
        // Hitpoints, element and alignment do not depend on the statistic and appear in all four
        // cases.
        EXPECT_EQ(popup->IMAGIBonus.Caption(), "HITPOINTS: 120");
        EXPECT_EQ(popup->IDEXBonus.Caption(), "ELEMENT: Water");
        EXPECT_EQ(popup->IINTBonus.Caption(), "ALIGNMENT: Neutral");
        EXPECT_FALSE(popup->shpDur(1).VisibleFlag());
    }
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
}

TEST_F(InfoPopupTest, NpcBehaviourAndAlignmentWordsAreExact) {
    struct Case {
        std::string behaviour, alignment, type, line;
    };
    // Alignments 0, 1 and 2 have a word; 3 and 1.5 leave it out but keep the "ALIGNMENT: " label.
    // Behaviours 15, -1 and 2.5 give an empty type line, so numbers without a word are no error.
    for (const Case& c :
         {Case{"14", "0", "Clerical", "ALIGNMENT: Lawful"}, Case{"15", "2", "", "ALIGNMENT: Evil"},
          Case{"-1", "3", "", "ALIGNMENT: "}, Case{"2.5", "1.5", "", "ALIGNMENT: "},
          Case{"3", "1", "Shopkeep", "ALIGNMENT: Neutral"}}) {
        // Both numbers go into the name, which keeps the five open popups distinct.
        std::string name = "N" + c.behaviour + "/" + c.alignment;
        HandleServerMessage(
            Msg("npcstats", NpcFields({{2, name}, {3, c.behaviour}, {10, c.alignment}})));
        Popup* popup = Named(name);
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_EQ(popup->IType.Caption(), c.type) << name;
        EXPECT_EQ(popup->IINTBonus.Caption(), c.line) << name;
    }
}

TEST_F(InfoPopupTest, NoPopupUnlessTheFirstFieldIsAboveZero) {
    // An empty field and "abc" count as 0, so they stop the popup quietly like "0" and "-2", with
    // no type error reported.
    for (const char* first : {"0", "", "abc", "-2"}) {
        HandleServerMessage(Msg("playermapstats", PlayerFields({{1, first}})));
        HandleServerMessage(Msg("npcstats", NpcFields({{1, first}})));
        // This builds 24 copies of the same text, the full length of an item message, so that no
        // missing field can be the reason for the result.
        HandleServerMessage(Msg("itemstats", std::vector<std::string>(24, first)));
    }
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
}

// A second look arriving while the first popup waits for its yield opens its own popup first; the
// first is then filled as its message says, and both stay open.
TEST_F(InfoPopupTest, TwoPopupsOpenAtOnceEachAtTheCursorOnItsArrival) {
    // Posted before the direct call, the event waits in the queue until the first message's
    // handling yields, and so runs in the middle of it.
    pf::PostEvent([] { HandleServerMessage(Msg("npcstats", NpcFields({{2, "Second"}}))); });
    HandleServerMessage(Msg("playermapstats", PlayerFields({{2, "First"}})));
    std::vector<Popup*> popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    ASSERT_NE(Named("First"), nullptr);
    ASSERT_NE(Named("Second"), nullptr);
    // Each type line must come from its own message, which shows that the nested handling did not
    // redirect the outer one to the newer window.
    EXPECT_EQ(Named("First")->IType.Caption(), "Ranger");
    EXPECT_EQ(Named("Second")->IType.Caption(), "Aggressive");
    EXPECT_EQ(Named("First")->pos(), QCursor::pos());
    EXPECT_EQ(Named("Second")->pos(), QCursor::pos());

    // Closing one leaves the other.
    Named("Second")->lblClose_Click();
    // Pending events are run so that the closing is finished before the popups are counted again.
    pf::DoEvents();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups().front()->IName.Caption(), "First");
}

// A record number the tables do not have is reported once; the popup keeps what was written
// before it, and the next message is handled as usual.
TEST_F(InfoPopupTest, OutOfRangeRecordsAreReportedAndTheNextMessageIsHandled) {
    struct Case {
        std::string message;
        std::string name;
        std::string lastWritten;
        int reported;
    };
    // Class 9 lies outside the table and 9e12 does not fit a 32-bit number; element 7 has no table
    // entry and "fire" is not a number. The player cases fail at the type line, the NPC cases
    // after the hitpoints line.
    std::vector<Case> cases = {
        {Msg("playermapstats", PlayerFields({{2, "P9"}, {3, "9"}})), "P9", "", rt::kSubscript},
        {Msg("playermapstats", PlayerFields({{2, "Pbig"}, {3, "9e12"}})), "Pbig", "",
         rt::kOverflow},
        {Msg("npcstats", NpcFields({{2, "E7"}, {9, "7"}})), "E7", "HITPOINTS: 120", rt::kSubscript},
        {Msg("npcstats", NpcFields({{2, "Ex"}, {9, "fire"}})), "Ex", "HITPOINTS: 120",
         rt::kTypeMismatch},
    };
    for (const Case& c : cases) {
        boxes_.Clear();
        HandleServerMessage(c.message);
        EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{c.reported}) << c.name;
        Popup* popup = Named(c.name);
        ASSERT_NE(popup, nullptr) << c.name;
        // For a player the type line is the class lookup that failed, so it is empty; an NPC's
        // type was written before its element failed.
        EXPECT_EQ(popup->IType.Caption(), c.name[0] == 'P' ? "" : "Aggressive") << c.name;
        EXPECT_EQ(popup->IMAGIBonus.Caption(), c.lastWritten) << c.name;
        // The alignment line comes after the failing step for players and NPCs alike, so it must
        // still be empty.
        EXPECT_EQ(popup->IINTBonus.Caption(), "") << c.name;

        boxes_.Clear();
        // The prefix "After " sets this popup apart from the faulty one, which is still open with
        // its partial text.
        HandleServerMessage(Msg("playermapstats", PlayerFields({{2, "After " + c.name}})));
        EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
        ASSERT_NE(Named("After " + c.name), nullptr);
        EXPECT_EQ(Named("After " + c.name)->IINTBonus.Caption(), "ALIGNMENT: Lawful");
    }
}

// --- Items ---

// An item of `type` in inventory slot `slot`, fields as "itemstats" carries them.
std::vector<std::string> ItemFields(const std::string& type, const std::string& slot = "4",
                                    std::map<int, std::string> changed = {}) {
    // The index is one less than the field number: fields[20] is field 21, the durability now.
    // Whatever is not set below stays "0".
    std::vector<std::string> fields(24, "0");
    // The first field must be above zero, or no popup opens.
    fields[0] = "7";
    fields[1] = "  Blade  ";
    fields[3] = type;
    fields[4] = "100";  // most durability
    fields[5] = "12";   // power
    fields[7] = "1";    // element
    // The five bonuses differ from one another, so a line that took its value from the wrong field
    // would show.
    fields[8] = "1";
    fields[9] = "2";
    fields[10] = "3";
    fields[11] = "4";
    fields[12] = "5";
    fields[14] = "1";  // weapon class
    fields[17] = "10";
    fields[20] = "50";  // durability now
    fields[21] = slot;
    fields[22] = "250";
    fields[23] = "15";  // proc
    for (auto& [field, text] : changed) fields[static_cast<std::size_t>(field - 1)] = text;
    return fields;
}

// kEquipment stands for power, durability, bonuses, requirement and element, kTool for power and
// durability alone, and kElement for the element line alone.
enum Shown { kNothing, kEquipment, kTool, kElement };

// One item type with what its popup should show. The bar, the group of lines, the weapon class and
// the proc are separate entries because types combine them differently: gloves have a proc but no
// weapon class.
struct ItemCase {
    std::string type;
    // Sets the worn slot of a player to an inventory slot; null for a type that is not worn, which
    // then has no wornWord either.
    void (*place)(long, long);
    std::string word;
    std::string wornWord;
    bool bar;
    Shown lines;
    bool weapon = false;
    bool proc = false;
};

void ExpectLines(const Popup& popup, const ItemCase& c) {
    bool equipment = c.lines == kEquipment;
    // Equipment also has the two lines of a tool, so both kinds share the durability checks.
    bool durability = equipment || c.lines == kTool;
    EXPECT_EQ(popup.IName.Caption(), "Blade");
    EXPECT_EQ(popup.IStrength.Caption(), durability ? "Power: 12" : "");
    EXPECT_EQ(popup.ISTRBonus.Caption(), equipment ? "Str Bonus: 1" : "");
    // The order in the message differs from the order on the popup: the second bonus field is Magi
    // and the third is Def.
    EXPECT_EQ(popup.IDEFBonus.Caption(), equipment ? "Def Bonus: 3" : "");
    EXPECT_EQ(popup.IMAGIBonus.Caption(), equipment ? "Magi Bonus: 2" : "");
    EXPECT_EQ(popup.IDEXBonus.Caption(), equipment ? "Dex Bonus: 4" : "");
    EXPECT_EQ(popup.IINTBonus.Caption(), equipment ? "Int Bonus: 5" : "");
    EXPECT_EQ(popup.IDurability.Caption(), durability ? "Dur: 50 / 100" : "");
    // The full width is 131, and 50 of 100 gives 131 * 50 / 100 = 65.5. Types without a durability
    // line keep the full width, whether or not the bar is visible.
    EXPECT_FLOAT_EQ(popup.shpDur(1).Width(), durability ? 65.5f : 131.0f);
    EXPECT_EQ(popup.IREQ.Caption(), equipment ? "REQ: 10" : "");
    EXPECT_EQ(popup.IELEMENT.Caption(), equipment || c.lines == kElement ? "Element: Fire" : "");
    EXPECT_EQ(popup.IClass.Caption(), c.weapon ? "Sword" : "");
    EXPECT_EQ(popup.IProc.Caption(), c.proc ? "PROC: +15" : "");
    EXPECT_EQ(popup.shpDur(0).VisibleFlag(), c.bar);
    EXPECT_EQ(popup.shpDur(1).VisibleFlag(), c.bar);
}

TEST_F(InfoPopupTest, EveryItemTypeShowsItsWordBarAndLinesWornOrNot) {
    // The rows cover the types with a word and also numbers that have none, such as 0, 21, 45, -1
    // and 1.5, which still open a popup with an empty type line.
    const std::vector<ItemCase> cases = {
        {"1", SetPlayerWeaponSlot, "Weapon", "Weapon (worn)", true, kEquipment, true, true},
        {"2", SetPlayerArmorSlot, "Armor", "Armor (worn)", true, kEquipment},
        {"3", SetPlayerHelmetSlot, "Helmet", "Helmet (worn)", true, kEquipment},
        {"4", SetPlayerShieldSlot, "Shield", "Shield (worn)", true, kEquipment},
        {"5", nullptr, "Potion", "", false, kNothing},
        {"10", nullptr, "Potion", "", false, kNothing},
        {"11", nullptr, "Key", "", false, kNothing},
        {"13", nullptr, "Spell", "", false, kElement},
        {"14", SetPlayerBootsSlot, "Boots", "Boots (worn)", true, kEquipment},
        {"15", SetPlayerGlovesSlot, "Gloves", "Gloves (worn)", true, kEquipment, false, true},
        {"16", SetPlayerRringSlot, "Ring", "Ring (worn)", true, kEquipment},
        {"17", SetPlayerLringSlot, "Ring", "Ring (worn)", true, kEquipment},
        {"18", SetPlayerNeckSlot, "Neck", "Neck (worn)", true, kEquipment},
        {"19", SetPlayerRlegSlot, "Leggings", "Leggings (worn)", true, kEquipment},
        {"20", SetPlayerLlegSlot, "Leggings", "Leggings (worn)", true, kEquipment},
        {"22", SetPlayerRwristSlot, "Bracer", "Bracer (worn)", true, kEquipment},
        {"23", SetPlayerLwristSlot, "Bracer", "Bracer (worn)", true, kEquipment},
        {"24", SetPlayerBodySlot, "Body", "Body (worn)", true, kEquipment},
        {"25", SetPlayerEyeSlot, "Eye", "Eye (worn)", true, kEquipment},
        {"26", SetPlayerRearSlot, "Earring", "Ear (worn)", true, kEquipment},
        {"27", SetPlayerLearSlot, "Earring", "Ear (worn)", true, kEquipment},
        {"28", SetPlayerFaceSlot, "Face", "Face (worn)", true, kEquipment},
        {"29", nullptr, "Pickaxe", "", true, kTool},
        {"30", nullptr, "Gem", "", false, kNothing},
        {"31", nullptr, "Rune", "", false, kNothing},
        {"32", nullptr, "Fishing Tool", "", true, kTool},
        {"33", nullptr, "PickPocket Tool", "", false, kNothing},
        {"36", nullptr, "Smithing Tool", "", true, kTool},
        {"39", nullptr, "Quest", "", false, kNothing},
        {"41", nullptr, "Backpack", "", false, kNothing},
        {"42", nullptr, "Digging Tool", "", true, kTool},
        {"43", nullptr, "Book", "", false, kNothing},
        {"44", SetPlayerWeaponSlot, "Bow", "Bow (worn)", true, kEquipment, true, true},
        {"0", nullptr, "", "", false, kNothing},
        {"21", nullptr, "", "", false, kNothing},
        {"34", nullptr, "", "", false, kNothing},
        {"40", nullptr, "", "", false, kNothing},
        {"45", nullptr, "", "", false, kNothing},
        {"-1", nullptr, "", "", false, kNothing},
        {"1.5", nullptr, "", "", false, kNothing},
    };
    for (const ItemCase& c : cases) {
        for (bool worn : {false, true}) {
            // A type without a setter is tried once, since it cannot be worn.
            if (worn && !c.place) continue;
            SCOPED_TRACE("type " + c.type + (worn ? " worn" : ""));
            // The message names slot 4. Placing 5 for the other pass shows that "worn" means the
            // same slot and not merely that something is worn there.
            if (c.place) c.place(kOwn, worn ? 4 : 5);
            HandleServerMessage(Msg("itemstats", ItemFields(c.type)));
            Popup& popup = Only();
            EXPECT_EQ(popup.IType.Caption(), worn ? c.wornWord : c.word);
            ExpectLines(popup, c);
            // Weapon and bow use the same worn slot, so it is emptied to keep one row from
            // affecting another.
            if (c.place) c.place(kOwn, 0);
            pf::Unload(popup);
            // Unloading is followed by a run of events so that the old popup is gone when Only
            // counts the next one.
            pf::DoEvents();
        }
    }
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
}

TEST_F(InfoPopupTest, CurrencyAndTheOpenBackpackNameTheirState) {
    // Field 23 holds the amount, which currency shows in brackets after its word.
    HandleServerMessage(Msg("itemstats", ItemFields("12", "4", {{23, "250"}})));
    EXPECT_EQ(Only().IType.Caption(), "Currency (250)");
    EXPECT_FALSE(Only().shpDur(1).VisibleFlag());
    pf::Unload(Only());
    pf::DoEvents();

    // The state follows the window itself: the same type reads plain "Backpack" in the table test,
    // where this window is not shown.
    frmBackpack().Show();
    HandleServerMessage(Msg("itemstats", ItemFields("41")));
    EXPECT_EQ(Only().IType.Caption(), "Backpack (open)");
}

TEST_F(InfoPopupTest, DurabilityBarIsTheShareOfTheFullDurability) {
    struct Case {
        std::string now, most;
        float width;
        std::string line;
    };
    // The width is 131 * now / most when both are above zero, and it is not capped: 150 of 100
    // gives 196.5. With nothing left, or a full durability of 0 or 0.4, the bar keeps its width of
    // 131. The text line still shows 0.4 as it was sent.
    for (const Case& c :
         {Case{"50", "100", 65.5f, "Dur: 50 / 100"}, Case{"0", "100", 131.0f, "Dur: 0 / 100"},
          Case{"50", "0", 131.0f, "Dur: 50 / 0"}, Case{"50", "0.4", 131.0f, "Dur: 50 / 0.4"},
          Case{"150", "100", 196.5f, "Dur: 150 / 100"},
          Case{"junk", "100", 131.0f, "Dur: 0 / 100"}}) {
        SCOPED_TRACE(c.line);
        HandleServerMessage(Msg("itemstats", ItemFields("2", "4", {{21, c.now}, {5, c.most}})));
        EXPECT_EQ(Only().IDurability.Caption(), c.line);
        EXPECT_FLOAT_EQ(Only().shpDur(1).Width(), c.width);
        // Just shpDur(1) changes its width; shpDur(0) keeps the full 131 in every case.
        EXPECT_FLOAT_EQ(Only().shpDur(0).Width(), 131.0f);
        pf::Unload(Only());
        pf::DoEvents();
    }
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});

    // A full durability past the 32-bit range is reported at the bar, even with none left.
    HandleServerMessage(Msg("itemstats", ItemFields("2", "4", {{21, "0"}, {5, "9e12"}})));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{rt::kOverflow});
    // The durability line is written before the bar is worked out, so it shows the large number,
    // while the requirement line after the bar stays empty.
    EXPECT_EQ(Only().IDurability.Caption(), "Dur: 0 / 9000000000000");
    EXPECT_EQ(Only().IREQ.Caption(), "");
}

TEST_F(InfoPopupTest, SlotSelectsTheInventoryRowAndPlacesThePopupBesideTheOpenPanel) {
    // The list must be filled first, since the message selects a row in it; 25 rows give indexes 0
    // to 24.
    ListInventory();
    ASSERT_EQ(frmVX().lstInv.ListCount(), 25);
    frmVX().VisInventory.SetVisible(true);
    HandleServerMessage(Msg("itemstats", ItemFields("2", "25")));
    // Slots count from 1 and rows from 0, so slot 25 selects row 24, both in the variable and in
    // the list.
    EXPECT_EQ(SelectedInvIndex, 24);
    EXPECT_EQ(frmVX().lstInv.ListIndex(), 24);
    // With the inventory panel visible the popup has a fixed place; once the panel is hidden,
    // further down, it stands at the cursor.
    EXPECT_EQ(Only().pos(), QPoint(30, 175));
    pf::Unload(Only());
    pf::DoEvents();

    // Rounded halves to even: 2.5 is slot 2.
    frmVX().VisInventory.SetVisible(false);
    HandleServerMessage(Msg("itemstats", ItemFields("2", "2.5")));
    // Slot 2 is row 1. Rounding halves upward would have given slot 3 and row 2.
    EXPECT_EQ(SelectedInvIndex, 1);
    EXPECT_EQ(Only().pos(), QCursor::pos());
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
}

TEST_F(InfoPopupTest, ItemSlotOutsideTheInventory) {
    ListInventory();
    frmVX().lstInv.SetListIndex(3);
    // Variable and list both start at row 3, so that a changed selection would show in either of
    // them.
    SelectedInvIndex = 3;
    // Slots of 0 and below are passed over without a popup or an error, while 26, one past the
    // last slot, is reported. In neither case does the selection move.
    HandleServerMessage(Msg("itemstats", ItemFields("2", "0")));
    HandleServerMessage(Msg("itemstats", ItemFields("2", "-4")));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
    HandleServerMessage(Msg("itemstats", ItemFields("2", "26")));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{rt::kSubscript});
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(SelectedInvIndex, 3);
    EXPECT_EQ(frmVX().lstInv.ListIndex(), 3);

    // The next message goes through.
    boxes_.Clear();
    // Slot 25 is the last valid one, so together with 26 it marks the upper edge.
    HandleServerMessage(Msg("itemstats", ItemFields("2", "25")));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
    EXPECT_EQ(Only().IType.Caption(), "Armor");
}

TEST_F(InfoPopupTest, FaultyItemFieldsLeaveThePopupFilledUpToTheFailingLine) {
    struct Case {
        std::string what;
        std::vector<std::string> fields;
        int reported;
        // The captions expected afterwards; an empty text means that the line was never reached or
        // has nothing to show.
        std::string klass, proc, element;
    };
    // The element is written first, then the weapon class, then the proc, so a bad class leaves
    // the element in place but no proc, and a bad element leaves all three empty. A proc of "0" is
    // valid and shows no line, whereas an empty one is a type mismatch.
    std::vector<Case> cases = {
        {"proc empty", ItemFields("1", "4", {{24, ""}}), rt::kTypeMismatch, "Sword", "",
         "Element: Fire"},
        {"proc zero", ItemFields("1", "4", {{24, "0"}}), 0, "Sword", "", "Element: Fire"},
        {"class 10", ItemFields("44", "4", {{15, "10"}}), rt::kSubscript, "", "", "Element: Fire"},
        {"class text", ItemFields("1", "4", {{15, "axe"}}), rt::kTypeMismatch, "", "",
         "Element: Fire"},
        {"element 7", ItemFields("2", "4", {{8, "7"}}), rt::kSubscript, "", "", ""},
        {"spell element -1", ItemFields("13", "4", {{8, "-1"}}), rt::kSubscript, "", "", ""},
        {"gloves proc text", ItemFields("15", "4", {{24, "x"}}), rt::kTypeMismatch, "", "",
         "Element: Fire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes_.Clear();
        HandleServerMessage(Msg("itemstats", c.fields));
        EXPECT_EQ(boxes_.ReportedErrors(),
                  c.reported ? std::vector<int>{c.reported} : std::vector<int>{});
        Popup& popup = Only();
        EXPECT_EQ(popup.IName.Caption(), "Blade");
        EXPECT_EQ(popup.IClass.Caption(), c.klass);
        EXPECT_EQ(popup.IProc.Caption(), c.proc);
        EXPECT_EQ(popup.IELEMENT.Caption(), c.element);
        pf::Unload(popup);
        pf::DoEvents();
    }
}

TEST_F(InfoPopupTest, EquipmentValuesGoToTheSharedWindowUnshown) {
    // The first field stays "0", which would stop an "itemstats" popup; this message is handled
    // all the same.
    std::vector<std::string> fields(19, "0");
    fields[4] = "80";
    fields[5] = "12";
    fields[8] = "1";
    fields[9] = "2";
    fields[10] = "3";
    // As in "itemstats", the second bonus is Magic and the third Defense.
    fields[11] = "4";
    fields[12] = "5.5";
    fields[17] = "9";
    fields[18] = "  Fire ";
    HandleServerMessage(Msg("itemequipstats", fields));
    Popup& shared = ::frmItemInfo();
    EXPECT_FALSE(shared.Visible());
    // Popups leaves the shared window out, so this shows that no separate popup was opened for the
    // message.
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(shared.IStrength.Caption(), "Power: 12");
    EXPECT_EQ(shared.IDurability.Caption(), "Durability: 80");
    EXPECT_EQ(shared.ISTRBonus.Caption(), "Strength Bonus: 1");
    EXPECT_EQ(shared.IDEFBonus.Caption(), "Defense Bonus: 3");
    EXPECT_EQ(shared.IMAGIBonus.Caption(), "Magic Bonus: 2");
    EXPECT_EQ(shared.IDEXBonus.Caption(), "Dexterity Bonus: 4");
    // The fraction is shown as it was sent, not rounded to a whole bonus.
    EXPECT_EQ(shared.IINTBonus.Caption(), "Intelligence Bonus: 5.5");
    EXPECT_EQ(shared.IREQ.Caption(), "REQ: 9");
    // Here the element arrives as a word and is trimmed, whereas "itemstats" sends a number that
    // is looked up.
    EXPECT_EQ(shared.IELEMENT.Caption(), "Element: Fire");
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{});
}

}  // namespace
