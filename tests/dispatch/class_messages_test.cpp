// The class list messages: the class table re-created from each list, the new character window
// opened on the first class, and the progress caption while the game data arrives.
#include <gtest/gtest.h>

#include "core/content.h"
#include "dispatch/dispatch_fixture.h"
#include "frontend/frm_new_char.h"
#include "frontend/frm_send_get_data.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// One class on the wire: its name, then values that tell where they came from (seed × 100 plus
// the offset in the class), the sprite last when `sprite` is set.
std::vector<std::string> ClassFields(const std::string& name, int seed, bool sprite) {
    std::vector<std::string> fields = {name};
    // Offsets 12 to 31 are the twenty skills and 32 is the sprite, so a list without sprites ends
    // at 31. With seed 1 the sprite is sent as 132.
    for (int offset = 1; offset <= (sprite ? 32 : 31); ++offset) {
        fields.push_back(std::to_string(seed * 100 + offset));
    }
    return fields;
}

// The count field is the highest class index, not the number of classes: "1" goes with two names.
// It is passed as text so that a row can also send a fraction, a negative number or a count that
// does not match the names.
std::vector<std::string> ClassList(const std::string& count, const std::vector<std::string>& names,
                                   bool sprite) {
    std::vector<std::string> fields = {count};
    int seed = 1;
    for (const std::string& name : names) {
        // Seeds start at 1 while the table starts at 0, so the class at index i carries seed i +
        // 1.
        std::vector<std::string> own = ClassFields(name, seed++, sprite);
        fields.insert(fields.end(), own.begin(), own.end());
    }
    return fields;
}

// Works on its own copy, so the caller's list stays whole. The number includes the leading count
// field, and one above the list's size would add empty fields instead of cutting.
std::vector<std::string> FirstFields(std::vector<std::string> fields, std::size_t count) {
    fields.resize(count);
    return fields;
}

// Checks a sample of the offsets, among them the first and last skill, so that a reader slipping
// by one field shows up in the values behind it. The sprite is passed apart because a list for
// play must leave it at 0.
void ExpectClass(long index, const std::string& name, int seed, long sprite) {
    const CharClass& c = Classes(index);
    EXPECT_EQ(c.Name, rt::FixedText(name, kNameLength));
    EXPECT_EQ(c.HP, seed * 100 + 1);
    EXPECT_EQ(c.SP, seed * 100 + 3);
    EXPECT_EQ(c.Str, seed * 100 + 4);
    EXPECT_EQ(c.Charisma, seed * 100 + 11);
    EXPECT_EQ(c.Skill(1), seed * 100 + 12);
    EXPECT_EQ(c.Skill(20), seed * 100 + 31);
    EXPECT_EQ(c.Sprite, sprite);
}

// A table left by an earlier list: three classes with sprites.
void EarlierList() {
    ClassMax = 2;
    Classes.Redim(0, 2);
    for (long i = 0; i <= 2; ++i) {
        Classes(i).Name = rt::FixedText("Old", kNameLength);
        // ClassFields never produces 9, so this sprite tells afterwards whether a message replaced
        // the table or left it alone.
        Classes(i).Sprite = 9;
    }
}

std::vector<std::string> Choices() {
    std::vector<std::string> names;
    for (long i = 0; i < frmNewChar().cmbClass.ListCount(); ++i) {
        names.push_back(frmNewChar().cmbClass.List(i));
    }
    return names;
}

