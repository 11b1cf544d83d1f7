// The slot machine window.
#include "windows/frm_gamble.h"

#include <cmath>
#include <string>

#include "core/players.h"
#include "core/trade_messages.h"
#include "engine/chat_output.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/game_stakes.h"

namespace forms {

namespace {

constexpr int kReelFaces = 9;
constexpr int kJackpotFace = 9;
constexpr int kBackspace = 8;
constexpr std::int64_t kSmallestBet = 2;
constexpr long kRefusalColour = 2;

// A filled box, or an untouched one, reads as one coin.
void AtLeastOne(pf::TextBox& box) {
    if (box.Text().empty() || rt::TypedNumber(box.Text()) == 0) box.SetText("1");
}

// Every outcome of a bet must be sendable, not only the one drawn: refusing after the reels
// had stopped would take a win away from the player.
bool EveryOutcomeFits(std::int64_t bet, std::int32_t s) {
    for (int r1 = 1; r1 <= kReelFaces; ++r1) {
        for (int r2 = 1; r2 <= kReelFaces; ++r2) {
            for (int r3 = 1; r3 <= kReelFaces; ++r3) {
                if (!FitsWireNumber(static_cast<double>(SlotWinnings(r1, r2, r3, bet, s))))
                    return false;
            }
        }
    }
    return true;
}

}  // namespace

frmGamble::frmGamble(pf::FormKey)
    : pf::Form("frmGamble"),
      lblHeading(this, "lblHeading", 16, 8, 265, 25, "Slot Machine"),
      imgSlot1(this, "imgSlot1", 24, 40, 73, 89),
      imgSlot2(this, "imgSlot2", 112, 40, 73, 89),
      imgSlot3(this, "imgSlot3", 200, 40, 73, 89),
      cmdGamble(this, "cmdGamble", 288, 24, 33, 121),
      lblBetTitle(this, "lblBetTitle", 24, 144, 113, 17, "Amount To Bet"),
      txtBetAmount(this, "txtBetAmount", 24, 162, 113, 21),
      lblGoldTitle(this, "lblGoldTitle", 160, 144, 113, 17, "Current Gold"),
      txtCurrentGold(this, "txtCurrentGold", 160, 162, 113, 21),
      cmdBetAll(this, "cmdBetAll", 24, 192, 113, 25, "Max Bet"),
      tmrGamble(this, "tmrGamble", 2000, false) {
    SetCaption("Brindlewood Slot Machine");
    SetClientSize(337, 229);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetStartPosition(StartPosition::CentreScreen);
    lblHeading.SetFont("Arial", 14.25, true);
    lblHeading.setAlignment(Qt::AlignCenter);
    txtBetAmount.SetText("1");
    txtCurrentGold.SetText("0");
    txtCurrentGold.SetEnabled(false);
    cmdBetAll.SetFont("Arial", 9, true);
    cmdBetAll.setAlignment(Qt::AlignCenter);
    cmdBetAll.setFrameStyle(QFrame::Panel | QFrame::Raised);

    tmrGamble.Tick = [this] { tmrGamble_Timer(); };
    cmdGamble.MouseDown = [this](int b, int s, int x, int y) { cmdGamble_MouseDown(b, s, x, y); };
    cmdGamble.MouseUp = [this](int b, int s, int x, int y) { cmdGamble_MouseUp(b, s, x, y); };
    cmdGamble.Click = [this] { cmdGamble_Click(); };
    cmdBetAll.Click = [this] { cmdBetAll_Click(); };
    txtBetAmount.KeyPress = [this](int& keyAscii) { txtBetAmount_KeyPress(keyAscii); };
}

void frmGamble::Form_Load() {
    ReadCarriedGold();
    // The lever is armed by the first tick, two seconds from now, not at once.
    tmrGamble.SetEnabled(true);
    pf::LoadFormPicture(*this, "\\graphics\\slotmach.jpg");
    cmdGamble.LoadPicture("\\graphics\\bar.bmp");
}

void frmGamble::ReadCarriedGold() {
    txtCurrentGold.SetText(rt::NumberText(static_cast<long long>(GameGoldFigure())));
}

void frmGamble::tmrGamble_Timer() {
    CanGamble = true;
}

void frmGamble::cmdGamble_MouseDown(int, int, int, int) {
    if (CanGamble) cmdGamble.LoadPicture("\\graphics\\bar2.bmp");
}

void frmGamble::cmdGamble_MouseUp(int, int, int, int) {
    cmdGamble.LoadPicture("\\graphics\\bar.bmp");
}

void frmGamble::cmdGamble_Click() {
    if (!CanGamble || spinning_) return;
    int reel1 = DrawOneTo(kReelFaces);
    int reel2 = DrawOneTo(kReelFaces);
    int reel3 = DrawOneTo(kReelFaces);
    // Disarmed before the bet is read and the spin played, refused or not: sending yields, and a
    // click already queued then must wait for the next tick like any other.
    CanGamble = false;
    spinning_ = true;
    AtLeastOne(txtBetAmount);
    std::int64_t bet = WholeAmount(rt::TypedNumber(txtBetAmount.Text()));
    ResolveSlotSpin(reel1, reel2, reel3, bet);
    spinning_ = false;
}

// Max Bet leaves the lever armed: its spins follow each other without waiting for the tick.
void frmGamble::cmdBetAll_Click() {
    if (!CanGamble || spinning_) return;
    int reel1 = DrawOneTo(kReelFaces);
    int reel2 = DrawOneTo(kReelFaces);
    int reel3 = DrawOneTo(kReelFaces);
    AtLeastOne(txtCurrentGold);
    double gold = rt::RoundHalfEven(rt::Val(txtCurrentGold.Text()));
    spinning_ = true;
    ResolveSlotSpin(reel1, reel2, reel3, WholeAmount(gold));
    spinning_ = false;
}

void frmGamble::txtBetAmount_KeyPress(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
    keyAscii = 0;
    pf::MsgBox("Only use numbers!", pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

std::int64_t SlotWinnings(int reel1, int reel2, int reel3, std::int64_t bet, std::int32_t s) {
    double r1 = reel1;
    double r3 = reel3;
    double b = static_cast<double>(bet);
    double stat = s;
    double winnings = 0;
    if (reel1 == kJackpotFace && reel2 == kJackpotFace && reel3 == kJackpotFace) {
        winnings = (r3 + stat / 3) * 2 + r3 * (3 * b + 18);
    } else if (reel1 == reel2 && reel2 == reel3) {
        winnings = r3 + stat / 4 + (2 * r1 + 2 * b);
    } else if (reel1 == reel2 || reel1 == reel3 || reel2 == reel3) {
        // The first reel counts also when the pair is the other two.
        winnings = 2 * b / 3 + r1 + stat / 6;
    }
    return static_cast<std::int64_t>(std::floor(winnings));
}

void ResolveSlotSpin(int Reel1, int Reel2, int Reel3, std::int64_t Bet) {
    frmGamble& w = ::frmGamble();
    if (Bet < kSmallestBet) {
        AddChatText("You need to bet more soverign coins, before gambling!", kRefusalColour);
        return;
    }
    if (rt::Val(w.txtCurrentGold.Text()) < static_cast<double>(Bet)) {
        AddChatText("You cannot bet more soverign coins then you have!", kRefusalColour);
        return;
    }
    std::int32_t s = GetPlayerStat14(OwnIndex);
    if (!EveryOutcomeFits(Bet, s)) {
        AddChatText(kStakeTooLarge, kRefusalColour);
        return;
    }
    int reels[] = {Reel1, Reel2, Reel3};
    pf::Image* pictures[] = {&w.imgSlot1, &w.imgSlot2, &w.imgSlot3};
    for (int k = 0; k < 3; ++k) {
        // Without the game's art the reel still says what it shows.
        pictures[k]->SetOutlineText(std::to_string(reels[k]));
        pictures[k]->LoadPicture("\\graphics\\Slot" + std::to_string(reels[k]) + ".bmp");
    }
    std::int64_t winnings = SlotWinnings(Reel1, Reel2, Reel3, Bet, s);
    SendGamblePacket(static_cast<std::int32_t>(winnings), static_cast<std::int32_t>(Bet));
    // The server's answer has not come yet: this is normally the figure before the spin.
    w.ReadCarriedGold();
}

}  // namespace forms

forms::frmGamble& frmGamble() {
    return pf::Use<forms::frmGamble>();
}
