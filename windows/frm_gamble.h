// The slot machine: three reels, a bet and the lever, played on a games tile.
#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmGamble : public pf::Form {
public:
    explicit frmGamble(pf::FormKey);

    pf::Label lblHeading;
    pf::Image imgSlot1;
    pf::Image imgSlot2;
    pf::Image imgSlot3;
    pf::Image cmdGamble;
    pf::Label lblBetTitle;
    pf::TextBox txtBetAmount;
    pf::Label lblGoldTitle;
    pf::TextBox txtCurrentGold;
    pf::Label cmdBetAll;
    pf::Timer tmrGamble;

    // Set by every tick of tmrGamble, cleared by a lever spin: the lever works only while set.
    bool CanGamble = false;

    void tmrGamble_Timer();
    void cmdGamble_MouseDown(int button, int shift, int x, int y);
    void cmdGamble_MouseUp(int button, int shift, int x, int y);
    void cmdGamble_Click();
    void cmdBetAll_Click();
    void txtBetAmount_KeyPress(int& keyAscii);

    // Shows the gold carried now in txtCurrentGold: 0 when none counts.
    void ReadCarriedGold();

protected:
    void Form_Load() override;

private:
    // True while a spin is being played: its message and any box yield, and a click that arrives
    // meanwhile must not become a spin of its own.
    bool spinning_ = false;
};

// Checks the bet, shows the reels, works out the winnings and reports them to the server.
void ResolveSlotSpin(int Reel1, int Reel2, int Reel3, std::int64_t Bet);

// The winnings of one spin, rounded down; S is the player's fourteenth statistic.
std::int64_t SlotWinnings(int reel1, int reel2, int reel3, std::int64_t bet, std::int32_t s);

}  // namespace forms

forms::frmGamble& frmGamble();
