// The play area's surfaces.
#include "engine/surfaces.h"

#include <array>
#include <string_view>

#include "core/settings.h"
#include "engine/game_loop.h"
#include "platform/msgbox.h"
#include "windows/frm_vx.h"

// Creates, fills and releases the surfaces that the play area is composed from. InitDirectDraw
// makes the display, shows the window, ties the screen surface to the play-area picture and ends
// with LoadSurfaces, which fills the back buffer and the sheet slots. DrawSheetCell then copies
// one cell at a time from a sheet to the back buffer, reading the shared SrcRect.
std::unique_ptr<pf::DisplayDevice> DirectDrawObject;
rt::Table<std::unique_ptr<pf::Surface>, 0, 9> Surfaces;
std::shared_ptr<pf::Clipper> Clipper;
pf::Rect SrcRect;
pf::Rect DestRect;

namespace {

struct SheetFile {
    long slot;
    std::string_view path;
};

// In the order they are loaded.
constexpr std::array<SheetFile, 5> kSheets = {{
    {kSpriteSheet, "graphics\\sprites.bmp"},
    {kTileSheet, "graphics\\tiles.bmp"},
    {kItemSheet, "graphics\\items.bmp"},
    {kSpellSheet, "graphics\\Spells.bmp"},
    {kWeatherSheet, "graphics\\Weather.bmp"},
}};

}  // namespace

void InitDirectDraw() {
    DirectDrawObject = std::make_unique<pf::DisplayDevice>();
    frmVX().Show();
    // Windowed: the display mode is left alone.
    Surfaces(kScreenSurface) = pf::Surface::CreatePrimary();
    Clipper = std::make_shared<pf::Clipper>();
    Clipper->SetWindow(&frmVX().picScreen);
    Surfaces(kScreenSurface)->SetClipper(Clipper);
    LoadSurfaces();
}

void LoadSurfaces() {
    // All files are checked before the first slot is replaced.
    for (const SheetFile& sheet : kSheets) {
        if (!FileExists(sheet.path)) {
            pf::MsgBox(
                "You are missing graphic files required! Make sure you have the latest version of "
                "Brindlewood!",
                pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
            ShutdownGame();
        }
    }
    // The assignment destroys the former back buffer, so a pointer got earlier from BackBuffer()
    // must not be used after this.
    Surfaces(kBackBuffer) = std::make_unique<pf::Surface>(kBackBufferWidth, kBackBufferHeight);
    for (const SheetFile& sheet : kSheets) {
        // A file that is present but no readable bitmap leaves the slot empty: its pictures are
        // missing from the play area, and the game goes on.
        Surfaces(sheet.slot) = pf::Surface::FromBitmapFile(sheet.path);
    }
    DestRect = {0, 0, kBackBufferWidth, kBackBufferHeight};
}

bool SurfacesLost() {
    // Without a display the answer is false, which means "not lost" rather than "ready".
    return DirectDrawObject && DirectDrawObject->TestCooperativeLevel() != 0;
}

void ReleaseDirectDraw() {
    DirectDrawObject.reset();
    for (long slot = 0; slot <= 9; ++slot) Surfaces(slot).reset();
}

pf::Surface* BackBuffer() {
    return Surfaces(kBackBuffer).get();
}

// Set SrcRect before each call: x and y give only the target corner, and the cell's place and size
// come from SrcRect.
void DrawSheetCell(long sheet, int x, int y, bool opaque) {
    pf::Surface* target = Surfaces(kBackBuffer).get();
    const pf::Surface* source = Surfaces(sheet).get();
    if (!target || !source) return;
    target->BltFast(x, y, *source, SrcRect, opaque ? pf::BltMode::Opaque : pf::BltMode::Keyed);
}
