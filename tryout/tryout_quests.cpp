// The try-out world's quest board.
#include "tryout/tryout_quests.h"

#include <algorithm>

#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_storage.h"
#include "tryout/tryout_wire.h"
#include "tryout/tryout_world.h"

namespace testsupport {

namespace {

using tryout::Says;

}  // namespace

// Puts the quest board on the map and answers the messages about it. Handles picks those messages
// by name; Answer then either counts finished quests or judges a claim, trading a herb from the
// player's pockets for gold. The firstDone_ flag is the only state kept between calls, and it
// limits the reward to one payment.
void TryoutQuests::MarkPlace(Map& map) {
    Tile& board = map.Tile(kBoardX, kBoardY);
    board.Type = kTileQuests;
    board.Data1 = kTileQuest;
}

bool TryoutQuests::Handles(const std::string& name) {
    return name == "playersendquestitem" || name == "getquestcount";
}

std::string TryoutQuests::Answer(const std::string& name, const std::vector<std::string>& fields,
                                 TryoutWorld& world) {
    if (name == "getquestcount")
        return Says("You have completed " + std::to_string(firstDone_ ? 1 : 0) + " of " +
                        std::to_string(kQuests) + " quests.",
                    14);
    // The quest is the tenth number; the others are the board's own and judged by nobody here.
    long quest = fields.size() >= 10 ? static_cast<long>(rt::Val(fields[9])) : 0;
    // A message with fewer than ten fields leaves quest at 0 and is refused here.
    if (quest < 1 || quest > kQuests) return Says("There is no such quest.", 12);
    if (quest != 1)
        return Says("You have not done what quest " + std::to_string(quest) + " asks yet.", 12);
    if (firstDone_) return Says("You have already completed this quest.", 12);
    // All refusals come before TakeOne, so a rejected claim costs nothing; slot 0 means no herb
    // was found.
    long slot = pockets::Find(world, TryoutBelongings::kHerb);
    if (slot == 0) return Says("The quest asks for a Meadow Herb: bring one to the board.", 12);
    TryoutBelongings::Held taken;
    std::string frames = pockets::TakeOne(world, slot, taken);
    firstDone_ = true;
    // Adding in 64 bits before capping avoids overflow: 2147483600 plus 100 becomes 2147483647.
    world.gold = static_cast<std::int32_t>(
        std::min<long long>(static_cast<long long>(world.gold) + kReward, 2147483647LL));
    return frames + world.GoldUpdate() +
           Says("Quest complete! The board takes your Meadow Herb and pays " +
                    std::to_string(kReward) + " coins.",
                11);
}

}  // namespace testsupport
