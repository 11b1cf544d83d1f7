// The registry of the return to the program's start.
#include "core/starting_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The resets run first, in the order added (the game's resources go before the windows they point
// into), and only then are the kept values put back, over whatever a reset left.
TEST(StartingState, RunsTheResetsInOrderThenPutsTheKeptValuesBack) {
    std::string text = "start";
    int number = 1;
    std::vector<std::string> order;
    StartingState state;
    state.Reset({"first"}, [&] {
        order.push_back("first saw " + text);
        text = "reset";
    });
    state.Keep("text", text);
    state.Keep("number", number);
    state.Reset({"second"}, [&] { order.push_back("second"); });
    state.Leave({"cache"}, "the same for every start");
    text = "changed";
    number = 2;

    state.Return();

    EXPECT_EQ(order, (std::vector<std::string>{"first saw changed", "second"}));
    EXPECT_EQ(text, "start");
    EXPECT_EQ(number, 1);
    EXPECT_EQ(state.Names(),
              (std::vector<std::string>{"first", "text", "number", "second", "cache"}));
}

}  // namespace
