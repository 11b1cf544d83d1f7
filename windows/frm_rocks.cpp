// The rocks game window.
#include "windows/frm_rocks.h"

#include <cmath>

#include "core/trade_messages.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "windows/game_stakes.h"

namespace forms {

namespace {

constexpr const char* kRock = "\\graphics\\rock.bmp";
constexpr const char* kBall = "\\graphics\\ball.bmp";

void Refuse(const char* text) {
    pf::MsgBox(text, pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

}  // namespace

frmRocks::frmRocks(pf::FormKey)
    : pf::Form("frmRocks"),
      txtBet(this, "txtBet", 104, 120, 97, 21),
      tmrGReset(this, "tmrGReset", 800, false) {
    SetCaption("Rocks");
    SetClientSize(305, 153);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetStartPosition(StartPosition::CentreScreen);
    pf::SetFormBackColor(*this, Qt::black);
    for (long i = 0; i <= 2; ++i) {
        pf::Image& rock =
            imgBall.Create(i, this, "imgBall", 16 + 96 * static_cast<int>(i), 16, 81, 89);
        rock.Click = [this, i] { imgBall_Click(i); };
    }
    txtBet.SetText("100");
    txtBet.SetMaxLength(7);
    txtBet.SetToolTip("Place your bet!");
    tmrGReset.Tick = [this] { tmrGReset_Timer(); };
}

void frmRocks::Form_Load() {
    ReadCarriedGold();
    for (long i = 0; i <= 2; ++i) ShowRock(i, false);
}

// Without the game's art the rock still says what it shows.
void frmRocks::ShowRock(long index, bool ball) {
    imgBall(index).SetOutlineText(ball ? "Ball" : "Rock");
    imgBall(index).LoadPicture(ball ? kBall : kRock);
}

// The pause ends with the window: a window being torn down must not hide a ball any more.
void frmRocks::Form_Unload(bool&) {
    tmrGReset.SetEnabled(false);
}

void frmRocks::ReadCarriedGold() {
    coins_ = GameGoldFigure();
}

// The pause after a lost pick holds every click, as does a pick still being played.
void frmRocks::imgBall_Click(long Index) {
    if (tmrGReset.Enabled() || picking_) return;
    std::int64_t bet = WholeAmount(rt::TypedNumber(txtBet.Text()));
    picking_ = true;
    handlepBallAward(Index, bet);
    picking_ = false;
}

void frmRocks::tmrGReset_Timer() {
    loadpBall();
    award_ = 0;
    tmrGReset.SetEnabled(false);
}

// Twice a fraction, rounded halves to even: the middle rock is twice as likely as either side.
void frmRocks::loadpBall() {
    ball_ = static_cast<std::int32_t>(rt::RoundHalfEven(2 * pf::Rnd()));
    for (long i = 0; i <= 2; ++i) ShowRock(i, false);
}

void frmRocks::winpBallAward() {
    SendGamblePacket(award_, stake_);
}

// The pause starts only once the loss has been handed over.
void frmRocks::losepBallAward() {
    SendGamblePacket(0, stake_);
    tmrGReset.SetEnabled(true);
}

void frmRocks::handlepBallAward(long YourPick, std::int64_t Bet) {
    ReadCarriedGold();
    if (Bet <= 0) {
        Refuse("You need to bet some coins...");
        return;
    }
    if (coins_ <= 0) {
        Refuse("You need to get more coins...");
        return;
    }
    // The bet itself and its winnings both travel as 32-bit numbers.
    double award = rt::RoundHalfEven(static_cast<double>(Bet) * 5 / 3);
    if (!FitsWireNumber(static_cast<double>(Bet)) || !FitsWireNumber(award)) {
        Refuse(kStakeTooLarge);
        return;
    }
    stake_ = static_cast<std::int32_t>(Bet);
    award_ = static_cast<std::int32_t>(award);
    loadpBall();
    ShowRock(ball_, true);
    if (YourPick == ball_) {
        winpBallAward();
    } else {
        losepBallAward();
    }
}

}  // namespace forms

forms::frmRocks& frmRocks() {
    return pf::Use<forms::frmRocks>();
}
