// Key-press filters of text boxes.
#include "platform/key_filters.h"

#include <gtest/gtest.h>

namespace {

// The filter edits the key in place and a swallowed key becomes 0. '/' is 47, just below '0' at
// 48, so it catches a lower bound set one too low.
TEST(KeyFilters, DigitsOnlyLetsDigitsAndBackspaceThrough) {
    struct Case {
        int typed;
        int kept;
    } cases[] = {{'0', '0'}, {'9', '9'}, {8, 8},  {'a', 0}, {'-', 0},
                 {'.', 0},   {' ', 0},   {13, 0}, {0, 0},   {'/', 0}};
    for (const Case& c : cases) {
        int key = c.typed;
        pf::DigitsOnly(key);
        EXPECT_EQ(key, c.kept) << c.typed;
    }
}

TEST(KeyFilters, RefuseCharactersSwallowsOnlyTheListed) {
    struct Case {
        int typed;
        int kept;
    } cases[] = {{237, 0}, {0, 0}, {'a', 'a'}, {236, 236}, {238, 238}, {8, 8}};
    for (const Case& c : cases) {
        int key = c.typed;
        // 236 and 238 sit on either side of the listed 237 and must pass.
        pf::RefuseCharacters(key, {0, 237});
        EXPECT_EQ(key, c.kept) << c.typed;
    }
}

}  // namespace
