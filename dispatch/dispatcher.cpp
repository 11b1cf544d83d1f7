// The dispatcher: splits a message into its fields and hands it to the handler of its name.
#include "dispatch/dispatcher.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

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
using NamedHandler = std::pair<std::string_view, MessageHandler>;
constexpr NamedHandler kHandlers[] = {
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

// Every message passes through this lookup, the steps many times a pass: the name is hashed as it
// is lowered, in one pass and without building a string, into a table with room to spare so that
// a probe or two finds it.
class HandlerTable {
public:
    // No handled name is longer; a longer name is never looked up.
    static constexpr std::size_t kLongestName = 31;

    HandlerTable() {
        for (const NamedHandler& entry : kHandlers) {
            std::size_t slot = Hash(entry.first) & kMask;
            while (slots_[slot].second) slot = (slot + 1) & kMask;
            slots_[slot] = entry;
        }
    }

    // The handler of the name, lowered into the caller's buffer; null for a name not listed.
    MessageHandler Find(std::string_view name, std::array<char, kLongestName>& lowered) const {
        if (name.size() > kLongestName) return nullptr;
        std::uint32_t hash = kOffset;
        for (std::size_t i = 0; i < name.size(); ++i) {
            char c = name[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            lowered[i] = c;
            hash = Step(hash, c);
        }
        const std::string_view key(lowered.data(), name.size());
        for (std::size_t slot = hash & kMask; slots_[slot].second; slot = (slot + 1) & kMask) {
            if (slots_[slot].first == key) return slots_[slot].second;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kSize = 512;
    static constexpr std::size_t kMask = kSize - 1;
    static constexpr std::uint32_t kOffset = 2166136261u;
    static_assert(std::size(kHandlers) * 3 <= kSize, "the table keeps two thirds free");
    static_assert(
        [] {
            for (const NamedHandler& entry : kHandlers) {
                if (entry.first.size() > kLongestName) return false;
                for (char c : entry.first) {
                    if (c >= 'A' && c <= 'Z') return false;
                }
            }
            return true;
        }(),
        "listed names are lower-case and fit the lowering buffer");

    static std::uint32_t Step(std::uint32_t hash, char c) {
        return (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    static std::uint32_t Hash(std::string_view name) {
        std::uint32_t hash = kOffset;
        for (char c : name) hash = Step(hash, c);
        return hash;
    }

    std::array<NamedHandler, kSize> slots_{};
};

const HandlerTable& Handlers() {
    static const HandlerTable table;
    return table;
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
    for (const NamedHandler& entry : kHandlers) names.push_back(entry.first);
    return names;
}

void HandleServerMessage(std::string_view message) {
    // An error that is not reported is passed over like every other; the message is given up.
    pf::GuardErrors(
        [&] {
            Fields fields(message, Fields::Borrowed{});
            const std::string_view sent = fields.Text(0);
            TraceMessage(sent);
            std::array<char, HandlerTable::kLongestName> buffer;
            const MessageHandler handler = Handlers().Find(sent, buffer);
            // A name longer than every handled one is lowered here instead, for the chat tail.
            const bool longName = sent.size() > buffer.size();
            const std::string lowered = longName ? rt::ToLower(sent) : std::string();
            const std::string_view name =
                longName ? std::string_view(lowered) : std::string_view(buffer.data(), sent.size());
            const Next next = handler ? handler(fields) : Next::ChatTail;
            if (next == Next::ChatTail) RunChatTail(name, fields);
        },
        [](const rt::Error& error) {
            if (IsReportedError(error.Number())) {
                pf::PassOverErrors([&] { ReportMessageError(error); });
            }
        });
}
