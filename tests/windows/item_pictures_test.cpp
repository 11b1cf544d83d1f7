// The item and spell pictures of the game window, drawn from generated sheets.
#include "windows/item_pictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include "core/content.h"
#include "core/players.h"
#include "support/play_sheets.h"
#include "support/temp_folder.h"
#include "windows/frm_chat.h"
#include "windows/frm_vx.h"

namespace {

// Row r of a generated sheet is one colour; item rows are reddish, spell rows bluish.
QColor ItemRow(int row) {
    return QColor(40 + row, 10, 20);
}
QColor SpellRow(int row) {
    return QColor(10, 20, 40 + row);
}
QColor TallRow(int row) {
    return QColor(row % 256, row / 256, 99);
}
const QColor kMarked(255, 0, 255);

QImage Sheet(int rows, QColor (*colour)(int)) {
    QImage sheet(32, 32 * rows, QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row) {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) sheet.setPixelColor(x, 32 * row + y, colour(row));
        }
    }
    return sheet;
}

QColor TopLeft(const pf::PictureBox& box) {
    return box.Picture().pixelColor(0, 0);
}
QColor Rim(const pf::PictureBox& box) {
    return box.Picture().pixelColor(32, 32);
}

void Mark(pf::PictureBox& box) {
    QImage marked(33, 33, QImage::Format_RGB32);
    marked.fill(kMarked);
    box.SetPicture(marked);
}

class DrawItemPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        // The game window's load fills the sheets from the program folder, so it comes first.
        frmVX();
        frmChat().picItems.SetPicture(Sheet(8, ItemRow));
        frmChat().picSpells.SetPicture(Sheet(8, SpellRow));
        OwnIndex = 2;
        Items(5).Pic = 3;
        Items(6).Pic = 1024;
        Spells(4).Pic = 6;
    }
    testsupport::TempFolder folder_;
};

TEST_F(DrawItemPicturesTest, EquipmentShowsTheWornSlotsItems) {
    forms::frmVX& vx = frmVX();
    Player& own = Players(2);
    own.Inventory(2).ItemNum = 5;
    own.Inventory(9).ItemNum = 6;
    own.WeaponSlot = 2;
    own.HelmetSlot = 0;
    own.ShieldSlot = 7;  // a free slot
    own.ArmorSlot = 30;  // no such slot
    own.BodySlot = 9;    // an icon row past the sheet's 16-bit reach
    own.BootsSlot = 2;
    for (pf::PictureBox* box : {&vx.HelmetImage, &vx.ShieldImage, &vx.ArmorImage, &vx.BodyImage})
        Mark(*box);

    DrawItemPictures();
    EXPECT_EQ(TopLeft(vx.WeaponImage), ItemRow(3));
    EXPECT_EQ(Rim(vx.WeaponImage), vx.WeaponImage.BackColor());
    EXPECT_EQ(TopLeft(vx.HelmetImage), vx.HelmetImage.BackColor()) << "cleared";
    EXPECT_EQ(TopLeft(vx.ShieldImage), kMarked) << "left as it was";
    EXPECT_EQ(TopLeft(vx.ArmorImage), kMarked) << "left as it was";
    EXPECT_EQ(TopLeft(vx.BodyImage), kMarked) << "left as it was";
    EXPECT_EQ(TopLeft(vx.BootsImage), ItemRow(3)) << "drawn after a failed place";
}

TEST_F(DrawItemPicturesTest, TheOpenPanelDecidesBetweenInventoryAndSpells) {
    forms::frmVX& vx = frmVX();
    Player& own = Players(2);
    own.Inventory(1).ItemNum = 5;
    own.Inventory(2).ItemNum = 0;
    own.Inventory(3).ItemNum = 1600;
    own.SpellSlot(1) = 4;
    own.SpellSlot(2) = 0;
    own.SpellSlot(3) = 501;
    auto markAll = [&] {
        for (long i = 0; i < 3; ++i) {
            Mark(vx.InvPic(i));
            Mark(vx.picSpell(i));
        }
    };
    const QColor grey(64, 64, 64);

    // Both panels set visible: the inventory wins and the spell icons are not painted.
    markAll();
    vx.VisInventory.SetVisible(true);
    vx.picPlayerSpells.SetVisible(true);
    DrawItemPictures();
    EXPECT_EQ(TopLeft(vx.InvPic(0)), ItemRow(3));
    EXPECT_EQ(TopLeft(vx.InvPic(1)), grey) << "cleared";
    EXPECT_EQ(TopLeft(vx.InvPic(2)), kMarked) << "no such item";
    EXPECT_EQ(TopLeft(vx.picSpell(0)), kMarked);

    markAll();
    vx.VisInventory.SetVisible(false);
    DrawItemPictures();
    EXPECT_EQ(TopLeft(vx.picSpell(0)), SpellRow(6));
    EXPECT_EQ(TopLeft(vx.picSpell(1)), grey) << "cleared";
    EXPECT_EQ(TopLeft(vx.picSpell(2)), kMarked) << "no such spell";
    EXPECT_EQ(TopLeft(vx.InvPic(0)), kMarked);

    markAll();
    vx.picPlayerSpells.SetVisible(false);
    DrawItemPictures();
    EXPECT_EQ(TopLeft(vx.InvPic(0)), kMarked);
    EXPECT_EQ(TopLeft(vx.picSpell(0)), kMarked);
}

// The icon's top edge is worked out in 32 bits: a tall sheet shows its rows past 1023 as well.
TEST_F(DrawItemPicturesTest, ATallSheetShowsRowsPastTheSixteenBitReach) {
    forms::frmVX& vx = frmVX();
    frmChat().picItems.SetPicture(Sheet(1030, TallRow));
    Items(5).Pic = 1029;
    Items(6).Pic = 1030;  // just past the sheet
    Players(2).Inventory(1).ItemNum = 5;
    Players(2).Inventory(2).ItemNum = 6;
    Mark(vx.InvPic(1));
    vx.VisInventory.SetVisible(true);
    DrawItemPictures();
    EXPECT_EQ(TopLeft(vx.InvPic(0)), TallRow(1029));
    EXPECT_EQ(TopLeft(vx.InvPic(1)), kMarked) << "left as it was";
}

// The one rule every window's icons follow: a row the sheet holds whole is drawn, any other row
// leaves the box as it was.
TEST_F(DrawItemPicturesTest, AnIconRowIsDrawnOnlyWhenTheSheetHoldsItWhole) {
    forms::frmVX& vx = frmVX();
    frmChat().picItems.SetPicture(testsupport::MakeTallItemSheet());
    const struct {
        long row;
        bool drawn;
    } cases[] = {{0, true},
                 {testsupport::kTallRow, true},
                 {testsupport::kCutRow, false},
                 {testsupport::kCutRow + 1, false},
                 {-1, false},
                 {70000, false},
                 {-2147483647L - 1, false}};
    for (const auto& c : cases) {
        Mark(vx.picInv2);
        DrawSheetIcon(vx.picInv2, frmChat().picItems, c.row);
        QColor expected =
            c.drawn ? QColor::fromRgb(testsupport::TallItemColour(static_cast<int>(c.row)))
                    : kMarked;
        EXPECT_EQ(TopLeft(vx.picInv2), expected) << c.row;
        EXPECT_EQ(vx.picInv2.Picture().pixelColor(31, 31), expected) << c.row;
    }
}

TEST_F(DrawItemPicturesTest, NeverFails) {
    OwnIndex = 0;
    frmVX().VisInventory.SetVisible(true);
    EXPECT_NO_THROW(DrawItemPictures());
}

}  // namespace
