// The player rows and their accessors.
#include "core/players.h"

#include "core/link.h"
#include "platform/runtime.h"

// Holds the shared player table and the functions that read and change its rows. Plain getters and
// setters are generated by expanding the header's field lists with the macros below, and the
// numeric setters convert through Store or StoreAtMost before they touch the row. Texts, capped
// values, alignment and inventory slots have handwritten accessors because they trim, pad, limit
// or take a second index. ClearPlayer resets a row, and IsPlaying judges a row by its name alone.
rt::Table<Player, 1, PlayerSlots> Players;
long OwnIndex = 0;
long LoginIndex = 0;

// LoginIndex starts at 0, which is no row, so the range test must come before the lookup or the
// call would raise the subscript error.
long StaffAccess() {
    return Players.InRange(LoginIndex) ? Players(LoginIndex).Access : 0;
}

namespace {

// The value is converted before anything is stored, so an overflow leaves the field as it was.
void Store(std::uint8_t& field, long value) {
    // The type of the field picks the overload, so changing a field's type in Player also changes
    // the range its setter accepts: 300 raises for this one but fits the 16-bit one.
    field = rt::ToByte(static_cast<double>(value));
}
void Store(std::int16_t& field, long value) {
    field = rt::ToInt16(static_cast<double>(value));
}
void Store(std::int32_t& field, long value) {
    field = rt::ToInt32(static_cast<double>(value));
}

// Converts first and caps second, so a value too big for 32 bits raises instead of being cut to
// the maximum. With a maximum of 100, 120 is stored as 100 and -5 stays -5.
void StoreAtMost(std::int32_t& field, long value, std::int32_t maximum) {
    std::int32_t stored = rt::ToInt32(static_cast<double>(value));
    field = stored > maximum ? maximum : stored;
}

}  // namespace

#define PLAYER_DEFINE_GET(Field)        \
    long GetPlayer##Field(long Index) { \
        return Players(Index).Field;    \
    }
#define PLAYER_DEFINE_SET(Field)                    \
    void SetPlayer##Field(long Index, long Value) { \
        Store(Players(Index).Field, Value);         \
    }
// The element number is used twice, in the name and as the table index: (BankItem, 3) gives
// GetPlayerBankItem3, which reads BankItem(3).
#define PLAYER_DEFINE_ELEMENT_GET(Field, Element) \
    long GetPlayer##Field##Element(long Index) {  \
        return Players(Index).Field(Element);     \
    }
#define PLAYER_DEFINE_ELEMENT_SET(Field, Element)            \
    void SetPlayer##Field##Element(long Index, long Value) { \
        Store(Players(Index).Field(Element), Value);         \
    }

// The same lists produce the declarations in the header, so a field added to a list gets both.
// Stat 3, 5, 6 and 14 stand in the get-only and the set-only element lists and so have both
// accessors.
PLAYER_FIELDS_GET_SET(PLAYER_DEFINE_GET)
PLAYER_FIELDS_GET_SET(PLAYER_DEFINE_SET)
PLAYER_FIELDS_GET_ONLY(PLAYER_DEFINE_GET)
PLAYER_FIELDS_SET_ONLY(PLAYER_DEFINE_SET)
PLAYER_ELEMENTS_GET_SET(PLAYER_DEFINE_ELEMENT_GET)
PLAYER_ELEMENTS_GET_SET(PLAYER_DEFINE_ELEMENT_SET)
PLAYER_ELEMENTS_GET_ONLY(PLAYER_DEFINE_ELEMENT_GET)
PLAYER_ELEMENTS_SET_ONLY(PLAYER_DEFINE_ELEMENT_SET)

std::string GetPlayerName(long Index) {
    // An unused row holds 20 blanks, which trim to the empty text; IsPlaying depends on that.
    return rt::Trim(Players(Index).Name);
}

void SetPlayerName(long Index, std::string_view Name) {
    Players(Index).Name = rt::FixedText(Name, kNameLength);
}

std::string GetPlayerGuild(long Index) {
    return rt::Trim(Players(Index).Guild);
}

std::string GetPlayerGuildName(long Index) {
    return GetPlayerGuild(Index);
}

void SetPlayerGuild(long Index, std::string_view Guild) {
    Players(Index).Guild = rt::FixedText(Guild, kNameLength);
}

