// Requests of play.
#include "core/world_messages.h"

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "engine/weather.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_backpack.h"

using rt::NumberText;

namespace {

constexpr std::int32_t kWaterScript = 5;

std::string Num(long long value) {
    return NumberText(value);
}

bool Confirmed(const char* question) {
    return pf::MsgBox(question, pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") ==
           pf::Answer::Yes;
}

// The item in a slot of the own inventory, or 0 when the row or slot does not exist: the drop is
// still sent then, as every other unvalidated request is.
long OwnInventoryItem(std::int32_t slot) {
    if (OwnIndex < 1 || OwnIndex > PlayerSlots || slot < 1 || slot > InventorySlots) return 0;
    return GetPlayerInvItemNum(OwnIndex, slot);
}

}  // namespace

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

void SendMapDropItem(std::int32_t slot, std::int32_t amount) {
    std::string message = BuildMessage("MAPDROPITEM", {NumberText(slot), NumberText(amount)});
    // A backpack on the ground is no longer ours to look into. The window is only hidden: the
    // server's "openbackpack" shows it again.
    long item = OwnInventoryItem(slot);
    if (item >= 1 && item <= 1500 && Items(item).Type == kItemBackpack &&
        pf::IsLoaded<forms::frmBackpack>() && frmBackpack().Visible()) {
        frmBackpack().Hide();
    }
    SendToServer(message);
}

void SendSellItem(std::int32_t slot, const std::function<bool()>& stillWanted) {
    if (!Confirmed("Are you sure you wish to sell?")) return;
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

void SendRequestTile(std::int32_t script) {
    // Set before the send, which yields: whatever runs meanwhile already sees the player swim.
    if (script == kWaterScript) Swimming = true;
    SendToServer(BuildMessage("REQUESTTILE", {NumberText(script)}));
}

void SendGetPlayerSleep(std::int32_t index) {
    SendToServer(BuildMessage("GETPLAYERSLEEP", {NumberText(index)}));
}
