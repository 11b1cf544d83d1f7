// Requests of the front end.
#include "core/account_messages.h"

#include "core/link.h"
#include "core/program_version.h"
#include "core/scrambler.h"
#include "platform/runtime.h"

using rt::NumberText;
using rt::Trim;

void SendNewAccount(std::string_view name, std::string_view password, std::string_view email) {
    SendToServer(BuildMessage("newaccount", {Trim(name), Trim(password), Trim(email)}));
}

void SendNewPassword(std::string_view name, std::string_view newPassword,
                     std::string_view oldPassword) {
    SendToServer(BuildMessage("newpassword", {Trim(name), Trim(newPassword), Trim(oldPassword)}));
}

void SendDelAccount(std::string_view name, std::string_view password) {
    SendToServer(BuildMessage("delaccount", {Trim(name), Trim(password)}));
}

void SendLogin(std::string_view name, std::string_view password) {
    // The server unscrambles what the player typed, so a blank at an end is scrambled with the
    // rest; trimming before would change the name the server sees.
    std::string key = LoginKey();
    std::string scrambledName = Trim(ScrambleText(name, key));
    std::string scrambledPassword = Trim(ScrambleText(password, key));
    // "3" and "0i" are the version the main menu shows.
    SendToServer(BuildMessage(
        "login", {scrambledName, scrambledPassword, "3", "0i", NumberText(kProgramRevision)}));
}

void SendGetClasses() {
    SendToServer(BuildMessage("getclasses", {}));
}

void SendAddChar(std::string_view name, std::int32_t sex, std::int32_t classIndex,
                 std::int32_t slot, std::int32_t sprite) {
    SendToServer(BuildMessage("addchar", {Trim(name), NumberText(sex), NumberText(classIndex),
                                          NumberText(slot), NumberText(sprite)}));
}

void SendDelChar(std::int32_t slot) {
    SendToServer(BuildMessage("delchar", {NumberText(slot)}));
}

void SendUseChar(std::int32_t slot) {
    SendToServer(BuildMessage("usechar", {NumberText(slot)}));
}
