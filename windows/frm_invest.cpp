// The caravan investment window.
#include "windows/frm_invest.h"

#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "core/trade_messages.h"
#include "engine/chat_output.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/carried_gold.h"
#include "windows/game_stakes.h"

namespace forms {

namespace {

// Shared by the six draws on loading and the draw of each investment, so both come from the same
// range and can match.
constexpr int kCaravanOdds = 100;
// Tested before the count goes up, so 21 clicks pass and the 22nd clears the status text, heading
// included.
constexpr int kStatusLineLimit = 20;
constexpr int kBackspace = 8;

// The caravans' own pictures: a painted cart in a colour of its own, named on its side.
QImage CaravanPicture(int caravan, int width, int height) {
    // One colour for each scroll bar value, so caravan must stay within 0..5.
    static const QColor kColours[] = {{150, 90, 40}, {60, 110, 60},  {70, 80, 140},
                                      {140, 50, 50}, {120, 100, 40}, {90, 60, 120}};
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(200, 180, 140));
    QPainter painter(&picture);
    painter.setBrush(kColours[caravan]);
    painter.setPen(Qt::black);
    painter.drawRect(16, height / 4, width - 32, height / 2);
    painter.setBrush(QColor(60, 40, 20));
    painter.drawEllipse(QPoint(36, height * 3 / 4 + 4), 12, 12);
    painter.drawEllipse(QPoint(width - 36, height * 3 / 4 + 4), 12, 12);
    painter.setPen(Qt::white);
    painter.drawText(QRect(16, height / 4, width - 32, height / 2), Qt::AlignCenter,
                     QString("Caravan %1").arg(caravan + 1));
    return picture;
}

// The payout of an investment that pays off; the products are taken wide, so a large amount
// gives its true figure instead of overflowing.
std::int64_t Payout(std::int64_t amount, int caravan) {
    // The fifths are cut to a whole number before doubling: 7 coins on caravan 2 give 2 * (35 + 4)
    // = 78. A higher caravan pays more for the same stake: 100 coins bring 720 on caravan 0 and
    // 1720 on caravan 5.
    return 2 * (amount * (caravan + 3) + (3 * amount) / 5);
}

// Rounds down, so one of three shows 33% and two of three 66%. The total must not be 0;
// ShowPercentages checks that first.
std::string Percent(double count, double total) {
    return rt::NumberText(static_cast<long long>(std::floor(count / total * 100))) + "%";
}

}  // namespace

frmInvest::frmInvest(pf::FormKey)
    : pf::Form("frmInvest"),
      scrlVan(this, "scrlVan", Qt::Vertical, 376, 16, 17, 121),
      picVan(this, "picVan", 224, 16, 145, 121),
      txtBetAmount(this, "txtBetAmount", 224, 152, 169, 21),
      cmdInvest(this, "cmdInvest", 224, 180, 81, 25, "Invest"),
      cmdBetAll(this, "cmdBetAll", 312, 180, 81, 25, "Max Invest"),
      lblGoldTitle(this, "lblGoldTitle", 224, 216, 41, 17, "Gold:"),
      txtCurrentGold(this, "txtCurrentGold", 272, 216, 121, 17, "yourgold"),
      lblStatus(this, "lblStatus", 8, 16, 201, 313, "investment"),
      lblInvestTitle(this, "lblInvestTitle", 224, 248, 169, 17, "Investment Percentage:"),
      lblInvest(this, "lblInvest", 224, 268, 169, 41, "0%") {
    SetCaption("Brindlewood Caravans");
    SetClientSize(401, 337);
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    scrlVan.SetMin(0);
    scrlVan.SetMax(5);
    // The hidden boxes only store the six pictures, indexed by scroll bar value; picVan shows the
    // chosen one.
    for (long k = 0; k <= 5; ++k) {
        pf::PictureBox& render = picRender.Create(k, this, "picRender", 224, 16, 145, 121);
        render.SetVisible(false);
        render.SetPicture(CaravanPicture(static_cast<int>(k), 145, 121));
    }
    txtBetAmount.SetText("0");
    // Seven typed digits reach 9,999,999 at most, which pays 171,999,982 on the last caravan and
    // still fits 32 bits. Max Invest takes its amount from the gold figure instead.
    txtBetAmount.SetMaxLength(7);
    lblStatus.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStatus.SetFont("Arial", 9, true);

    scrlVan.Change = [this] { scrlVan_Change(); };
    cmdInvest.Click = [this] { cmdInvest_Click(); };
    cmdBetAll.Click = [this] { cmdBetAll_Click(); };
    txtBetAmount.KeyPress = [this](int& keyAscii) { txtBetAmount_KeyPress(keyAscii); };
}

void frmInvest::Form_Load() {
    picVan.SetPicture(picRender(0).Picture());
    lblStatus.SetCaption("Total Investments");
    // Nothing keeps two caravans from drawing the same number. The numbers then stay as they are
    // from one investment to the next.
    for (std::int32_t& caravan : caravans_) caravan = DrawOneTo(kCaravanOdds);
    ReadCarriedGold();
    pf::LoadFormPicture(*this, "\\graphics\\invest.jpg");
}

