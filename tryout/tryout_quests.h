// The try-out world's quest board: a quest tile near the start, and the answers to the quests the
// board and the tile report completed, so a newcomer can try claiming a reward and being refused.
#pragma once

#include <string>
#include <vector>

#include "core/maps.h"

namespace testsupport {

struct TryoutWorld;

class TryoutQuests {
public:
    // The quest tile north-west of the start, off the path: the action menu's Quest there asks for
    // quest 1, and the board's windows stay open while the player stands on it.
    static constexpr int kBoardX = 9;
    static constexpr int kBoardY = 5;
    static constexpr long kTileQuest = 1;
    // Quest 1 is done by bringing a Meadow Herb, which the board takes, paying its reward once.
    static constexpr long kReward = 100;
    static constexpr long kQuests = 4;

    static void MarkPlace(Map& map);

    // Whether the message (lower-case name) is the quest board's.
    static bool Handles(const std::string& name);
    // The answer to such a message (fields after the name).
    std::string Answer(const std::string& name, const std::vector<std::string>& fields,
                       TryoutWorld& world);

    bool Done(long quest) const { return quest == 1 && firstDone_; }

private:
    bool firstDone_ = false;
};

}  // namespace testsupport
