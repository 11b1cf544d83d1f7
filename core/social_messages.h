// Requests of parties, guild applications, profiles, the online list, the location and bug
// reports. Texts travel as passed, except the bug report, which is trimmed.
#pragma once

#include <cstdint>
#include <string_view>

void SendParty(std::string_view name);
void SendJoinParty();
void SendLeaveParty();
void SendJoinAskGuild();
void SendGetPlayerProfile();
void SendPlayerProfile(std::int32_t index, std::string_view text);
void SendWhosOnline();
void SendRequestLocation();
void SendBugReport(std::string_view text);
