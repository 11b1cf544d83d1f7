// The inventory, worn equipment and spell list messages: one table row per case, from the own row
// and the game window before one message to the row, the inventory list, the bonus labels, the
// spell book and the reports after it.
#include "dispatch/inventory_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// The player row the cases log in as. Zero is left for the case that runs before login, where it
// must lead to a bad subscript.
constexpr long kOwn = 4;

// Logs in as row 4 and fills just the table entries the expected lines depend on: item 7 lists by
// name, item 9 is currency and lists with its amount, and spells 3 and 8 give the spell book its
// lines. Item and spell numbers used in the messages below refer to these entries.
void Own() {
    OwnIndex = kOwn;
    Items(7).Name = rt::FixedText("Sword", kNameLength);
    Items(7).Type = kItemWeapon;
    Items(9).Name = rt::FixedText("Gold", kNameLength);
    Items(9).Type = kItemCurrency;
    Spells(3).Name = rt::FixedText("Spark", kNameLength);
    Spells(8).Name = rt::FixedText("Frost Ring", kNameLength);
    // Style 2 is what puts " (Area)" behind the name in the spell list; spell 3 gets no style here
    // and lists as plain "Spark".
    Spells(8).Style = 2;
}

Player& Row() {
    return Players(kOwn);
}

// Copies the lines in list order so that a whole list can be compared in one step. List positions
// count from 0, while the slot numbers inside the lines count from 1.
std::vector<std::string> Rows(const pf::ListBox& list) {
    std::vector<std::string> rows;
    for (long i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
    return rows;
}

// Looks for the complete line, so a wrong amount or slot number counts as missing. It says nothing
// about where in the list the line stands.
bool Lists(const std::string& line) {
    std::vector<std::string> rows = Rows(frmVX().lstInv);
    return std::find(rows.begin(), rows.end(), line) != rows.end();
}

// 75 fields: slot s holds what `fill` gives it, the others are free.
std::vector<std::string> Inventory(long slot, std::vector<std::string> held) {
    // A slot takes three fields in the order item number, value, durability. Slot 2 therefore
    // starts at index 3 * (2 - 1) = 3 and fills 3 to 5. The slot must lie in 1 to 25 and `held`
    // must have at least three entries, since neither is checked.
    std::vector<std::string> fields(75, "0");
    for (std::size_t k = 0; k < 3; ++k)
        fields[static_cast<std::size_t>(3 * (slot - 1)) + k] = held[k];
    return fields;
}

// 26 fields: the weapon in `weapon`, the five bonuses as given.
std::vector<std::string> Worn(const std::string& weapon, std::vector<std::string> bonuses) {
    // The first 19 fields are the worn places, and index 1 is the weapon's. The bonuses must
    // number exactly five: 19 + 5 + 2 makes 26, and another count would shift the two values
    // pushed last.
    std::vector<std::string> fields(19, "0");
    fields[1] = weapon;
    fields.insert(fields.end(), bonuses.begin(), bonuses.end());
    fields.push_back("77");  // extra value
    fields.push_back("5");   // weapon picture
    return fields;
}

// Slots count from 1 and fields from 0, so {2, "3"} puts spell 3 into index 1. Slots not named
// keep "0", which means no spell.
std::vector<std::string> SpellFields(std::vector<std::pair<long, std::string>> filled) {
    std::vector<std::string> fields(25, "0");
    for (const auto& [slot, spell] : filled) fields[static_cast<std::size_t>(slot - 1)] = spell;
    return fields;
}

// The five bonus labels are indexed 0 to 4, in the order the message carries the bonuses.
std::vector<std::string> Bonuses() {
    std::vector<std::string> captions;
    for (long k = 0; k <= 4; ++k) captions.push_back(frmVX().lblItmBonus(k).Caption());
    return captions;
}

// A row holds the case name, the state before, the message, the checks after it and, where given,
// the errors that must be reported. The messages are built while the table is initialised, before
// a case's setup runs, so they cannot depend on what Own() sets.
const HandlerCase kCases[] = {
    {"InvAllZerosListsTwentyFiveFreeSlots",
     [] {
         Own();
         // The slot starts filled, so the zero found afterwards proves that the message cleared
         // it.
         Row().Inventory(3) = {7, 1, 5};
     },
     Msg("playerinv", std::vector<std::string>(75, "0")),
     [] {
         EXPECT_EQ(Row().Inventory(3).ItemNum, 0);
         std::vector<std::string> rows = Rows(frmVX().lstInv);
         ASSERT_EQ(rows.size(), 25u);
         // With the size already known to be 25, this count means that no line is anything but the
         // free text; free slots show no slot number.
         EXPECT_EQ(std::count(rows.begin(), rows.end(), "<free inventory slot>"), 25);
     }},
    {"InvStoresEverySlotAndListsIt", [] { Own(); },
     [] {
         std::vector<std::string> fields = Inventory(2, {"9", "1500", "0"});
         // Slot 25 starts at index 3 * 24 = 72, so its durability is index 74, the last field of
         // the message.
         fields[3 * 24] = "7";  // slot 25: a sword with durability 12
         fields[3 * 24 + 2] = "12";
         fields[3 * 5] = "1600";  // slot 6: no such item
         fields[3 * 5 + 2] = "4";
         return Msg("playerinv", fields);
     }(),
     [] {
         EXPECT_EQ(Row().Inventory(2).ItemNum, 9);
         EXPECT_EQ(Row().Inventory(2).Value, 1500);
         EXPECT_EQ(Row().Inventory(25).Durability, 12);
         // The number is stored as received although the item table has no such entry, and the
         // list still gets its 25 lines.
         EXPECT_EQ(Row().Inventory(6).ItemNum, 1600);
         EXPECT_TRUE(Lists("2: Gold (1500)"));
         EXPECT_TRUE(Lists("25: Sword"));
         EXPECT_EQ(Rows(frmVX().lstInv).size(), 25u);
     }},
    {"InvNumbersReadLeniently", [] { Own(); },
     Msg("playerinv",
         [] {
             // Leading digits count and the rest is dropped, so "12abc" gives 12. "7.5" is rounded
             // to 8, not cut to 7, and text without digits gives 0.
             std::vector<std::string> fields = Inventory(1, {"12abc", "7.5", "x"});
             fields[3] = "abc";
             return fields;
         }()),
     [] {
         EXPECT_EQ(Row().Inventory(1).ItemNum, 12);
         EXPECT_EQ(Row().Inventory(1).Value, 8);
         EXPECT_EQ(Row().Inventory(1).Durability, 0);
         EXPECT_EQ(Row().Inventory(2).ItemNum, 0);
     }},
    {"InvDurabilityPast16BitsStopsWithOverflowKeepingEarlierStores",
     [] {
         Own();
         // A marker line: it survives only if the handler stops before it rebuilds the list.
         frmVX().lstInv.AddItem("before");
     },
     Msg("playerinv",
         [] {
             std::vector<std::string> fields = Inventory(1, {"7", "1", "1"});
             fields[3] = "9";
             // Index 5 is the durability of slot 2. 40000 is above 32767, the largest signed
             // 16-bit value, so the store fails.
             fields[5] = "40000";
             return fields;
         }()),
     [] {
         EXPECT_EQ(Row().Inventory(1).ItemNum, 7);
         // The item number precedes the durability on the wire and is already stored when the
         // overflow comes; nothing is rolled back.
         EXPECT_EQ(Row().Inventory(2).ItemNum, 9);
         EXPECT_EQ(Row().Inventory(2).Durability, 0);
         EXPECT_EQ(Rows(frmVX().lstInv), std::vector<std::string>{"before"}) << "not refreshed";
     },
     {rt::kOverflow}},
    {"InvBeforeLoginChangesNothing",
     [] { OwnIndex = 0; },
     Msg("playerinv", std::vector<std::string>(75, "1")),
     nullptr,
     {rt::kSubscript}},
    {"InvTooFewFieldsStopsAtTheFirstMissing",
     [] { Own(); },
     MsgCut("playerinv", {"7", "1", "1", "9"}),
     [] {
         // Four fields make slot 1 complete and give slot 2 its item number; reading the fifth
         // stops the handler with a bad subscript.
         EXPECT_EQ(Row().Inventory(1).ItemNum, 7);
         EXPECT_EQ(Row().Inventory(2).ItemNum, 9);
     },
     {rt::kSubscript}},
    {"UpdateChangesSlot25Only",
     [] {
         Own();
         // The neighbour is filled to show two things: its data is left alone, and the list is
         // rebuilt as a whole, so slot 24 gets a line although the message names only slot 25.
         Row().Inventory(24) = {7, 1, 1};
     },
     Msg("playerinvupdate", {"25", "9", "300", "0"}),
     [] {
         EXPECT_EQ(Row().Inventory(25).ItemNum, 9);
         EXPECT_EQ(Row().Inventory(25).Value, 300);
         EXPECT_EQ(Row().Inventory(24).ItemNum, 7);
         EXPECT_TRUE(Lists("25: Gold (300)"));
         EXPECT_TRUE(Lists("24: Sword"));
     }},
    {"UpdateOfSlot0ChangesNothing",
     [] { Own(); },
     Msg("playerinvupdate", {"0", "9", "1", "1"}),
     [] { EXPECT_EQ(frmVX().lstInv.ListCount(), 0); },
     {rt::kSubscript}},
    {"UpdateOfSlot26ChangesNothing",
     [] { Own(); },
     Msg("playerinvupdate", {"26", "9", "1", "1"}),
     [] { EXPECT_EQ(frmVX().lstInv.ListCount(), 0); },
     {rt::kSubscript}},
    {"WornStoresThePlacesAndShowsTheBonuses",
     [] {
         Own();
         // Preset because the message has no field for this place; a handler that cleared the
         // places first would lose the 11.
         Row().Weapon2Slot = 11;
         // Durability 0 on purpose: the weapon field names inventory slot 3, and being worn is
         // what must get the sword listed.
         Row().Inventory(3) = {7, 1, 0};
     },
     Msg("playerworneq", Worn("3", {"3", "0", "1.5", "007", "junk"})),
     [] {
         EXPECT_EQ(Row().WeaponSlot, 3);
         EXPECT_EQ(Row().ArmorSlot, 0);
         EXPECT_EQ(Row().Weapon2Slot, 11) << "not carried by the message";
         EXPECT_EQ(Row().StatsExtra, 77);
         EXPECT_EQ(Row().WeaponPic, 5);
         // The captions are made from the numbers, not from the text received: "007" becomes "+7",
         // while "0" and the unreadable "junk" both count as zero and empty their label.
         EXPECT_EQ(Bonuses(), (std::vector<std::string>{"+3", "", "+1.5", "+7", ""}));
         EXPECT_TRUE(Lists("3: Sword")) << "worn, so listed whatever its durability";
     }},
    // A negative bonus leaves its caption as the last positive or zero bonus set it.
    {"WornNegativeBonusLeavesTheCaptionAsItWas",
     [] {
         Own();
         // The first two labels meet negative bonuses and keep what they show, "+3" and the empty
         // caption. The third meets a zero and must lose its "+4".
         frmVX().lblItmBonus(0).SetCaption("+3");
         frmVX().lblItmBonus(1).SetCaption("");
         frmVX().lblItmBonus(2).SetCaption("+4");
     },
     Msg("playerworneq", Worn("0", {"-2", "-0.5", "0", "0", "0"})),
     [] {
         EXPECT_EQ(Bonuses(), (std::vector<std::string>{"+3", "", "", "", ""}));
     }},
    {"WornPlacesEveryFieldInWireOrder", [] { Own(); },
     [] {
         std::vector<std::string> fields;
         // Each place receives its own position in the message, so two swapped places show up as
         // two wrong numbers. The seven zeros after them are the five bonuses, the extra value and
         // the weapon picture.
         for (int k = 1; k <= 19; ++k) fields.push_back(std::to_string(k));
         for (int k = 0; k < 7; ++k) fields.push_back("0");
         return Msg("playerworneq", fields);
     }(),
     [] {
         const Player& p = Row();
         // The order here is the wire order, armor before weapon, and must stay in step with the
         // message.
         std::vector<long> places = {p.ArmorSlot,  p.WeaponSlot, p.HelmetSlot, p.ShieldSlot,
                                     p.BootsSlot,  p.GlovesSlot, p.RringSlot,  p.LringSlot,
                                     p.NeckSlot,   p.RlegSlot,   p.LlegSlot,   p.WaistSlot,
                                     p.RwristSlot, p.LwristSlot, p.BodySlot,   p.EyeSlot,
                                     p.RearSlot,   p.LearSlot,   p.FaceSlot};
         for (long k = 0; k < 19; ++k) EXPECT_EQ(places[static_cast<std::size_t>(k)], k + 1);
     }},
    {"SpellsAllZerosEmptyTheListAndOpenTheBook",
     [] {
         Own();
         frmVX().lstSpells.AddItem("old");
     },
     Msg("spells", SpellFields({})),
     [] {
         EXPECT_TRUE(frmVX().picPlayerSpells.VisibleFlag());
         EXPECT_EQ(frmVX().lstSpells.ListCount(), 0);
     }},
    {"SpellsListOnlyTheFilledSlotsInSlotOrder",
     [] {
         Own();
         frmVX().lstSpells.AddItem("old");
         // A selection is set so that the -1 checked below proves that refilling the list drops
         // it.
         frmVX().lstSpells.SetListIndex(0);
     },
     Msg("spells", SpellFields({{2, "3"}, {5, "8"}})),
     [] {
         // The number in a line is the spell slot, not the line's position or the spell number:
         // slot 5 holds spell 8 and stands second.
         EXPECT_EQ(Rows(frmVX().lstSpells),
                   (std::vector<std::string>{"2: Spark", "5: Frost Ring (Area)"}));
         EXPECT_EQ(frmVX().lstSpells.ListIndex(), -1);
         EXPECT_EQ(Row().SpellSlot(2), 3);
         EXPECT_EQ(Row().SpellSlot(5), 8);
         EXPECT_EQ(Row().SpellSlot(1), 0);
     }},
    {"SpellsOutsideTheTableStopAfterStoringTheSlot",
     [] { Own(); },
     Msg("spells", SpellFields({{1, "3"}, {4, "501"}, {6, "8"}})),
     [] {
         // Storing and listing go on slot by slot. Slot 1 is finished, slot 4 is stored but fails
         // when its name is looked up, and slot 6 is not reached. The book is open by then.
         EXPECT_EQ(Rows(frmVX().lstSpells), std::vector<std::string>{"1: Spark"});
         EXPECT_EQ(Row().SpellSlot(4), 501);
         EXPECT_EQ(Row().SpellSlot(6), 0);
         EXPECT_TRUE(frmVX().picPlayerSpells.VisibleFlag());
     },
     {rt::kSubscript}},
};

class InventoryMessages : public dispatchtest::HandlerTest {};

TEST_P(InventoryMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Rows, InventoryMessages, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

}  // namespace
