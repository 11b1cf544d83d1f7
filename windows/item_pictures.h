// The item and spell pictures of the game window.
#pragma once

// Paints the 17 equipment pictures, then the 25 inventory pictures while the inventory panel is
// open, otherwise the 25 spell icons while the spell book is open. Never fails: a picture whose
// copy fails keeps what it showed.
void DrawItemPictures();

namespace pf {
class PictureBox;
}

// Copies the 32 by 32 icon of a sheet's row (at its left edge) to the top left of the box. Every
// window that shows an item or spell icon draws it here: a row the sheet does not hold whole
// (negative, or past or cut by its foot) leaves the box as it was.
void DrawSheetIcon(pf::PictureBox& box, const pf::PictureBox& sheet, long row);

// Copies the icon of item 1..1500, or of spell 1..500, from its sheet to the top left of the box;
// any other number, or an icon row the sheet does not reach, leaves the box as it was.
void DrawItemIcon(pf::PictureBox& box, long item);
void DrawSpellIcon(pf::PictureBox& box, long spell);
