// A play area for drawing tests: generated sheets in a fresh program folder, loaded into the
// surfaces, and the back buffer read back pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/surfaces.h"
#include "engine/text_drawing.h"
#include "platform/program.h"
#include "support/play_sheets.h"
#include "support/temp_folder.h"

namespace testsupport {

class PlayArea : public ::testing::Test {
protected:
    void SetUp() override {
        WritePlaySheets(folder_.Path());
        folder_.UseAsProgramFolder();
        LoadSurfaces();
    }

    pf::Colour At(int x, int y) const { return PixelAt(*BackBuffer(), x, y); }

    void FillBackBuffer(pf::Colour colour) { BackBuffer()->Image().fill(colour); }

    // How many pixels of the rectangle have the colour.
    int Count(pf::Colour colour, int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, kBackBufferHeight); ++y)
            for (int x = std::max(left, 0); x < std::min(right, kBackBufferWidth); ++x)
                count += At(x, y) == colour;
        return count;
    }

    // Runs the label drawing with the back buffer's text context out, as the game loop does.
    void WithText(const std::function<void()>& draw) {
        if (!GameFont) SetGameFont("Verdana", 14);
        TextDC = BackBuffer()->GetDC();
        draw();
        BackBuffer()->ReleaseDC(TextDC);
        TextDC = nullptr;
    }

    // A tick count that reads as set: a stored tick of 0 means never.
    static std::int32_t Now() { return static_cast<std::int32_t>(std::max(pf::TickCount(), 1u)); }

    TempFolder folder_;
};

}  // namespace testsupport
