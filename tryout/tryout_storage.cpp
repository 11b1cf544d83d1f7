// The try-out world's bank, backpack and item combine.
#include "tryout/tryout_storage.h"

#include <algorithm>

#include "core/content.h"
#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_trade.h"
#include "tryout/tryout_wire.h"
#include "tryout/tryout_world.h"

namespace testsupport {

namespace {

using tryout::Fields;
using tryout::Frame;
using tryout::Num;
using tryout::Says;
using Held = TryoutBelongings::Held;

// Colour values (red + 256 green + 65536 blue) of the combine's verdicts.
constexpr long kGreen = 65280;
constexpr long kRed = 255;

// An item without a record counts as one that does not stack, so each of them takes a place of its
// own.
bool Stacks(long item) {
    const records::ItemRecord* record = records::FindItem(item);
    return record && record->stacks;
}

}  // namespace

namespace pockets {

// Item 0 is looked up as the empty slot item 1200; a number without a record gives row 0.
long PictureOf(long item) {
    // An empty place shows the empty slot's picture.
    const records::ItemRecord* record =
        records::FindItem(item == 0 ? TryoutStorage::kEmptySlotItem : item);
    return record ? record->picture : 0;
}

// Empty slots hold item 0, so without the first check a search for 0 would report an empty slot as
// a find. The gold slot is passed over, and the lowest matching slot wins.
long Find(const TryoutWorld& world, long item) {
    if (item < 1) return 0;
    for (long slot = 1; slot <= 25; ++slot) {
        if (slot != TryoutWorld::kGoldSlot && world.belongings.Slot(slot).item == item) return slot;
    }
    return 0;
}

// The content is copied out before Put overwrites the slot. The caller has to send the returned
// update on, or the player's view of the slot falls behind.
std::string TakeAll(TryoutWorld& world, long slot, Held& taken) {
    taken = world.belongings.Slot(slot);
    return world.belongings.Put(slot, {});
}

// From a stack of 3 one goes to `taken` and 2 stay, both with the same durability. A value of 1 or
// less empties the slot instead, so no slot is left naming an item with nothing in it.
std::string TakeOne(TryoutWorld& world, long slot, Held& taken) {
    Held held = world.belongings.Slot(slot);
    if (held.value <= 1) return TakeAll(world, slot, taken);
    taken = {held.item, 1, held.durability};
    held.value -= 1;
    return world.belongings.Put(slot, held);
}

// A stack of the same kind is tried first, then the first empty slot. Updates are appended to
// `frames`, so several gifts can share one answer; on false neither the pockets nor `frames` have
// changed.
bool Give(TryoutWorld& world, const Held& held, std::string& frames) {
    if (Stacks(held.item)) {
        if (long slot = Find(world, held.item)) {
            Held stack = world.belongings.Slot(slot);
            // Only the value grows: 5 given to a stack of 20 makes 25, and the stack keeps its own
            // durability.
            stack.value += held.value;
            frames += world.belongings.Put(slot, stack);
            return true;
        }
    }
    for (long slot = 1; slot <= 25; ++slot) {
        if (slot == TryoutWorld::kGoldSlot || world.belongings.Slot(slot).item != 0) continue;
        frames += world.belongings.Put(slot, held);
        return true;
    }
    return false;
}

}  // namespace pockets

// The bank and backpack have their full number of places from the start, and a place with item 0
// is free; deposits fill places and never add any. The combine is the opposite: it starts empty
// and grows by one entry for each item placed.
TryoutStorage::TryoutStorage() : bank_(kBankSlots), backpack_(kBackpackSlots), combine_() {
    // The bank keeps a lantern from an earlier visit, so its list and pictures show something.
    bank_[0] = {TryoutTrade::kLantern, 1, 0};
}

void TryoutStorage::MarkPlaces(Map& map) {
    map.Tile(kBankX, kBankY).Type = kTileBank;
    Tile& combine = map.Tile(kCombineX, kCombineY);
    combine.Type = kTileScripted;
    // The script number is what ties the tile to its window: Handles takes a "requesttile" only
    // when its first field is this same number.
    combine.Data1 = kCombineScript;
}

std::string TryoutStorage::OnStep(int x, int y) const {
    if (x != kBankX || y != kBankY) return "";
    return BankContent() +
           Says("The meadow bank: choose Bank from the action menu (right-click) or type /bank.",
                14);
}

// One item number for each place, then the gold, eight fields in all. Free places are sent as 0 so
// that the later ones keep their position; a fresh bank sends the lantern, six zeros and 250.
// Amounts and durability are not part of it.
std::string TryoutStorage::BankContent() const {
    Fields fields;
    for (const Held& held : bank_) fields.push_back(Num(held.item));
    fields.push_back(Num(bankGold_));
    return Frame("sendplayerbank", fields);
}

// Laid out like the bank's content but with five places, so the gold is the sixth field.
std::string TryoutStorage::BackpackContent() const {
    Fields fields;
    for (const Held& held : backpack_) fields.push_back(Num(held.item));
    fields.push_back(Num(backpackGold_));
    return Frame("sendplayerbackpack", fields);
}

// Most messages are known by name alone. "requesttile" and "useitem" are shared with other parts
// of the world, so their first field decides: the script number for the one, the inventory slot
// for the other.
bool TryoutStorage::Handles(const std::string& name, const Fields& fields,
                            const TryoutWorld& world) const {
    static const char* const kNames[] = {
        "requestplayerbank",          "requestdepositbankgold",      "requestwithdrawbankgold",
        "requestdepositbankitem",     "requestwithdrawbankitem",     "requestclosebank",
        "requestplayerbackpack",      "requestdepositbackpackgold",  "requestwithdrawbackpackgold",
        "requestdepositbackpackitem", "requestwithdrawbackpackitem", "requestclosebackpack",
        "requestdepositcombineitem",  "requestwithdrawcombineitem",  "sendplayercombine"};
    if (std::any_of(std::begin(kNames), std::end(kNames),
                    [&](const char* known) { return name == known; }))
        return true;
    long first = fields.empty() ? 0 : static_cast<long>(rt::Val(fields[0]));
    if (name == "requesttile") return first == kCombineScript;
    // Using the backpack opens it; every other use is the belongings'.
    return name == "useitem" && first >= 1 && first <= 25 && first != TryoutWorld::kGoldSlot &&
           world.belongings.Slot(first).item == TryoutBelongings::kBackpack;
}

// Expects a message that Handles accepted. The two shared names are settled first, then the
// combine's, and what remains belongs to the bank or the backpack.
std::string TryoutStorage::Answer(const std::string& name, const Fields& fields,
                                  TryoutWorld& world) {
    long first = fields.empty() ? 0 : static_cast<long>(rt::Val(fields[0]));
    if (name == "useitem") return BackpackContent() + Frame("openbackpack", {});
    if (name == "requesttile") return Frame("playercombine", {Num(TryoutWorld::kOwnRow)});
    if (name.find("combine") != std::string::npos) return AnswerCombine(name, first, world);
    // The combine's names are gone by now, so a name without "backpack" in it is the bank's.
    const bool bank = name.find("backpack") == std::string::npos;
    Store store =
        bank ? Store{bank_, bankGold_, &TryoutStorage::BankContent, "bank"}
             : Store{backpack_, backpackGold_, &TryoutStorage::BackpackContent, "backpack"};
    // The store's word taken out of the name leaves the request: "requestdepositgold" and so on.
    const std::string word = bank ? "bank" : "backpack";
    std::string request = name;
    // "requestwithdrawbackpackitem" becomes "requestwithdrawitem", and "requestplayerbank" becomes
    // "requestplayer". The erase needs the word to be present, which the names listed in Handles
    // ensure.
    request.erase(request.find(word), word.size());
    return AnswerStore(request, store, fields, world);
}

// The store is passed by value but holds references, so changes to its items and gold land in the
// bank or backpack itself. Each successful change answers with the store's whole content, so its
// window is redrawn from the new state.
std::string TryoutStorage::AnswerStore(const std::string& request, Store store,
                                       const Fields& fields, TryoutWorld& world) {
    // A missing field reads as 0, which the checks below refuse as an amount or an item and take
    // as "not given" for a slot.
    auto number = [&](std::size_t i) {
        return i < fields.size() ? static_cast<long long>(rt::Val(fields[i])) : 0LL;
    };
    const std::string the = std::string("the ") + store.name;
    std::string frames;
    if (request == "requestplayer") return (this->*store.content)();
    if (request == "requestclose") {
        // The places are blanked, not removed, so the store keeps its size and can be filled
        // again. Nothing goes back to the pockets.
        std::fill(store.items.begin(), store.items.end(), Held{});
        store.gold = 0;
        return (this->*store.content)() +
               Says("Everything in " + the + " is gone, as you asked.", 11);
    }
    if (request == "requestdepositgold" || request == "requestwithdrawgold") {
        const bool deposit = request == "requestdepositgold";
        long long amount = number(0);
        // The side that pays is the one checked: the character's gold for a deposit, the store's
        // for a withdrawal. Neither balance has been touched when the amount is refused.
        long long from = deposit ? world.gold : store.gold;
        if (amount < 1) return Says("Type the number of coins first.", 12);
        if (amount > from)
            return Says(deposit ? "You do not carry that many coins."
                                : "There are not that many coins in " + the + ".",
                        12);
        // The same amount leaves one side and joins the other: taking 100 out of a bank with 250
        // leaves 150 there and adds 100 to the character's coins.
        world.gold += static_cast<std::int32_t>(deposit ? -amount : amount);
        store.gold += static_cast<std::int32_t>(deposit ? amount : -amount);
        return world.GoldUpdate() + (this->*store.content)() +
               Says(std::string(deposit ? "You put " : "You take ") + Num(amount) +
                        (deposit ? " coins into " : " coins out of ") + the + ".",
                    11);
    }
    const long item = static_cast<long>(number(0));
    if (request == "requestdeposititem") {
        // Coins are kept as a number beside the places, so gold goes through the coin requests and
        // never fills a place.
        if (item == TryoutWorld::kGoldItem) return Says("Use Deposit Coins for gold.", 12);
        // The backpack's deposit names the inventory slot as well.
        long slot = fields.size() > 2 && number(2) != 0 ? static_cast<long>(number(2))
                                                        : pockets::Find(world, item);
        // A slot named by the message is checked like any other value: the range comes first
        // because Slot is only asked about 1 to 25, then the slot must really hold the named item.
        // The test for an item below 1 keeps 0 from matching an empty slot.
        if (slot < 1 || slot > 25 || slot == TryoutWorld::kGoldSlot ||
            world.belongings.Slot(slot).item != item || item < 1)
            return Says("You do not carry that item.", 12);
        // The name is a plain character pointer, so it is compared through a std::string to test
        // the text and not the address. The bank does accept the backpack.
        if (item == TryoutBelongings::kBackpack && store.name == std::string("backpack"))
            return Says("The backpack cannot hold itself.", 12);
        // A kind that stacks joins the stack the store already keeps, as in the pockets: the
        // withdrawal names only the item, so two equal places would leave the player unable to
        // say which of them to take.
        if (Stacks(item)) {
            auto same = std::find_if(store.items.begin(), store.items.end(),
                                     [&](const Held& held) { return held.item == item; });
            if (same != store.items.end()) {
                Held taken;
                // The slot is emptied into a local and only its value is added: a deposit of 20
                // onto 30 kept makes 50 in one place, with the durability of the stack already
                // there.
                frames = pockets::TakeAll(world, slot, taken);
                same->value += taken.value;
                return frames + (this->*store.content)() +
                       Says("You put the " + records::ItemName(item) + " into " + the + ".", 11);
            }
        }
        auto free = std::find_if(store.items.begin(), store.items.end(),
                                 [](const Held& held) { return held.item == 0; });
        // A full store is refused before the slot is touched, so the item stays in the pockets.
        if (free == store.items.end())
            return Says(std::string("The ") + store.name + " is full.", 12);
        // The found place is passed as `taken`, so the whole slot, value and durability included,
        // moves straight into the store.
        frames = pockets::TakeAll(world, slot, *free);
        return frames + (this->*store.content)() +
               Says("You put the " + records::ItemName(item) + " into " + the + ".", 11);
    }
    if (request == "requestwithdrawitem") {
        // Free places hold item 0, so without the test for a positive item a request for 0 would
        // "find" one of them.
        auto kept = std::find_if(store.items.begin(), store.items.end(),
                                 [&](const Held& held) { return held.item == item && item > 0; });
        if (kept == store.items.end()) return Says("There is no such item in " + the + ".", 12);
        // The item is handed over first and the place cleared after, so with full pockets it stays
        // in the store. The whole stack leaves at once.
        if (!pockets::Give(world, *kept, frames)) return Says("Your pockets are full.", 12);
        *kept = {};
        return frames + (this->*store.content)() +
               Says("You take the " + records::ItemName(item) + " out of " + the + ".", 11);
    }
    // None of the store names in Handles leads here; a new one needs its own branch above.
    return "";
}

// The server keeps what was placed: an item placed in the window comes out of the pockets and goes
// back when cleared, and a combination that is refused gives every placed item back.
std::string TryoutStorage::AnswerCombine(const std::string& name, long item, TryoutWorld& world) {
    std::string frames;
    auto verdict = [](const std::string& text, long colour) {
        return Frame("combinemessege", {Num(TryoutWorld::kOwnRow), text, Num(colour)});
    };
    if (name == "requestdepositcombineitem") {
        if (item < 1) return Says("Select an item in your inventory first.", 12);
        long slot = pockets::Find(world, item);
        if (slot == 0) return Says("You do not carry that item.", 12);
        // Counted in single items, not kinds: three herbs placed one after another fill three of
        // the four places.
        if (static_cast<long>(combine_.size()) >= kCombinePlaces)
            return Says("The combine holds four items at most.", 12);
        Held taken;
        // One item leaves the stack for each request, so every entry in the combine stands for a
        // single item. The recipe check below depends on that when it counts entries.
        frames = pockets::TakeOne(world, slot, taken);
        combine_.push_back(taken);
        return frames + Says("You place the " + records::ItemName(item) + " in the combine.", 11);
    }
    if (name == "requestwithdrawcombineitem") {
        auto placed = std::find_if(combine_.begin(), combine_.end(),
                                   [&](const Held& held) { return held.item == item; });
        // Clearing a place whose item is not in the combine gets no answer at all.
        if (placed == combine_.end()) return "";
        // The entry is erased only once the pockets have taken it; when they are full it stays in
        // the combine.
        if (!pockets::Give(world, *placed, frames)) return Says("Your pockets are full.", 12);
        combine_.erase(placed);
        return frames;
    }
    // The one recipe of the meadow: a Meadow Herb and an Ember Stone, nothing else.
    auto holds = [&](long wanted) {
        return std::any_of(combine_.begin(), combine_.end(),
                           [&](const Held& held) { return held.item == wanted; });
    };
    // What is left is "sendplayercombine", the request to try the combination.
    if (combine_.empty()) return verdict("Place the items to combine first.", kRed);
    // Two entries with both kinds present can only be one of each, so the order of placing does
    // not matter. Two herbs fail for want of the stone, and a herb, a stone and a third item fail
    // on the count.
    if (combine_.size() == 2 && holds(TryoutBelongings::kHerb) &&
        holds(TryoutBelongings::kEmberStone)) {
        // The salve has to fit before the ingredients are used up: on refusal the herb and stone
        // stay placed, and the player can make room and try again.
        if (!pockets::Give(world, {kFireSalve, 1, 0}, frames))
            return verdict("Make room in your pockets first.", kRed);
        combine_.clear();
        return frames + verdict("The herb and the stone fuse into a Fire Salve!", kGreen);
    }
    for (const Held& held : combine_) {
        if (!pockets::Give(world, held, frames)) break;
    }
    combine_.clear();
    return frames + verdict("These do not combine; try a Meadow Herb with an Ember Stone.", kRed);
}

}  // namespace testsupport
