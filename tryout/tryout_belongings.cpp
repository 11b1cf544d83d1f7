// The try-out character's belongings and magic.
#include "tryout/tryout_belongings.h"

#include <algorithm>

#include "core/content.h"
#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_storage.h"
#include "tryout/tryout_wire.h"

namespace testsupport {

namespace {

using tryout::Fields;
using tryout::Frame;
using tryout::Num;
using tryout::Says;

using records::kFrostRing;
using records::kSpark;
// One flat price for whatever is sold; neither the item's record nor its durability changes it.
constexpr long kSalePrice = 5;

// Falls back to the plain word "spell" when the number has no record, so the messages built from
// it still read as sentences.
std::string SpellName(long spell) {
    const records::SpellRecord* record = records::FindSpell(spell);
    return record ? std::string(record->name) : "spell";
}

}  // namespace

// Slot numbers count from 1 and the arrays from 0, hence each subtraction. The three values are
// item, count and durability. The staff starts out worn, because weaponSlot_ begins at kStaffSlot,
// so the two must stay in step.
TryoutBelongings::TryoutBelongings() {
    slots_[kStaffSlot - 1] = {kStaff, 1, 20};
    slots_[kHerbSlot - 1] = {kHerb, 3, 1};
    slots_[kArrowSlot - 1] = {kArrows, 50, 1};
    slots_[kBackpackSlot - 1] = {kBackpack, 1, 0};
    slots_[kEmberSlot - 1] = {kEmberStone, 2, 0};
    spells_[kSparkSlot - 1] = kSpark;
    spells_[kFrostSlot - 1] = kFrostRing;
}

std::string TryoutBelongings::OnEntry() const {
    return WornEq();
}

// The nineteen worn places, the five bonuses, the extra value and the weapon's picture row.
std::string TryoutBelongings::WornEq() const {
    // Index 1 carries the number of the slot the weapon lies in, not its item number; 0 means
    // nothing is wielded.
    Fields fields(19, "0");
    fields[1] = Num(weaponSlot_);
    // The bonus can be read from the staff's record directly, since Answer lets no other item set
    // weaponSlot_.
    bool armed = weaponSlot_ != 0;
    fields.push_back(Num(armed ? records::FindItem(kStaff)->strengthBonus : 0));
    for (int k = 0; k < 4; ++k) fields.push_back("0");
    fields.push_back("0");
    fields.push_back(armed ? "2" : "0");
    return Frame("playerworneq", fields);
}

// Sends all 25 places, zeros included, so a spell's position in the list gives its slot and a
// forgotten one leaves a gap.
std::string TryoutBelongings::SpellList() const {
    Fields fields;
    for (long spell : spells_) fields.push_back(Num(spell));
    return Frame("spells", fields);
}

bool TryoutBelongings::Handles(const std::string& name) {
    static const char* const kNames[] = {"useitem",  "mapdropitem", "mapdestroyitem", "sellitem",
                                         "giveitem", "cast",        "forgetspell",    "spells"};
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&](const char* known) { return name == known; });
}

std::string TryoutBelongings::SlotUpdate(long slot) const {
    const Held& held = Slot(slot);
    return Frame("playerinvupdate",
                 {Num(slot), Num(held.item), Num(held.value), Num(held.durability)});
}

// The slot must be 1 to 25, as nothing here checks it. An empty item goes through Clear so that a
// worn staff also comes off.
std::string TryoutBelongings::Put(long slot, const Held& held) {
    if (held.item == 0) return Clear(slot);
    slots_[static_cast<std::size_t>(slot - 1)] = held;
    return SlotUpdate(slot);
}

// One item of the slot goes: a stack's count drops, and the last one empties the slot.
std::string TryoutBelongings::TakeOne(long slot) {
    Held& held = slots_[static_cast<std::size_t>(slot - 1)];
    // Three herbs go to 2, then 1, and the third use clears the slot; a count of 0 clears it too.
    if (held.value <= 1) return Clear(slot);
    held.value -= 1;
    return SlotUpdate(slot);
}

