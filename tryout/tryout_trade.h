// The try-out world's trader: Bram, a second player standing on the meadow, who trades item for
// item (and asks for a better deal for his ring), keeps a stall the player can buy from, and
// looks after the player's own stall, so a newcomer can try the trade and player shop windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tryout/tryout_belongings.h"
#include "tryout/tryout_records.h"

namespace testsupport {

struct TryoutWorld;

class TryoutTrade {
public:
    // Bram's row among the players and where he stands: north of the path, east of the start. A
    // left click on him (a "search" of his tile) makes him the target; the action menu's Trade
    // then opens a trade with him and Shop his stall. A left click on the player's own tile makes
    // the player the target, and Shop then shows the own stall with its Clear buttons.
    static constexpr long kTraderRow = 2;
    static constexpr const char* kTraderName = "Bram";
    static constexpr long kTraderHp = 40;
    static constexpr int kTraderX = 12;
    static constexpr int kTraderY = 5;
    // Bram's goods. For his Copper Ring he wants the Oak Staff: any other offer for it is answered
    // with that question.
    static constexpr long kWoodenShield = records::kWoodenShield;
    static constexpr long kCopperRing = records::kCopperRing;
    static constexpr long kLantern = records::kLantern;
    // His stall: a Lantern in the first place, the second empty, a Wooden Shield in the third.
    static constexpr std::int32_t kLanternPrice = 40;
    static constexpr std::int32_t kShieldPrice = 60;
    static constexpr long kStallSlots = 5;

    struct Offer {
        TryoutBelongings::Held held;
        std::int32_t price = 0;
    };

    TryoutTrade();

    // Bram standing on the meadow: sent with every map the player receives, as the program puts
    // every other player on no map when a map is announced.
    static std::string OnMap();
    static bool StandsAt(int x, int y) { return x == kTraderX && y == kTraderY; }

    // Whether the message (lower-case name, fields after it) is the trader's, with the player at
    // (x, y): a click on Bram or on the player, the trade and the stalls.
    static bool Handles(const std::string& name, const std::vector<std::string>& fields, int x,
                        int y);
    std::string Answer(const std::string& name, const std::vector<std::string>& fields,
                       TryoutWorld& world, int x, int y);

    long Target() const { return target_; }
    const TryoutBelongings::Held& TraderSlot(long slot) const {
        return goods_[static_cast<std::size_t>(slot - 1)];
    }
    const Offer& TraderStall(long slot) const { return bramStall_[Index(slot)]; }
    const Offer& OwnStall(long slot) const { return ownStall_[Index(slot)]; }

private:
    static std::size_t Index(long slot) { return static_cast<std::size_t>(slot - 1); }
    static std::string Targets(long row, const std::string& name, long hp, long maxHp);
    std::string OpenTrade();
    std::string Swap(TryoutWorld& world, long mine, long his);
    std::string ShowStall(long owner) const;
    std::string Buy(TryoutWorld& world, long slot);
    std::string PutUp(TryoutWorld& world, long slot, std::int32_t price);
    std::string TakeDown(TryoutWorld& world, long slot);

    std::array<TryoutBelongings::Held, 25> goods_{};
    std::array<Offer, kStallSlots> bramStall_{};
    std::array<Offer, kStallSlots> ownStall_{};
    // The row the player last clicked on (0: none), and the stall last looked at.
    long target_ = 0;
    long viewing_ = 0;
    // A trade window Bram opened and no proposal has closed yet.
    bool trading_ = false;
};

}  // namespace testsupport
