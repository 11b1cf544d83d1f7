// Bow arrows: the flight across the map that the server starts, the hits it reports, and the arrow
// where it stopped with the line of the shot.
#pragma once

// Flies the own player's arrow from the tile (X, Y) in direction Dir (0 up, 1 down, 2 left,
// 3 right), tile by tile up to the map's edge; true when something stopped it. Only tiles of the
// map are tested.
bool FlyArrow(long Dir, long X, long Y);
// Reports every map NPC and player on the tile and makes the last one hit the own target; a
// blocked tile or key door stops the arrow and clears the target. True when anything was there.
bool ArrowHitTest(long Shooter, long X, long Y);
// "ARROWDAMAGENPC" and "ARROWDAMAGEPLAYER".
void SendArrowDamageNpc(long Shooter, long Slot, long MapNum);
void SendArrowDamagePlayer(long Shooter, long Player, long MapNum);

// The arrow picture on the tile (ArrowX, ArrowY).
void DrawArrow(long Index, long ArrowX, long ArrowY);
// A black line from the centre of the shooter's tile to the centre of the arrow's tile.
void DrawShotLine(long Index, long ArrowX, long ArrowY);
