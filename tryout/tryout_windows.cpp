// The list of the program's windows.
#include "tryout/tryout_windows.h"

#include <string>
#include <type_traits>

#include "editors/frm_attribute_dialogs.h"
#include "editors/frm_editor.h"
#include "editors/frm_gathering_dialogs.h"
#include "editors/frm_index.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_map_editor.h"
#include "editors/frm_map_list.h"
#include "editors/frm_map_properties.h"
#include "editors/frm_motd.h"
#include "editors/frm_npc_editor.h"
#include "editors/frm_quest_editor.h"
#include "editors/frm_shop_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "frontend/frm_agreement.h"
#include "frontend/frm_chars.h"
#include "frontend/frm_credits.h"
#include "frontend/frm_delete_account.h"
#include "frontend/frm_gui.h"
#include "frontend/frm_guide.h"
#include "frontend/frm_intro.h"
#include "frontend/frm_login.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_new_account.h"
#include "frontend/frm_new_char.h"
#include "frontend/frm_new_password.h"
#include "frontend/frm_send_get_data.h"
#include "windows/frm_backpack.h"
#include "windows/frm_bank.h"
#include "windows/frm_buddy_list.h"
#include "windows/frm_chat.h"
#include "windows/frm_chat_menu.h"
#include "windows/frm_debug.h"
#include "windows/frm_drop.h"
#include "windows/frm_gamble.h"
#include "windows/frm_give_gold.h"
#include "windows/frm_guilds.h"
#include "windows/frm_invest.h"
#include "windows/frm_item_info.h"
#include "windows/frm_map.h"
#include "windows/frm_options.h"
#include "windows/frm_profile.h"
#include "windows/frm_quest.h"
#include "windows/frm_rocks.h"
#include "windows/frm_rune_forge.h"
#include "windows/frm_shop.h"
#include "windows/frm_trade.h"
#include "windows/frm_vx.h"

namespace testsupport {

namespace {

// Hands each listed form to a callback, one after another, and puts it away before the next is
// created. ForEveryWindow is a hand-kept list of Visit calls, and Visit does the work for one form
// type: it gets the form from pf::Use, runs the callback, then hides or unloads it, a choice made
// at compile time from the type. A new form is left out until it gets a line in the list.
template <typename T>
void Visit(const std::function<void(pf::Form&)>& visit) {
    // Kept as the concrete type, while the callback sees it as pf::Form, so every T listed has to
    // derive from that class.
    T& form = pf::Use<T>();
    visit(form);
    // Unloading the game window ends the program; it is hidden instead.
    if constexpr (std::is_same_v<T, forms::frmVX>) {
        form.hide();
    } else {
        // The callback's reference is meant for the length of its call: what it wants to keep from
        // a form has to be copied before this runs.
        pf::Unload(form);
    }
}

}  // namespace

// The callback must hold a function, as calling an empty std::function throws. It runs on the
// calling thread, in the order of the lines below.
void ForEveryWindow(const std::function<void(pf::Form&)>& visit) {
    Visit<forms::frmBackpack>(visit);
    Visit<forms::frmBank>(visit);
    Visit<forms::frmBuddyList>(visit);
    Visit<forms::frmChat>(visit);
    Visit<forms::frmChatMenu>(visit);
    Visit<forms::frmDebug>(visit);
    Visit<forms::frmDrop>(visit);
    Visit<forms::frmGamble>(visit);
    Visit<forms::frmGiveGold>(visit);
    Visit<forms::frmGuilds>(visit);
    Visit<forms::frmInvest>(visit);
    Visit<forms::frmItemInfo>(visit);
    Visit<forms::frmMap>(visit);
    Visit<forms::frmOptions>(visit);
    Visit<forms::frmProfile>(visit);
    Visit<forms::frmQuest>(visit);
    Visit<forms::frmRocks>(visit);
    Visit<forms::frmRuneForge>(visit);
    Visit<forms::frmShop>(visit);
    Visit<forms::frmTrade>(visit);
    // This one is still loaded, though hidden, while the forms after it are visited.
    Visit<forms::frmVX>(visit);
    Visit<forms::frmAgreement>(visit);
    Visit<forms::frmChars>(visit);
    Visit<forms::frmCredits>(visit);
    Visit<forms::frmDeleteAccount>(visit);
    Visit<forms::frmGUI>(visit);
    Visit<forms::frmGuide>(visit);
    Visit<forms::frmIntro>(visit);
    Visit<forms::frmLogin>(visit);
    Visit<forms::frmMainMenu>(visit);
    Visit<forms::frmNewAccount>(visit);
    Visit<forms::frmNewChar>(visit);
    Visit<forms::frmNewPassword>(visit);
    Visit<forms::frmSendGetData>(visit);
    // From here on, several forms have no header named after them, since one header can declare
    // more than one. There are fewer includes than visits, so the two lists cannot be matched line
    // for line.
    Visit<forms::frmMapWarp>(visit);
    Visit<forms::frmMapItem>(visit);
    Visit<forms::frmMapKey>(visit);
    Visit<forms::frmKeyOpen>(visit);
    Visit<forms::frmMapHp>(visit);
    Visit<forms::frmScript>(visit);
    Visit<forms::frmSign>(visit);
    Visit<forms::frmEditor>(visit);
    Visit<forms::frmMapMine>(visit);
    Visit<forms::frmMapFish>(visit);
    Visit<forms::frmMapSmith>(visit);
    Visit<forms::frmMapFarm>(visit);
    Visit<forms::frmIndex>(visit);
    Visit<forms::frmItemEditor>(visit);
    Visit<forms::frmMapEditor>(visit);
    Visit<forms::frmMapList>(visit);
    Visit<forms::frmMapProperties>(visit);
    Visit<forms::frmMOTD>(visit);
    Visit<forms::frmNpcEditor>(visit);
    Visit<forms::frmQuestEditor>(visit);
    Visit<forms::frmShopEditor>(visit);
    Visit<forms::frmSignEditor>(visit);
    Visit<forms::frmSpellEditor>(visit);
}

}  // namespace testsupport
