// What the money games share, played through their real windows and actions: a number too large to
// hold is a bet too large, refused the game's own way, never a run-time error; and a window the
// player opens shows, and stakes, the gold carried then, as the server's updates have it.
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

    // Any inventory message from the server, handled by the dispatcher as in play, after which the
    // first slot holds the item and the coins given.
    void ServerSays(const std::string& frame, std::int16_t item, std::int32_t coins) {
        ASSERT_TRUE(server_.Send(frame));
        ASSERT_TRUE(testsupport::PumpUntil([&] {
            return Own().Inventory(1).ItemNum == item && Own().Inventory(1).Value == coins;
        }));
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

// Lost, dropped or banked down to nothing, or to 2 coins the slot machine and the rocks do not
// count, the gold is gone from every games window that exists, hidden by the status tick or open on
// the tile: none shows a figure the player does not carry, and Max Bet and Max Invest never stake
// one.
TEST_F(MoneyGames, AGamesWindowNeverShowsOrStakesGoldTheServerHasTakenAway) {
    using testsupport::ScriptedServer;
    using testsupport::Wire;
    const ChatLine betMore{"You need to bet more soverign coins, before gambling!", 2};
    const ChatLine investSome{"You must invest some money!", 2};
    const std::vector<std::string> noInventory(static_cast<std::size_t>(3 * InventorySlots), "0");
    // Without the separator behind the last field: the field after it is missing, not empty.
    auto cut = [](const std::string& name, const std::vector<std::string>& fields) {
        std::string line = ScriptedServer::Frame(name, fields);
        line.erase(line.size() - 2, 1);
        return line;
    };
    struct Case {
        const char* what;
        std::string frame;
        std::int16_t item;  // what the first slot holds after it
        std::int32_t coins;
        const char* slotsFigure;
        const char* caravansFigure;
        std::int32_t rocksFigure;
        std::vector<std::string> sent;  // by Max Bet, Max Invest and a pick of the left rock
        std::vector<ChatLine> chat;
        // Cut before a field it needs: what came before it is stored, and the missing field is
        // reported as any other.
        bool missingField = false;
    } const cases[] = {
        {"the server empties the gold's slot",
         ScriptedServer::Frame("playerinvupdate", {"1", "0", "0", "0"}),
         0,
         0,
         "0",
         "0",
         0,
         {},
         {betMore, investSome}},
        {"the server leaves 2 coins",
         ScriptedServer::Frame("playerinvupdate", {"1", "1", "2", "0"}),
         1,
         2,
         "0",
         "2",
         0,
         {Wire("INVESTPACKET", {"0", "1"})},
         {betMore}},
        {"the server says 994",
         ScriptedServer::Frame("playerinvupdate", {"1", "1", "994", "0"}),
         1,
         994,
         "994",
         "994",
         994,
         {Wire("GAMBLEPACKET", {"0", "994"}), Wire("INVESTPACKET", {"0", "993"}),
          Wire("GAMBLEPACKET", {"0", "100"})},
         {}},
        {"the server sends the whole inventory without gold",
         ScriptedServer::Frame("playerinv", noInventory),
         0,
         0,
         "0",
         "0",
         0,
         {},
         {betMore, investSome}},
        // These once stopped before the games were told, which went on offering the 1000 coins.
        {"the server empties the gold's slot in an update cut before its last field",
         cut("playerinvupdate", {"1", "0", "0"}),
         0,
         0,
         "0",
         "0",
         0,
         {},
         {betMore, investSome},
         true},
        {"the server empties the gold's slot in a whole inventory cut in the second slot",
         cut("playerinv", {"0", "0", "0", "0"}),
         0,
         0,
         "0",
         "0",
         0,
         {},
         {betMore, investSome},
         true},
    };
    constexpr int kGamesX = 10;
    constexpr int kElsewhereX = 11;
    for (bool open : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (open ? ", the windows open" : ", the windows hidden by the status tick"));
            if (pf::IsLoaded<forms::frmGamble>()) pf::Unload(frmGamble());
            if (pf::IsLoaded<forms::frmInvest>()) pf::Unload(frmInvest());
            if (pf::IsLoaded<forms::frmRocks>()) pf::Unload(frmRocks());
            Carry(1, 1000);
            DrawValues({10, 20, 30, 40, 50, 60}, 100);
            if (open) {
                Own().X = kGamesX;
                ActionGamble();
                ActionInvest();
                ActionRocks();
            } else {
                Own().X = kElsewhereX;
                GameDataTick(OwnIndex);
                Own().X = kGamesX;
            }
            ASSERT_EQ(DrawsLeft(), 0u);
            forms::frmGamble& slots = frmGamble();
            forms::frmInvest& caravans = frmInvest();
            forms::frmRocks& rocks = frmRocks();
            ASSERT_EQ(slots.txtCurrentGold.Text(), "1000");

            if (c.missingField) {
                testsupport::ExpectBox("Brindlewood");
                testsupport::ExpectBoxWhere(
                    "the report of the missing field", [](const pf::MsgBoxCall& call) {
                        return call.title == "Error in Program Execution" &&
                               call.text.find("\r\nError Number: 9\r\n") != std::string::npos;
                    });
            }
            ServerSays(c.frame, c.item, c.coins);
            if (!open) {
                ActionGamble();
                ActionInvest();
                ActionRocks();
            }
            ASSERT_EQ(&frmGamble(), &slots) << "shown again, not loaded anew";
            ASSERT_EQ(&frmInvest(), &caravans);
            ASSERT_EQ(&frmRocks(), &rocks);
            EXPECT_TRUE(slots.Visible() && caravans.Visible() && rocks.Visible());
            EXPECT_EQ(slots.txtCurrentGold.Text(), c.slotsFigure);
            EXPECT_EQ(caravans.txtCurrentGold.Caption(), c.caravansFigure);
            EXPECT_EQ(rocks.CoinFigure(), c.rocksFigure);

            Mark();
            slots.tmrGamble_Timer();
            DrawValues({1, 2, 3}, 9);
            Click(slots.cmdBetAll);
            DrawValues({1}, 100);
            Click(caravans.cmdBetAll);
            if (c.rocksFigure > 0) {
                Draw({0.5});  // the ball under the middle rock: the pick is lost
            } else {
                testsupport::ExpectBox("You need to get more coins...");
            }
            Click(rocks.imgBall(0));
            EXPECT_EQ(NewSent(c.sent.size()), c.sent);
            EXPECT_EQ(NewChat(), c.chat);
            EXPECT_EQ(DrawsLeft(), 0u);
        }
    }
}

}  // namespace
