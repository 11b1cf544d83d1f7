// The try-out world's trader and stalls.
#include "tryout/tryout_trade.h"

#include <algorithm>

#include "core/content.h"
#include "core/maps.h"
#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_art.h"
#include "tryout/tryout_storage.h"
#include "tryout/tryout_wire.h"
#include "tryout/tryout_world.h"

namespace testsupport {

namespace {

using tryout::Fields;
using tryout::Frame;
using tryout::Num;
using tryout::Says;
using Held = TryoutBelongings::Held;

}  // namespace

// Plays a trader and two stalls by turning client messages into reply frames. The server asks
// Handles first and passes the messages it claims to Answer, which picks a branch by name. A click
// sets target_, playergetshop copies that into viewing_, and Buy sells only while viewing_ is
// Bram's row, so the client has to click, open and buy in that order. Items move between the
// player's pockets and goods_ or a stall through the pockets helpers, whose frames lead the reply
// so the client sees each change.
TryoutTrade::TryoutTrade() {
    // Each entry is item, amount and durability. The two herbs share one place, so it takes two
    // swaps to empty it.
    goods_[0] = {kWoodenShield, 1, 10};
    goods_[1] = {kCopperRing, 1, 0};
    goods_[2] = {TryoutBelongings::kHerb, 2, 1};
    // An offer nests the held item and then its price. Index 1 keeps item 0, which Buy reads as
    // nothing for sale.
    bramStall_[0] = {{kLantern, 1, 0}, kLanternPrice};
    bramStall_[2] = {{kWoodenShield, 1, 10}, kShieldPrice};
}

// Takes the place from the same constants as StandsAt, so the tile he is drawn on and the tile
// that answers clicks stay the same.
std::string TryoutTrade::OnMap() {
    // playerdata: row, name, sprite, map, x, y, dir, access, pk, guild, guild access, title,
    // class, afk, weapon, sleeping.
    return Frame("playerdata",
                 {Num(kTraderRow), kTraderName, Num(sprite::kTrader), Num(TryoutWorld::kMapNum),
                  Num(kTraderX), Num(kTraderY), Num(kDirDown), "0", "0", "Oakhollow", "1", "Trader",
                  "0", "0", "0", "0"});
}

bool TryoutTrade::Handles(const std::string& name, const Fields& fields, int x, int y) {
    // The name is already cut off, so index 0 is the first argument. A missing field becomes -1,
    // which is not Bram's tile.
    auto number = [&](std::size_t i) {
        return i < fields.size() ? static_cast<int>(rt::Val(fields[i])) : -1;
    };
    // A right click counts on Bram's tile alone; the left click below also counts on the player's
    // own tile.
    if (name == "search_right") return StandsAt(number(0), number(1));
    if (name == "search")
        return StandsAt(number(0), number(1)) || (number(0) == x && number(1) == y);
    // These are claimed by name alone, whatever their fields hold. A name added here also needs a
    // branch in Answer, which otherwise returns an empty string.
    static const char* const kNames[] = {"opentrade",          "dotrade",
                                         "willtrade",          "playergetshop",
                                         "playershopbuyitem",  "playershopgiveitem",
                                         "playershopclearitem"};
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&](const char* known) { return name == known; });
}

