// What the money games share, played through their real windows and actions: a number too large to
// hold is a bet too large, refused the game's own way, never a run-time error; and a window the
// player opens shows, and stakes, the gold carried then.
#include <QApplication>
#include <QClipboard>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/players.h"
#include "engine/status_tick.h"
#include "engine/world_actions.h"
#include "support/message_boxes.h"
#include "support/pump.h"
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

    // The server's word on one inventory slot, handled by the dispatcher as in play.
    void GoldUpdate(long slot, std::int32_t coins) {
        ASSERT_TRUE(server_.Send(testsupport::ScriptedServer::Frame(
            "playerinvupdate", {std::to_string(slot), "1", std::to_string(coins), "0"})));
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Own().Inventory(slot).Value == coins; }));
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

// The status tick, and the Bank and Combine actions, create the games windows hidden, and the tick
// hides them, long before the player opens them: the gold they read then may have been dropped,
// sold or banked since, and Max Bet or Max Invest must not stake it.
TEST_F(MoneyGames, AWindowOpenedAfterItWasCreatedOrHiddenOffTheTileShowsTheGoldCarriedNow) {
    enum class Off { StatusTick, Bank, Combine };
    struct Case {
        const char* what;
        Game game;
        bool openedBefore;  // played on the games tile before the player walked off
        Off off;
    } const cases[] = {
        {"slots created by the status tick", Game::Slots, false, Off::StatusTick},
        {"slots created by the Bank action", Game::Slots, false, Off::Bank},
        {"slots created by the Combine action", Game::Slots, false, Off::Combine},
        {"slots hidden by the status tick", Game::Slots, true, Off::StatusTick},
        {"caravans created by the status tick", Game::Caravans, false, Off::StatusTick},
        {"caravans hidden by the status tick", Game::Caravans, true, Off::StatusTick},
    };
    const std::array<std::int32_t, 6> caravans{10, 20, 30, 40, 50, 60};
    auto drawCaravans = [&] { DrawValues({10, 20, 30, 40, 50, 60}, 100); };
    constexpr int kGamesX = 10;
    constexpr int kElsewhereX = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (pf::IsLoaded<forms::frmGamble>()) pf::Unload(frmGamble());
        if (pf::IsLoaded<forms::frmInvest>()) pf::Unload(frmInvest());
        if (pf::IsLoaded<forms::frmRocks>()) pf::Unload(frmRocks());
        Carry(1, 1000);
        Own().X = kGamesX;
        if (c.openedBefore) {
            if (c.game == Game::Slots) {
                ActionGamble();
                frmGamble().txtBetAmount.SetText("25");
            } else {
                drawCaravans();
                ActionInvest();
                frmInvest().txtBetAmount.SetText("7");
            }
        }

        Own().X = kElsewhereX;
        switch (c.off) {
            case Off::StatusTick:
                if (!pf::IsLoaded<forms::frmInvest>()) drawCaravans();
                GameDataTick(OwnIndex);
                break;
            case Off::Bank:
                ActionBank();
                break;
            case Off::Combine:
                ActionCombine();
                break;
        }
        ASSERT_EQ(DrawsLeft(), 0u);
        pf::Form& window = c.game == Game::Slots ? static_cast<pf::Form&>(frmGamble())
                                                 : static_cast<pf::Form&>(frmInvest());
        EXPECT_FALSE(window.Visible());

        GoldUpdate(1, 994);
        Own().X = kGamesX;
        Mark();
        if (c.game == Game::Slots) {
            ActionGamble();
            forms::frmGamble& w = frmGamble();
            ASSERT_EQ(&w, &window) << "shown again, not loaded anew";
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(w.txtCurrentGold.Text(), "994");
            EXPECT_EQ(w.txtBetAmount.Text(), c.openedBefore ? "25" : "1");
            w.tmrGamble_Timer();
            DrawValues({1, 2, 3}, 9);
            Click(w.cmdBetAll);
            EXPECT_EQ(NewSent(1),
                      (std::vector<std::string>{testsupport::Wire("GAMBLEPACKET", {"0", "994"})}));
        } else {
            ActionInvest();
            forms::frmInvest& w = frmInvest();
            ASSERT_EQ(&w, &window) << "shown again, not loaded anew";
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(w.txtCurrentGold.Caption(), "994");
            EXPECT_EQ(w.CoinFigure(), 994);
            EXPECT_EQ(w.CaravanNumbers(), caravans);
            EXPECT_EQ(w.txtBetAmount.Text(), c.openedBefore ? "7" : "0");
            DrawValues({1}, 100);
            Click(w.cmdBetAll);
            EXPECT_EQ(NewSent(1),
                      (std::vector<std::string>{testsupport::Wire("INVESTPACKET", {"0", "993"})}));
        }
        EXPECT_EQ(DrawsLeft(), 0u);
        EXPECT_TRUE(NewChat().empty());
    }
}

}  // namespace
