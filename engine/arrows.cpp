// Bow arrows.
#include "engine/arrows.h"

#include "core/players.h"
#include "engine/surfaces.h"

void DrawArrow(long Index, long ArrowX, long ArrowY) {
    SrcRect = {0, 800, 32, 832};
    DrawSheetCell(kSpellSheet, static_cast<int>(ArrowX * 32), static_cast<int>(ArrowY * 32));
}

void DrawShotLine(long Index, long ArrowX, long ArrowY) {
    pf::Surface* buffer = BackBuffer();
    if (!buffer) return;
    const Player& shooter = Players(Index);
    buffer->SetForeColour(pf::Rgb(0, 0, 0));
    buffer->DrawLine(shooter.X * 32 + 16, shooter.Y * 32 + 16, static_cast<int>(ArrowX * 32 + 16),
                     static_cast<int>(ArrowY * 32 + 16));
}
