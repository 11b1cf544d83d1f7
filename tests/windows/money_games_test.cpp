// What the three money games share, played through their real bet boxes: a number too large to
// hold is a bet too large, refused the game's own way, never a run-time error.
#include <QApplication>
#include <QClipboard>
#include <optional>

#include "core/players.h"
#include "engine/world_actions.h"
#include "support/message_boxes.h"
#include "support/text_box_menu.h"
#include "windows/frm_gamble.h"
#include "windows/frm_invest.h"
#include "windows/frm_rocks.h"
#include "windows/game_fixture.h"
#include "windows/game_stakes.h"

using testsupport::ChatLine;

namespace {

class MoneyGames : public testsupport::GameFixture {
protected:
    // Replaces the box's text as a person does with the keys: End, Backspace, then typing.
    static void TypeInto(pf::TextBox& box, const char* text) {
        QApplication::setActiveWindow(box.window());
        box.setFocus();
        QApplication::processEvents();
        QTest::keyClick(&box, Qt::Key_End);
        for (std::size_t i = box.Text().size(); i > 0; --i)
            QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }

    // The slot machine's and the caravans' bet boxes take digits only from the keys; the box's own
    // menu pastes anything else in.
    static void PasteFromMenu(pf::TextBox& box, const char* text) {
        box.SetText("");
        QApplication::clipboard()->setText(text);
        testsupport::PasteFromTheBoxsMenu(box);
    }
};

enum class Game { Slots, Rocks, Caravans };

const char* NameOf(Game game) {
    switch (game) {
        case Game::Slots:
            return "the slot machine";
        case Game::Rocks:
            return "rocks";
        case Game::Caravans:
            return "the caravans";
    }
    return "";
}

TEST_F(MoneyGames, ABetTooLargeToHoldIsRefusedAsAnyBetTooLarge) {
    const ChatLine moreThanCarried{"You cannot bet more soverign coins then you have!", 2};
    const ChatLine notEnough{"You don't have enough soverign coins.", 12};
    struct Case {
        Game game;
        const char* bet;
        std::optional<ChatLine> chat;
        const char* box;
    } const cases[] = {
        {Game::Slots, "1e308", moreThanCarried, nullptr},
        {Game::Slots, "1e999", moreThanCarried, nullptr},
        {Game::Rocks, "1e308", std::nullopt, kStakeTooLarge},
        {Game::Rocks, "1e999", std::nullopt, kStakeTooLarge},
        {Game::Rocks, "-1e999", std::nullopt, "You need to bet some coins..."},
        {Game::Caravans, "1e308", notEnough, nullptr},
        {Game::Caravans, "1e999", notEnough, nullptr},
    };
    Carry(1, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bet) + " in " + NameOf(c.game));
        if (c.box) testsupport::ExpectBox(c.box);
        const std::size_t boxesBefore = testsupport::ShownBoxes().size();
        Mark();
        switch (c.game) {
            case Game::Slots: {
                if (pf::IsLoaded<forms::frmGamble>()) pf::Unload(frmGamble());
                ActionGamble();
                forms::frmGamble& w = frmGamble();
                w.tmrGamble_Timer();
                PasteFromMenu(w.txtBetAmount, c.bet);
                EXPECT_EQ(w.txtBetAmount.Text(), c.bet);
                DrawValues({1, 2, 3}, 9);
                Click(w.cmdGamble);
                EXPECT_FALSE(w.CanGamble) << "a refused spin disarms the lever";
                break;
            }
            case Game::Rocks: {
                if (pf::IsLoaded<forms::frmRocks>()) pf::Unload(frmRocks());
                ActionRocks();
                forms::frmRocks& w = frmRocks();
                TypeInto(w.txtBet, c.bet);
                EXPECT_EQ(w.txtBet.Text(), c.bet);
                Click(w.imgBall(1));
                EXPECT_FALSE(w.tmrGReset.Enabled());
                break;
            }
            case Game::Caravans: {
                if (pf::IsLoaded<forms::frmInvest>()) pf::Unload(frmInvest());
                DrawValues({10, 20, 30, 40, 50, 60}, 100);
                ActionInvest();
                forms::frmInvest& w = frmInvest();
                PasteFromMenu(w.txtBetAmount, c.bet);
                EXPECT_EQ(w.txtBetAmount.Text(), c.bet);
                DrawValues({10}, 100);
                Click(w.cmdInvest);
                break;
            }
        }
        EXPECT_EQ(DrawsLeft(), 0u);
        EXPECT_EQ(NewChat(), c.chat ? std::vector<ChatLine>{*c.chat} : std::vector<ChatLine>{});
        std::vector<std::string> boxes;
        for (std::size_t i = boxesBefore; i < testsupport::ShownBoxes().size(); ++i)
            boxes.push_back(testsupport::ShownBoxes()[i].text);
        EXPECT_EQ(boxes, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_TRUE(NewSent(0).empty());
    }
}

}  // namespace
