// The inventory and equipment panels of the game window: the inventory list, the pictures'
// mouse events, the item commands, the figure and the picture timer.
#include "windows/inventory_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "core/trade_messages.h"
#include "core/world_messages.h"
#include "engine/chat_output.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_drop.h"
#include "windows/frm_give_gold.h"
#include "windows/frm_vx.h"
#include "windows/item_pictures.h"
#include "windows/item_requests.h"

long SelectedInvIndex = 0;

namespace {

constexpr const char* kFreeSlot = "<free inventory slot>";
constexpr const char* kProductName = "Brindlewood";
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr long kLeastStaminaToUse = 2;
const QColor kSlotBackground(64, 64, 64);
const QColor kWhite(255, 255, 255);
const QColor kLineGrey(128, 128, 128);

long SelectedSlot() {
    return SelectedInvIndex + 1;
}

// The item number in a slot of the own inventory; 0 for a slot outside the inventory, which the
// commands treat as holding nothing.
long ItemIn(long slot) {
    if (slot < 1 || slot > InventorySlots) return 0;
    return GetPlayerInvItemNum(OwnIndex, slot);
}

bool IsItem(long item) {
    return item >= 1 && item <= 1500;
}

bool Exhausted() {
    if (GetPlayerSP(OwnIndex) >= kLeastStaminaToUse) return false;
    AddChatText("Cannot Use Items while Exhausted!", 12);
    return true;
}

// A price for the player's own shop: the whole text as a number, rounded half to even, and only
// what a price can be, 1 up to the largest 32-bit amount.
bool ReadPrice(const std::string& text, std::int32_t& price) {
    double number = 0;
    try {
        number = rt::RoundHalfEven(rt::TypedStrictNumber(text));
    } catch (const rt::Error&) {
        return false;
    }
    if (!std::isfinite(number) || number < 1 || number > std::numeric_limits<std::int32_t>::max())
        return false;
    price = static_cast<std::int32_t>(number);
    return true;
}

bool IsWorn(const Player& player, long slot) {
    for (std::int32_t place :
         {player.ArmorSlot,  player.WeaponSlot, player.Weapon2Slot, player.HelmetSlot,
          player.ShieldSlot, player.BootsSlot,  player.GlovesSlot,  player.RringSlot,
          player.LringSlot,  player.NeckSlot,   player.RlegSlot,    player.LlegSlot,
          player.WaistSlot,  player.RwristSlot, player.LwristSlot,  player.BodySlot,
          player.EyeSlot,    player.RearSlot,   player.LearSlot,    player.FaceSlot}) {
        if (place == slot) return true;
    }
    return false;
}

std::string InventoryLine(long slot) {
    const Player& player = Players(OwnIndex);
    const InvSlot& held = player.Inventory(slot);
    if (held.ItemNum < 1 || held.ItemNum > 1500) return kFreeSlot;
    const Item& item = Items(held.ItemNum);
    std::string name = rt::Trim(item.Name);
    std::string number = rt::NumberText(static_cast<long long>(slot));
    if (item.Type == kItemCurrency) {
        return number + ": " + name + " (" + rt::NumberText(static_cast<long long>(held.Value)) +
               ")";
    }
    if (IsWorn(player, slot) || held.Durability > 0) return number + ": " + name;
    return kFreeSlot;
}

}  // namespace

void ListInventory() {
    pf::PassOverErrors([] {
        if (SelectedInvIndex > 24) SelectedInvIndex = 24;
        if (SelectedInvIndex < 0) SelectedInvIndex = 0;
        frmVX().lstInv.Clear();
        for (long slot = 1; slot <= InventorySlots; ++slot) {
            frmVX().lstInv.AddItem(InventoryLine(slot));
        }
    });
}

void RequestInvSlotStat(long index) {
    SendRequestItemStat(static_cast<std::int32_t>(index + 1));
}

