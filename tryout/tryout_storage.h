// The try-out world's stores: a bank on the path that keeps items and gold, the backpack the
// character carries, and the combine place where a herb and an ember stone make a salve, so a
// newcomer can try the bank, backpack and item combine windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/maps.h"
#include "tryout/tryout_belongings.h"
#include "tryout/tryout_records.h"

namespace testsupport {

struct TryoutWorld;

// The character's pockets as the stores and the trader use them: one inventory slot, or the first
// holding an item, leaves or takes a stack; the gold slot is never one of them.
namespace pockets {
using Held = TryoutBelongings::Held;
// The first slot holding the item, or 0.
long Find(const TryoutWorld& world, long item);
// Empties the slot; what it held is returned in `taken` with the update.
std::string TakeAll(TryoutWorld& world, long slot, Held& taken);
// Takes one of the stack in the slot.
std::string TakeOne(TryoutWorld& world, long slot, Held& taken);
// Joins a stack of the same kind or fills the first empty slot; false (nothing changed) when the
// pockets are full.
bool Give(TryoutWorld& world, const Held& held, std::string& frames);
// The item sheet's row of the item's picture; an empty place (0) shows the empty slot's.
long PictureOf(long item);
}  // namespace pockets

class TryoutStorage {
public:
    // The bank tile on the path two steps west of the start: "Bank" from the action menu (or
    // /bank) opens the bank window there, and stepping onto it brings the bank's content.
    static constexpr int kBankX = 8;
    static constexpr int kBankY = 6;
    // The combine tile south of the start: a scripted tile whose script opens the combine window.
    static constexpr int kCombineX = 10;
    static constexpr int kCombineY = 8;
    static constexpr std::int16_t kCombineScript = 21;
    // What the combine makes of a Meadow Herb and an Ember Stone.
    static constexpr long kFireSalve = records::kFireSalve;
    static constexpr long kEmptySlotItem = records::kEmptySlot;
    static constexpr long kBankSlots = 7;
    static constexpr long kBackpackSlots = 5;
    static constexpr long kCombinePlaces = 4;

    TryoutStorage();

    // The bank and combine tiles on the meadow's map.
    static void MarkPlaces(Map& map);
    // A step onto the bank tile brings the bank's content; elsewhere nothing.
    std::string OnStep(int x, int y) const;

    // Whether the message (lower-case name, fields after it) is the stores'.
    bool Handles(const std::string& name, const std::vector<std::string>& fields,
                 const TryoutWorld& world) const;
    std::string Answer(const std::string& name, const std::vector<std::string>& fields,
                       TryoutWorld& world);

    const pockets::Held& BankSlot(long slot) const { return bank_[Index(slot)]; }
    const pockets::Held& BackpackSlot(long slot) const { return backpack_[Index(slot)]; }
    std::int32_t BankGold() const { return bankGold_; }
    std::int32_t BackpackGold() const { return backpackGold_; }

    std::string BankContent() const;
    std::string BackpackContent() const;

private:
    // One store: the bank or the backpack, told apart by their messages.
    struct Store {
        std::vector<pockets::Held>& items;
        std::int32_t& gold;
        std::string (TryoutStorage::*content)() const;
        const char* name;
    };
    static std::size_t Index(long slot) { return static_cast<std::size_t>(slot - 1); }
    std::string AnswerStore(const std::string& request, Store store,
                            const std::vector<std::string>& fields, TryoutWorld& world);
    std::string AnswerCombine(const std::string& name, long item, TryoutWorld& world);

    std::vector<pockets::Held> bank_;
    std::vector<pockets::Held> backpack_;
    std::int32_t bankGold_ = 250;
    std::int32_t backpackGold_ = 0;
    std::vector<pockets::Held> combine_;
};

}  // namespace testsupport
