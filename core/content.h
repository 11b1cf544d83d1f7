// The game's content as the server defines it: classes, items, NPCs, spells, shops and signs, with
// the numbered value tables every part of the program reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "platform/table.h"

// Lengths of the fixed texts of the records: stored padded with blanks and cut when longer.
inline constexpr std::size_t kNameLength = 20;
inline constexpr std::size_t kLongTextLength = 250;

// A read-only numbered table of values (captions, overlays); a number outside it raises the
// subscript error, as the record tables do.
template <typename Row, std::size_t N>
struct ValueTable {
    long first;
    std::array<Row, N> rows;

    const Row& operator()(long number) const {
        if (number < first || number > Last()) rt::Raise(rt::kSubscript);
        return rows[static_cast<std::size_t>(number - first)];
    }
    constexpr long Last() const { return first + static_cast<long>(N) - 1; }
};

inline constexpr long ShopTradeSlots = 8;

struct CharClass {
    std::string Name = std::string(kNameLength, ' ');
    std::int32_t Sprite = 0;
    std::int32_t Str = 0;
    std::int32_t Def = 0;
    std::int32_t Speed = 0;
    std::int32_t Magi = 0;
    std::int32_t Dexterity = 0;
    std::int32_t Intelligence = 0;
    std::int32_t Endurance = 0;
    std::int32_t Charisma = 0;
    rt::Table<std::int32_t, 1, 20> Skill;
    std::int32_t HP = 0;
    std::int32_t MP = 0;
    std::int32_t SP = 0;

    bool operator==(const CharClass&) const = default;
};

struct Item {
    std::string Name = std::string(kNameLength, ' ');
    std::int16_t Pic = 0;
    std::uint8_t Type = 0;
    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t Data3 = 0;
    std::int32_t Element = 0;
    std::int32_t StrBonus = 0;
    std::int32_t MagicBonus = 0;
    std::int32_t DefBonus = 0;
    std::int32_t DexBonus = 0;
    std::int32_t IntBonus = 0;
    std::int32_t Align = 0;
    std::int32_t ItemClass = 0;
    // Never shown or edited; the server's value goes back unchanged when the item is saved.
    std::int32_t Spare = 0;
    std::int32_t SoulBound = 0;
    std::int32_t Requirement = 0;
    std::int32_t SellValue = 0;
    std::uint8_t CanSell = 0;
    std::uint8_t CanProc = 0;
    std::string ProcText;
    std::int32_t ProcDamage = 0;

    bool operator==(const Item&) const = default;
};

struct Npc {
    std::string Name = std::string(kNameLength, ' ');
    std::string AttackSay = std::string(kLongTextLength, ' ');
    std::string ActionSay = std::string(kLongTextLength, ' ');
    std::string QuestSay = std::string(kLongTextLength, ' ');
    std::int32_t Sprite = 0;
    std::int32_t SpawnSecs = 0;
    std::uint8_t Behavior = 0;
    std::uint8_t Range = 0;
    std::int16_t DropChance = 0;
    std::int16_t DropChance2 = 0;
    std::int16_t DropItem = 0;
    std::int32_t DropItemValue = 0;
    std::int16_t DropItem2 = 0;
    std::int32_t DropItemValue2 = 0;
    std::uint8_t DropGold = 0;
    std::int32_t GoldAmount = 0;
    std::int32_t Str = 0;
    std::int32_t Def = 0;
    std::int32_t Speed = 0;
    // For the casting and healing behaviours, the number of the spell the NPC casts.
    std::int32_t Magi = 0;
    std::int32_t Align = 0;
    std::int32_t Element = 0;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    std::int16_t WeaponItem = 0;
    std::int16_t Race = 0;
    std::int16_t ShieldItem = 0;
    std::int16_t ArmorItem = 0;
    std::int16_t LoreItem = 0;
    std::int16_t CriticalChance = 0;
    std::int32_t StartHP = 0;
    std::int32_t ExpGiven = 0;

    bool operator==(const Npc&) const = default;
};