// Empties a slot, taking the staff off first when it was worn.
std::string TryoutBelongings::Clear(long slot) {
    // Emptied before SlotUpdate reads it, so the update carries zeros.
    slots_[static_cast<std::size_t>(slot - 1)] = {};
    std::string frames = SlotUpdate(slot);
    if (weaponSlot_ == slot) {
        weaponSlot_ = 0;
        frames += WornEq();
    }
    return frames;
}

std::string TryoutBelongings::Answer(const std::string& name, const Fields& fields, long goldSlot,
                                     std::int32_t& gold) {
    // A missing field reads as 0, which the slot checks below then turn down.
    auto number = [&](std::size_t i) {
        return i < fields.size() ? static_cast<long>(rt::Val(fields[i])) : 0L;
    };
    if (name == "spells") return SpellList();
    if (name == "cast" || name == "forgetspell") {
        long slot = number(0);
        // The range is tested first because SpellIn indexes the array unchecked.
        long spell = slot >= 1 && slot <= 25 ? SpellIn(slot) : 0;
        if (spell == 0) return Frame("fightmsg", {"There is no spell in that slot.", "12"});
        if (name == "cast") {
            return Frame("fightmsg", {"You cast " + SpellName(spell) +
                                          (spell == kFrostRing ? ": frost spreads around you."
                                                               : ": a spark leaps ahead."),
                                      "11"});
        }
        spells_[static_cast<std::size_t>(slot - 1)] = 0;
        return SpellList() + Says("You forget " + SpellName(spell) + ".", 11);
    }
    if (name == "giveitem")
        return Says("There is no one here to take it: give works beside another player.", 12);

    long slot = number(0);
    if (slot < 1 || slot > 25) return Says("There is no such slot.", 12);
    // Tested before the slot's contents, since the coins are counted in the caller's gold and not
    // in slots_.
    if (slot == goldSlot) {
        if (name == "useitem") return Says("You count " + Num(gold) + " coins.", 14);
        // With 30 coins, dropping 30 works, while 0 or 31 falls through to the refusal below.
        if (name == "mapdropitem" && number(1) >= 1 && number(1) <= gold) {
            gold -= static_cast<std::int32_t>(number(1));
            return Says("You drop " + Num(number(1)) + " coins in the grass.", 11);
        }
        return Says("The gold stays in your purse.", 12);
    }
    const Held held = Slot(slot);
    if (held.item == 0) return Says("There is nothing in that slot.", 12);
    const std::string itemName = records::ItemName(held.item);
    if (name == "useitem") {
        if (held.item == kStaff) {
            // A toggle: using the staff in slot 1 while it is worn gives 0, and using it again
            // gives 1.
            weaponSlot_ = weaponSlot_ == slot ? 0 : slot;
            return WornEq() +
                   Says(weaponSlot_ ? "You wield the Oak Staff." : "You put the Oak Staff away.",
                        11);
        }
        if (held.item == kHerb)
            return TakeOne(slot) +
                   Frame("fightmsg", {"You chew a Meadow Herb and feel better.", "11"});
        if (held.item == kArrows) return Says("You need a bow to shoot arrows.", 12);
        return Says("Nothing happens when you use the " + itemName + ".", 12);
    }
    // The whole stack goes at once, so all 50 arrows leave together, and Clear unwields a worn
    // staff.
    if (name == "mapdropitem") return Clear(slot) + Says("You drop the " + itemName + ".", 11);
    if (name == "mapdestroyitem")
        return Clear(slot) + Says("You destroy the " + itemName + ".", 11);
    // Selling: the trader of the world pays a few coins for any one item, one of a stack at a
    // time.
    gold = static_cast<std::int32_t>(std::min<long long>(2147483647LL, gold + kSalePrice));
    // Selling from 50 arrows leaves 49; selling a single worn staff empties its slot and sends the
    // worn equipment as well.
    return TakeOne(slot) +
           Says("You sell the " + itemName + " for " + Num(kSalePrice) + " coins.", 11);
}

}  // namespace testsupport
