// The rocks game: a ball hidden under one of three rocks, played on a games tile.
#pragma once

#include <cstdint>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmRocks : public pf::Form {
public:
    explicit frmRocks(pf::FormKey);

    pf::ControlArray<pf::Image, 0, 2> imgBall;
    pf::TextBox txtBet;
    pf::Timer tmrGReset;

    void imgBall_Click(long Index);
    void tmrGReset_Timer();

    // Hides the ball again under a freshly chosen rock and shows the three rocks.
    void loadpBall();
    void winpBallAward();
    void losepBallAward();
    void handlepBallAward(long YourPick, std::int64_t Bet);

    std::int32_t BallPosition() const { return ball_; }
    std::int32_t CoinFigure() const { return coins_; }

    // Reads the coin figure from the inventory now: 0 when none counts.
    void ReadCarriedGold();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void ShowRock(long index, bool ball);

    std::int32_t ball_ = 0;
    std::int32_t award_ = 0;
    std::int32_t stake_ = 0;
    std::int32_t coins_ = 0;
    // True while a pick is played: its boxes and its message yield, and a click on a rock that
    // arrives meanwhile must not become a pick of its own.
    bool picking_ = false;
};

}  // namespace forms

forms::frmRocks& frmRocks();
