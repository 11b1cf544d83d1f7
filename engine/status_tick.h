// The slow heartbeat of play, every 4200 ms: the frame-rate label, low-health and anti-AFK
// warnings, the night value, the sleep text, the talk and chat-reset counters, and the closing of
// the windows that belong to a kind of tile the player has left.
#pragma once

#include <cstdint>

// Ticks since the NPC talk state was last cleared; it is cleared when this passes 12.
extern std::int32_t NpcTalkTicks;
// Ticks since the chat boxes were last emptied; they are emptied when this passes 600.
extern std::int32_t ChatResetTicks;

// One tick for the own player's row; nothing while the game window is hidden.
void GameDataTick(long Index);
