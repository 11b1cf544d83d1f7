// The inventory panel of the game window: the selected slot and the inventory list.
#pragma once

// The selected inventory picture, 0..24; the commands act on slot SelectedInvIndex + 1.
extern long SelectedInvIndex;

// Brings SelectedInvIndex back into 0..24 and rebuilds frmVX.lstInv with one line per slot of
// the own inventory. Passes over every error: a failing step leaves the list as far as it got.
void ListInventory();
