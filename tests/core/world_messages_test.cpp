// Requests of play on the wire, and what four of them do besides sending.
#include "core/world_messages.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/players.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "support/message_boxes.h"
#include "support/world_messages_fixture.h"

namespace {

// Checks the requests a player causes during play, both their bytes and the questions some of them
// ask first. The fixture supplies the link, the own player in row 3 and the list of shown message
// boxes. Senders without arguments take their fields from that player row, so the rows of the
// table set it before they send.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

using WorldMessages = testsupport::WorldMessagesFixture;

TEST_F(WorldMessages, GoldenBytes) {
    // Selling and destroying ask before they send, so a Yes is lined up for each, in the order in
    // which the table reaches them.
    testsupport::ExpectBox("Are you sure you wish to sell?", pf::Answer::Yes);
    testsupport::ExpectBox("Are you sure you wish to destory?", pf::Answer::Yes);
    // The rows build on each other: "turn" sets nothing and expects direction 1 because the
    // walking step before it left the player facing down. Moving a row can therefore change what a
    // later one sends.
    ExpectGoldenMessages({
        {"running step: direction, moving state",
         [] {
             // Only the moving state is set here; the direction 2 in the message is the one the
             // player already has.
             Players(3).Moving = 2;
             SendPlayerMove();
         },
         "playermove" + S + "2" + S + "2" + S + E},
        {"walking step",
         [] {
             Players(3).Dir = kDirDown;
             Players(3).Moving = 1;
             SendPlayerMove();
         },
         "playermove" + S + "1" + S + "1" + S + E},
        {"turn", [] { SendPlayerDir(); }, "playerdir" + S + "1" + S + E},
        {"leaving the map",
         [] {
             Players(3).Dir = kDirRight;
             SendRequestNewMap();
         },
         "requestnewmap" + S + "3" + S + E},
        {"use", [] { SendUseItem(7); }, "USEITEM" + S + "7" + S + E},
        {"sell, confirmed", [] { SendSellItem(5); }, "SELLITEM" + S + "5" + S + E},
        {"destroy, confirmed", [] { SendMapDestroyItem(6, 3); },
         "MAPDESTROYITEM" + S + "6" + S + "3" + S + E},
        {"item details: slot, then the own index", [] { SendRequestItemStat(1); },
         "REQUESTITEMSTAT" + S + "1" + S + "3" + S + E},
        {"quest tile",
         [] {
             SendQuestItem({10, 1, 0, 0, 0, 1, 0, 0, 0, 1});
         },
         "PLAYERSENDQUESTITEM" + S + "10" + S + "1" + S + "0" + S + "0" + S + "0" + S + "1" + S +
             "0" + S + "0" + S + "0" + S + "1" + S + E},
        {"quest book, fourth quest",
         [] {
             // All ten values are sent in the order given, without regard to what they mean; 234
             // shows that they are not limited to one digit.
             SendQuestItem({10, 11, 11, 11, 11, 22, 1, 1, 234, 4});
         },
         "PLAYERSENDQUESTITEM" + S + "10" + S + "11" + S + "11" + S + "11" + S + "11" + S + "22" +
             S + "1" + S + "1" + S + "234" + S + "4" + S + E},
        {"bind", [] { SendPlayerBind(12, 5, 9); },
         "PLAYERBIND" + S + "12" + S + "5" + S + "9" + S + E},
        {"protection", [] { SendGetProtectionStatus(3, 1); },
         "GETPROTECTIONSTATUS" + S + "3" + S + "1" + S + E},
        {"sign", [] { SendPlayerSign(42); }, "PLAYERSIGN" + S + "42" + S + E},
        {"sleep", [] { SendGetPlayerSleep(3); }, "GETPLAYERSLEEP" + S + "3" + S + E},
    });
}

TEST_F(WorldMessages, SellAndDestroyAskFirstAndSendNothingOnNo) {
    struct Case {
        const char* question;
        std::function<void()> send;
    } cases[] = {
        {"Are you sure you wish to sell?", [] { SendSellItem(5); }},
        {"Are you sure you wish to destory?", [] { SendMapDestroyItem(6, 3); }},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the size check below counts this question alone.
        boxes_.clear();
        testsupport::ExpectBox(c.question, pf::Answer::No);
        c.send();
        ASSERT_EQ(boxes_.size(), 1u) << c.question;
        EXPECT_EQ(boxes_[0].text, c.question);
        EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
        EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
        EXPECT_EQ(boxes_[0].title, "Brindlewood");
    }
    // A request that is certain to be sent closes the test. Had either declined request gone out
    // as well, it would stand in the compared list beside this one.
    SendUseItem(1);
    EXPECT_EQ(SentMessages(1), std::vector<std::string>{"USEITEM" + S + "1" + S + E});
}

}  // namespace
