// Requests of play.
#include "core/world_messages.h"

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

using rt::NumberText;

namespace {

// The long long parameter lets the direction getter's result and OwnIndex pass through one
// conversion, whatever integer type each has.
std::string Num(long long value) {
    return NumberText(value);
}

// Only Yes confirms; any other answer the box gives counts as a refusal.
bool Confirmed(const char* question) {
    return pf::MsgBox(question, pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") ==
           pf::Answer::Yes;
}

}  // namespace

// The caller must have set the direction and Moving already: a change made after the call is not
// in this message.
void SendPlayerMove() {
    SendToServer(BuildMessage("playermove",
                              {Num(GetPlayerDir(OwnIndex)), NumberText(Players(OwnIndex).Moving)}));
}

void SendPlayerDir() {
    SendToServer(BuildMessage("playerdir", {Num(GetPlayerDir(OwnIndex))}));
}

void SendRequestNewMap() {
    SendToServer(BuildMessage("requestnewmap", {Num(GetPlayerDir(OwnIndex))}));
}

void SendUseItem(std::int32_t slot) {
    SendToServer(BuildMessage("USEITEM", {NumberText(slot)}));
}

void SendSellItem(std::int32_t slot, const std::function<bool()>& stillWanted) {
    if (!Confirmed("Are you sure you wish to sell?")) return;
    // Asked after the answer, not before the box: the slot number was fixed at the call, while
    // what lies in the slot may have changed under the open box. The emptiness test comes first
    // because calling an empty std::function throws.
    if (stillWanted && !stillWanted()) return;
    SendToServer(BuildMessage("SELLITEM", {NumberText(slot)}));
}

void SendMapDestroyItem(std::int32_t slot, std::int32_t amount,
                        const std::function<bool()>& stillWanted) {
    if (!Confirmed("Are you sure you wish to destory?")) return;
    if (stillWanted && !stillWanted()) return;
    SendToServer(BuildMessage("MAPDESTROYITEM", {NumberText(slot), NumberText(amount)}));
}

void SendRequestItemStat(std::int32_t slot) {
    SendToServer(BuildMessage("REQUESTITEMSTAT", {NumberText(slot), Num(OwnIndex)}));
}

// The array's order is the field order, and all ten numbers go out, zeros included, so the quest
// number at index 9 is the last field.
void SendQuestItem(const std::array<std::int32_t, 10>& numbers) {
    std::vector<std::string> fields;
    fields.reserve(numbers.size());
    for (std::int32_t number : numbers) fields.push_back(NumberText(number));
    SendToServer(BuildMessage("PLAYERSENDQUESTITEM", fields));
}

void SendPlayerBind(std::int32_t map, std::int32_t x, std::int32_t y) {
    SendToServer(BuildMessage("PLAYERBIND", {NumberText(map), NumberText(x), NumberText(y)}));
}

void SendGetProtectionStatus(std::int32_t index, std::uint8_t value) {
    SendToServer(BuildMessage("GETPROTECTIONSTATUS", {NumberText(index), NumberText(value)}));
}

void SendPlayerSign(std::int32_t sign) {
    SendToServer(BuildMessage("PLAYERSIGN", {NumberText(sign)}));
}

void SendGetPlayerSleep(std::int32_t index) {
    SendToServer(BuildMessage("GETPLAYERSLEEP", {NumberText(index)}));
}
