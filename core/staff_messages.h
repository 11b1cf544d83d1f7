// Staff requests: warps, access, sprite, kick, ban, jail, mute, the ban list, the messages of the
// day, respawn and the requests that open the editors. None tests the access level: the callers
// decide who may send, and the server answers or refuses. Texts travel as passed.
#pragma once

#include <cstdint>
#include <string_view>

void SendWarpMeTo(std::string_view name);
void SendWarpToMe(std::string_view name);
void SendWarpTo(std::int32_t map);
void SendSetAccess(std::string_view name, std::uint8_t access);
void SendSetSprite(std::int32_t sprite);
void SendKickPlayer(std::string_view name, std::string_view reason);
void SendBanPlayer(std::string_view name, std::string_view reason);
void SendJailPlayer(std::string_view name);
// flag: 1 mutes, 0 unmutes.
void SendMutePacket(std::string_view name, std::uint8_t flag);
void SendBanList();
void SendBanDestroy();
void SendSetMOTD(std::string_view text);
void SendSetSMOTD(std::string_view text);
void SendMapRespawn();
void SendRequestEditMap();
void SendRequestEditItem();
void SendRequestEditNpc();
void SendRequestEditShop();
void SendRequestEditSign();
void SendRequestEditSpell();
