// Requests of play: moving and turning, inventory items, quests, binding, signs, protection and
// sleep.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

// Directions and the moving state are the own player's, read when the message is composed.
void SendPlayerMove();
void SendPlayerDir();
void SendRequestNewMap();

// Inventory slots are 1..25; nothing is validated, the server judges.
void SendUseItem(std::int32_t slot);
// These two ask the player first and send only on Yes, and then only while `stillWanted` (when
// given) holds: the box yields, so what was asked about may have changed before it is answered.
void SendSellItem(std::int32_t slot, const std::function<bool()>& stillWanted = {});
void SendMapDestroyItem(std::int32_t slot, std::int32_t amount,
                        const std::function<bool()>& stillWanted = {});
void SendRequestItemStat(std::int32_t slot);

// Ten numbers, the tenth the quest number; the first nine are the server's to interpret.
void SendQuestItem(const std::array<std::int32_t, 10>& numbers);
void SendPlayerBind(std::int32_t map, std::int32_t x, std::int32_t y);
void SendGetProtectionStatus(std::int32_t index, std::uint8_t value);
void SendPlayerSign(std::int32_t sign);
void SendGetPlayerSleep(std::int32_t index);
