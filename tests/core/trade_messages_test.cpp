// Requests of storage, the player shop, the item combine and the games on the wire, and the
// inventory refresh of the two item withdrawals.
#include "core/trade_messages.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/players.h"
#include "platform/program.h"
#include "support/link_fixture.h"

namespace {

// Compares the requests for bank, backpack, player shop, item combining and the money games with
// literal expectations. Each row calls one sender with fixed arguments and spells out the message,
// so a changed name, field order or separator shows up in the row concerned. S and E stand for the
// separator and the terminator used in the expectations.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

class TradeMessages : public testsupport::LinkFixture {};

TEST_F(TradeMessages, GoldenBytes) {
    // Fields follow the order of the arguments: 46, 7, 25 for a backpack deposit are item, amount
    // and slot. The offer of an item to a stall is the exception to the closing separator: its
    // price 150 is followed directly by the terminator. Empty combine places are sent as 0 and
    // keep their position, so 60, 0, 61, 0 still tells the first place from the third. The senders
    // do not check amounts: a deposit of -3 goes out as "-3", and a withdrawal of 0 is sent too.
    ExpectGoldenMessages({
        {"bank summary", [] { SendRequestPlayerBank(0); }, "REQUESTPLAYERBANK" + S + "0" + S + E},
        {"bank gold in", [] { SendRequestDepositBankGold(1500); },
         "REQUESTDEPOSITBANKGOLD" + S + "1500" + S + E},
        {"bank gold out", [] { SendRequestWithdrawBankGold(9999999); },
         "REQUESTWITHDRAWBANKGOLD" + S + "9999999" + S + E},
        {"bank item in", [] { SendRequestDepositBankItem(44, 2); },
         "REQUESTDEPOSITBANKITEM" + S + "44" + S + "2" + S + E},
        {"close bank", [] { SendRequestCloseBank(0); }, "REQUESTCLOSEBANK" + S + "0" + S + E},
        {"backpack summary", [] { SendRequestPlayerBackpack(0); },
         "REQUESTPLAYERBACKPACK" + S + "0" + S + E},
        {"backpack gold in", [] { SendRequestDepositBackpackGold(20); },
         "REQUESTDEPOSITBACKPACKGOLD" + S + "20" + S + E},
        {"backpack gold out", [] { SendRequestWithdrawBackpackGold(0); },
         "REQUESTWITHDRAWBACKPACKGOLD" + S + "0" + S + E},
        {"backpack item in: item, amount, slot", [] { SendRequestDepositBackpackItem(46, 7, 25); },
         "REQUESTDEPOSITBACKPACKITEM" + S + "46" + S + "7" + S + "25" + S + E},
        {"delete backpack", [] { SendRequestCloseBackpack(0); },
         "REQUESTCLOSEBACKPACK" + S + "0" + S + E},
        {"look into a shop", [] { SendPlayerGetShop(3); }, "PLAYERGETSHOP" + S + "3" + S + E},
        {"offer an item: no separator between the price and the terminator",
         [] { SendPlayerShopGiveItem(3, 3, 150); },
         "PLAYERSHOPGIVEITEM" + S + "3" + S + "3" + S + "150" + E},
        {"clear a stall slot", [] { SendPlayerShopClearItem(3, 5); },
         "PLAYERSHOPCLEARITEM" + S + "3" + S + "5" + S + E},
        {"buy from a stall", [] { SendPlayerShopBuyItem(3, 1); },
         "PLAYERSHOPBUYITEM" + S + "3" + S + "1" + S + E},
        {"combine place", [] { SendRequestDepositCombineItem(60); },
         "REQUESTDEPOSITCOMBINEITEM" + S + "60" + S + E},
        {"combine clear", [] { SendRequestWithdrawCombineItem(60); },
         "REQUESTWITHDRAWCOMBINEITEM" + S + "60" + S + E},
        {"combine with the first and third places filled",
         [] { SendPlayerCombine(3, 60, 0, 61, 0); },
         "SENDPLAYERCOMBINE" + S + "3" + S + "60" + S + "0" + S + "61" + S + "0" + S + E},
        {"a lost game: no winnings, the stake", [] { SendGamblePacket(0, 50); },
         "GAMBLEPACKET" + S + "0" + S + "50" + S + E},
        {"a failed investment: no payout, the amount", [] { SendInvestPacket(0, 1000); },
         "INVESTPACKET" + S + "0" + S + "1000" + S + E},
        {"nothing is validated", [] { SendRequestDepositBankGold(-3); },
         "REQUESTDEPOSITBANKGOLD" + S + "-3" + S + E},
    });
}

}  // namespace
