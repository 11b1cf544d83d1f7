// Drawing the figures of the play area: players and NPCs with their walking and attack frames, the
// swing, spell effects, lightning, the own stat bars, sparkles, and the labels over players.
#pragma once

// Player rows are 1..80, map NPC slots 1..20. A sprite, NPC, item or spell number outside its
// sheet or table draws nothing for that figure; the other copies of the routine are still made.
void DrawPlayer(long player);
// The upper 16 rows of the sprite: the own player while swimming.
void DrawPlayerTopHalf(long player);
// Tall NPCs (number 700 and above) are 64 rows high and drawn one tile higher.
void DrawNpc(long slot);
// A tall NPC again, over the players.
void DrawTallNpc(long slot);
void DrawPlayerAttack(long player);
void DrawNpcAttack(long slot, long x, long y);
void DrawPlayerSpell(long player, long spell);
void DrawPlayerSpellLarge(long player, long spell);
void DrawNpcSpell(long slot, long picture);
// Tile coordinates of the struck player.
void DrawLightning(long x, long y);
// The own player's HP, MP and SP bars under its sprite.
void DrawPlayerBars();
void DrawPlayerSparkles(long player);

// Labels, drawn into the back buffer's text context while the game loop holds it.
void DrawPlayerName(long player);
void DrawPlayerGuild(long player);
void DrawPlayerTitle(long player);
void DrawPlayerAfk(long player);
void DrawPlayerLevelUp(long player);
void DrawPlayerHealthState(long player);

// The width of a stat bar of 32 pixels for a value and its maximum: 0 with no maximum or a value
// below 0, never more than the whole bar.
int BarWidth(long value, long maximum);
