// What the play area needs of the map editor: whether it is open, and the names of the scripts of
// scripted tiles.
#pragma once

#include <string>

// True while the map editor is open: clicks on the play area go to it, and the game loop draws
// every cell's attribute letters.
extern bool MapEditing;

// One mouse down or move on the play area (x, y in its pixels; button 1 left, 2 right, or the
// sum held): paints while the map editor is open, does nothing otherwise.
void EditMapTile(int Button, int Shift, float X, float Y);

// The name of a scripted tile's script number; "[]" for a number without one.
std::string GetScriptTileName(long Number);
