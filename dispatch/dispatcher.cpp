// The dispatcher: splits a message into its fields and hands it to the handler of its name.
#include "dispatch/dispatcher.h"

#include <string_view>
#include <unordered_map>

#include "dispatch/character_sheet.h"
#include "dispatch/chat_messages.h"
#include "dispatch/chat_tail.h"
#include "dispatch/class_messages.h"
#include "dispatch/combat_messages.h"
#include "dispatch/combine_messages.h"
#include "dispatch/editor_list_messages.h"
#include "dispatch/editor_record_messages.h"
#include "dispatch/fields.h"
#include "dispatch/info_popups.h"
#include "dispatch/inventory_messages.h"
#include "dispatch/login_messages.h"
#include "dispatch/map_messages.h"
#include "dispatch/npc_messages.h"
#include "dispatch/player_messages.h"
#include "dispatch/player_trade_messages.h"
#include "dispatch/shop_messages.h"
#include "dispatch/stall_messages.h"
#include "dispatch/stats_messages.h"
#include "dispatch/storage_messages.h"
#include "dispatch/vital_messages.h"
#include "dispatch/world_state_messages.h"
#include "engine/chat_output.h"
#include "engine/error_report.h"
#include "engine/game_loop.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_debug.h"

namespace {

// Handlers by lower-case message name. Names not listed (the chat names among them) go to the chat
// tail.
const std::unordered_map<std::string_view, MessageHandler>& Handlers() {
    static const std::unordered_map<std::string_view, MessageHandler> handlers = {
        {"alertmsg", HandleAlertMsg},
        {"fightmsg", HandleFightMsg},
        {"playerpmmsg", HandlePlayerPmMsg},
        {"allchars", HandleAllChars},
        {"loginok", HandleLoginOk},
        {"newcharclasses", HandleNewCharClasses},
        {"classesdata", HandleClassesData},
        {"ingame", HandleInGame},
        {"protectionstatus", HandleProtectionStatus},
        {"playerdata", HandlePlayerData},
        {"playermove", HandlePlayerMove},
        {"npcmove", HandleNpcMove},
        {"playerdir", HandlePlayerDir},
        {"npcdir", HandleNpcDir},
        {"dayswitch", HandleDaySwitch},
        {"playerlightning", HandlePlayerLightning},
        {"playerswim", HandlePlayerSwim},
        {"playerxy", HandlePlayerXY},
        {"playerding", HandlePlayerDing},
        {"checkformap", HandleCheckForMap},
        {"mapdata", HandleMapData},
        {"mapitemdata", HandleMapItemData},
        {"mapnpcdata", HandleMapNpcData},
        {"mapdone", HandleMapDone},
        {"spawnitem", HandleSpawnItem},
        {"spawnnpc", HandleSpawnNpc},
        {"npcdead", HandleNpcDead},
        {"mapkey", HandleMapKey},
        {"weather", HandleWeather},
        {"time", HandleTime},
        {"onlinelist", HandleOnlineList},
        // The fight, the vitals, the character sheet and the NPC shops.
        {"attack", HandleAttack},
        {"spellattack", HandleSpellAttack},
        {"bowstartattack", HandleBowStartAttack},
        {"bowattack", HandleBowAttack},
        {"npcattack", HandleNpcAttack},
        {"getplayertarget", HandleGetPlayerTarget},
        {"getallgold", HandleGetAllGold},
        {"playerhp", HandlePlayerHp},
        {"playermp", HandlePlayerMp},
        {"playersp", HandlePlayerSp},
        {"playerstats", HandlePlayerStats},
        {"picrstats", HandlePicrStats},
        {"trade", HandleTrade},
        {"selltrade", HandleSellTrade},
        // The editors' lists, updates and record loads.
        {"itemeditor", HandleItemEditor},
        {"npceditor", HandleNpcEditor},
        {"shopeditor", HandleShopEditor},
        {"signeditor", HandleSignEditor},
        {"spelleditor", HandleSpellEditor},
        {"updateitem", HandleUpdateItem},
        {"updatenpc", HandleUpdateNpc},
        {"updateshop", HandleUpdateShop},
        {"updatesign", HandleUpdateSign},
        {"updatespell", HandleUpdateSpell},
        {"maplistclear", HandleMapListClear},
        {"maplistadd", HandleMapListAdd},
        {"maplistend", HandleMapListEnd},
        {"edititem", HandleEditItem},
        {"editnpc", HandleEditNpc},
        {"editshop", HandleEditShop},
        {"editspell", HandleEditSpell},
        {"editsign", HandleEditSign},
        {"editmap", HandleEditMap},
        {"questeditor", HandleQuestEditor},
        // The inventory, the worn equipment and the spell list.
        {"playerinv", HandlePlayerInv},
        {"playerinvupdate", HandlePlayerInvUpdate},
        {"playerworneq", HandlePlayerWornEq},
        {"spells", HandleSpells},
        // Trades between players, player stalls and the item combine.
        {"opennewtrade", HandleOpenNewTrade},
        {"asktrade", HandleAskTrade},
        {"sendplayershop", HandleSendPlayerShop},
        {"sendplayershoptarget", HandleSendPlayerShopTarget},
        {"playercombine", HandlePlayerCombine},
        {"combinemessege", HandleCombineMessege},
        // The information popups of things looked at.
        {"playermapstats", HandlePlayerMapStats},
        {"npcstats", HandleNpcStats},
        {"itemstats", HandleItemStats},
        {"itemequipstats", HandleItemEquipStats},
        // The bank and the backpack.
        {"sendplayerbank", HandleSendPlayerBank},
        {"openbackpack", HandleOpenBackpack},
        {"sendplayerbackpack", HandleSendPlayerBackpack},
    };
    return handlers;
}

void TraceMessage(std::string_view name) {
    RunStep([&] {
        forms::frmDebug& debug = frmDebug();
        if (!debug.Visible()) return;
        AppendToTextBox(debug.txtDebug,
                        "[HANDLE DATA] (Processed Packet " + std::string(name) + " )", true);
    });
}

// First the component that raised the error, then the report the player is asked to pass on.
void ReportMessageError(const rt::Error& error) {
    std::string description =
        error.Description().empty() ? rt::DescribeError(error.Number()) : error.Description();
    pf::MsgBox(std::string(kErrorSource), pf::Buttons::Ok, pf::Icon::None,
               std::string(kErrorSource));
    ShowExecutionErrorBox(CurrentProcName, error.Number(), description);
}

}  // namespace

std::vector<std::string_view> HandledMessageNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, handler] : Handlers()) names.push_back(name);
    return names;
}

void HandleServerMessage(std::string_view message) {
    try {
        Fields fields(message, Fields::Borrowed{});
        TraceMessage(fields.Text(0));
        const std::string name = rt::ToLower(fields.Text(0));
        Next next = Next::ChatTail;
        auto handler = Handlers().find(name);
        if (handler != Handlers().end()) next = handler->second(fields);
        if (next == Next::ChatTail) RunChatTail(name, fields);
    } catch (const rt::Error& error) {
        if (IsReportedError(error.Number())) {
            pf::PassOverErrors([&] { ReportMessageError(error); });
        }
    } catch (const std::exception&) {
        // Passed over like every error that is not reported; the message is given up.
    }
}
