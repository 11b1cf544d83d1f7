// The location label of the game window: the current map's name in the colour of its kind.
#pragma once

// Shows CurrentMap's name in frmVX.lblLocation while "Map Names" is ticked, and nothing
// otherwise; the colour follows the map's moral either way.
void ShowLocationName();