std::string TryoutTrade::Answer(const std::string& name, const Fields& fields, TryoutWorld& world,
                                int x, int y) {
    // A missing field counts as 0 here, which stands for no row, no item and no valid slot in the
    // checks below.
    auto number = [&](std::size_t i) {
        return i < fields.size() ? static_cast<long>(rt::Val(fields[i])) : 0L;
    };
    const std::string own = world.characters.front();
    if (name == "search" || name == "search_right") {
        // Handles lets a click through on two tiles only, so one that is not on Bram is on the
        // player.
        if (!StandsAt(static_cast<int>(number(0)), static_cast<int>(number(1)))) {
            target_ = TryoutWorld::kOwnRow;
            return Targets(TryoutWorld::kOwnRow, own, world.fight.Hp(), TryoutFight::kMaxHp) +
                   Says("You are your own target: right-click and choose Shop to see your stall.",
                        14);
        }
        target_ = kTraderRow;
        return Targets(kTraderRow, kTraderName, kTraderHp, kTraderHp) +
               Says(
                   "Bram the trader: right-click and choose Trade to swap items, or Shop to see "
                   "his stall.",
                   14);
    }
    if (name == "opentrade") {
        // The same message opens and closes the window: the first one opens it, and one that
        // arrives while trading_ is set puts the goods away.
        if (!trading_) return OpenTrade();
        trading_ = false;
        return Frame("opennewtrade", {"notrade", "0"}) + Says("Bram puts his goods away.", 14);
    }
    if (name == "dotrade") {
        // Cleared before any check, so even a refused proposal ends the window and the next
        // opentrade opens a fresh one.
        trading_ = false;
        const long want = number(2);
        const long give = number(3);
        if (number(1) != kTraderRow) return Says("There is no one to trade with there.", 12);
        // Offering nothing (0) for the ring also leads to the question. Other goods have no set
        // price and go straight to Swap.
        if (want == kCopperRing && give != TryoutBelongings::kStaff) {
            // The ring's price is the staff: the question comes back for the player to answer.
            return Frame("asktrade",
                         {Num(kTraderRow), Num(kCopperRing), Num(TryoutBelongings::kStaff)});
        }
        return Swap(world, give, want);
    }
    if (name == "willtrade") {
        if (number(2) != kTraderRow) return "";
        // Only the exact text True is a yes. The fields are ordered differently from dotrade: the
        // row is at 2, Bram's item at 3 and the player's at 4.
        if (fields.size() < 2 || fields[1] != "True")
            return Says("Bram keeps his " + records::ItemName(number(3)) + ".", 14);
        return Swap(world, number(4), number(3));
    }
    if (name == "playergetshop") {
        if (target_ == 0)
            return Says("Click on a player first, or on yourself for your stall.", 12);
        // Kept apart from target_, so a later click elsewhere does not change which stall Buy
        // sells from.
        viewing_ = target_;
        return ShowStall(viewing_);
    }
    if (name == "playershopbuyitem") return Buy(world, number(1));
    if (name == "playershopgiveitem")
        return PutUp(world, number(1), static_cast<std::int32_t>(number(2)));
    if (name == "playershopclearitem") return TakeDown(world, number(1));
    return "";
}

std::string TryoutTrade::Targets(long row, const std::string& name, long hp, long maxHp) {
    // getplayertarget: shown, name, health, most health, the target's row, 0 for a player.
    return Frame("getplayertarget", {"0", name, Num(hp), Num(maxHp), Num(row), "0"});
}

std::string TryoutTrade::OpenTrade() {
    trading_ = true;
    Fields fields = {kTraderName, Num(kTraderRow)};
    // Empty places are sent too, as item 0, so the list keeps its 25 positions. Amounts and
    // durability are not sent.
    for (const Held& held : goods_) fields.push_back(Num(held.item));
    return Frame("opennewtrade", fields) +
           Says("Bram shows his goods: pick one, ADD one of yours and press the arrows.", 14);
}

// One of the player's `mine` (none when 0) for one of Bram's `his`.
std::string TryoutTrade::Swap(TryoutWorld& world, long mine, long his) {
    // Empty places hold item 0, so without the test on his a request for item 0 would match one of
    // them.
    auto held = std::find_if(goods_.begin(), goods_.end(),
                             [&](const Held& h) { return h.item == his && his > 0; });
    if (held == goods_.end()) return Says("Bram no longer has that.", 12);
    // Slot 0 means nothing is handed over: either the player offered nothing, which is allowed, or
    // the item was not found, which the next line refuses.
    long slot = mine > 0 ? pockets::Find(world, mine) : 0;
    if (mine > 0 && slot == 0) return Says("You do not carry that item.", 12);
    std::string frames;
    Held taken;
    // The player's item leaves first, so a pocket it empties can receive Bram's. If that still
    // fails, it is given back and both changes travel in the same frames.
    if (slot) frames = pockets::TakeOne(world, slot, taken);
    Held bought = {held->item, 1, held->durability};
    if (!pockets::Give(world, bought, frames)) {
        if (slot) pockets::Give(world, taken, frames);
        return frames + Says("Your pockets are full.", 12);
    }
    // Runs only after Give succeeded. Herbs go from 2 to 1 and stay; the last one resets the place
    // to item 0, and the search below can then reuse it.
    if (--held->value <= 0) *held = {};
    if (slot) {
        auto room = std::find_if(goods_.begin(), goods_.end(),
                                 [&](const Held& h) { return h.item == 0 || h.item == mine; });
        if (room != goods_.end()) {
            // The old amount has to be added before the place is overwritten: if taken holds 1 and
            // the place 2, 3 is stored, with the durability of the newly taken item.
            taken.value += room->item == mine ? room->value : 0;
            *room = taken;
        }
    }
    return frames + Says(slot ? "Bram takes your " + records::ItemName(mine) +
                                    " and hands you the " + records::ItemName(his) + "."
                              : "Bram hands you the " + records::ItemName(his) + ".",
                         11);
}

