// The spell book driven as a player does, with real mouse events on the game window and a spell
// list with gaps (filled 1, 3 and 4 filled): casting, memorising and forgetting act on the slot a
// row shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/players.h"
#include "core/settings.h"
#include "dispatch/dispatcher.h"
#include "engine/play_clock.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "support/pump.h"
#include "windows/frm_vx.h"

namespace {

using testsupport::ChatLine;
using testsupport::Wire;

class SpellBook : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Spells(6).Name = rt::FixedText("Spark", kNameLength);
        Spells(7).Name = rt::FixedText("Frost Ring", kNameLength);
        Spells(7).Style = 1;
        Spells(9).Name = rt::FixedText("Mend", kNameLength);
        std::vector<std::string> filled(25, "0");
        filled[0] = "6";
        filled[2] = "7";
        filled[3] = "9";
        ASSERT_TRUE(server_.Send(testsupport::ScriptedServer::Frame("spells", filled)));
        ASSERT_TRUE(testsupport::PumpUntil([] { return frmVX().lstSpells.ListCount() == 3; }));
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

    // A row of the list, as the player clicks or double-clicks it.
    static QPoint RowAt(long row) {
        pf::ListBox& list = frmVX().lstSpells;
        return list.visualRect(list.Entry(row)).center();
    }
    static void ClickRow(long row) {
        QTest::mouseClick(frmVX().lstSpells.viewport(), Qt::LeftButton, {}, RowAt(row));
    }
    static void DoubleClickRow(long row) {
        QTest::mouseDClick(frmVX().lstSpells.viewport(), Qt::LeftButton, {}, RowAt(row));
    }

    static std::string CharData(const std::string& key) {
        return ReadIniValue("CHARDATA", key, SetupIniPath());
    }

    // Messages sent since the last call, whole.
    std::vector<std::string> NewlySent(std::size_t expected = 0) {
        std::vector<std::string> sent = Sent(seen_ + expected);
        std::vector<std::string> fresh(sent.begin() + static_cast<long>(seen_), sent.end());
        seen_ = sent.size();
        return fresh;
    }

    static void Rested() { Own().AttackTimer = 0; }

    std::size_t seen_ = 0;
    // "Within a second of the cast" holds exactly, however slow the machine.
    testsupport::HeldClock clock_;
};

TEST_F(SpellBook, TheListShowsTheFilledSlotsAndTheBookOpens) {
    forms::frmVX& vx = frmVX();
    EXPECT_TRUE(vx.picPlayerSpells.VisibleFlag());
    EXPECT_EQ(vx.lstSpells.List(0), "1: Spark");
    EXPECT_EQ(vx.lstSpells.List(1), "3: Frost Ring (Area)");
    EXPECT_EQ(vx.lstSpells.List(2), "4: Mend");
    EXPECT_EQ(vx.lstSpells.ListIndex(), -1);
}

// The third row names slot 4 and casts slot 4, not the empty slot 3 its position would give.
TEST_F(SpellBook, CastingActsOnTheSlotTheRowShows) {
    forms::frmVX& vx = frmVX();
    EXPECT_TRUE(NewlySent().empty()) << "the book's arrival asks nothing of the server";
    Click(vx.lblCast);
    EXPECT_TRUE(NewlySent().empty()) << "no row selected";

    ClickRow(2);
    Click(vx.lblCast);
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("cast", {"4", "9"})});
    EXPECT_EQ(Own().Casting, 1);

    // Within a second of the cast nothing happens and nothing is said.
    std::size_t lines = FightLines().size();
    DoubleClickRow(1);
    EXPECT_TRUE(NewlySent().empty());
    EXPECT_EQ(FightLines().size(), lines);

    Rested();
    DoubleClickRow(1);
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("cast", {"3", "7"})});

    // An icon casts its own slot: icon 1 is the empty slot 2.
    Rested();
    QTest::mouseDClick(&vx.picSpell(1), Qt::LeftButton);
    EXPECT_EQ(FightLines().back(), (ChatLine{"No spell here.", 12}));
    QTest::mouseDClick(&vx.picSpell(0), Qt::LeftButton);
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("cast", {"1", "6"})});

    Rested();
    Own().SP = 1;
    Click(vx.lblCast);
    EXPECT_EQ(FightLines().back(), (ChatLine{"Cannot Cast Spells while Exhausted!", 12}));
    EXPECT_TRUE(NewlySent().empty());
}

