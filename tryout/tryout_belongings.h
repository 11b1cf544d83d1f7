// The try-out character's belongings and magic: a staff, healing herbs, a stack of arrows, a
// backpack, two ember stones and two spells (with a gap between them in the spell book), and the
// answers to using, wearing, dropping, destroying, selling, giving and casting them, so a newcomer
// can try the panels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tryout/tryout_records.h"

namespace testsupport {

class TryoutBelongings {
public:
    static constexpr long kHerb = records::kHerb;
    static constexpr long kStaff = records::kStaff;
    static constexpr long kArrows = records::kArrows;
    static constexpr long kStaffSlot = 1;
    static constexpr long kHerbSlot = 2;
    static constexpr long kArrowSlot = 4;
    // The backpack opens the backpack window when used; the ember stones go into the combine.
    static constexpr long kBackpack = records::kBackpack;
    static constexpr long kEmberStone = records::kEmberStone;
    static constexpr long kBackpackSlot = 6;
    static constexpr long kEmberSlot = 7;
    // Spell slots 1 and 3 hold the two spells; slot 2 stays empty.
    static constexpr long kSparkSlot = 1;
    static constexpr long kFrostSlot = 3;

    struct Held {
        long item = 0;
        long value = 0;
        long durability = 0;
    };

    TryoutBelongings();

    const Held& Slot(long slot) const { return slots_[static_cast<std::size_t>(slot - 1)]; }
    long WeaponSlot() const { return weaponSlot_; }
    long SpellIn(long slot) const { return spells_[static_cast<std::size_t>(slot - 1)]; }

    // What the server sends along with the entry: the worn equipment.
    std::string OnEntry() const;
    std::string WornEq() const;
    std::string SpellList() const;
    // Puts what a slot is to hold (an empty one empties it, taking the staff off when it was worn)
    // and returns the update the program needs.
    std::string Put(long slot, const Held& held);

    // Whether the message (lower-case name) is one of the belongings'.
    static bool Handles(const std::string& name);
    // The answer to such a message (fields after the name). The gold slot is the world's: selling
    // pays into `gold`, and the caller sends the gold's update when it changed.
    std::string Answer(const std::string& name, const std::vector<std::string>& fields,
                       long goldSlot, std::int32_t& gold);

private:
    std::string SlotUpdate(long slot) const;
    std::string Clear(long slot);
    std::string TakeOne(long slot);

    std::array<Held, 25> slots_{};
    std::array<long, 25> spells_{};
    long weaponSlot_ = kStaffSlot;
};

}  // namespace testsupport
