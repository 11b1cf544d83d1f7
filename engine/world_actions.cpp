// World actions and map clicks.
#include "engine/world_actions.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/trade_messages.h"
#include "core/world_messages.h"
#include "engine/chat_output.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "windows/frm_backpack.h"
#include "windows/frm_bank.h"
#include "windows/frm_gamble.h"
#include "windows/frm_invest.h"
#include "windows/frm_rocks.h"
#include "windows/frm_rune_forge.h"
#include "windows/frm_shop.h"
#include "windows/frm_vx.h"
#include "windows/item_pictures.h"

namespace {

constexpr std::int16_t kDugHole = 67;
constexpr std::int32_t kQuestOne = 1;

// The tile the own player stands on; a position the map does not hold stands on nothing.
Tile* TileUnderPlayer() {
    const Player& own = Players(OwnIndex);
    if (own.X >= MapWidth || own.Y >= MapHeight) return nullptr;
    return &CurrentMap.Tile(own.X, own.Y);
}

std::uint8_t TypeUnderPlayer() {
    const Tile* tile = TileUnderPlayer();
    return tile ? tile->Type : std::uint8_t{kTileNone};
}

// The windows of one column close together once any of them is shown. Testing a window creates
// it hidden, as every window's use does.
void ClearWhenAnyShown(std::initializer_list<pf::Form*> windows) {
    bool anyShown = false;
    for (pf::Form* window : windows) anyShown = anyShown || window->Visible();
    if (!anyShown) return;
    for (pf::Form* window : windows) pf::Unload(*window);
}

template <typename Window>
void Toggle(Window& (*accessor)()) {
    Window& window = accessor();
    if (window.Visible()) {
        pf::Unload(window);
    } else {
        window.Show(frmVX());
    }
}

template <typename Window>
void Close(Window& (*accessor)()) {
    pf::Unload(accessor());
}

void SendSearchMessage(const char* name, float x, float y) {
    double column = std::floor(static_cast<double>(x) / 32);
    double row = std::floor(static_cast<double>(y) / 32);
    if (!(column >= 0 && column < MapWidth && row >= 0 && row < MapHeight)) return;
    SendToServer(BuildMessage(name, {rt::NumberText(static_cast<long long>(column)),
                                     rt::NumberText(static_cast<long long>(row))}));
}

// The first inventory slot holding an item of the tool's type, or 0.
long FindTool(std::uint8_t type) {
    const Player& own = Players(OwnIndex);
    for (long slot = 1; slot <= InventorySlots; ++slot) {
        long item = own.Inventory(slot).ItemNum;
        if (item >= 1 && item <= 1500 && Items(item).Type == type) return slot;
    }
    return 0;
}

// Uses the tool; true when there was one.
bool UseTool(std::uint8_t type, const char* refusal) {
    long slot = FindTool(type);
    if (slot == 0) {
        AddChatText(refusal, 12);
        return false;
    }
    SendUseItem(static_cast<std::int32_t>(slot));
    DrawItemPictures();
    return true;
}

}  // namespace

void SendSearch(long Button, long Shift, float X, float Y) {
    SendSearchMessage("search", X, Y);
}

void SendSearchRight(long Button, long Shift, float X, float Y) {
    SendSearchMessage("search_right", X, Y);
}

void ActionBank() {
    ClearWhenAnyShown({&frmGamble(), &frmBackpack()});
    if (TypeUnderPlayer() == kTileBank) {
        Toggle(frmBank);
        return;
    }
    Close(frmBank);
    AddChatText("No place to bank here...", 12);
}

void ActionGamble() {
    ClearWhenAnyShown({&frmBank(), &frmBackpack()});
    if (TypeUnderPlayer() == kTileGamble) {
        Toggle(frmGamble);
        return;
    }
    Close(frmGamble);
    AddChatText("No place to gamble here...", 12);
}

void ActionInvest() {
    ClearWhenAnyShown({&frmBank(), &frmBackpack()});
    if (TypeUnderPlayer() == kTileGamble) {
        Toggle(frmInvest);
        return;
    }
    Close(frmInvest);
    AddChatText("No place to invest here...", 12);
}

void ActionRocks() {
    ClearWhenAnyShown({&frmBank(), &frmBackpack()});
    if (TypeUnderPlayer() == kTileGamble) {
        Toggle(frmRocks);
        return;
    }
    AddChatText("No place to play rocks here...", 12);
}

// On the combine tile the server opens the combine window itself.
void ActionCombine() {
    ClearWhenAnyShown({&frmGamble(), &frmBackpack(), &frmBank()});
    if (TypeUnderPlayer() == kTileScripted) return;
    Close(frmRuneForge);
    AddChatText("No place to combine here...", 12);
}

void ActionQuest() {
    const Tile* tile = TileUnderPlayer();
    if (!tile || tile->Type != kTileQuests) {
        AddChatText("No place to accept quests here...", 12);
        return;
    }
    if (tile->Data1 != kQuestOne) return;
    AddChatText(
        "Once you find what you need, you'll have known you have done the dedd... Please "
        "find a " +
            rt::Trim(Items(10).Name) + " and " + rt::Trim(Items(1).Name) + ".",
        10);
    SendQuestItem({10, 1, 0, 0, 0, 1, 0, 0, 0, kQuestOne});
}

void ActionBind() {
    if (TypeUnderPlayer() != kTileBind) {
        AddChatText("Nowhere to be bound.", 12);
        return;
    }
    const Player& own = Players(OwnIndex);
    SendPlayerBind(own.Map, own.X, own.Y);
    AddChatText("You have been bound.", 11);
}

// The window opens before the server's answer fills it.
void ActionShop() {
    const Player& own = Players(OwnIndex);
    if (own.TargetType == 1) {
        AddChatText("You cannot trade with NPC's.", 12);
        return;
    }
    if (own.Target == 0) {
        AddChatText("You don't have a valid target!", 12);
        return;
    }
    frmShop().Show(frmVX());
    frmShop().tmrPic.SetEnabled(true);
    SendPlayerGetShop(static_cast<std::int32_t>(OwnIndex));
}

void ActionMine() {
    UseTool(kItemPickaxe, "Cannot find required mining tool...");
}

void ActionFish() {
    UseTool(kItemFishingPole, "Cannot find required fishing tool...");
}

void ActionPickpocket() {
    UseTool(kItemPickPocket, "Cannot find required pickpocket tool...");
}

void ActionFarm() {
    UseTool(kItemFarm, "Cannot find required farming tool...");
}

void ActionSmith() {
    UseTool(kItemSmithing, "Cannot find required smithing tool...");
}

// A dug hole shows on bare ground until the map is loaded again.
void ActionDig() {
    Tile* tile = TileUnderPlayer();
    const std::int16_t mark = tile ? tile->Mask2 : 0;
    if (!UseTool(kItemDiggingTool, "Cannot find required digging tool...")) return;
    // The tile is looked up afresh: the send yields, and a map may have arrived meanwhile.
    tile = TileUnderPlayer();
    if (tile && mark == 0) tile->Mask2 = kDugHole;
}
