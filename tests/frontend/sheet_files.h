// Small picture sheets for the front end's tests: bitmaps whose 32 by 32 cells each have a colour
// of their own, written below the program's folder as the game stores them.
#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/scrambler.h"

namespace testsupport {

inline const char* const kSheetFiles[] = {"Sprites.bmp", "Tiles.bmp", "Items.bmp", "Weather.bmp",
                                          "Spells.bmp"};

// The colour of the cell in column `column` and row `row` of a test sheet.
inline QColor CellColour(int column, int row) {
    return QColor(column * 20, row * 20, 160);
}

// A sheet of 12 columns and 10 rows of cells.
inline QImage ColouredSheet() {
    QImage sheet(12 * 32, 10 * 32, QImage::Format_RGB32);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 12; ++column)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    sheet.setPixelColor(column * 32 + x, row * 32 + y, CellColour(column, row));
    return sheet;
}

// Writes the five sheets into `folder`/graphics, masked as they lie while the program is not
// running when `masked` is set.
inline void WriteSheets(const std::filesystem::path& folder, bool masked) {
    std::filesystem::create_directories(folder / "graphics");
    QImage sheet = ColouredSheet();
    for (const char* name : kSheetFiles) {
        std::filesystem::path path = folder / "graphics" / name;
        sheet.save(QString::fromStdString(path.string()), "BMP");
        if (masked) MaskGraphicFile(path.string());
    }
}

inline std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the sheet's header reads as a bitmap again.
inline bool SheetUnmasked(const std::filesystem::path& file) {
    std::string bytes = ReadFileBytes(file);
    return bytes.size() > 14 && bytes.substr(0, 2) == "BM" && bytes[10] == 54 && bytes[14] == 40;
}

}  // namespace testsupport
