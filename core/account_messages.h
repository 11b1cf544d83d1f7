// Requests of the front end: accounts, login and the character slots.
#pragma once

#include <cstdint>
#include <string_view>

// The account texts travel trimmed of blanks at both ends; the numbers unchanged.
void SendNewAccount(std::string_view name, std::string_view password, std::string_view email);
void SendNewPassword(std::string_view name, std::string_view newPassword,
                     std::string_view oldPassword);
void SendDelAccount(std::string_view name, std::string_view password);
// Name and password are scrambled as typed, blanks included, and only the scrambled texts are
// trimmed.
void SendLogin(std::string_view name, std::string_view password);
void SendGetClasses();
void SendAddChar(std::string_view name, std::int32_t sex, std::int32_t classIndex,
                 std::int32_t slot, std::int32_t sprite);
void SendDelChar(std::int32_t slot);
void SendUseChar(std::int32_t slot);
