// The item and spell pictures of the game window.
#include "windows/item_pictures.h"

#include <cstdint>
#include <utility>

#include "core/content.h"
#include "core/players.h"
#include "platform/program.h"
#include "windows/frm_chat.h"
#include "windows/frm_vx.h"

namespace {

// Paints 32 by 32 icons from the item and spell sheets held by the chat window into picture boxes.
// DrawItemPictures redraws the equipment and then the inventory or the spells, reading the
// player's slots afresh, while DrawItemIcon and DrawSpellIcon paint one box. Every icon goes
// through DrawSheetIcon, which copies one row of a sheet. Nothing is remembered between calls, so
// a changed slot shows only after another redraw.
constexpr int kIconSize = 32;

void CopyIcon(pf::PictureBox& box, const pf::PictureBox& sheet, long row) {
    DrawSheetIcon(box, sheet, row);
}

// The box shows its background colour only.
void Clear(pf::PictureBox& box) {
    box.Cls();
}

void DrawEquipment() {
    forms::frmVX& vx = frmVX();
    const Player& own = Players(OwnIndex);
    const std::pair<pf::PictureBox*, std::int32_t> places[] = {
        {&vx.WeaponImage, own.WeaponSlot}, {&vx.WeaponImage2, own.Weapon2Slot},
        {&vx.ShieldImage, own.ShieldSlot}, {&vx.HelmetImage, own.HelmetSlot},
        {&vx.ArmorImage, own.ArmorSlot},   {&vx.FaceImage, own.FaceSlot},
        {&vx.RearImage, own.RearSlot},     {&vx.LearImage, own.LearSlot},
        {&vx.RwristImage, own.RwristSlot}, {&vx.LwristImage, own.LwristSlot},
        {&vx.BodyImage, own.BodySlot},     {&vx.NeckImage, own.NeckSlot},
        {&vx.GlovesImage, own.GlovesSlot}, {&vx.RringImage, own.RringSlot},
        {&vx.LringImage, own.LringSlot},   {&vx.RlegImage, own.RlegSlot},
        {&vx.BootsImage, own.BootsSlot}};
    for (const auto& [box, slot] : places) {
        // Each box has its own guard, so an error at one place does not stop the rest. The copies
        // box = box and slot = slot are there because C++17 lambdas cannot capture structured
        // bindings directly.
        pf::PassOverErrors([&, box = box, slot = slot] {
            // Worn places hold inventory slot numbers counted from 1, so anything below 1 means
            // nothing is worn there.
            if (slot < 1) {
                Clear(*box);
                return;
            }
            long item = own.Inventory(slot).ItemNum;
            if (item >= 1 && item <= 1500) CopyIcon(*box, frmChat().picItems, Items(item).Pic);
        });
    }
}

void DrawInventory() {
    for (long i = 0; i < 25; ++i) {
        pf::PassOverErrors([i] {
            pf::PictureBox& box = frmVX().InvPic(i);
            // Pictures count from 0 and slots from 1: picture 24 shows slot 25.
            long item = Players(OwnIndex).Inventory(i + 1).ItemNum;
            if (item < 1) {
                Clear(box);
            } else if (item <= 1500) {
                CopyIcon(box, frmChat().picItems, Items(item).Pic);
            }
        });
    }
}

void DrawSpells() {
    for (long i = 0; i < 25; ++i) {
        pf::PassOverErrors([i] {
            pf::PictureBox& box = frmVX().picSpell(i);
            long spell = Players(OwnIndex).SpellSlot(i + 1);
            if (spell < 1) {
                Clear(box);
            } else if (spell <= 500) {
                CopyIcon(box, frmChat().picSpells, Spells(spell).Pic);
            }
        });
    }
}

}  // namespace

// The row's top edge is worked out wide, so every row of a tall sheet can be shown, not only the
// first 1024.
void DrawSheetIcon(pf::PictureBox& box, const pf::PictureBox& sheet, long row) {
    long long top = static_cast<long long>(row) * kIconSize;
    // Row 3 starts at 96 and needs a sheet at least 128 high. A row outside the sheet leaves the
    // box as it was. Passing this test also means top fits the int cast below.
    if (top < 0 || top + kIconSize > sheet.Picture().height()) return;
    box.BitBlt(0, 0, kIconSize, kIconSize, sheet.Picture(), 0, static_cast<int>(top));
}

void DrawItemIcon(pf::PictureBox& box, long item) {
    if (item >= 1 && item <= 1500) CopyIcon(box, frmChat().picItems, Items(item).Pic);
}

void DrawSpellIcon(pf::PictureBox& box, long spell) {
    if (spell >= 1 && spell <= 500) CopyIcon(box, frmChat().picSpells, Spells(spell).Pic);
}

void DrawItemPictures() {
    pf::PassOverErrors(DrawEquipment);
    pf::PassOverErrors([] {
        // The panels' own visibility decides, not whether another panel covers them.
        if (frmVX().VisInventory.VisibleFlag()) {
            DrawInventory();
        } else if (frmVX().picPlayerSpells.VisibleFlag()) {
            DrawSpells();
        }
    });
}
