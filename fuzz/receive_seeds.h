// The receive fuzz target's seeds: one valid stream of every message family the dispatcher handles,
// shared by the seed writer and the test that no handler is left without one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ReceiveSeed {
    std::string family;
    // Whole messages, terminators included, as the server sends them.
    std::string stream;
};

std::vector<ReceiveSeed> ReceiveSeeds();

// The names of the whole messages in a stream, in order, as the dispatcher reads them (any case).
std::vector<std::string> MessageNamesIn(std::string_view stream);
