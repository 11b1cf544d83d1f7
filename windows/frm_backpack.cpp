// The backpack window.
#include "windows/frm_backpack.h"

#include "core/players.h"
#include "core/trade_messages.h"
#include "windows/item_requests.h"

namespace forms {

namespace {

constexpr int kItemPicture = 32;
constexpr int kWithdrawWidth = 80;
constexpr int kButtonHeight = 25;

// A slot's picture centred over its Withdraw button.
constexpr int PictureLeft(int buttonLeft) {
    return buttonLeft + (kWithdrawWidth - kItemPicture) / 2;
}

long BackpackItem(long slot) {
    return Players(OwnIndex).BackpackItem(slot);
}

long BackpackGold() {
    return GetPlayerBackpackGold(OwnIndex);
}

const StorageKind kBackpack = {
    BackpackSlots,
    true,
    "\\graphics\\bank.jpg",
    "Are you sure you wish to delete everything in this backpack?",
    BackpackItem,
    BackpackGold,
    [] { SendRequestPlayerBackpack(0); },
    [] { SendRequestCloseBackpack(0); },
    SendRequestDepositBackpackGold,
    SendRequestWithdrawBackpackGold,
    // The backpack takes the whole stack, and is told which slot it comes from.
    [](long slot) {
        SendRequestDepositBackpackItem(
            static_cast<std::int32_t>(GetPlayerInvItemNum(OwnIndex, slot)),
            static_cast<std::int32_t>(GetPlayerInvItemValue(OwnIndex, slot)),
            static_cast<std::int32_t>(slot));
    },
    [](long item) { SendRequestWithdrawBackpackItem(static_cast<std::int32_t>(item), 1); },
};

}  // namespace

frmBackpack::frmBackpack(pf::FormKey)
    : pf::Form("frmBackpack"),
      Label2(this, "Label2", 8, 8, 200, 45,
             "To Deposit an item, Highlight it in your Inventory and press Deposit Item Below"),
      cmdDepositItem(this, "cmdDepositItem", 8, 56, 200, kButtonHeight, "Deposit Item"),
      Label3(this, "Label3", 8, 88, 200, 17, ".: Items In Backpack"),
      lstItemBank(this, "lstItemBank", 8, 106, 200, 82),
      txtWithdraw(this, "txtWithdraw", 8, 196, 96, 21),
      txtDeposit(this, "txtDeposit", 112, 196, 96, 21),
      cmdWithDrawCoin(this, "cmdWithDrawCoin", 8, 220, 96, kButtonHeight, "Withdraw Coins"),
      cmdDepositCoin(this, "cmdDepositCoin", 112, 220, 96, kButtonHeight, "Deposit Coins"),
      Label4(this, "Label4", 8, 254, 200, 17, ".: Gold In Backpack"),
      txtBankGold(this, "txtBankGold", 8, 272, 200, 21),
      Label1(this, "Label1", 8, 302, 200, 17, ".: Gold On Character"),
      txtTotalGold(this, "txtTotalGold", 8, 320, 200, 21),
      // Slots in rows of two, one and two.
      picPicItem1(this, "picPicItem1", PictureLeft(224), 16, kItemPicture, kItemPicture),
      cmdWithdrawItem1(this, "cmdWithdrawItem1", 224, 52, kWithdrawWidth, 21, "Withdraw"),
      picPicItem2(this, "picPicItem2", PictureLeft(320), 16, kItemPicture, kItemPicture),
      cmdWithdrawItem2(this, "cmdWithdrawItem2", 320, 52, kWithdrawWidth, 21, "Withdraw"),
      picPicItem3(this, "picPicItem3", PictureLeft(272), 84, kItemPicture, kItemPicture),
      cmdWithdrawItem3(this, "cmdWithdrawItem3", 272, 120, kWithdrawWidth, 21, "Withdraw"),
      picPicItem4(this, "picPicItem4", PictureLeft(224), 152, kItemPicture, kItemPicture),
      cmdWithdrawItem4(this, "cmdWithdrawItem4", 224, 188, kWithdrawWidth, 21, "Withdraw"),
      picPicItem5(this, "picPicItem5", PictureLeft(320), 152, kItemPicture, kItemPicture),
      cmdWithdrawItem5(this, "cmdWithdrawItem5", 320, 188, kWithdrawWidth, 21, "Withdraw"),
      cmdBankSummary(this, "cmdBankSummary", 248, 254, 145, kButtonHeight, "Content Summary"),
      cmdCloseAccount(this, "cmdCloseAccount", 248, 286, 145, kButtonHeight, "Delete Backpack"),
      cmdExit(this, "cmdExit", 248, 318, 145, kButtonHeight, "Close Backpack"),
      tmrPic(this, "tmrPic", 100, false),
      storage(kBackpack, {*this,
                          lstItemBank,
                          {&picPicItem1, &picPicItem2, &picPicItem3, &picPicItem4, &picPicItem5},
                          {&cmdWithdrawItem1, &cmdWithdrawItem2, &cmdWithdrawItem3,
                           &cmdWithdrawItem4, &cmdWithdrawItem5},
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
    SetCaption("Brindlewood Backpack");
    SetClientSize(425, 372);
    setFixedSize(425, 372);
    // Fixed size, no minimise or maximise, and no close box: only Close Backpack closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreOwner);
    setStyleSheet("frmBackpack { background-color: rgb(64, 64, 64); }");
    for (pf::TextBox* amount : {&txtWithdraw, &txtDeposit, &txtBankGold, &txtTotalGold}) {
        amount->setAlignment(Qt::AlignRight);
        amount->SetText("0");
    }
    txtWithdraw.SetMaxLength(7);
    txtDeposit.SetMaxLength(7);
    txtBankGold.SetLocked(true);
    txtTotalGold.SetLocked(true);
    for (pf::PictureBox* picture :
         {&picPicItem1, &picPicItem2, &picPicItem3, &picPicItem4, &picPicItem5}) {
        picture->SetBackColor(Qt::black);
    }
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmBackpack::Form_Load() {
    storage.Load();
}

// A hidden backpack stops drawing; shown again it follows the record once more.
void frmBackpack::showEvent(QShowEvent* event) {
    pf::Form::showEvent(event);
    storage.Shown();
}

void frmBackpack::cmdExit_Click() {
    pf::Unload(*this);
}

}  // namespace forms

forms::frmBackpack& frmBackpack() {
    return pf::Use<forms::frmBackpack>();
}
