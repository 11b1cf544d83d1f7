// The item and spell pictures of the game window.
#pragma once

// Paints the 17 equipment pictures, then the 25 inventory pictures while the inventory panel is
// open, otherwise the 25 spell icons while the spell book is open. Never fails: a picture whose
// copy fails keeps what it showed.
void DrawItemPictures();
