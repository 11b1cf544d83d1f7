// The try-out world's records: every item, figure, spell, shop and sign it has, in one table. Play
// (the definitions sent with the entry, the map, the looks, the fight, the shop panel), the records
// the editors open and the generated pictures all read them here, so what staff opens and saves is
// what players see.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "tryout/tryout_art.h"

namespace testsupport::records {

// The world's item numbers. The herb is item 10 and the gold item 1, as the quest board's hint
// names them.
inline constexpr long kGold = 1;
inline constexpr long kStaff = 3;
inline constexpr long kWoodenShield = 4;
inline constexpr long kCopperRing = 5;
inline constexpr long kBackpack = 6;
inline constexpr long kEmberStone = 7;
inline constexpr long kFireSalve = 8;
inline constexpr long kLantern = 9;
inline constexpr long kHerb = 10;
inline constexpr long kArrows = 11;
// Shown in empty bank, backpack, stall and combine slots.
inline constexpr long kEmptySlot = 1200;

struct ItemRecord {
    long num = 0;
    std::string_view name{};
    // The item sheet's row.
    long picture = 0;
    long type = 0;
    // Equipment: the most durability and the power; a potion: the points it restores.
    long data1 = 0;
    long data2 = 0;
    long strengthBonus = 0;
    long itemClass = 0;
    // Whether a second one joins the first one's stack.
    bool stacks = false;
};

// The meadow's wolves are all of the one NPC record.
inline constexpr long kWolf = 1;

struct NpcRecord {
    long num = 0;
    std::string_view name{};
    // The figures' sheet row.
    long sprite = 0;
    long behaviour = 0;
    long strength = 0;
    long defense = 0;
    long magic = 0;
    long speed = 0;
    long hitPoints = 0;
    long element = 0;
    long alignment = 0;
    long experience = 0;
    // The two lines its information popup shows under the figures.
    std::array<std::string_view, 2> notes{};
};

inline constexpr long kSpark = 1;
inline constexpr long kFrostRing = 2;

struct SpellRecord {
    long num = 0;
    std::string_view name{};
    long type = 0;
    // The spell sheet's row.
    long picture = 0;
    long range = 0;
    // 1 for a spell on the area around the caster.
    long style = 0;
    long castTime = 0;
    long sound = 0;
};

inline constexpr long kMeadowTrader = 1;
inline constexpr long kShopOffers = 8;

// What the shop takes (the give item and amount) for what it hands over (the get item and amount).
struct ShopOffer {
    long giveItem = 0;
    long giveValue = 0;
    long getItem = 0;
    long getValue = 0;
};

struct ShopRecord {
    long num;
    std::string_view name{};
    bool fixesItems;
    std::array<ShopOffer, kShopOffers> offers;
};

struct SignRecord {
    long num;
    std::string_view text;
};

// A figure standing or a thing lying on the meadow.
struct Placed {
    long num;
    int x;
    int y;
};
// The meadow's figures by map NPC slot, and the things lying on it by map item slot.
std::span<const Placed> MeadowNpcs();
std::span<const Placed> MeadowItems();

std::span<const ItemRecord> AllItems();
std::span<const NpcRecord> AllNpcs();
std::span<const SpellRecord> AllSpells();
std::span<const ShopRecord> AllShops();
std::span<const SignRecord> AllSigns();

// The record of the number; null where the world has none.
const ItemRecord* FindItem(long num);
const NpcRecord* FindNpc(long num);
const SpellRecord* FindSpell(long num);
const ShopRecord* FindShop(long num);
// The shop's offer 1..kShopOffers; null where it offers nothing.
const ShopOffer* FindOffer(long shop, long offer);

// The item's name, "item" for a number the world has none of.
std::string ItemName(long num);

// The definitions play starts from, of every record: "updateitem", "updatenpc", "updatespell",
// "updateshop" and "updatesign".
std::string Definitions();
std::string ItemDefinition(long num);
// The whole record an editor opens, as a load of the choice names it ("edititem", "editnpc",
// "editshop", "editspell", "editsign"); a number the world has none of gives the empty record,
// one outside the record's range nothing.
std::string EditorRecord(std::string_view choice, long num);
// The item's record in the places of an item load, the first twenty fields, which the looks'
// item popup shares.
std::array<std::string, 20> ItemFields(long num);
// The shop panel's offers ("trade"): the shop, its repairs and its eight offers.
std::string ShopPanel(long shop);

}  // namespace testsupport::records
