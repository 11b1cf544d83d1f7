// The content tables and the value tables.
#include "core/content.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime.h"

namespace {

// Exercises the content records and the caption tables at their edges and at chosen numbers
// inside. Calls that may fail go through ErrorNumberOf, which turns a raised rt::Error into its
// number and gives 0 when nothing was raised, so success and failure are asserted in the same way.
// The records are shared globals that some tests write to, so the tests of starting values read
// fields which the other tests here leave alone.
int ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const rt::Error& error) {
        return error.Number();
    }
    return 0;
}

TEST(ContentTables, RowsOutsideEachTableRaiseSubscript) {
    struct Case {
        const char* table;
        // Each entry writes through the row it gets, so a valid edge has to be writable and not
        // merely in range.
        std::function<void(long)> touch;
        long first, last;
    };
    // Both limits are inclusive. For Items, 0 and 1501 must raise while 1 and 1500 must not;
    // TradeItem has its own range of 1 to 8 inside a shop.
    const Case cases[] = {
        {"Items", [](long n) { Items(n).Type = 1; }, 1, 1500},
        {"Npcs", [](long n) { Npcs(n).Behavior = 1; }, 1, 800},
        {"Spells", [](long n) { Spells(n).Type = 1; }, 1, 500},
        {"Shops", [](long n) { Shops(n).FixesItems = 1; }, 1, 300},
        {"Signs", [](long n) { Signs(n).Num = 1; }, 1, 100},
        {"TradeItem", [](long n) { Shops(1).TradeItem(n).GiveItem = 1; }, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(ErrorNumberOf([&] { c.touch(c.first - 1); }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { c.touch(c.last + 1); }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { c.touch(c.first); }), 0);
        EXPECT_EQ(ErrorNumberOf([&] { c.touch(c.last); }), 0);
    }
}

TEST(ContentTables, ClassListSizesClassesFromZeroToClassMax) {
    // Holds only while nothing has sized the list yet, so it must come before Redim.
    EXPECT_TRUE(Classes.Empty());
    ClassMax = 2;
    // Both bounds count, so 0 to 2 gives three classes and Classes(3) is the first one past the
    // end.
    Classes.Redim(0, ClassMax);
    Classes(2).Skill(20) = 5;
    EXPECT_EQ(Classes.First(), 0);
    EXPECT_EQ(Classes.Last(), 2);
    EXPECT_EQ(ErrorNumberOf([] { Classes(3); }), rt::kSubscript);
    // The skill range is separate from the number of classes: Classes(0) exists, so the error
    // comes from skill 21.
    EXPECT_EQ(ErrorNumberOf([] { Classes(0).Skill(21); }), rt::kSubscript);
}

TEST(ContentTables, FixedTextsStartBlankAtTheirLength) {
    // An unset fixed text is full of blanks and not empty, so code that looks for a missing name
    // has to trim first, as the last check does.
    EXPECT_EQ(Items(1).Name, std::string(20, ' '));
    EXPECT_EQ(Npcs(800).QuestSay, std::string(250, ' '));
    EXPECT_EQ(Shops(300).LeaveSay, std::string(250, ' '));
    EXPECT_EQ(Signs(100).Text, std::string(250, ' '));
    EXPECT_EQ(rt::Trim(Spells(1).Name), "");
}

TEST(ValueTables, CaptionsByNumberAtTheEdgesOfEachTable) {
    struct Case {
        const char* table;
        // The captions come back as string_view, so the comparisons below look at the characters
        // and not at addresses.
        std::function<std::string_view(long)> caption;
        long first, last;
        const char* firstCaption;
        const char* lastCaption;
    };
    const Case cases[] = {
        {"item types", [](long n) { return kItemTypeCaptions(n); }, 0, 44, "None", "Bow"},
        {"behaviour in editor", [](long n) { return kNpcBehaviours(n).editor; }, 0, 14,
         "Attack on sight", "Healer"},
        {"behaviour in play", [](long n) { return kNpcBehaviours(n).inPlay; }, 0, 14, "Aggressive",
         "Clerical"},
        {"elements", [](long n) { return kElementCaptions(n); }, 0, 6, "None", "Light"},
        {"spell elements", [](long n) { return kSpellElementCaptions(n); }, 0, 5, "Fire", "Light"},
        {"item classes", [](long n) { return kItemClassCaptions(n); }, 0, 9, "None", "Armor"},
        {"alignments", [](long n) { return kAlignmentCaptions(n); }, 0, 2, "Neutral", "Evil"},
        {"spell types", [](long n) { return kSpellTypeCaptions(n); }, 0, 28, "Add HP", "Buff"},
        {"races", [](long n) { return kRaceCaptions(n); }, 0, 20, "No Race Selected", "New Dawn"},
        {"class skills", [](long n) { return kClassSkillCaptions(n); }, 1, 20, "Barter",
         "Alignment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.caption(c.first), c.firstCaption);
        EXPECT_EQ(c.caption(c.last), c.lastCaption);
        // One below the first number is -1 for the tables that start at 0, but 0 for the class
        // skills, which start at 1.
        EXPECT_EQ(ErrorNumberOf([&] { c.caption(c.first - 1); }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { c.caption(c.last + 1); }), rt::kSubscript);
    }
}

TEST(ValueTables, CaptionsInTheMiddleKeepTheirNumbers) {
    // The edge checks would not notice two captions swapped inside a table, so some inner numbers
    // are pinned too, including their exact spelling.
    EXPECT_EQ(kItemTypeCaptions(kItemCurrency), "Currency");
    EXPECT_EQ(kItemTypeCaptions(kItemBackpack), "Backpack");
    EXPECT_EQ(kItemTypeCaptions(20), "LLegDNU");
    EXPECT_EQ(kItemTypeCaptions(kItemFishingPole), "Fishing Pole");
    EXPECT_EQ(kNpcBehaviours(7).editor, "Casting");
    EXPECT_EQ(kNpcBehaviours(7).inPlay, "Magical");
    EXPECT_EQ(kSpellTypeCaptions(24), "Polymorth");
    EXPECT_EQ(kSpellTypeCaptions(13), "Add INTELLIGENCE");
    EXPECT_EQ(kRaceCaptions(13), "Jigal Tribe");
    EXPECT_EQ(kClassSkillCaptions(12), "Swordsmanship");
    // Skill 13 lies within the range but has no caption, so reading it gives an empty text and no
    // error.
    EXPECT_EQ(kClassSkillCaptions(13), "");
}

TEST(ValueTables, ElementZeroIsFireForSpellsButNoElementForItemsAndNpcs) {
    EXPECT_EQ(kSpellElementCaptions(0), "Fire");
    EXPECT_EQ(kElementCaptions(0), "None");
    // The two lists are shifted by one: Fire is element 1 but spell element 0, and Light is 6 in
    // one and 5 in the other. A number from one list must not be looked up in the other.
    EXPECT_EQ(kElementCaptions(1), kSpellElementCaptions(0));
}

}  // namespace
