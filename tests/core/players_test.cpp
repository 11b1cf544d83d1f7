// The player rows and their accessors.
#include "core/players.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/link.h"
#include "platform/runtime.h"

namespace {

// Tests the accessors of the player rows: the range of each kind of number field, the limits of
// rows and slots, the handling of texts, the derived words, and clearing a row. Most tests use a
// row number of their own, because the rows are shared globals. Setters can raise an overflow or
// adjust a value, so where a test needs a state that they would not store it writes to the row
// directly. ErrorNumberOf turns a raised rt::Error into its number and gives 0 when there was
// none.
int ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const rt::Error& error) {
        return error.Number();
    }
    return 0;
}

struct NumberField {
    const char* name;
    // Plain function pointers are enough here: a lambda that captures nothing converts to one,
    // which lets the slot accessors fix their slot and sit beside the plain ones.
    void (*set)(long, long);
    long (*get)(long);
    // Both limits are inclusive; the first refused values are one below and one above them.
    long lowest;
    long highest;
};

// One field of each width, and each way of reaching a field: plain, element, inventory slot.
const NumberField kNumberFields[] = {
    {"Class", SetPlayerClass, GetPlayerClass, 0, 255},
    {"Access", SetPlayerAccess, GetPlayerAccess, 0, 255},
    {"Dir", SetPlayerDir, GetPlayerDir, 0, 255},
    {"Protection", SetPlayerProtection, GetPlayerProtection, 0, 255},
    {"Map", SetPlayerMap, GetPlayerMap, -32768, 32767},
    {"BankItem7", SetPlayerBankItem7, GetPlayerBankItem7, -32768, 32767},
    {"BackpackItem1", SetPlayerBackpackItem1, GetPlayerBackpackItem1, -32768, 32767},
    {"InvItemNum", [](long i, long v) { SetPlayerInvItemNum(i, 25, v); },
     [](long i) { return GetPlayerInvItemNum(i, 25); }, -32768, 32767},
    {"InvItemDurability", [](long i, long v) { SetPlayerInvItemDurability(i, 1, v); },
     [](long i) { return GetPlayerInvItemDurability(i, 1); }, -32768, 32767},
    {"Sprite", SetPlayerSprite, GetPlayerSprite, -2147483648L, 2147483647L},
    {"BankGold", SetPlayerBankGold, GetPlayerBankGold, -2147483648L, 2147483647L},
    {"FaceSlot", SetPlayerFaceSlot, GetPlayerFaceSlot, -2147483648L, 2147483647L},
    {"InvItemValue", [](long i, long v) { SetPlayerInvItemValue(i, 3, v); },
     [](long i) { return GetPlayerInvItemValue(i, 3); }, -2147483648L, 2147483647L},
};

TEST(PlayerAccessors, SettersStoreTheWholeRangeOfTheFieldsWidth) {
    for (const NumberField& field : kNumberFields) {
        SCOPED_TRACE(field.name);
        // Each limit is read back before the next one is written, so a value that was cut or
        // changed sign on the way is caught.
        field.set(4, field.lowest);
        EXPECT_EQ(field.get(4), field.lowest);
        field.set(4, field.highest);
        EXPECT_EQ(field.get(4), field.highest);
    }
}

TEST(PlayerAccessors, ValueOutsideTheWidthRaisesOverflowAndKeepsTheOldValue) {
    for (const NumberField& field : kNumberFields) {
        SCOPED_TRACE(field.name);
        // The 7 is unlike what cutting to the width would leave: 256 cut to one byte is 0, and
        // 32768 cut to 16 bits is -32768. Keeping 7 proves that the check comes before the store.
        field.set(4, 7);
        // For the 32-bit fields this is 2147483648, so the test needs a long wider than 32 bits.
        EXPECT_EQ(ErrorNumberOf([&] { field.set(4, field.highest + 1); }), rt::kOverflow);
        EXPECT_EQ(ErrorNumberOf([&] { field.set(4, field.lowest - 1); }), rt::kOverflow);
        EXPECT_EQ(field.get(4), 7);
    }
}

