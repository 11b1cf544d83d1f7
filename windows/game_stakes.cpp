// Draws, stake limits and the carried-gold figure of the money games.
#include "windows/game_stakes.h"

#include <cmath>

#include "platform/form.h"
#include "platform/random.h"
#include "windows/carried_gold.h"
#include "windows/frm_gamble.h"
#include "windows/frm_invest.h"
#include "windows/frm_rocks.h"

std::int32_t DrawOneTo(std::int32_t count) {
    return static_cast<std::int32_t>(std::floor(pf::Rnd() * count)) + 1;
}

std::int64_t WholeAmount(double value) {
    // Far beyond any 32-bit figure, yet exact and safe to multiply by the games' small factors.
    constexpr double kLimit = 1e15;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return static_cast<std::int64_t>(kLimit);
    if (value <= -kLimit) return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(std::floor(value));
}

std::int32_t GameGoldFigure() {
    return FindCarriedGold().value_or(0);
}

void FollowInventoryInGames() {
    if (pf::IsLoaded<forms::frmGamble>()) frmGamble().ReadCarriedGold();
    if (pf::IsLoaded<forms::frmInvest>()) frmInvest().ReadCarriedGold();
    if (pf::IsLoaded<forms::frmRocks>()) frmRocks().ReadCarriedGold();
}
