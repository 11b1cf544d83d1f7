// The play area's surfaces: the screen, the back buffer the pass composes, the five picture sheets,
// and the rectangles every copy shares.
#pragma once

#include <memory>

#include "platform/surface.h"
#include "platform/table.h"

// Slots of the surface table; 2, 5 and 8 stay empty.
inline constexpr long kScreenSurface = 0;
inline constexpr long kSpriteSheet = 1;
inline constexpr long kTileSheet = 3;
inline constexpr long kItemSheet = 4;
inline constexpr long kSpellSheet = 6;
inline constexpr long kWeatherSheet = 7;
inline constexpr long kBackBuffer = 9;

inline constexpr int kBackBufferWidth = 704;
inline constexpr int kBackBufferHeight = 384;

// The display that owns the surfaces; lives from InitDirectDraw to ReleaseDirectDraw.
extern std::unique_ptr<pf::DisplayDevice> DirectDrawObject;
extern rt::Table<std::unique_ptr<pf::Surface>, 0, 9> Surfaces;
// Bound to the play-area picture, so the copy to the screen never paints outside it.
extern std::shared_ptr<pf::Clipper> Clipper;
// The cell the last copy took from its sheet, and the screen place of the last copy to the screen.
extern pf::Rect SrcRect;
extern pf::Rect DestRect;

// Sets the display up for the game screen: shows the game window, creates the screen surface bound
// to the play area, then loads the back buffer and the sheets.
void InitDirectDraw();
// Creates a fresh back buffer and loads the five sheets; a missing sheet file ends the program
// after telling the player.
void LoadSurfaces();
bool SurfacesLost();
void ReleaseDirectDraw();

// Copies the cell SrcRect of a sheet onto the back buffer at (x, y): colour-keyed unless `opaque`.
// Nothing is drawn while either surface is missing, or where the fast copy draws nothing.
void DrawSheetCell(long sheet, int x, int y, bool opaque = false);
// The back buffer, or null before the surfaces exist.
pf::Surface* BackBuffer();