TEST(PlayerAccessors, EveryAccessorRaisesSubscriptOutsideRowsOneToEighty) {
    // The other arguments are valid throughout, so the row number is the only thing that can
    // raise.
    std::vector<std::function<void(long)>> calls = {
        [](long i) { GetPlayerName(i); },
        [](long i) { SetPlayerName(i, "x"); },
        [](long i) { GetPlayerGuildName(i); },
        [](long i) { SetPlayerTitle(i, "x"); },
        [](long i) { SetPlayerExtraText(i, "x"); },
        [](long i) { SetPlayerHP(i, 1); },
        [](long i) { GetPlayerSP(i); },
        [](long i) { SetPlayerAlignment(i, 1); },
        [](long i) { GetPlayerMaxMP(i); },
        [](long i) { GetPlayerWeapon2Slot(i); },
        [](long i) { SetPlayerStatsExtra(i, 1); },
        [](long i) { SetPlayerStallPrice5(i, 1); },
        [](long i) { GetPlayerStat14(i); },
        [](long i) { SetPlayerStat27(i, 1); },
        [](long i) { GetPlayerInvItemValue(i, 1); },
        [](long i) { GetPlayerAfkText(i); },
        [](long i) { SetPlayerAfkFlag(i, 1); },
        [](long i) { GetPlayerHealthState(i); },
        [](long i) { ClearPlayer(i); },
        [](long i) { IsPlaying(i); },
    };
    for (std::size_t n = 0; n < calls.size(); ++n) {
        // The calls have no names, so the trace gives their position in the list, counted from 0.
        SCOPED_TRACE(n);
        EXPECT_EQ(ErrorNumberOf([&] { calls[n](0); }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { calls[n](81); }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { calls[n](1); }), 0);
        EXPECT_EQ(ErrorNumberOf([&] { calls[n](80); }), 0);
    }
}

TEST(PlayerAccessors, InventorySlotOutsideOneToTwentyFiveRaisesSubscriptAndChangesNothing) {
    // Row 2 is valid, so the error must come from the slot, just outside the range on either side.
    for (long slot : {0L, 26L}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(ErrorNumberOf([&] { GetPlayerInvItemNum(2, slot); }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { SetPlayerInvItemValue(2, slot, 9); }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { SetPlayerInvItemDurability(2, slot, 9); }), rt::kSubscript);
    }
    // A whole-row comparison also shows that a refused slot did not spill into a neighbouring
    // field.
    EXPECT_EQ(Players(2), Player{});
}

TEST(PlayerAccessors, ElementTablesRaiseSubscriptAtTheirEdges) {
    Player& row = Players(1);
    // The tables differ in their ranges: 8, 6 and 28 are each one past the end, while SpellSlot
    // starts at 1 and so refuses 0.
    EXPECT_EQ(ErrorNumberOf([&] { row.BankItem(8) = 1; }), rt::kSubscript);
    EXPECT_EQ(ErrorNumberOf([&] { row.BackpackItem(6) = 1; }), rt::kSubscript);
    EXPECT_EQ(ErrorNumberOf([&] { row.Stat(28) = 1; }), rt::kSubscript);
    EXPECT_EQ(ErrorNumberOf([&] { row.SpellSlot(0) = 1; }), rt::kSubscript);
    EXPECT_EQ(ErrorNumberOf([&] { row.StallPic(5) = 1; }), rt::kSubscript);
    // StallPic counts from 0, unlike SpellSlot, so 0 is valid here and 5 is the first number past
    // the end.
    EXPECT_EQ(ErrorNumberOf([&] { row.StallPic(0) = 1; }), 0);
}

TEST(PlayerAccessors, FixedTextsArePaddedOrCutToTwentyAndReadBackTrimmed) {
    // These are 25 letters, so the last five are dropped.
    SetPlayerName(3, "Abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(GetPlayerName(3), "Abcdefghijklmnopqrst");
    SetPlayerName(3, "  Tom");
    // The row keeps the leading blanks and is filled up to 20 characters. The getter trims both
    // ends, so code that reads the field directly sees a different text.
    EXPECT_EQ(Players(3).Name, "  Tom               ");
    EXPECT_EQ(GetPlayerName(3), "Tom");
    EXPECT_EQ(GetPlayerName(4), "");

    SetPlayerGuild(3, "Knights ");
    EXPECT_EQ(Players(3).Guild.size(), 20u);
    EXPECT_EQ(GetPlayerGuild(3), "Knights");
    // Both getters give the same guild text for this row.
    EXPECT_EQ(GetPlayerGuildName(3), "Knights");

    SetPlayerTitle(3, "  the Bold  ");
    // The title is not a fixed text: it is stored as given, neither padded nor cut, and trimmed
    // only when read.
    EXPECT_EQ(Players(3).Title, "  the Bold  ");
    EXPECT_EQ(GetPlayerTitle(3), "the Bold");
}

TEST(PlayerAccessors, IsPlayingWhileTheNameIsNotBlank) {
    EXPECT_FALSE(IsPlaying(5));
    SetPlayerName(5, "Ann");
    EXPECT_TRUE(IsPlaying(5));
    // A name made only of blanks counts as no name, so setting one ends the playing state.
    SetPlayerName(5, "   ");
    EXPECT_FALSE(IsPlaying(5));
}

TEST(PlayerAccessors, CurrentValuesAreClampedToTheirMaximumOnly) {
    struct Case {
        long maximum, value, stored;
    };
    // Only the upper side is limited: 150 of 100 becomes 100, but -7 stays. A maximum of zero or
    // less limits in the same way, so 0 with a maximum of -3 is stored as -3.
    const Case cases[] = {{100, 150, 100}, {100, 100, 100}, {100, -7, -7}, {100, 0, 0},
                          {0, 5, 0},       {0, -5, -5},     {-3, 0, -3},   {-3, -9, -9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.maximum << " / " << c.value);
        // The maximum has to be in the row before the setters run, because they compare the new
        // value with what is stored there.
        Players(6).MaxHP = Players(6).MaxMP = Players(6).MaxSP =
            static_cast<std::int32_t>(c.maximum);
        SetPlayerHP(6, c.value);
        SetPlayerMP(6, c.value);
        SetPlayerSP(6, c.value);
        EXPECT_EQ(GetPlayerHP(6), c.stored);
        EXPECT_EQ(GetPlayerMP(6), c.stored);
        EXPECT_EQ(GetPlayerSP(6), c.stored);
        EXPECT_EQ(GetPlayerMaxHP(6), c.maximum);
    }
}

TEST(PlayerAccessors, AlignmentIsNeverStoredBelowOne) {
    // The floor turns 0 and -5 into 1. There is no ceiling at 100: 150 is stored unchanged.
    const std::pair<long, long> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {100, 100}, {150, 150}};
    for (auto [value, stored] : cases) {
        SetPlayerAlignment(7, value);
        EXPECT_EQ(GetPlayerAlignment(7), stored) << value;
    }
}

