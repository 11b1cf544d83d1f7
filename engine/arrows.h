// Bow arrows: the arrow where it stopped and the line of the shot.
#pragma once

// The arrow picture on the tile (ArrowX, ArrowY).
void DrawArrow(long Index, long ArrowX, long ArrowY);
// A black line from the centre of the shooter's tile to the centre of the arrow's tile.
void DrawShotLine(long Index, long ArrowX, long ArrowY);