std::string GetPlayerTitle(long Index) {
    return rt::Trim(Players(Index).Title);
}

void SetPlayerTitle(long Index, std::string_view Title) {
    Players(Index).Title = Title;
}

void SetPlayerExtraText(long Index, std::string_view ExtraText) {
    Players(Index).ExtraText = ExtraText;
}

long GetPlayerHP(long Index) {
    return Players(Index).HP;
}

// The cap is the row's MaxHP at this moment, so the maximum has to be written first: while it is
// still 0, setting 50 stores 0. Lowering MaxHP later does not pull HP down.
void SetPlayerHP(long Index, long Value) {
    Player& row = Players(Index);
    StoreAtMost(row.HP, Value, row.MaxHP);
}

long GetPlayerMP(long Index) {
    return Players(Index).MP;
}

void SetPlayerMP(long Index, long Value) {
    Player& row = Players(Index);
    StoreAtMost(row.MP, Value, row.MaxMP);
}

long GetPlayerSP(long Index) {
    return Players(Index).SP;
}

void SetPlayerSP(long Index, long Value) {
    Player& row = Players(Index);
    StoreAtMost(row.SP, Value, row.MaxSP);
}

long GetPlayerAlignment(long Index) {
    return Players(Index).Alignment;
}

void SetPlayerAlignment(long Index, long Value) {
    Player& row = Players(Index);
    std::int32_t stored = rt::ToInt32(static_cast<double>(Value));
    // Both 0 and -20 end up as 1. A new or cleared row still holds 0, since neither passes through
    // this setter.
    row.Alignment = stored > 0 ? stored : 1;
}

long GetPlayerInvItemNum(long Index, long Slot) {
    return Players(Index).Inventory(Slot).ItemNum;
}

long GetPlayerInvItemValue(long Index, long Slot) {
    return Players(Index).Inventory(Slot).Value;
}

long GetPlayerInvItemDurability(long Index, long Slot) {
    return Players(Index).Inventory(Slot).Durability;
}

void SetPlayerInvItemNum(long Index, long Slot, long Value) {
    Store(Players(Index).Inventory(Slot).ItemNum, Value);
}

void SetPlayerInvItemValue(long Index, long Slot, long Value) {
    Store(Players(Index).Inventory(Slot).Value, Value);
}

void SetPlayerInvItemDurability(long Index, long Slot, long Value) {
    Store(Players(Index).Inventory(Slot).Durability, Value);
}

std::string GetPlayerAfkText(long Index) {
    return Players(Index).AFK != 0 ? "AFK" : "";
}

// The field is an unsigned byte, so -1, the true value of the 16-bit flags, raises the overflow
// error here.
void SetPlayerAfkFlag(long Index, long Value) {
    Store(Players(Index).AFK, Value);
}

std::string GetPlayerHealthState(long Index) {
    const Player& row = Players(Index);
    // Without a maximum there is no share to judge, and a row the server has not filled in yet
    // must still draw.
    if (row.MaxHP == 0) return "";
    // Multiplying as double keeps a large HP from overflowing 32 bits. The limits are tested from
    // the top down: 30 of 40 is 75 and "Healthy", 1 of 40 is 2.5 and falls through to the last
    // word.
    double ratio = static_cast<double>(row.HP) * 100.0 / static_cast<double>(row.MaxHP);
    if (ratio >= 75) return "Healthy";
    if (ratio >= 35) return "Hurt";
    if (ratio >= 3) return "Wounded";
    return "Dieing";
}

void ClearPlayer(long Index) {
    Player& row = Players(Index);
    // Starting from a default Player means that a field added to the struct is cleared too, unless
    // it is carried over below.
    Player cleared;
    cleared.ExtraText = std::move(row.ExtraText);
    cleared.SpellSlot = row.SpellSlot;
    cleared.AFK = row.AFK;
    cleared.Lightning = row.Lightning;
    cleared.Protection = row.Protection;
    cleared.StallPic = row.StallPic;
    // Must come last, because the lines above still read the old row.
    row = std::move(cleared);
}

// An index outside the table raises the subscript error rather than answering false.
bool IsPlaying(long index) {
    return !GetPlayerName(index).empty();
}