TEST_F(SpellBook, AnIconSelectsTheRowOfItsOwnSlot) {
    forms::frmVX& vx = frmVX();
    Click(vx.picSpell(3));
    EXPECT_EQ(vx.lstSpells.ListIndex(), 2);
    Click(vx.picSpell(1));
    EXPECT_EQ(vx.lstSpells.ListIndex(), 2) << "slot 2 has no row";
    Click(vx.picSpell(0));
    EXPECT_EQ(vx.lstSpells.ListIndex(), 0);
}

TEST_F(SpellBook, MemorisingFillsTheFourMemorySlotsInTurn) {
    forms::frmVX& vx = frmVX();
    Click(vx.lblMemorize);
    EXPECT_EQ(CharData("Spell1"), "") << "no row selected";

    ClickRow(2);
    Click(vx.lblMemorize);
    EXPECT_EQ(CharData("Spell1"), "4");
    EXPECT_EQ(CharData("SpellNum"), "2");
    std::vector<ChatLine> chat = ChatLines();
    ASSERT_GE(chat.size(), 2u);
    EXPECT_EQ(chat[chat.size() - 2],
              (ChatLine{"The F5-F8 Keys are your hotkeys for memorized spells.", 9}));
    EXPECT_EQ(chat.back(), (ChatLine{"You memorize Mend in Memory slot 1!", 9}));

    // A memory slot outside 1..4 (or none that reads as a number) starts again at 1.
    const struct {
        const char* stored;
        const char* key;
        const char* next;
    } rows[] = {{"3", "Spell3", "4"}, {"4", "Spell4", "5"},  {"5", "Spell1", "2"},
                {"0", "Spell1", "2"}, {"-2", "Spell1", "2"}, {"x", "Spell1", "2"}};
    ClickRow(1);
    for (const auto& row : rows) {
        WriteIniValue("CHARDATA", row.key, "", SetupIniPath());
        WriteIniValue("CHARDATA", "SpellNum", row.stored, SetupIniPath());
        Click(vx.lblMemorize);
        EXPECT_EQ(CharData(row.key), "3") << row.stored;
        EXPECT_EQ(CharData("SpellNum"), row.next) << row.stored;
        EXPECT_EQ(CharData("Spell0"), "") << row.stored;
    }

    // F5 casts what memory slot 1 holds.
    EXPECT_TRUE(NewlySent().empty()) << "memorising is the client's own";
    Rested();
    Focus();
    Key(Qt::Key_F5);
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("cast", {"3", "7"})});

    Click(vx.lblForgetmem);
    for (const char* key : {"Spell0", "Spell1", "Spell2", "Spell3", "Spell4"})
        EXPECT_EQ(CharData(key), "0") << key;
    EXPECT_EQ(CharData("SpellNum"), "1");
}

TEST_F(SpellBook, ForgettingAsksAndSendsTheRowsSlot) {
    forms::frmVX& vx = frmVX();
    EXPECT_TRUE(NewlySent().empty());
    ClickRow(1);
    const char* question = "Are you sure you want to forget the spell \"Frost Ring\"?";
    testsupport::ExpectBox(question, pf::Answer::No);
    Click(vx.lblForgetSpell);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Are you sure you want to forget the spell \"Frost Ring\"?");
    EXPECT_EQ(boxes_[0].title, "Forget Spell");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Question);
    EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
    EXPECT_TRUE(NewlySent().empty());
    EXPECT_TRUE(vx.picPlayerSpells.VisibleFlag());

    // Within a second of a cast nothing is asked.
    Own().AttackTimer = StampNow();
    Click(vx.lblForgetSpell);
    EXPECT_EQ(boxes_.size(), 1u);
    Rested();

    testsupport::ExpectBox(question, pf::Answer::Yes);
    Click(vx.lblForgetSpell);
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("forgetspell", {"3"})});
    EXPECT_FALSE(vx.picPlayerSpells.VisibleFlag());
}

// A spell list arriving while the box is open may put another spell in the slot: nothing is sent.
TEST_F(SpellBook, ForgettingSendsNothingWhenTheListChangedWhileAsking) {
    forms::frmVX& vx = frmVX();
    EXPECT_TRUE(NewlySent().empty());
    ClickRow(2);
    testsupport::ExpectBox(
        "Are you sure you want to forget the spell \"Mend\"?", [](const pf::MsgBoxCall&) {
            std::vector<std::string> filled(25, "0");
            filled[3] = "6";
            std::string frame = testsupport::ScriptedServer::Frame("spells", filled);
            HandleServerMessage(frame.substr(0, frame.size() - 1));
            return pf::Answer::Yes;
        });
    Click(vx.lblForgetSpell);
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_TRUE(NewlySent().empty());
    EXPECT_TRUE(vx.picPlayerSpells.VisibleFlag());
}

}  // namespace