namespace forms {

void frmVX::CreateInventoryControls() {
    picInv2.SetBackColor(kSlotBackground);
    for (pf::Label* label : {&Label1, &lblGiveItem, &lblSellItem, &lblDestroy, &lblDropItem,
                             &lblPlaceShop, &lblUseItem}) {
        label->SetForeColor(kWhite);
        label->SetFont("Verdana", 8.25, true);
        label->setAlignment(Qt::AlignCenter);
    }
    Label1.SetFont("Verdana", 6.75, true);
    Label29.SetForeColor(kWhite);
    Label29.SetFont("Arial", 9, true);

    // Each line runs from an equipment picture across to the figure's edge at the same height.
    pf::PictureBox* pictures[] = {
        &HelmetImage, &RearImage,   &FaceImage,    &NeckImage,   &LearImage,   &BodyImage,
        &ArmorImage,  &LwristImage, &RwristImage,  &ShieldImage, &WeaponImage, &LringImage,
        &RringImage,  &GlovesImage, &WeaponImage2, &RlegImage,   &BootsImage,  &HelmetImage};
    const int figureLeft = imgSkeleton.Left() + 40;
    const int figureRight = imgSkeleton.Left() + imgSkeleton.Width() - 40;
    for (long k = 0; k <= 17; ++k) {
        const pf::PictureBox& picture = *pictures[k];
        int middle = picture.Top() + picture.Height() / 2;
        int left = picture.Left() + picture.Width();
        int right = figureLeft;
        if (picture.Left() > figureLeft) {
            left = figureRight;
            right = picture.Left();
        }
        // The helmet's second line drops from its foot to the figure's head.
        if (k == 17) {
            left = picture.Left() + picture.Width() / 2;
            right = left + 1;
        }
        pf::Shape& line = pointtoequip.Create(k, &Skeleton, "pointtoequip", std::min(left, right),
                                              k == 17 ? picture.Top() + picture.Height() : middle,
                                              std::max(1, std::abs(right - left)), k == 17 ? 8 : 1);
        line.SetFillColor(kLineGrey);
        line.SetBorderColor(kLineGrey);
        line.lower();
    }
    imgSkeleton.lower();
}

void frmVX::WireInventoryEvents() {
    for (long i = 0; i <= 24; ++i) {
        InvPic(i).MouseDown = [this, i](int button, int shift, int x, int y) {
            InvPic_MouseDown(i, button, shift, x, y);
        };
        InvPic(i).Click = [this, i] { InvPic_Click(i); };
        InvPic(i).DblClick = [this, i] { InvPic_DblClick(i); };
    }
    lblUseItem.Click = [this] { lblUseItem_Click(); };
    lblDropItem.Click = [this] { lblDropItem_Click(); };
    lblGiveItem.Click = [this] { lblGiveItem_Click(); };
    lblSellItem.Click = [this] { lblSellItem_Click(); };
    lblDestroy.Click = [this] { lblDestroy_Click(); };
    lblPlaceShop.Click = [this] { lblPlaceShop_Click(); };
    Label29.Click = [this] { Label29_Click(); };
    imgSkeleton.Click = [this] { imgSkeleton_Click(); };
    VisInvTimer.Tick = [this] { VisInvTimer_Timer(); };
}

void frmVX::InvPic_MouseDown(long index, int button, int shift, int x, int y) {
    if (button == kLeftButton) {
        SelectedInvIndex = index;
        // The list is sorted as text, so this row need not be slot index + 1; nothing acts on the
        // row, every command takes the slot from SelectedInvIndex.
        if (lstInv.ListCount() > index) lstInv.SetListIndex(index);
        long item = ItemIn(index + 1);
        if (IsItem(item)) DrawItemIcon(picInv2, item);
    } else if (button == kRightButton) {
        RequestInvSlotStat(index);
    }
}

void frmVX::InvPic_Click(long index) {
    SelectedInvIndex = index;
}

void frmVX::InvPic_DblClick(long index) {
    SelectedInvIndex = index;
    if (Exhausted()) return;
    SendUseItem(static_cast<std::int32_t>(index + 1));
}

// The slot is not tested for an item: the server answers a use of an empty slot.
void frmVX::lblUseItem_Click() {
    if (Exhausted()) return;
    SendUseItem(static_cast<std::int32_t>(SelectedSlot()));
}

void frmVX::lblDropItem_Click() {
    long slot = SelectedSlot();
    long item = ItemIn(slot);
    if (!IsItem(item)) return;
    if (Items(item).Type == kItemCurrency) {
        ::frmDrop().Show();
        return;
    }
    SendMapDropItem(static_cast<std::int32_t>(slot),
                    static_cast<std::int32_t>(GetPlayerInvItemValue(OwnIndex, slot)));
}

void frmVX::lblGiveItem_Click() {
    long slot = SelectedSlot();
    if (slot < 1 || slot > InventorySlots) return;
    long item = ItemIn(slot);
    if (item == 0) {
        AddChatText("You have no item selected!", 12);
        return;
    }
    if (!IsItem(item)) return;
    if (Items(item).Type == kItemCurrency) {
        if (pf::MsgBox("Give more then one gold?", pf::Buttons::YesNo, pf::Icon::None,
                       kProductName) == pf::Answer::Yes) {
            ::frmGiveGold().Show(::frmVX());
            return;
        }
        // The box yields: an update may have emptied the slot or put another item in it, and
        // only the gold asked about may go.
        if (ItemIn(slot) != item) return;
    }
    SendToServer(BuildMessage("GIVEITEM", {rt::NumberText(static_cast<long long>(item)), "1"}));
}

// The slot is fixed at the click; the sale goes out only when the slot still holds the item
// asked about once the box is answered, as an update may have arrived while it was open.
void frmVX::lblSellItem_Click() {
    long slot = SelectedSlot();
    long item = ItemIn(slot);
    if (item == 0) {
        AddChatText("You have no item selected!", 12);
        return;
    }
    if (!IsItem(item)) return;
    SendSellItem(static_cast<std::int32_t>(slot), [slot, item] { return ItemIn(slot) == item; });
}

void frmVX::lblDestroy_Click() {
    long slot = SelectedSlot();
    long item = ItemIn(slot);
    if (!IsItem(item) || Items(item).Type == kItemCurrency) return;
    SendMapDestroyItem(static_cast<std::int32_t>(slot),
                       static_cast<std::int32_t>(GetPlayerInvItemValue(OwnIndex, slot)),
                       [slot, item] { return ItemIn(slot) == item; });
}

void frmVX::lblPlaceShop_Click() {
    long slot = SelectedSlot();
    std::string answer =
        pf::InputBox("How much would you like to sell this item for?", kProductName);
    std::int32_t price = 0;
    if (!ReadPrice(answer, price)) {
        pf::MsgBox("Invalid Amount!!", pf::Buttons::Ok, pf::Icon::None, kProductName);
        return;
    }
    SendPlayerShopGiveItem(static_cast<std::int32_t>(OwnIndex), static_cast<std::int32_t>(slot),
                           price);
    pf::MsgBox(
        "To view your items for sale, target yourself then right-click on the screen and select "
        "'Shop'.",
        pf::Buttons::Ok, pf::Icon::Information, kProductName);
}

void frmVX::Label29_Click() {
    for (pf::PictureBox* panel : {&ShopPicture, &VisInventory, &picPlayerSpells, &CharStats,
                                  &showskills, &Training, &SkillList})
        panel->SetVisible(false);
    lstTrade.SetVisible(false);
    Skeleton.SetVisible(true);
}

void frmVX::imgSkeleton_Click() {
    ListInventory();
    DrawItemPictures();
}

void frmVX::VisInvTimer_Timer() {
    ListInventory();
    DrawItemPictures();
}

}  // namespace forms
