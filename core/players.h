// The player rows, one per server player index, and the accessors most readers and writers use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/content.h"
#include "platform/table.h"

inline constexpr long PlayerSlots = 80;
inline constexpr long BankSlots = 7;
inline constexpr long BackpackSlots = 5;
inline constexpr long StallSlots = 5;
inline constexpr long InventorySlots = 25;
inline constexpr long SpellSlots = 25;

struct InvSlot {
    // The slot is free when this is 0 or less or above 1500.
    std::int16_t ItemNum = 0;
    std::int32_t Value = 0;
    std::int16_t Durability = 0;

    bool operator==(const InvSlot&) const = default;
};

struct Player {
    std::string Name = std::string(kNameLength, ' ');
    std::uint8_t Class = 0;
    std::int32_t Sprite = 0;
    std::int32_t Level = 0;
    std::uint8_t Access = 0;
    std::uint8_t PK = 0;
    std::string Guild = std::string(kNameLength, ' ');
    std::uint8_t GuildAccess = 0;
    std::string Title;
    std::int32_t BankGold = 0;
    rt::Table<std::int16_t, 1, BankSlots> BankItem;
    std::int32_t BackpackGold = 0;
    rt::Table<std::int16_t, 1, BackpackSlots> BackpackItem;
    rt::Table<std::int16_t, 1, StallSlots> StallItem;
    rt::Table<std::int32_t, 1, StallSlots> StallPrice;
    std::string ExtraText;
    std::int32_t HP = 0;
    std::int32_t MP = 0;
    std::int32_t SP = 0;
    rt::Table<std::int32_t, 1, 27> Stat;
    std::int32_t Alignment = 0;
    // The equipment places hold inventory slot numbers (1..25), not item numbers; 0 = nothing.
    std::int32_t ArmorSlot = 0;
    std::int32_t WeaponSlot = 0;
    std::int32_t Weapon2Slot = 0;
    std::int32_t HelmetSlot = 0;
    std::int32_t ShieldSlot = 0;
    std::int32_t BootsSlot = 0;
    std::int32_t GlovesSlot = 0;
    std::int32_t RringSlot = 0;
    std::int32_t LringSlot = 0;
    std::int32_t NeckSlot = 0;
    std::int32_t RlegSlot = 0;
    std::int32_t LlegSlot = 0;
    std::int32_t WaistSlot = 0;
    std::int32_t RwristSlot = 0;
    std::int32_t LwristSlot = 0;
    std::int32_t BodySlot = 0;
    std::int32_t EyeSlot = 0;
    std::int32_t RearSlot = 0;
    std::int32_t LearSlot = 0;
    std::int32_t FaceSlot = 0;
    rt::Table<InvSlot, 1, InventorySlots> Inventory;
    rt::Table<std::int32_t, 1, SpellSlots> SpellSlot;
    std::int32_t StatsExtra = 0;
    // 0 = not on the own map.
    std::int16_t Map = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Dir = 0;
    std::int32_t MaxHP = 0;
    std::int32_t MaxMP = 0;
    std::int32_t MaxSP = 0;
    std::int16_t XOffset = 0;
    std::int16_t YOffset = 0;
    std::uint8_t Moving = 0;
    std::uint8_t Attacking = 0;
    std::int32_t AttackTimer = 0;
    std::int32_t Sitting = 0;
    std::int32_t Sleeping = 0;
    std::int32_t PickupTick = 0;
    std::uint8_t Casting = 0;
    std::int32_t LastCastSpell = 0;
    // The 16-bit flags hold -1 for true.
    std::int16_t Pony = 0;
    std::int32_t Target = 0;
    std::uint8_t AFK = 0;
    // 1 = Target is a map NPC slot, 0 = a player row.
    std::uint8_t TargetType = 0;
    std::int16_t LevelUp = 0;
    std::int16_t Lightning = 0;
    std::uint8_t ArrowFlying = 0;
    std::int32_t ArrowTime = 0;
    std::uint8_t ArrowX = 0;
    std::uint8_t ArrowY = 0;
    std::uint8_t Protection = 0;
    // Item-sheet rows of a player shop being viewed; 1003 = slot cleared.
    rt::Table<std::int32_t, 0, 4> StallPic;
    std::int32_t WeaponPic = 0;
    std::int32_t StuckUsed = 0;

