// Generated picture sheets for drawing tests.
#include "support/play_sheets.h"

#include <QPainter>
#include <functional>

namespace testsupport {

namespace {

// Paints small pictures whose cell colours are computed from row and column, so a test can work
// out the colour it expects. The colour functions serve both sides: the sheet makers paint with
// them, and a test can compare their results with what PixelAt reads. Regular sheets come from
// MakeGrid; the tile sheet then repaints one cell, and the tall and weather sheets are painted
// directly. WritePlaySheets saves five sheets as bitmaps; the tall one is only handed back in
// memory.
constexpr int kCell = 32;

QImage MakeGrid(int columns, int rows, const std::function<pf::Colour(int, int)>& colour) {
    QImage sheet(columns * kCell, rows * kCell, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            painter.fillRect(column * kCell, row * kCell, kCell, kCell,
                             QColor::fromRgb(colour(row, column)));
        }
    }
    return sheet;
}

}  // namespace

// Every colour keeps its channels above 0, so none is the colour key.
pf::Colour SpriteColour(int sprite, int column) {
    // Red follows the column and green the sprite, so no two cells match; sprite 9 in column 11
    // gives (185, 200, 90), still within a byte.
    return pf::Rgb(20 + column * 15, 20 + sprite * 20, 90);
}
pf::Colour TileColour(int value) {
    return pf::Rgb(5 + value * 5, 160, 40);
}
pf::Colour ItemColour(int row) {
    return pf::Rgb(200, 5 + row * 6, 5);
}
pf::Colour SpellColour(int row, int column) {
    return pf::Rgb(5 + column * 100, 5, 10 + row * 8);
}

QImage MakeSpriteSheet() {
    return MakeGrid(12, 10, [](int r, int c) { return SpriteColour(r, c); });
}

QImage MakeTileSheet() {
    QImage sheet = MakeGrid(7, 6, [](int r, int c) { return TileColour(r * 7 + c); });
    QPainter painter(&sheet);
    // Tile 13 lies in column 13 % 7 = 6 and row 13 / 7 = 1, so its cell starts at (192, 32).
    int left = (kHollowTile % 7) * kCell;
    int top = (kHollowTile / 7) * kCell;
    painter.fillRect(left, top, kCell, kCell, Qt::black);
    painter.fillRect(left + 12, top + 12, 8, 8, QColor::fromRgb(TileColour(kHollowTile)));
    return sheet;
}

QImage MakeItemSheet() {
    return MakeGrid(1, 40, [](int r, int) { return ItemColour(r); });
}

pf::Colour TallItemColour(int row) {
    // Red repeats every 256 rows and green counts the repeats: row 0 gives (0, 60, 99), row 256
    // (0, 61, 99).
    return pf::Rgb(row % 256, 60 + row / 256, 99);
}

QImage MakeTallItemSheet() {
    // The height is 32 * 1025 + 16 = 32816, so row 1024 starts at 32768, one past the largest
    // signed 16-bit value, and the last row is cut to 16 pixels.
    QImage sheet(32, 32 * kCutRow + 16, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int row = 0; row <= kCutRow; ++row)
        painter.fillRect(0, 32 * row, 32, 32, QColor::fromRgb(TallItemColour(row)));
    return sheet;
}

QImage MakeSpellSheet() {
    return MakeGrid(2, 30, [](int r, int c) { return SpellColour(r, c); });
}

QImage MakeWeatherSheet() {
    QImage sheet(96, 96, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    // A QRect made from two points includes both corners: this one is 9 wide and 8 high.
    painter.fillRect(QRect(QPoint(6, 0), QPoint(14, 7)), QColor::fromRgb(kSnowColour));
    painter.fillRect(QRect(QPoint(16, 0), QPoint(23, 6)), QColor::fromRgb(kSplashColour));
    painter.fillRect(QRect(QPoint(0, 10), QPoint(61, 53)), QColor::fromRgb(kCloudColour));
    painter.fillRect(QRect(QPoint(0, 70), QPoint(64, 92)), QColor::fromRgb(kSleepColour));
    return sheet;
}

void WritePlaySheets(const std::filesystem::path& folder) {
    std::filesystem::path graphics = folder / "graphics";
    // QImage::save makes no folders, so this comes first.
    std::filesystem::create_directories(graphics);
    auto save = [&](const QImage& image, const char* name) {
        image.save(QString::fromStdString((graphics / name).string()), "BMP");
    };
    save(MakeSpriteSheet(), "sprites.bmp");
    save(MakeTileSheet(), "tiles.bmp");
    save(MakeItemSheet(), "items.bmp");
    save(MakeSpellSheet(), "Spells.bmp");
    save(MakeWeatherSheet(), "Weather.bmp");
}

pf::Colour PixelAt(const pf::Surface& surface, int x, int y) {
    // Alpha is forced to full, so only red, green and blue can make two pixels differ.
    return surface.Image().pixel(x, y) | 0xff000000u;
}

}  // namespace testsupport
