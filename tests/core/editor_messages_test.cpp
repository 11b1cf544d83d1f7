// The editors' save messages on the wire, byte for byte.
#include "core/editor_messages.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "platform/runtime.h"
#include "support/link_fixture.h"

namespace {

// Fills item, NPC, spell, shop and sign records and compares the message that each save function
// builds from them with the expected bytes. The save functions take just a record number and read
// the shared tables, so a record must be filled before its call. Wire writes out the regular form
// of a message; the quest message departs from it and is spelled out by hand. Further tests cover
// numbers outside the tables and record texts that contain the framing bytes.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

// A golden message written out: the name, each field followed by the separator, the terminator.
std::string Wire(const std::string& name, std::initializer_list<std::string> fields) {
    // The separator follows every field, the last one included, so the terminator always stands
    // directly after a separator here.
    std::string bytes = name + S;
    // An empty field still adds its separator. Two separators then stand side by side, and the
    // later fields keep their positions.
    for (const std::string& field : fields) bytes += field + S;
    return bytes + E;
}

class EditorMessages : public testsupport::LinkFixture {};

TEST_F(EditorMessages, GoldenBytes) {
    // The values are given in the order of the record's members and all differ, so two swapped
    // fields would show. The 21 stands after the text here but goes out before it.
    Item& sword = Items(7);
    sword = Item{rt::FixedText("Sword", kNameLength),
                 1,
                 2,
                 -3,
                 4,
                 5,
                 6,
                 7,
                 8,
                 9,
                 10,
                 11,
                 12,
                 13,
                 14,
                 15,
                 16,
                 17,
                 18,
                 19,
                 "  burns  ",
                 21};

    Npc& goblin = Npcs(5);
    goblin.Name = rt::FixedText("Goblin", kNameLength);
    // The leading blank is there to be trimmed: the expected field is "Die!".
    goblin.AttackSay = rt::FixedText(" Die!", kLongTextLength);
    goblin.ActionSay = rt::FixedText("acts", kLongTextLength);
    goblin.QuestSay = rt::FixedText("quest", kLongTextLength);
    // From here each number equals the field's position on the wire, counted from 0: Sprite is
    // field 3 and CriticalChance field 32. The values 20 and 23 are left out because ActionSay and
    // QuestSay take those places.
    goblin.Sprite = 3;
    goblin.SpawnSecs = 4;
    goblin.Behavior = 5;
    goblin.Range = 6;
    goblin.DropChance = 7;
    goblin.DropItem = 8;
    goblin.DropItemValue = 9;
    goblin.Str = 10;
    goblin.Def = 11;
    goblin.Speed = 12;
    goblin.Magi = 13;
    goblin.Align = 14;
    goblin.Element = 15;
    goblin.PosX = 16;
    goblin.PosY = 17;
    goblin.StartHP = 18;
    goblin.ExpGiven = 19;
    goblin.DropGold = 21;
    goblin.GoldAmount = 22;
    goblin.WeaponItem = 24;
    goblin.DropItem2 = 25;
    goblin.DropItemValue2 = 26;
    goblin.DropChance2 = 27;
    goblin.Race = 28;
    goblin.ShieldItem = 29;
    goblin.ArmorItem = 30;
    goblin.LoreItem = 31;
    goblin.CriticalChance = 32;

    // The 3 is the eighth member of the record but the fourth field of the message, directly after
    // the 2, so the wire order cannot be read off the record.
    Spells(9) =
        Spell{rt::FixedText("Fire", kNameLength), 2, 4, 5, 6, 7, 8, 3, 9, 10, 11, 12, 13, 14};

    Shop& smith = Shops(4);
    smith.Name = rt::FixedText("Smith", kNameLength);
    smith.JoinSay = rt::FixedText("Hi", kLongTextLength);
    smith.LeaveSay = rt::FixedText("Bye", kLongTextLength);
    smith.FixesItems = 1;
    // Only the first and the last trade are filled. The six between them must still be sent, as 6
    // times 4 = 24 zero fields, or trade 8 would land in the wrong place.
    smith.TradeItem(1) = ShopTrade{11, 12, 13, 14};
    smith.TradeItem(8) = ShopTrade{81, 82, 83, 84};

    Signs(3).Text = rt::FixedText("  Welcome  ", kLongTextLength);

    // The quest message takes its name, AttackSay, Sprite, SpawnSecs and Behavior from this NPC
    // row, in that order.
    Npc& elder = Npcs(1);
    elder.Name = rt::FixedText("Elder", kNameLength);
    elder.AttackSay = rt::FixedText("Greetings", kLongTextLength);
    elder.Sprite = 7;
    elder.SpawnSecs = 30;
    elder.Behavior = 2;

    const std::string zero = "0";
    ExpectGoldenMessages({
        {"item: ProcDamage before ProcText, ProcText trimmed", [] { SendSaveItem(7); },
         Wire("SAVEITEM",
              {"7",  "Sword", "1",  "2",  "-3", "4",  "5",  "6",  "7",  "8",  "9",    "10",
               "11", "12",    "13", "14", "15", "16", "17", "18", "19", "21", "burns"})},
        {"an empty item: empty name and ProcText are empty fields", [] { SendSaveItem(8); },
         Wire("SAVEITEM", {"8", "",  "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                           "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", ""})},
        {"npc: 33 fields", [] { SendSaveNpc(5); },
         Wire("SAVENPC",
              {"5",  "Goblin", "Die!", "3",  "4",  "5",  "6",  "7",  "8",  "9",    "10",
               "11", "12",     "13",   "14", "15", "16", "17", "18", "19", "acts", "21",
               "22", "quest",  "24",   "25", "26", "27", "28", "29", "30", "31",   "32"})},
        {"spell", [] { SendSaveSpell(9); },
         Wire("SAVESPELL",
              {"9", "Fire", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"})},
        {"shop: every trade, the empty ones as zeros", [] { SendSaveShop(4); },
         Wire("SAVESHOP",
              {"4",  "Smith", "Hi", "Bye", "1",  "11", "12", "13", "14", zero, zero, zero, zero,
               zero, zero,    zero, zero,  zero, zero, zero, zero, zero, zero, zero, zero, zero,
               zero, zero,    zero, zero,  zero, zero, zero, "81", "82", "83", "84"})},
        {"sign with an empty text", [] { SendSaveSign(2); }, "SAVESIGN" + S + "2" + S + S + E},
        {"sign text trimmed", [] { SendSaveSign(3); },
         "SAVESIGN" + S + "3" + S + "Welcome" + S + E},
        {"quest: the NPC row of the number, no separator before the terminator",
         [] { SendSaveQuest(1); },
         "SAVEQUEST" + S + "1" + S + "Elder" + S + "Greetings" + S + "7" + S + "30" + S + "2" + E},
    });
}

TEST_F(EditorMessages, ARecordNumberOutsideItsTableSendsNothing) {
    // The numbers lie just outside the tables, on one side or the other: 1501 is one past the last
    // item, 801 one past the last NPC.
    const std::function<void()> saves[] = {[] { SendSaveItem(0); },   [] { SendSaveItem(1501); },
                                           [] { SendSaveNpc(801); },  [] { SendSaveSpell(-1); },
                                           [] { SendSaveShop(301); }, [] { SendSaveSign(101); },
                                           [] { SendSaveQuest(0); }};
    for (const auto& save : saves) {
        try {
            save();
            // Records the failure without leaving the loop, so the remaining calls are still
            // tried.
            ADD_FAILURE() << "no error raised";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), rt::kSubscript);
        }
    }
    // A valid save follows the failed ones, and the expected list holds its message alone. Bytes
    // that a failed call had left behind would show up here.
    SendSaveSign(1);
    EXPECT_EQ(SentMessages(1), std::vector<std::string>{"SAVESIGN" + S + "1" + S + S + E});
}

TEST_F(EditorMessages, RecordTextsCarryingTheFramingBytesNeverSplitAMessage) {
    // This text is assigned unpadded, while the NPC name below goes through FixedText, so the
    // framing bytes are tested in both kinds of text.
    Signs(4).Text = "a" + S + "b" + E + "c";
    Npcs(2).Name = rt::FixedText("Or" + E + "c", kNameLength);
    // The rest of NPC row 2 is unset, so its quest message has an empty field after "Orc" and
    // three zeros, the last one directly before the terminator.
    ExpectGoldenMessages({
        {"sign", [] { SendSaveSign(4); }, "SAVESIGN" + S + "4" + S + "abc" + S + E},
        {"quest", [] { SendSaveQuest(2); },
         "SAVEQUEST" + S + "2" + S + "Orc" + S + S + "0" + S + "0" + S + "0" + E},
    });
}

}  // namespace