// Any currency stack counts here, however small, unlike the other games' carried-gold figure. With
// none the figure is 0, not the one read before: that gold is gone and Max Invest must not stake
// it.
void frmInvest::ReadCarriedGold() {
    const std::vector<std::int32_t> stacks = CarriedCurrencyStacks();
    // The stacks are not added up: the last one listed gives the figure, so stacks of 50 and 300
    // show 300.
    coins_ = stacks.empty() ? 0 : stacks.back();
    // Max Invest reads its amount back from this caption, so it must remain a plain number.
    txtCurrentGold.SetCaption(rt::NumberText(static_cast<long long>(coins_)));
}

void frmInvest::scrlVan_Change() {
    picVan.SetPicture(picRender(scrlVan.Value()).Picture());
}

void frmInvest::cmdInvest_Click() {
    Invest(false);
}

void frmInvest::cmdBetAll_Click() {
    Invest(true);
}

// Settles one click: the refusals come first and each returns before anything is sent, then the
// draw decides the payout and the packet goes out.
void frmInvest::Invest(bool everything) {
    std::int32_t drawn = DrawOneTo(kCaravanOdds);
    if (statusLines_ > kStatusLineLimit) {
        lblStatus.SetCaption("");
        statusLines_ = 0;
    }
    // Refused clicks count here too although they add no line, so the text can be cleared with
    // fewer lines showing.
    ++statusLines_;
    // Refused clicks count as investments too.
    ++investments_;
    std::int64_t amount;
    if (everything) {
        // Leaves one coin behind: 300 gives 299. A figure of 1 or 0 gives 0 or -1, which the
        // minimum check below refuses.
        amount = WholeAmount(rt::RoundHalfEven(rt::Val(txtCurrentGold.Caption()) - 1));
        txtBetAmount.SetText(rt::NumberText(static_cast<long long>(amount)));
    } else {
        amount = WholeAmount(rt::RoundHalfEven(rt::TypedNumber(txtBetAmount.Text())));
    }
    int caravan = scrlVan.Value();

    // Every currency stack must keep at least one coin.
    for (std::int32_t coins : CarriedCurrencyStacks()) {
        // The stake is held against each stack, not their sum: with 50 and 300 carried, Max Invest
        // asks for 299 and the stack of 50 refuses it.
        if (coins <= amount) {
            AddChatText("You don't have enough soverign coins.", 12);
            return;
        }
    }
    if (amount < 1) {
        AddChatText("You must invest some money!", 2);
        return;
    }
    // Compares with the figure last read by ReadCarriedGold, while the loop above reads the
    // inventory afresh. Without any currency that loop checks nothing, and a figure of 0 stops the
    // stake here.
    if (coins_ < amount) {
        AddChatText("You cannot bet more soverign coins then you have!", 2);
        return;
    }
    std::int64_t payout = Payout(amount, caravan);
    // Checked before the result is known, so a stake too large is refused whether it would win or
    // lose. The payout is at least six times the amount, so when it fits the narrowing casts
    // below, the amount does too.
    if (!FitsWireNumber(static_cast<double>(payout))) {
        AddChatText(kStakeTooLarge, 2);
        return;
    }

    if (drawn == caravans_[static_cast<std::size_t>(caravan)]) {
        lblStatus.SetCaption(lblStatus.Caption() + "\r\nYour Investment pays off!");
        ++wins_;
    } else {
        lblStatus.SetCaption(lblStatus.Caption() + "\r\nYour Investment doesn't pay off!");
        ++losses_;
        // A lost investment is still sent, with its amount and a payout of 0.
        payout = 0;
    }
    SendInvestPacket(static_cast<std::int32_t>(payout), static_cast<std::int32_t>(amount));
    // The server has not answered yet: normally still the figure before the investment.
    ReadCarriedGold();
    ShowPercentages();
    picVan.SetFocus();
}

// Refused clicks are in the total but in neither count, so the two shares need not reach 100%: one
// win, two losses and one refusal show 25% and 50%. A side with no result yet is left out.
void frmInvest::ShowPercentages() {
    if (investments_ <= 0) return;
    if (wins_ > 0 && losses_ > 0) {
        lblInvest.SetCaption("Win: " + Percent(wins_, investments_) +
                             "\rLose: " + Percent(losses_, investments_));
    } else if (wins_ > 0) {
        lblInvest.SetCaption("Win: " + Percent(wins_, investments_));
    } else if (losses_ > 0) {
        lblInvest.SetCaption("Lose: " + Percent(losses_, investments_));
    }
}

void frmInvest::txtBetAmount_KeyPress(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
    // Writing 0 back through the reference drops the key, so the box keeps its text.
    keyAscii = 0;
    pf::MsgBox("Only use numbers!", pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

}  // namespace forms

forms::frmInvest& frmInvest() {
    return pf::Use<forms::frmInvest>();
}
