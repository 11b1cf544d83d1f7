// The caravan investment game: six caravans, an amount to invest, and the record of past
// investments, played on a games tile.
#pragma once

#include <array>
#include <cstdint>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace forms {

class frmInvest : public pf::Form {
public:
    explicit frmInvest(pf::FormKey);

    pf::ScrollBar scrlVan;
    pf::PictureBox picVan;
    pf::ControlArray<pf::PictureBox, 0, 5> picRender;
    pf::TextBox txtBetAmount;
    pf::CommandButton cmdInvest;
    pf::CommandButton cmdBetAll;
    pf::Label lblGoldTitle;
    pf::Label txtCurrentGold;
    pf::Label lblStatus;
    pf::Label lblInvestTitle;
    pf::Label lblInvest;

    void scrlVan_Change();
    void cmdInvest_Click();
    void cmdBetAll_Click();
    void txtBetAmount_KeyPress(int& keyAscii);

    // The number drawn for each caravan when the window loaded; an investment in caravan k pays
    // off when its own number matches.
    const std::array<std::int32_t, 6>& CaravanNumbers() const { return caravans_; }
    std::int32_t CoinFigure() const { return coins_; }

    // Reads the coin figure from the inventory now and shows it: 0 when no slot holds currency.
    void ReadCarriedGold();

protected:
    void Form_Load() override;

private:
    void Invest(bool everything);
    void ShowPercentages();

    std::array<std::int32_t, 6> caravans_{};
    std::int32_t coins_ = 0;
    double investments_ = 0;
    double wins_ = 0;
    double losses_ = 0;
    int statusLines_ = 0;
};

}  // namespace forms

forms::frmInvest& frmInvest();