struct Spell {
    std::string Name = std::string(kNameLength, ' ');
    // 0 = all classes; k = the class in row k - 1 of Classes.
    std::uint8_t ClassReq = 0;
    std::uint8_t Type = 0;
    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t Data3 = 0;
    // Read with kSpellElementCaptions, which has no "None": 0 is fire here.
    std::int32_t Element = 0;
    std::int32_t LevelReq = 0;
    std::int16_t Pic = 0;
    std::int16_t Num = 0;
    std::int16_t Range = 0;
    std::uint8_t Style = 0;
    std::uint8_t CastTime = 0;
    std::uint8_t Sound = 0;

    bool operator==(const Spell&) const = default;
};

// A trade whose GiveItem or GetItem is 0 or less is an empty trade slot.
struct ShopTrade {
    std::int16_t GiveItem = 0;
    std::int32_t GiveValue = 0;
    std::int16_t GetItem = 0;
    std::int32_t GetValue = 0;

    bool operator==(const ShopTrade&) const = default;
};

struct Shop {
    std::string Name = std::string(kNameLength, ' ');
    std::string JoinSay = std::string(kLongTextLength, ' ');
    std::string LeaveSay = std::string(kLongTextLength, ' ');
    std::int16_t FixesItems = 0;
    rt::Table<ShopTrade, 1, ShopTradeSlots> TradeItem;

    bool operator==(const Shop&) const = default;
};

struct Sign {
    std::string Text = std::string(kLongTextLength, ' ');
    // The row number the sign arrived for; shown by the editor, never sent.
    std::int32_t Num = 0;

    bool operator==(const Sign&) const = default;
};

// Re-created with rows 0..ClassMax by every class list from the server.
extern rt::DynamicTable<CharClass> Classes;
extern std::uint8_t ClassMax;
extern rt::Table<Item, 1, 1500> Items;
// The item a store, stall or combine slot is shown as while it holds nothing: the record keeps 0
// for an empty slot, and lists and pictures show this item's name and picture.
inline constexpr long EmptySlotItem = 1200;
extern rt::Table<Npc, 1, 800> Npcs;
extern rt::Table<Spell, 1, 500> Spells;
extern rt::Table<Shop, 1, 300> Shops;
extern rt::Table<Sign, 1, 100> Signs;

// Item types the program itself acts on; kItemTypeCaptions names them all.
enum ItemType : std::uint8_t {
    kItemWeapon = 1,
    kItemArmor = 2,
    kItemHelmet = 3,
    kItemShield = 4,
    kItemPotionAddHp = 5,
    kItemPotionAddMp = 6,
    kItemPotionAddSp = 7,
    kItemPotionSubHp = 8,
    kItemPotionSubMp = 9,
    kItemPotionSubSp = 10,
    kItemCurrency = 12,
    kItemSpell = 13,
    kItemBoots = 14,
    kItemFace = 28,
    kItemPickaxe = 29,
    kItemFishingPole = 32,
    kItemPickPocket = 33,
    kItemFarm = 35,
    kItemSmithing = 36,
    kItemTreasureChest = 40,
    kItemBackpack = 41,
    kItemDiggingTool = 42,
    kItemBow = 44,
};

enum Direction : std::uint8_t { kDirUp = 0, kDirDown = 1, kDirLeft = 2, kDirRight = 3 };

// An NPC behaviour as the NPC editor offers it and as the word shown under the NPC in play.
struct NpcBehaviour {
    std::string_view editor;
    std::string_view inPlay;
};

extern const ValueTable<std::string_view, 45> kItemTypeCaptions;
extern const ValueTable<NpcBehaviour, 15> kNpcBehaviours;
// Elements of items and NPCs; 0 is no element.
extern const ValueTable<std::string_view, 7> kElementCaptions;
// Elements of spells, a list of their own without "None".
extern const ValueTable<std::string_view, 6> kSpellElementCaptions;
extern const ValueTable<std::string_view, 10> kItemClassCaptions;
extern const ValueTable<std::string_view, 3> kAlignmentCaptions;
extern const ValueTable<std::string_view, 29> kSpellTypeCaptions;
extern const ValueTable<std::string_view, 21> kRaceCaptions;
// Class skills 1..20 as the new character window labels them; 13..19 carry no label.
extern const ValueTable<std::string_view, 20> kClassSkillCaptions;