TEST(PlayerAccessors, HealthWordFollowsTheShareOfMaximum) {
    struct Case {
        long hp, maximum;
        const char* word;
    };
    // The words change at 75, 35 and 3 percent, each limit belonging to the better word. The
    // counts out of 200 test for rounding: 149 is 74.5 percent and still "Hurt", 69 is 34.5 and
    // "Wounded", and 5 is 2.5 and "Dieing". Shares below zero or above the whole take the end
    // words.
    const Case cases[] = {{100, 100, "Healthy"}, {75, 100, "Healthy"}, {74, 100, "Hurt"},
                          {149, 200, "Hurt"},    {35, 100, "Hurt"},    {69, 200, "Wounded"},
                          {3, 100, "Wounded"},   {5, 200, "Dieing"},   {0, 100, "Dieing"},
                          {-4, 100, "Dieing"},   {250, 100, "Healthy"}};
    for (const Case& c : cases) {
        Players(8).MaxHP = static_cast<std::int32_t>(c.maximum);
        // Written directly, because SetPlayerHP would reduce 250 to the maximum of 100.
        Players(8).HP = static_cast<std::int32_t>(c.hp);
        EXPECT_EQ(GetPlayerHealthState(8), c.word) << c.hp << " of " << c.maximum;
    }
}

TEST(PlayerAccessors, HealthWordWithMaximumZeroIsEmptyInsteadOfFailing) {
    for (long hp : {0L, 10L, -10L}) {
        // With a maximum of zero there is no share to work out, so each of these values must give
        // an empty word.
        Players(8).MaxHP = 0;
        Players(8).HP = static_cast<std::int32_t>(hp);
        EXPECT_EQ(GetPlayerHealthState(8), "") << hp;
    }
}

TEST(PlayerAccessors, AfkTextForAnyNonZeroFlag) {
    EXPECT_EQ(GetPlayerAfkText(9), "");
    for (long flag : {1L, 2L, 255L}) {
        SetPlayerAfkFlag(9, flag);
        EXPECT_EQ(GetPlayerAfkText(9), "AFK") << flag;
    }
    EXPECT_EQ(ErrorNumberOf([] { SetPlayerAfkFlag(9, 256); }), rt::kOverflow);
    // The refused 256 leaves the last accepted flag, 255, in place.
    EXPECT_EQ(Players(9).AFK, 255);
}

TEST(PlayerAccessors, ElementProceduresReachTheirElement) {
    // Each setter carries its element number in its name, so the values are read back by another
    // path: from the row's table or through the matching getter.
    SetPlayerStallItem5(10, -2);
    SetPlayerStallPrice1(10, 123456);
    SetPlayerStat1(10, 11);
    SetPlayerStat14(10, 1414);
    SetPlayerBankItem3(10, 33);
    EXPECT_EQ(Players(10).StallItem(5), -2);
    EXPECT_EQ(Players(10).StallPrice(1), 123456);
    EXPECT_EQ(Players(10).Stat(1), 11);
    EXPECT_EQ(GetPlayerStat14(10), 1414);
    EXPECT_EQ(GetPlayerBankItem3(10), 33);
    // The neighbour of element 3 must stay zero, which rules out a write to the wrong element.
    EXPECT_EQ(GetPlayerBankItem2(10), 0);
}

