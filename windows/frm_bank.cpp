// The bank window.
#include "windows/frm_bank.h"

#include "core/players.h"
#include "core/trade_messages.h"
#include "windows/item_requests.h"

namespace forms {

namespace {

constexpr int kItemPicture = 32;
constexpr int kWithdrawWidth = 64;
constexpr int kButtonHeight = 25;

// Slot columns in rows of three, three and one.
constexpr int kColumns[] = {216, 282, 348};

// A slot's picture centred over its Withdraw button.
constexpr int PictureLeft(int buttonLeft) {
    return buttonLeft + (kWithdrawWidth - kItemPicture) / 2;
}

long BankItem(long slot) {
    return Players(OwnIndex).BankItem(slot);
}

long BankGold() {
    return GetPlayerBankGold(OwnIndex);
}

const StorageKind kBank = {
    BankSlots,
    false,
    "\\graphics\\bank.jpg",
    "Are you sure you wish to delete everything in this bank account?",
    BankItem,
    BankGold,
    [] { SendRequestPlayerBank(0); },
    [] { SendRequestCloseBank(0); },
    SendRequestDepositBankGold,
    SendRequestWithdrawBankGold,
    [](long slot) {
        SendRequestDepositBankItem(static_cast<std::int32_t>(GetPlayerInvItemNum(OwnIndex, slot)),
                                   2);
    },
    [](long item) { SendRequestWithdrawBankItem(static_cast<std::int32_t>(item), 2); },
};

}  // namespace

frmBank::frmBank(pf::FormKey)
    : pf::Form("frmBank"),
      Label2(this, "Label2", 8, 8, 200, 45,
             "To Deposit an item, Highlight it in your Inventory and press Deposit Item Below"),
      cmdDepositItem(this, "cmdDepositItem", 8, 56, 200, kButtonHeight, "Deposit Item"),
      Label3(this, "Label3", 8, 88, 200, 17, ".: Items In Bank"),
      lstItemBank(this, "lstItemBank", 8, 106, 200, 82),
      txtWithdraw(this, "txtWithdraw", 8, 196, 96, 21),
      txtDeposit(this, "txtDeposit", 112, 196, 96, 21),
      cmdWithDrawCoin(this, "cmdWithDrawCoin", 8, 220, 96, kButtonHeight, "Withdraw Coins"),
      cmdDepositCoin(this, "cmdDepositCoin", 112, 220, 96, kButtonHeight, "Deposit Coins"),
      Label4(this, "Label4", 8, 254, 200, 17, ".: Gold In Bank"),
      txtBankGold(this, "txtBankGold", 8, 272, 200, 21),
      Label1(this, "Label1", 8, 302, 200, 17, ".: Gold On Character"),
      txtTotalGold(this, "txtTotalGold", 8, 320, 200, 21),
      picPicItem1(this, "picPicItem1", PictureLeft(kColumns[0]), 16, kItemPicture, kItemPicture),
      cmdWithdrawItem1(this, "cmdWithdrawItem1", kColumns[0], 52, kWithdrawWidth, 21, "Withdraw"),
      picPicItem2(this, "picPicItem2", PictureLeft(kColumns[1]), 16, kItemPicture, kItemPicture),
      cmdWithdrawItem2(this, "cmdWithdrawItem2", kColumns[1], 52, kWithdrawWidth, 21, "Withdraw"),
      picPicItem3(this, "picPicItem3", PictureLeft(kColumns[2]), 16, kItemPicture, kItemPicture),
      cmdWithdrawItem3(this, "cmdWithdrawItem3", kColumns[2], 52, kWithdrawWidth, 21, "Withdraw"),
      picPicItem4(this, "picPicItem4", PictureLeft(kColumns[0]), 84, kItemPicture, kItemPicture),
      cmdWithdrawItem4(this, "cmdWithdrawItem4", kColumns[0], 120, kWithdrawWidth, 21, "Withdraw"),
      picPicItem5(this, "picPicItem5", PictureLeft(kColumns[1]), 84, kItemPicture, kItemPicture),
      cmdWithdrawItem5(this, "cmdWithdrawItem5", kColumns[1], 120, kWithdrawWidth, 21, "Withdraw"),
      picPicItem6(this, "picPicItem6", PictureLeft(kColumns[2]), 84, kItemPicture, kItemPicture),
      cmdWithdrawItem6(this, "cmdWithdrawItem6", kColumns[2], 120, kWithdrawWidth, 21, "Withdraw"),
      picPicItem7(this, "picPicItem7", PictureLeft(kColumns[1]), 152, kItemPicture, kItemPicture),
      cmdWithdrawItem7(this, "cmdWithdrawItem7", kColumns[1], 188, kWithdrawWidth, 21, "Withdraw"),
      cmdBankSummary(this, "cmdBankSummary", 248, 254, 145, kButtonHeight, "Bank Summary"),
      cmdCloseAccount(this, "cmdCloseAccount", 248, 286, 145, kButtonHeight, "Close Account"),
      cmdExit(this, "cmdExit", 248, 318, 145, kButtonHeight, "Exit Bank"),
      tmrPic(this, "tmrPic", 100, false),
      storage(kBank, {*this,
                      lstItemBank,
                      {&picPicItem1, &picPicItem2, &picPicItem3, &picPicItem4, &picPicItem5,
                       &picPicItem6, &picPicItem7},
                      {&cmdWithdrawItem1, &cmdWithdrawItem2, &cmdWithdrawItem3, &cmdWithdrawItem4,
                       &cmdWithdrawItem5, &cmdWithdrawItem6, &cmdWithdrawItem7},
                      cmdDepositItem,
                      txtWithdraw,
                      txtDeposit,
                      cmdWithDrawCoin,
                      cmdDepositCoin,
                      txtBankGold,
                      txtTotalGold,
                      cmdBankSummary,
                      cmdCloseAccount,
                      tmrPic}) {
    SetCaption("Brindlewood Bank");
    SetClientSize(425, 372);
    // Fixed size with a close box, but no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetStartPosition(StartPosition::CentreOwner);
    setStyleSheet("frmBank { background-color: rgb(64, 64, 64); }");
    for (pf::TextBox* amount : {&txtWithdraw, &txtDeposit, &txtBankGold, &txtTotalGold}) {
        amount->setAlignment(Qt::AlignRight);
        amount->SetText("0");
    }
    txtWithdraw.SetMaxLength(7);
    txtDeposit.SetMaxLength(7);
    txtBankGold.SetLocked(true);
    txtTotalGold.SetLocked(true);
    for (pf::PictureBox* picture : {&picPicItem1, &picPicItem2, &picPicItem3, &picPicItem4,
                                    &picPicItem5, &picPicItem6, &picPicItem7}) {
        picture->SetBackColor(Qt::black);
    }
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmBank::Form_Load() {
    storage.Load();
}

// Nothing is sent on leaving: the bank keeps what it holds.
void frmBank::cmdExit_Click() {
    pf::Unload(*this);
}

}  // namespace forms

forms::frmBank& frmBank() {
    return pf::Use<forms::frmBank>();
}
