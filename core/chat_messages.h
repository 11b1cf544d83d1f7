// Chat requests: what the player says on each channel. Chat texts travel with their blanks.
#pragma once

#include <cstdint>
#include <string_view>

void SendSayMsg(std::string_view text);
void SendNpcSayMsg(std::string_view text, std::int32_t npcNum);
void SendGlobalMsg(std::string_view text);
void SendBroadcastMsg(std::string_view text);
void SendNewbieMsg(std::string_view text);
void SendEmoteMsg(std::string_view text);
void SendAdminMsg(std::string_view text);
// The text comes first here, the recipient first on the wire.
void SendPlayerPmMsg(std::string_view text, std::string_view recipient);
void SendPlayerMsg(std::string_view text, std::string_view recipient);
void SendGuildMsg(std::string_view text);
// colour: a console colour 0..15.
void SendFightMsg(std::string_view text, std::int16_t colour);