TEST(PlayerAccessors, Weapon2SlotStaysZero) {
    // A weapon is set first so that a Weapon2 getter reading the ordinary weapon slot would return
    // 4 for row 11.
    SetPlayerWeaponSlot(11, 4);
    for (long row = 1; row <= PlayerSlots; ++row) EXPECT_EQ(GetPlayerWeapon2Slot(row), 0);
}

// A row with every field set to something other than its cleared value.
Player FilledRow() {
    // A new field of the record must be given a value here as well. Left at zero it would look the
    // same before and after ClearPlayer, and the test could not tell whether it is cleared.
    Player p;
    p.Name = "Filled              ";
    p.Class = 1;
    p.Sprite = 2;
    p.Level = 3;
    p.Access = 4;
    p.PK = 5;
    p.Guild = "Guild               ";
    p.GuildAccess = 6;
    p.Title = "Title";
    p.BankGold = 7;
    p.BackpackGold = 8;
    p.ExtraText = "Extra";
    p.HP = 9;
    p.MP = 10;
    p.SP = 11;
    p.Alignment = 12;
    for (std::int32_t* slot :
         {&p.ArmorSlot, &p.WeaponSlot, &p.Weapon2Slot, &p.HelmetSlot, &p.ShieldSlot,
          &p.BootsSlot, &p.GlovesSlot, &p.RringSlot,   &p.LringSlot,  &p.NeckSlot,
          &p.RlegSlot,  &p.LlegSlot,   &p.WaistSlot,   &p.RwristSlot, &p.LwristSlot,
          &p.BodySlot,  &p.EyeSlot,    &p.RearSlot,    &p.LearSlot,   &p.FaceSlot}) {
        *slot = 13;
    }
    for (auto& v : p.BankItem) v = 14;
    for (auto& v : p.BackpackItem) v = 15;
    for (auto& v : p.StallItem) v = 16;
    for (auto& v : p.StallPrice) v = 17;
    for (auto& v : p.Stat) v = 18;
    for (auto& v : p.Inventory) v = InvSlot{19, 20, 21};
    for (auto& v : p.SpellSlot) v = 22;
    for (auto& v : p.StallPic) v = 1003;
    p.StatsExtra = 23;
    p.Map = 24;
    p.X = 25;
    p.Y = 26;
    p.Dir = 3;
    p.MaxHP = 27;
    p.MaxMP = 28;
    p.MaxSP = 29;
    p.XOffset = -32;
    p.YOffset = 32;
    p.Moving = 2;
    p.Attacking = 1;
    p.AttackTimer = 30;
    p.Sitting = 1;
    p.Sleeping = 1;
    p.PickupTick = 31;
    p.Casting = 1;
    p.LastCastSpell = 32;
    p.Pony = -1;
    p.Target = 33;
    p.AFK = 1;
    p.TargetType = 1;
    p.LevelUp = -1;
    p.Lightning = -1;
    p.ArrowFlying = 1;
    p.ArrowTime = 34;
    p.ArrowX = 35;
    p.ArrowY = 36;
    p.Protection = 1;
    p.WeaponPic = 37;
    p.StuckUsed = 1;
    return p;
}

TEST(ClearPlayer, ZeroesTheRowButKeepsExtraTextSpellsAfkLightningProtectionAndStallPictures) {
    Player filled = FilledRow();
    Players(12) = filled;
    // The neighbouring row gets the same contents, to show later that clearing row 12 touches no
    // other.
    Players(13) = filled;
    ClearPlayer(12);

    // Starts from a blank row and puts back the fields that survive. Because whole rows are
    // compared, a field that ClearPlayer starts or stops keeping makes the test fail until this
    // list follows.
    Player expected;
    expected.ExtraText = filled.ExtraText;
    expected.SpellSlot = filled.SpellSlot;
    expected.AFK = filled.AFK;
    expected.Lightning = filled.Lightning;
    expected.Protection = filled.Protection;
    // The stall pictures stay although the stall items and prices are cleared, so after a clear
    // they no longer match the goods in the row.
    expected.StallPic = filled.StallPic;
    EXPECT_EQ(Players(12), expected);
    EXPECT_EQ(GetPlayerName(12), "");
    EXPECT_FALSE(IsPlaying(12));
    // The clearing bypasses the alignment floor.
    EXPECT_EQ(GetPlayerAlignment(12), 0);
    EXPECT_EQ(Players(13), filled);
}

}  // namespace