    bool operator==(const Player&) const = default;
};

extern rt::Table<Player, 1, PlayerSlots> Players;
// The row of the player at this program.
extern long OwnIndex;
// The row the server gave the account at login. Staff rights are read from it, so pointing
// OwnIndex at another row ("Change Chr") never lends that row's access level.
extern long LoginIndex;

// The access level of the account that logged in; 0 while no row is known. The server decides on
// every staff request: this only spares it requests it would refuse.
long StaffAccess();

// Accessors. Every one takes the row (Index, 1..80) first; a row outside raises the subscript
// error, and so does an inventory slot outside 1..25. Numbers pass as `long` both ways: getters
// widen the field, setters convert the value to the field's width (8-bit unsigned, 16-bit or
// 32-bit signed) and raise the overflow error when it does not fit, leaving the field as it was.
//
// The plain accessors are generated from the lists below, one entry per field or element, and
// are named GetPlayer<Field>(Index) and SetPlayer<Field>(Index, Value); an element's number
// follows the field name (GetPlayerBankItem3, SetPlayerStat27).

// clang-format off
#define PLAYER_FIELDS_GET_SET(DO)                                                              \
    DO(Class) DO(Sprite) DO(Level) DO(Access) DO(PK) DO(GuildAccess)                           \
    DO(BankGold) DO(BackpackGold) DO(Map) DO(X) DO(Y) DO(Dir) DO(Protection)                   \
    DO(ArmorSlot) DO(WeaponSlot) DO(HelmetSlot) DO(ShieldSlot) DO(BootsSlot) DO(GlovesSlot)    \
    DO(RringSlot) DO(LringSlot) DO(NeckSlot) DO(RlegSlot) DO(LlegSlot) DO(WaistSlot)           \
    DO(RwristSlot) DO(LwristSlot) DO(BodySlot) DO(EyeSlot) DO(RearSlot) DO(LearSlot)           \
    DO(FaceSlot)

// The maxima are written directly by the message handling; nothing sets Weapon2Slot.
#define PLAYER_FIELDS_GET_ONLY(DO) DO(MaxHP) DO(MaxMP) DO(MaxSP) DO(Weapon2Slot)

#define PLAYER_FIELDS_SET_ONLY(DO) DO(StatsExtra)

#define PLAYER_ELEMENTS_GET_SET(DO)                                                            \
    DO(BankItem, 1) DO(BankItem, 2) DO(BankItem, 3) DO(BankItem, 4) DO(BankItem, 5)            \
    DO(BankItem, 6) DO(BankItem, 7)                                                            \
    DO(BackpackItem, 1) DO(BackpackItem, 2) DO(BackpackItem, 3) DO(BackpackItem, 4)            \
    DO(BackpackItem, 5)

#define PLAYER_ELEMENTS_GET_ONLY(DO) DO(Stat, 3) DO(Stat, 5) DO(Stat, 6) DO(Stat, 14)

#define PLAYER_ELEMENTS_SET_ONLY(DO)                                                           \
    DO(StallItem, 1) DO(StallItem, 2) DO(StallItem, 3) DO(StallItem, 4) DO(StallItem, 5)       \
    DO(StallPrice, 1) DO(StallPrice, 2) DO(StallPrice, 3) DO(StallPrice, 4) DO(StallPrice, 5)  \
    DO(Stat, 1)  DO(Stat, 2)  DO(Stat, 3)  DO(Stat, 4)  DO(Stat, 5)  DO(Stat, 6)  DO(Stat, 7)  \
    DO(Stat, 8)  DO(Stat, 9)  DO(Stat, 10) DO(Stat, 11) DO(Stat, 12) DO(Stat, 13) DO(Stat, 14) \
    DO(Stat, 15) DO(Stat, 16) DO(Stat, 17) DO(Stat, 18) DO(Stat, 19) DO(Stat, 20) DO(Stat, 21) \
    DO(Stat, 22) DO(Stat, 23) DO(Stat, 24) DO(Stat, 25) DO(Stat, 26) DO(Stat, 27)