// A closing {6} is the overflow report and {9} the one for a subscript out of range; a row without
// such a list fails if the message reports an error.
const HandlerCase kCases[] = {
    {"NewCharacterClassesOpenTheWindowOnTheFirstClass",
     [] {
         EarlierList();
         frmSendGetData().Show();
     },
     Msg("newcharclasses", ClassList("1", {"Human", "The Long Named Race Of Elves"}, true)),
     [] {
         EXPECT_EQ(ClassMax, 1);
         EXPECT_EQ(Classes.Last(), 1);
         ExpectClass(0, "Human", 1, 132);
         ExpectClass(1, "The Long Named Race Of Elves", 2, 232);
         EXPECT_TRUE(frmNewChar().Visible());
         EXPECT_FALSE(frmSendGetData().Visible());
         // The record holds the name at a fixed length, so the long one is cut, and the choice
         // shows it without a blank at its end.
         EXPECT_EQ(Choices(), (std::vector<std::string>{"Human", "The Long Named Race"}));
         EXPECT_EQ(frmNewChar().cmbClass.ListIndex(), 0);
         // The blank stands where a minus sign would go: 1 × 100 + 1 is shown as " 101".
         EXPECT_EQ(frmNewChar().lblHP.Caption(), " 101");
         EXPECT_EQ(frmNewChar().lblSP.Caption(), " 103");
         EXPECT_EQ(frmNewChar().lblCHARISMA.Caption(), " 111");
     }},
    {"NegativeValuesShowTheirSignInPlaceOfTheBlank", nullptr,
     Msg("newcharclasses",
         [] {
             std::vector<std::string> fields = ClassList("0", {"Orc"}, true);
             // Index 0 is the count and index 1 the name, so the value at offset n lies at index 1
             // + n.
             fields[1 + 4] = "-3";
             fields[1 + 5] = "7";
             return fields;
         }()),
     [] {
         EXPECT_EQ(frmNewChar().lblSTR.Caption(), "-3");
         EXPECT_EQ(frmNewChar().lblDEF.Caption(), " 7");
     }},
    {"ClassesForPlayHaveNoSprite",
     [] {
         EarlierList();
         frmSendGetData().Show();
     },
     Msg("ClassesData", ClassList("1", {"Human", "Elf"}, false)),
     [] {
         EXPECT_EQ(ClassMax, 1);
         // The earlier list left sprite 9 here; 0 shows that the entry was created afresh and not
         // just written over.
         ExpectClass(0, "Human", 1, 0);
         ExpectClass(1, "Elf", 2, 0);
         EXPECT_EQ(frmSendGetData().Caption(),
                   "Receiving game data... [10% Complete]- Brindlewood");
         EXPECT_FALSE(pf::IsLoaded<forms::frmNewChar>());
     }},
    {"HighestIndexIsRoundedHalfToEven", nullptr,
     Msg("classesdata", ClassList("0.5", {"Human"}, false)), [] { EXPECT_EQ(ClassMax, 0); }},
    {"AllTwoHundredFiftySixClasses", nullptr,
     Msg("classesdata", ClassList("255", std::vector<std::string>(256, "Race"), false)),
     [] {
         // 255 is the highest index a byte can hold, and index 0 counts too, hence 256 names. The
         // last class has seed 256.
         EXPECT_EQ(ClassMax, 255);
         ExpectClass(255, "Race", 256, 0);
     }},
    {"CountBeyondAByteLeavesTheTable",
     EarlierList,
     Msg("classesdata", ClassList("256", {"Human"}, false)),
     [] {
         // 256 does not fit a byte, and the error comes before the table is touched: both the
         // highest index and the old sprite survive.
         EXPECT_EQ(ClassMax, 2);
         EXPECT_EQ(Classes(2).Sprite, 9);
     },
     {6}},
    {"NegativeCountLeavesTheTable",
     EarlierList,
     Msg("newcharclasses", ClassList("-1", {"Human"}, true)),
     [] { EXPECT_EQ(ClassMax, 2); },
     {6}},
    {"ClassCutShortKeepsWhatCameBefore",
     [] {
         EarlierList();
         frmSendGetData().Show();
     },
     MsgCut("newcharclasses", FirstFields(ClassList("1", {"Human", "Elf"}, true), 40)),
     [] {
         // The 40 fields are the count, 33 for Human and 6 for Elf: its name and offsets 1 to 5.
         // So strength arrives as 204, while the speed is not reached and keeps the 0 of the new
         // table.
         EXPECT_EQ(ClassMax, 1);
         ExpectClass(0, "Human", 1, 132);
         EXPECT_EQ(Classes(1).Name, rt::FixedText("Elf", kNameLength));
         EXPECT_EQ(Classes(1).Str, 204);
         EXPECT_EQ(Classes(1).Speed, 0);
         EXPECT_TRUE(frmSendGetData().Visible()) << "the window was not opened yet";
     },
     {9}},
    {"ExtraFieldsAreIgnored", nullptr,
     Msg("classesdata",
         [] {
             std::vector<std::string> fields = ClassList("0", {"Human"}, false);
             fields.push_back("surplus");
             return fields;
         }()),
     [] { ExpectClass(0, "Human", 1, 0); }},
};

class ClassMessages : public dispatchtest::HandlerTest {};

TEST_P(ClassMessages, Case) {
    RunCase();
}

// CaseName keeps only the letters and digits of a row's name, and what remains must differ from
// row to row, or GoogleTest refuses the table.
INSTANTIATE_TEST_SUITE_P(Table, ClassMessages, ::testing::ValuesIn(kCases), dispatchtest::CaseName);

}  // namespace