// The stall's content for the row it belongs to, then the view of it with its pictures: the
// viewer's row and the owner's row last, the same when the player looks at the own stall.
std::string TryoutTrade::ShowStall(long owner) const {
    const auto& stall = owner == TryoutWorld::kOwnRow ? ownStall_ : bramStall_;
    Fields items;
    Fields prices;
    Fields pictures;
    // Empty places go out as zeros, so a position in the list is still the slot number that Buy
    // and TakeDown expect, less one.
    for (const Offer& offer : stall) {
        items.push_back(Num(offer.held.item));
        prices.push_back(Num(offer.price));
        pictures.push_back(Num(pockets::PictureOf(offer.held.item)));
    }
    Fields shop = items;
    shop.insert(shop.end(), prices.begin(), prices.end());
    // Copied before the owner's row is added, so the pictures follow the prices directly. With
    // five places, shop ends with 11 fields and target with 17.
    Fields target = shop;
    target.insert(target.end(), pictures.begin(), pictures.end());
    shop.push_back(Num(owner));
    target.push_back(Num(TryoutWorld::kOwnRow));
    target.push_back(Num(owner));
    return Frame("sendplayershop", shop) + Frame("sendplayershoptarget", target);
}

std::string TryoutTrade::Buy(TryoutWorld& world, long slot) {
    if (viewing_ == TryoutWorld::kOwnRow) return Says("You cannot buy from your own stall.", 12);
    if (viewing_ != kTraderRow) return Says("Open a player's stall first.", 12);
    // The range is tested first because Index turns slot 0 into a huge unsigned number.
    if (slot < 1 || slot > kStallSlots || bramStall_[Index(slot)].held.item == 0)
        return Says("There is nothing for sale there.", 12);
    Offer& offer = bramStall_[Index(slot)];
    const std::string itemName = records::ItemName(offer.held.item);
    // A price equal to the purse is accepted, so gold can fall to 0 here but not below.
    if (offer.price > world.gold) return Says("You cannot afford the " + itemName + ".", 12);
    std::string frames;
    // The item is handed over before the coins are taken, so full pockets cost nothing. With 100
    // coins, the Lantern at 40 leaves 60.
    if (!pockets::Give(world, offer.held, frames)) return Says("Your pockets are full.", 12);
    world.gold -= offer.price;
    // Both name and price are copied out, since offer refers to the stall place that the next line
    // empties.
    const std::int32_t price = offer.price;
    offer = {};
    return frames + world.GoldUpdate() + ShowStall(kTraderRow) +
           Says("You buy the " + itemName + " from Bram for " + Num(price) + " coins.", 11);
}

std::string TryoutTrade::PutUp(TryoutWorld& world, long slot, std::int32_t price) {
    // The gold slot is refused because its content is derived from world.gold, not stored in the
    // belongings.
    if (slot < 1 || slot > 25 || slot == TryoutWorld::kGoldSlot)
        return Says("That cannot go on your stall.", 12);
    if (world.belongings.Slot(slot).item == 0) return Says("There is nothing in that slot.", 12);
    // A price of 0 is allowed.
    if (price < 0) return Says("That is no price.", 12);
    auto free = std::find_if(ownStall_.begin(), ownStall_.end(),
                             [](const Offer& offer) { return offer.held.item == 0; });
    if (free == ownStall_.end()) return Says("Your stall is full.", 12);
    // Moves the whole content of the slot straight into the free place; its item number then marks
    // the place as taken.
    std::string frames = pockets::TakeAll(world, slot, free->held);
    free->price = price;
    return frames + ShowStall(TryoutWorld::kOwnRow) +
           Says("Your " + records::ItemName(free->held.item) + " is for sale at " + Num(price) +
                    " coins.",
                11);
}

std::string TryoutTrade::TakeDown(TryoutWorld& world, long slot) {
    // An empty place still gets the stall sent again, which brings a client with an outdated view
    // up to date.
    if (slot < 1 || slot > kStallSlots || ownStall_[Index(slot)].held.item == 0)
        return ShowStall(TryoutWorld::kOwnRow) + Says("That place of your stall is empty.", 12);
    Offer& offer = ownStall_[Index(slot)];
    std::string frames;
    // The place is cleared only after the pockets accepted the item, so with full pockets it stays
    // on the stall.
    if (!pockets::Give(world, offer.held, frames)) return Says("Your pockets are full.", 12);
    const std::string itemName = records::ItemName(offer.held.item);
    offer = {};
    return frames + ShowStall(TryoutWorld::kOwnRow) +
           Says("You take the " + itemName + " off your stall.", 11);
}

}  // namespace testsupport
