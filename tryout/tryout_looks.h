// The try-out world's answers to a look: a right-click on the own figure, a wolf or an item lying
// on the meadow, and on an item of the inventory.
#pragma once

#include <string>
#include <vector>

#include "tryout/tryout_world.h"

namespace testsupport {

class TryoutLooks {
public:
    // Whether the message (lower-case name) is a look.
    static bool Handles(const std::string& name);
    // The answer to a look (fields after the name), with the player standing at (x, y); empty
    // where there is nothing to see.
    static std::string Answer(const std::string& name, const std::vector<std::string>& fields,
                              const TryoutWorld& world, int x, int y);
};

}  // namespace testsupport
