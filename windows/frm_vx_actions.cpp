// The game window's action menu, the sleep and wake-up, and the special-attack and scan-picture
// check boxes.
#include <cstdint>
#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "core/world_messages.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "engine/sound.h"
#include "engine/world_actions.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_chat.h"
#include "windows/frm_chat_menu.h"
#include "windows/frm_vx.h"
#include "windows/item_pictures.h"

namespace forms {

namespace {

// The action F1 repeats. A write that fails is not the player's concern.
void RecordHotkey(const char* action) {
    // All recorded actions share the one Hotkey entry, so each write replaces the one before:
    // after Fish and then Mine, only Mine is left.
    pf::PassOverErrors([action] { WriteIniValue("SETUP", "Hotkey", action, SetupIniPath()); });
}

}  // namespace

// Runs as part of WireEvents. An entry responds to a click only once its handler is assigned, so a
// new action needs a line here besides its method. Each lambda holds the bare window pointer and
// must not be called after the window is gone.
void frmVX::WireActionEvents() {
    mnuBank.Click = [this] { mnuBank_Click(); };
    mnubind.Click = [this] { mnubind_Click(); };
    mnuOpenChatMenu.Click = [this] { mnuOpenChatMenu_Click(); };
    mnuCombine.Click = [this] { mnuCombine_Click(); };
    mnuDig.Click = [this] { mnuDig_Click(); };
    mnuFarm.Click = [this] { mnuFarm_Click(); };
    mnuFish.Click = [this] { mnuFish_Click(); };
    mnuGamble.Click = [this] { mnuGamble_Click(); };
    mnuInvest.Click = [this] { mnuInvest_Click(); };
    mnuPickPock.Click = [this] { mnuPickPock_Click(); };
    mnuMine.Click = [this] { mnuMine_Click(); };
    mnuQuest.Click = [this] { mnuQuest_Click(); };
    mnuRocks.Click = [this] { mnuRocks_Click(); };
    mnuScan.Click = [this] { mnuScan_Click(); };
    mnuVShop.Click = [this] { mnuVShop_Click(); };
    mnuSleep.Click = [this] { mnuSleep_Click(); };
    mnuSmith.Click = [this] { mnuSmith_Click(); };
    mnuTrade.Click = [this] { mnuTrade_Click(); };
    tmrSleep.Tick = [this] { tmrSleep_Timer(); };
    chkSpecial.Click = [this] { chkSpecial_Click(); };
    chkSpecial2.Click = [this] { chkSpecial2_Click(); };
}

// Bank leaves the recorded hotkey alone, as do the other handlers here without a RecordHotkey
// call.
void frmVX::mnuBank_Click() {
    ActionBank();
}

void frmVX::mnubind_Click() {
    ActionBind();
    // Written after the action returns, so an error thrown by the action leaves the earlier hotkey
    // in place.
    RecordHotkey("Bind");
}

void frmVX::mnuOpenChatMenu_Click() {
    // One entry both opens and closes the chat menu window; closing unloads it instead of hiding
    // it.
    if (::frmChatMenu().Visible()) {
        pf::Unload(::frmChatMenu());
    } else {
        ::frmChatMenu().Show();
    }
}

void frmVX::mnuCombine_Click() {
    ActionCombine();
}

void frmVX::mnuDig_Click() {
    ActionDig();
}

void frmVX::mnuFarm_Click() {
    ActionFarm();
}

// The action is recorded whatever came of it.
void frmVX::mnuFish_Click() {
    ActionFish();
    RecordHotkey("Fish");
}

void frmVX::mnuGamble_Click() {
    ActionGamble();
    RecordHotkey("Gamble");
}

void frmVX::mnuInvest_Click() {
    ActionInvest();
}

void frmVX::mnuPickPock_Click() {
    ActionPickpocket();
    RecordHotkey("Pickpocket");
}

void frmVX::mnuMine_Click() {
    ActionMine();
    RecordHotkey("Mine");
}

void frmVX::mnuQuest_Click() {
    ActionQuest();
}

void frmVX::mnuRocks_Click() {
    ActionRocks();
}

// Names every item lying on the map; the scan picture ends with the last one found.
void frmVX::mnuScan_Click() {
    long found = 0;
    for (long slot = 1; slot <= MapItemSlots; ++slot) {
        long item = MapItems(slot).ItemNum;
        // Numbers outside 1..1500 are passed over before Items is indexed. With slots holding 0,
        // 7, 1501 and 12, items 7 and 12 are named, found ends at 2 and the picture shows 12.
        if (item < 1 || item > 1500) continue;
        AddChatText(rt::Trim(Items(item).Name) + " was spotted while scanning.", 14);
        // The box keeps nothing drawn while it is hidden.
        pf::PassOverErrors([&] {
            // This return leaves only the lambda, so an item is still counted below when the
            // picture box is hidden.
            if (!picTile.Visible()) return;
            DrawSheetIcon(picTile, ::frmChat().picItems, Items(item).Pic);
        });
        ++found;
    }
    if (found == 0) {
        // The old icon is wiped only when the scan finds nothing; otherwise a newly drawn icon
        // takes its place.
        picTile.Cls();
        AddChatText("No items found while scanning.", 12);
    }
    RecordHotkey("Scan");
}

void frmVX::mnuVShop_Click() {
    ActionShop();
}

void frmVX::mnuSleep_Click() {
    // A reference into the shared player table, so the flag set here is the one tmrSleep_Timer
    // clears.
    Player& own = Players(OwnIndex);
    // Refusing here keeps a second click from sending another sleep request, and it returns before
    // the hotkey is written.
    if (own.Sleeping > 0) {
        AddChatText("You are already sleeping.", 12);
        return;
    }
    own.Sleeping = 1;
    AddChatText("You have begun sleeping.", 15);
    PlaySfxWait("yawn.wav");
    SendGetPlayerSleep(static_cast<std::int32_t>(OwnIndex));
    // The wake-up depends on this timer: its handler resets Sleeping, without which every later
    // attempt would be refused above.
    tmrSleep.SetEnabled(true);
    // Any half-typed chat message is lost when sleep begins.
    txtSayMsg.SetText("");
    RecordHotkey("Sleep");
}

void frmVX::mnuSmith_Click() {
    ActionSmith();
    RecordHotkey("Smith");
}

// Only sends the request, with the player's own index as decimal text; no window is opened here.
void frmVX::mnuTrade_Click() {
    SendToServer(BuildMessage("opentrade", {rt::NumberText(static_cast<long long>(OwnIndex))}));
}

// Out of play the player cannot wake: the timer tries again at its next tick.
void frmVX::tmrSleep_Timer() {
    if (GameActive == 0) return;
    Players(OwnIndex).Sleeping = 0;
    PlaySfxWait("yawn.wav");
    AddChatText("You have awoken feeling rested.", 15);
    // Makes the wake-up happen once per sleep; left enabled, the timer would repeat the sound and
    // message at each tick.
    tmrSleep.SetEnabled(false);
}

// Only announces the state, and any value other than 1 counts as disabled.
void frmVX::chkSpecial_Click() {
    AddChatText(chkSpecial.Value() == 1 ? "Special attack enabled!" : "Special attack disabled!",
                2);
}

// Hiding the box loses what was drawn on it.
void frmVX::chkSpecial2_Click() {
    if (chkSpecial2.Value() == 1) {
        // Showing the box draws nothing by itself; it stays blank until a scan finds an item,
        // since mnuScan_Click draws only while it is visible.
        picTile.SetVisible(true);
    } else {
        picTile.SetVisible(false);
        picTile.ClearPicture();
    }
}

}  // namespace forms
