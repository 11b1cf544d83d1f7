// Spell casting: the mana and anti-AFK refusals, the request, the sound and the local effects.
#include "engine/spell_casting.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "engine/movement.h"
#include "platform/sound.h"
#include "support/play_fixture.h"
#include "windows/frm_options.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// These spell numbers only need to differ from one another, since the fixture decides what each
// one does by giving its table entry a type: 27 binds, 26 protects, and 1 gets neither effect in
// the tests below.
constexpr long kBindSpell = 40;
constexpr long kProtectionSpell = 41;
constexpr long kPlainSpell = 42;

// Gives the player a book of three spells, casts them by slot, and reads the outcome from the two
// text boxes and from the messages sent, compared in the order they went out.
class CastTest : public testsupport::PlayFixture {
protected:
    // The base set-up runs first, so the spell types and slots written here are laid over its
    // player. Slots 1, 2 and 3 hold the bind, protection and plain spell.
    void SetUp() override {
        PlayFixture::SetUp();
        Spells(kBindSpell).Type = 27;
        Spells(kProtectionSpell).Type = 26;
        Spells(kPlainSpell).Type = 1;
        Own().SpellSlot(1) = kBindSpell;
        Own().SpellSlot(2) = kProtectionSpell;
        Own().SpellSlot(3) = kPlainSpell;
    }

    // The caller stores the spell number before the cast.
    static void Cast(long slot) {
        Own().LastCastSpell = Own().SpellSlot(slot);
        CastSpell(OwnIndex, slot);
    }

    // The request carries the slot first and the spell number second, so a plain cast from slot 3
    // is built from "3" and "42".
    static std::string CastMessage(long slot, long spell) {
        return Wire("cast", {std::to_string(slot), std::to_string(spell)});
    }
};

TEST_F(CastTest, WithoutManaOnlyTheRefusalAndTheCounterStands) {
    Own().MP = 0;
    Cast(3);
    EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{"Not enough mana!", 12}}));
    EXPECT_EQ(AfkCount, 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CastTest, TheAfkCounterRefusesInBothBoxes) {
    // A count of 304 is already enough for a refusal. Both boxes get a text of their own, and no
    // request goes out.
    AfkCount = 304;
    Cast(3);
    EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{"Cannot do this now!", 1}}));
    EXPECT_EQ(ChatLines(),
              (std::vector<ChatLine>{{"You must move before you can cast again.......", 12}}));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CastTest, ABindSpellBindsOnlyOnABindPoint) {
    Cast(1);
    EXPECT_TRUE(FightLines().empty());
    // The first cast was made on ordinary ground and the second is made on a bind tile, with the
    // player standing at 10, 6. The cast request goes out both times, so the three messages are
    // two casts and one bind, the bind following the cast that earned it.
    CurrentMap.Tile(10, 6).Type = kTileBind;
    Cast(1);
    EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{"You have been bound.", 11}}));
    EXPECT_EQ(Sent(3),
              (std::vector<std::string>{CastMessage(1, kBindSpell), CastMessage(1, kBindSpell),
                                        Wire("PLAYERBIND", {"1", "10", "6"})}));
}

TEST_F(CastTest, AProtectionSpellMarksThePlayerAndAsksForTheState) {
    Cast(2);
    EXPECT_EQ(Own().Protection, 1);
    EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{"You have been protected.", 11}}));
    // The state is asked for after the cast request, not in place of it.
    EXPECT_EQ(Sent(2), (std::vector<std::string>{CastMessage(2, kProtectionSpell),
                                                 Wire("GETPROTECTIONSTATUS", {"1", "1"})}));
}

TEST_F(CastTest, TheSpellsSoundPlaysAtOnce) {
    frmOptions().chkOption7.SetValue(1);
    std::vector<std::string> files;
    pf::SetSoundListener([&](const pf::SoundRequest& request) {
        // Only effect requests are kept, so a beep standing in for a missing file cannot upset the
        // count of one.
        if (request.kind == pf::SoundRequest::Kind::WaveAsync) files.push_back(request.file);
    });
    Spells(kPlainSpell).Sound = 12;
    Cast(3);
    // The listener refers to the local list, so it has to be removed before the list goes out of
    // scope.
    pf::SetSoundListener(nullptr);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("sound12.wav"), std::string::npos) << files[0];
}

TEST_F(CastTest, SlotsOutsideTheBookCastNothing) {
    // CastSpell is called directly because Cast would first read the slot from the book, and 0 and
    // 26 are not slots of it.
    CastSpell(OwnIndex, 0);
    CastSpell(OwnIndex, 26);
    EXPECT_EQ(AfkCount, 0);
    EXPECT_TRUE(Sent().empty());
}

// The spell number comes from the server; one the table does not hold still goes out as asked.
TEST_F(CastTest, ASpellNumberOutsideTheTableIsCastWithoutEffects) {
    Own().SpellSlot(4) = 900;
    Cast(4);
    EXPECT_TRUE(FightLines().empty());
    EXPECT_EQ(Sent(1), std::vector<std::string>{CastMessage(4, 900)});
}

}  // namespace