// clang-format on

#define PLAYER_DECLARE_GET(Field) long GetPlayer##Field(long Index);
#define PLAYER_DECLARE_SET(Field) void SetPlayer##Field(long Index, long Value);
#define PLAYER_DECLARE_ELEMENT_GET(Field, Element) long GetPlayer##Field##Element(long Index);
#define PLAYER_DECLARE_ELEMENT_SET(Field, Element) \
    void SetPlayer##Field##Element(long Index, long Value);

PLAYER_FIELDS_GET_SET(PLAYER_DECLARE_GET)
PLAYER_FIELDS_GET_SET(PLAYER_DECLARE_SET)
PLAYER_FIELDS_GET_ONLY(PLAYER_DECLARE_GET)
PLAYER_FIELDS_SET_ONLY(PLAYER_DECLARE_SET)
PLAYER_ELEMENTS_GET_SET(PLAYER_DECLARE_ELEMENT_GET)
PLAYER_ELEMENTS_GET_SET(PLAYER_DECLARE_ELEMENT_SET)
PLAYER_ELEMENTS_GET_ONLY(PLAYER_DECLARE_ELEMENT_GET)
PLAYER_ELEMENTS_SET_ONLY(PLAYER_DECLARE_ELEMENT_SET)

#undef PLAYER_DECLARE_GET
#undef PLAYER_DECLARE_SET
#undef PLAYER_DECLARE_ELEMENT_GET
#undef PLAYER_DECLARE_ELEMENT_SET

// Texts come back without leading and trailing blanks. Name and guild are stored padded or cut to
// 20 characters; title and extra text as given.
std::string GetPlayerName(long Index);
void SetPlayerName(long Index, std::string_view Name);
std::string GetPlayerGuild(long Index);
std::string GetPlayerGuildName(long Index);
void SetPlayerGuild(long Index, std::string_view Guild);
std::string GetPlayerTitle(long Index);
void SetPlayerTitle(long Index, std::string_view Title);
void SetPlayerExtraText(long Index, std::string_view ExtraText);

// The current values are never stored above their maximum; there is no lower bound.
long GetPlayerHP(long Index);
void SetPlayerHP(long Index, long Value);
long GetPlayerMP(long Index);
void SetPlayerMP(long Index, long Value);
long GetPlayerSP(long Index);
void SetPlayerSP(long Index, long Value);

// Never stored below 1.
long GetPlayerAlignment(long Index);
void SetPlayerAlignment(long Index, long Value);

long GetPlayerInvItemNum(long Index, long Slot);
long GetPlayerInvItemValue(long Index, long Slot);
long GetPlayerInvItemDurability(long Index, long Slot);
void SetPlayerInvItemNum(long Index, long Slot, long Value);
void SetPlayerInvItemValue(long Index, long Slot, long Value);
void SetPlayerInvItemDurability(long Index, long Slot, long Value);

// "AFK" while the flag is non-zero, else the empty text.
std::string GetPlayerAfkText(long Index);
void SetPlayerAfkFlag(long Index, long Value);

// "Healthy", "Hurt", "Wounded" or "Dieing" by the share of HP in MaxHP; the empty word (which
// draws nothing) when MaxHP is 0 and there is no share.
std::string GetPlayerHealthState(long Index);

// Empties the row's texts and zeroes its numbers, except ExtraText, SpellSlot, AFK, Lightning,
// Protection and StallPic, which keep their values.
void ClearPlayer(long Index);
