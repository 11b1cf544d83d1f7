// Whole random numbers in a range.
#include "core/rand.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Draws 2000 values for each of four closed ranges. The asserts catch a value outside its range,
// the size of the set one that never came up: -2 to 2 must yield 2 - (-2) + 1 = 5 different
// values.
TEST(Rand, GivesEveryWholeNumberOfTheRangeAndNothingElse) {
    struct Case {
        std::int32_t low;
        std::int32_t high;
    } cases[] = {{1, 3}, {0, 0}, {-2, 2}, {7, 7}};
    for (const Case& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            std::int32_t value = Rand(c.low, c.high);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << c.low;
    }
}

}  // namespace
