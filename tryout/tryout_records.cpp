// The try-out world's records.
#include "tryout/tryout_records.h"

#include <algorithm>
#include <utility>

#include "core/content.h"
#include "tryout/tryout_wire.h"

namespace testsupport::records {

namespace {

using tryout::Fields;
using tryout::Frame;
using tryout::Num;

constexpr ItemRecord kItems[] = {
    {.num = kGold, .name = "Gold", .picture = itempic::kGold, .type = kItemCurrency},
    {.num = kStaff,
     .name = "Oak Staff",
     .picture = itempic::kStaff,
     .type = kItemWeapon,
     .data1 = 30,
     .data2 = 2,
     .strengthBonus = 2,
     .itemClass = 6},
    {.num = kWoodenShield,
     .name = "Wooden Shield",
     .picture = itempic::kShield,
     .type = kItemShield,
     .data1 = 10},
    {.num = kCopperRing, .name = "Copper Ring", .picture = itempic::kRing},
    {.num = kBackpack,
     .name = "Leather Backpack",
     .picture = itempic::kBackpack,
     .type = kItemBackpack},
    {.num = kEmberStone, .name = "Ember Stone", .picture = itempic::kEmberStone, .stacks = true},
    {.num = kFireSalve,
     .name = "Fire Salve",
     .picture = itempic::kSalve,
     .type = kItemPotionAddHp,
     .stacks = true},
    {.num = kLantern, .name = "Lantern", .picture = itempic::kLantern},
    {.num = kHerb,
     .name = "Meadow Herb",
     .picture = itempic::kHerb,
     .type = kItemPotionAddHp,
     .data1 = 8,
     .stacks = true},
    {.num = kArrows, .name = "Arrows", .picture = itempic::kArrows, .stacks = true},
    {.num = kEmptySlot, .name = "- empty -", .picture = itempic::kEmptySlot},
};

constexpr NpcRecord kNpcs[] = {
    {.num = kWolf,
     .name = "Meadow Wolf",
     .sprite = sprite::kWolf,
     .behaviour = 0,
     .strength = 4,
     .defense = 2,
     .magic = 0,
     .speed = 5,
     .hitPoints = 30,
     .element = 0,
     .alignment = 2,
     .experience = 15,
     .notes = {"Hunts in the tall grass", "Bites back"}},
};

// Spell type 3 takes hit points: the spark at one target ahead, the frost ring around the caster.
constexpr long kTakesHitPoints = 3;
constexpr SpellRecord kSpells[] = {
    {.num = kSpark,
     .name = "Spark",
     .type = kTakesHitPoints,
     .picture = spellpic::kFire,
     .range = 3},
    {.num = kFrostRing,
     .name = "Frost Ring",
     .type = kTakesHitPoints,
     .picture = spellpic::kIce,
     .range = 2,
     .style = 1},
};

// The Meadow Trader sells a herb and a staff for gold, and mends.
constexpr ShopRecord kShops[] = {
    {kMeadowTrader, "Meadow Trader", true, {{{kGold, 15, kHerb, 1}, {kGold, 250, kStaff, 1}}}},
};

constexpr SignRecord kSigns[] = {
    {1, "Welcome to the meadow"},
};

// A few things lying about and two wolves standing about, off the path.
constexpr Placed kMeadowItems[] = {{kGold, 4, 3}, {kHerb, 15, 8}, {kStaff, 18, 3}};
constexpr Placed kMeadowNpcs[] = {{kWolf, 6, 9}, {kWolf, 16, 2}};

template <typename Record>
const Record* Find(std::span<const Record> records, long num) {
    auto found = std::find_if(records.begin(), records.end(),
                              [num](const Record& record) { return record.num == num; });
    return found == records.end() ? nullptr : &*found;
}

std::string Text(std::string_view text) {
    return std::string(text);
}

std::string EditItem(long num) {
    std::array<std::string, 20> first = ItemFields(num);
    Fields fields(first.begin(), first.end());
    // Can proc, proc damage, proc text.
    for (const char* rest : {"0", "0", ""}) fields.push_back(rest);
    return Frame("edititem", fields);
}

std::string EditNpc(long num) {
    const NpcRecord* npc = FindNpc(num);
    const NpcRecord none{.num = num};
    const NpcRecord& r = npc ? *npc : none;
    // By their places in the load: 1 the number, 2 the name, 3 the attack line, 4 the sprite,
    // 5 the spawn seconds, 6 the behaviour, 7 the range, 8 to 10 the drop, 11 to 14 strength,
    // defense, speed and magic, 15 the alignment, 16 the element, 17 and 18 the position, 19 the
    // hit points, 20 the experience, 21 the action line, 22 and 23 the gold dropped, 24 the quest
    // line, 25 to 33 the weapon, the second drop, race, shield, armour, lore item and critical
    // chance.
    Fields fields(33, "0");
    auto put = [&fields](std::size_t place, std::string value) {
        fields[place - 1] = std::move(value);
    };
    put(1, Num(num));
    put(2, Text(r.name));
    put(3, "");
    put(4, Num(r.sprite));
    put(6, Num(r.behaviour));
    put(11, Num(r.strength));
    put(12, Num(r.defense));
    put(13, Num(r.speed));
    put(14, Num(r.magic));
    put(15, Num(r.alignment));
    put(16, Num(r.element));
    put(19, Num(r.hitPoints));
    put(20, Num(r.experience));
    put(21, "");
    put(24, "");
    return Frame("editnpc", fields);
}

// The shop's eight offers, four numbers each; an offer it does not make is four noughts.
void AddOffers(Fields& fields, long shop) {
    for (long k = 1; k <= kShopOffers; ++k) {
        const ShopOffer* offer = FindOffer(shop, k);
        const ShopOffer shown = offer ? *offer : ShopOffer{};
        for (long value : {shown.giveItem, shown.giveValue, shown.getItem, shown.getValue})
            fields.push_back(Num(value));
    }
}

// Name, the lines said on joining and leaving, repairs, the offers.
std::string EditShop(long num) {
    const ShopRecord* shop = FindShop(num);
    Fields fields = {Num(num), shop ? Text(shop->name) : "", "", "",
                     Num(shop && shop->fixesItems ? 1 : 0)};
    AddOffers(fields, num);
    return Frame("editshop", fields);
}

std::string EditSpell(long num) {
    const SpellRecord* spell = FindSpell(num);
    const SpellRecord none{.num = num};
    const SpellRecord& r = spell ? *spell : none;
    // Name, class and level asked, type, three data, element, picture, number, range, style, cast
    // time, sound.
    return Frame("editspell",
                 {Num(num), Text(r.name), "0", "0", Num(r.type), "0", "0", "0", "0", Num(r.picture),
                  Num(spell ? num : 0), Num(r.range), Num(r.style), Num(r.castTime), Num(r.sound)});
}

std::string EditSign(long num) {
    auto found = std::find_if(std::begin(kSigns), std::end(kSigns),
                              [num](const SignRecord& sign) { return sign.num == num; });
    return Frame("editsign",
                 {Num(num), found == std::end(kSigns) ? std::string() : Text(found->text)});
}

}  // namespace

std::span<const Placed> MeadowNpcs() {
    return kMeadowNpcs;
}
std::span<const Placed> MeadowItems() {
    return kMeadowItems;
}

std::span<const ItemRecord> AllItems() {
    return kItems;
}
std::span<const NpcRecord> AllNpcs() {
    return kNpcs;
}
std::span<const SpellRecord> AllSpells() {
    return kSpells;
}
std::span<const ShopRecord> AllShops() {
    return kShops;
}
std::span<const SignRecord> AllSigns() {
    return kSigns;
}

const ItemRecord* FindItem(long num) {
    return Find(AllItems(), num);
}
const NpcRecord* FindNpc(long num) {
    return Find(AllNpcs(), num);
}
const SpellRecord* FindSpell(long num) {
    return Find(AllSpells(), num);
}
const ShopRecord* FindShop(long num) {
    return Find(AllShops(), num);
}

const ShopOffer* FindOffer(long shop, long offer) {
    const ShopRecord* record = FindShop(shop);
    if (!record || offer < 1 || offer > kShopOffers) return nullptr;
    const ShopOffer& found = record->offers[static_cast<std::size_t>(offer - 1)];
    return found.giveItem > 0 && found.getItem > 0 ? &found : nullptr;
}

std::string ItemName(long num) {
    const ItemRecord* item = FindItem(num);
    return item ? Text(item->name) : "item";
}

std::string ItemDefinition(long num) {
    const ItemRecord* item = FindItem(num);
    if (!item) return "";
    // Number, name, picture, type, five bonuses, item class.
    return Frame("updateitem",
                 {Num(num), Text(item->name), Num(item->picture), Num(item->type),
                  Num(item->strengthBonus), "0", "0", "0", "0", Num(item->itemClass)});
}

std::string Definitions() {
    std::string frames;
    for (const ItemRecord& item : kItems) frames += ItemDefinition(item.num);
    // Number, name, sprite, behaviour, quest line, magic.
    for (const NpcRecord& npc : kNpcs) {
        frames += Frame("updatenpc", {Num(npc.num), Text(npc.name), Num(npc.sprite),
                                      Num(npc.behaviour), "", Num(npc.magic)});
    }
    // Number, name, picture, range, cast time, sound, style.
    for (const SpellRecord& spell : kSpells) {
        frames += Frame("updatespell",
                        {Num(spell.num), Text(spell.name), Num(spell.picture), Num(spell.range),
                         Num(spell.castTime), Num(spell.sound), Num(spell.style)});
    }
    for (const ShopRecord& shop : kShops)
        frames += Frame("updateshop", {Num(shop.num), Text(shop.name)});
    for (const SignRecord& sign : kSigns)
        frames += Frame("updatesign", {Num(sign.num), Text(sign.text)});
    return frames;
}

std::array<std::string, 20> ItemFields(long num) {
    const ItemRecord* item = FindItem(num);
    const ItemRecord none{.num = num};
    const ItemRecord& r = item ? *item : none;
    // Number, name, picture, type, three data, element, five bonuses, alignment, item class,
    // spare, soul bound, requirement, sell value, can sell.
    return {Num(num), Text(r.name), Num(r.picture),       Num(r.type), Num(r.data1), Num(r.data2),
            "0",      "0",          Num(r.strengthBonus), "0",         "0",          "0",
            "0",      "0",          Num(r.itemClass),     "0",         "0",          "0",
            "0",      "0"};
}

std::string EditorRecord(std::string_view choice, long num) {
    // The world holds as many records of each kind as the program's tables have rows.
    if (choice == "edititem" && decltype(Items)::InRange(num)) return EditItem(num);
    if (choice == "editnpc" && decltype(Npcs)::InRange(num)) return EditNpc(num);
    if (choice == "editshop" && decltype(Shops)::InRange(num)) return EditShop(num);
    if (choice == "editspell" && decltype(Spells)::InRange(num)) return EditSpell(num);
    if (choice == "editsign" && decltype(Signs)::InRange(num)) return EditSign(num);
    return "";
}

std::string ShopPanel(long shop) {
    const ShopRecord* record = FindShop(shop);
    Fields fields = {Num(shop), Num(record && record->fixesItems ? 1 : 0)};
    AddOffers(fields, shop);
    return Frame("trade", fields);
}

}  // namespace testsupport::records
