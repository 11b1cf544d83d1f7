// The periodic status tick.
#include "engine/status_tick.h"

#include <string>

#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "engine/movement.h"
#include "engine/sound.h"
#include "engine/weather.h"
#include "platform/runtime.h"
#include "windows/chat_boxes.h"
#include "windows/frm_bank.h"
#include "windows/frm_gamble.h"
#include "windows/frm_invest.h"
#include "windows/frm_quest.h"
#include "windows/frm_rocks.h"
#include "windows/frm_vx.h"

// Runs one slow tick for a player row, and only while the game window is visible. It turns the
// player's health, the idle count, the time of day and the sleep timer into sounds, chat lines and
// shared values that other code reads. Two counters kept across ticks end the NPC talk and empty
// the chat boxes. Last, the tile type under the player decides which place windows get hidden.
std::int32_t NpcTalkTicks = 0;
std::int32_t ChatResetTicks = 0;

namespace {

constexpr std::int32_t kLowHealth = 3;
constexpr std::int16_t kBloodMark = 68;
constexpr std::int32_t kAfkWarning = 355;
constexpr std::uint8_t kNightShade = 7;
constexpr std::size_t kLongestSleepText = 9;
constexpr std::int32_t kTalkTicks = 12;
constexpr std::int32_t kChatResetTicks = 600;

// The tile the player stands on; a position the map does not hold stands on nothing.
Tile* TileUnder(const Player& player) {
    if (player.X >= MapWidth || player.Y >= MapHeight) return nullptr;
    return &CurrentMap.Tile(player.X, player.Y);
}

void HideWhenShown(pf::Form& window) {
    if (window.Visible()) window.Hide();
}

}  // namespace

void GameDataTick(long Index) {
    forms::frmVX& vx = frmVX();
    if (!vx.Visible()) return;
    vx.txtFPS.SetCaption("FPS: " + rt::NumberText(static_cast<long long>(FramesPerSecond)));

    Player& player = Players(Index);
    if (player.HP <= kLowHealth) {
        PlaySfx("ow.wav");
        // Only an empty Mask2 is marked, so a picture already there is kept.
        if (Tile* tile = TileUnder(player); tile && tile->Mask2 == 0) tile->Mask2 = kBloodMark;
    }

    // Tested before the reset below, so a player at 355 who is holding a direction still gets this
    // one warning.
    if (AfkCount >= kAfkWarning)
        AddChatText("You are close to getting kicked for AFK training.", 12);
    if (IsDirectionHeld()) AfkCount = 0;

    NightLayerTile =
        DayNight == 1 && CurrentMap.Moral != kMoralInside ? kNightShade : std::uint8_t{0};

    if (vx.tmrSleep.Enabled()) {
        SleepText += "..z";
        // From "Z" the text grows to 4 and 7 characters; the next step makes 10, which passes 9
        // and starts again at "Z".
        if (SleepText.size() > kLongestSleepText) SleepText = "Z";
        PlaySfxWait("snore2.wav");
    }

    if (player.StuckUsed > 0) player.StuckUsed = 0;

    if (++NpcTalkTicks > kTalkTicks) {
        NpcTalkActive = false;
        NpcTalkNum = 0;
        NpcTalkTicks = 0;
    }

    if (++ChatResetTicks > kChatResetTicks) {
        // Emptied first, so that the notice stays as the new first line.
        ClearChatBoxes();
        AddChatText("Your chat has been reset.", 15);
        ChatResetTicks = 0;
    }

    // The windows of a place are hidden, not unloaded: they keep their state for the next visit.
    const Tile* under = TileUnder(player);
    // Off the map this is kTileNone, so all five windows are hidden.
    const std::uint8_t type = under ? under->Type : std::uint8_t{kTileNone};
    if (type != kTileGamble) {
        HideWhenShown(frmGamble());
        HideWhenShown(frmRocks());
        HideWhenShown(frmInvest());
    }
    if (type != kTileBank) HideWhenShown(frmBank());
    if (type != kTileQuests) HideWhenShown(frmQuest());
}
