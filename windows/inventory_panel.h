// The inventory and equipment panels of the game window: the selected slot, the inventory list,
// and the request for an item's description.
#pragma once

// The selected inventory picture, 0..24; the commands act on slot SelectedInvIndex + 1.
extern long SelectedInvIndex;

// Brings SelectedInvIndex back into 0..24 and rebuilds frmVX.lstInv with one line per slot of
// the own inventory. Passes over every error: a failing step leaves the list as far as it got.
void ListInventory();

// Asks the server to describe the item in inventory slot index + 1; the answer opens an item
// information window.
void RequestInvSlotStat(long index);
