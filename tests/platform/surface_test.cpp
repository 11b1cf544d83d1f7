// The surfaces: colour key, the all-or-nothing fast copy, the clipped copy, shapes, text and the
// copy to the screen.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <span>
#include <vector>

#include "platform/picture.h"

namespace {

// Paints known colours on surfaces, runs one drawing operation and reads pixels back from the
// image to see what it changed. Copies are tried with and without the key and across the edges of
// target and source, then come shapes, text, the device's loss and the copy to a window.
// Rectangles are left, top, right, bottom with the last two exclusive, so {0, 0, 4, 1} is four
// pixels wide and one high. Several tests expect black where nothing was drawn, so they need a new
// surface to start out black.
constexpr pf::Colour kRed = pf::Rgb(255, 0, 0);
constexpr pf::Colour kGreen = pf::Rgb(0, 200, 0);
// One step of red away from the key, so a key match with any tolerance would wrongly drop it.
constexpr pf::Colour kNearBlack = pf::Rgb(1, 0, 0);
constexpr pf::Colour kBlack = pf::Rgb(0, 0, 0);

// Forces the alpha byte to opaque before comparing; this works only because the pf::Rgb colours
// have that byte set too.
pf::Colour At(const pf::Surface& surface, int x, int y) {
    return surface.Image().pixel(x, y) | 0xff000000u;
}

void Fill(pf::Surface& surface, pf::Colour colour) {
    surface.Image().fill(colour);
}

// A 4 by 1 source: pure black, near black, red, pure black.
pf::Surface KeyedStrip() {
    pf::Surface strip(4, 1);
    strip.Image().setPixel(0, 0, kBlack);
    strip.Image().setPixel(1, 0, kNearBlack);
    strip.Image().setPixel(2, 0, kRed);
    strip.Image().setPixel(3, 0, kBlack);
    return strip;
}

}  // namespace

TEST(Surface, KeyedCopyLeavesPureBlackOutAndDrawsNearBlack) {
    pf::Surface target(8, 8);
    Fill(target, kGreen);
    pf::Surface strip = KeyedStrip();
    ASSERT_TRUE(target.BltFast(2, 3, strip, {0, 0, 4, 1}, pf::BltMode::Keyed));
    // The strip covers columns 2 to 5 of row 3. Its first and last pixels are black, so the green
    // beneath must survive at 2 and 5.
    EXPECT_EQ(At(target, 2, 3), kGreen);
    EXPECT_EQ(At(target, 3, 3), kNearBlack);
    EXPECT_EQ(At(target, 4, 3), kRed);
    EXPECT_EQ(At(target, 5, 3), kGreen);
}

TEST(Surface, OpaqueCopyDrawsBlackToo) {
    pf::Surface target(8, 8);
    Fill(target, kGreen);
    pf::Surface strip = KeyedStrip();
    ASSERT_TRUE(target.BltFast(0, 0, strip, {0, 0, 4, 1}, pf::BltMode::Opaque));
    EXPECT_EQ(At(target, 0, 0), kBlack);
    EXPECT_EQ(At(target, 2, 0), kRed);
}

// A copy that does not fit whole is refused whole and returns false. The 4 by 4 cell at 28, 20
// ends exactly at 32, 24, the target's size, and is drawn; at column 29 it would end at 33.
TEST(Surface, FastCopyCrossingAnyEdgeDrawsNothingAtAll) {
    struct Case {
        int x;
        int y;
        bool drawn;
    };
    const Case cases[] = {
        {28, 20, true},   // touching the right and bottom edges from inside
        {29, 10, false},  // one column past the right edge
        {10, 21, false},  // one row past the bottom edge
        {-1, 10, false},  // left of the surface
        {10, -1, false},  // above the surface
        {40, 40, false},  // wholly outside
    };
    pf::Surface cell(4, 4);
    Fill(cell, kRed);
    for (const Case& c : cases) {
        pf::Surface target(32, 24);
        Fill(target, kGreen);
        EXPECT_EQ(target.BltFast(c.x, c.y, cell, {0, 0, 4, 4}, pf::BltMode::Keyed), c.drawn)
            << c.x << "," << c.y;
        int red = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x) red += At(target, x, y) == kRed;
        // Red is not the key, so a drawn cell shows all 4 * 4 = 16 pixels; a clipped one would
        // give a count in between.
        EXPECT_EQ(red, c.drawn ? 16 : 0) << c.x << "," << c.y;
    }
}

// The source rectangle must lie whole in the sheet as well. The first starts at row 64, just past
// the last row, the second lies to the left, and the third is refused although its rows 48 to 63
// exist.
TEST(Surface, SourceCellOutsideItsSheetDrawsNothing) {
    pf::Surface sheet(32, 64);
    Fill(sheet, kRed);
    pf::Surface target(64, 64);
    EXPECT_FALSE(target.BltFast(0, 0, sheet, {0, 64, 32, 96}, pf::BltMode::Keyed));
    EXPECT_FALSE(target.BltFast(0, 0, sheet, {-32, 0, 0, 32}, pf::BltMode::Keyed));
    EXPECT_FALSE(target.BltFast(0, 0, sheet, {0, 48, 32, 80}, pf::BltMode::Keyed));
    EXPECT_EQ(At(target, 5, 5), kBlack);
}

// Where BltFast would refuse, Blt cuts: of columns and rows 4 to 13 only 4 to 7 exist in the
// target, and those are drawn.
TEST(Surface, PlainCopyIsClippedToTheTarget) {
    pf::Surface source(10, 10);
    Fill(source, kRed);
    pf::Surface target(8, 8);
    target.Blt({4, 4, 14, 14}, source, {0, 0, 10, 10});
    EXPECT_EQ(At(target, 3, 3), kBlack);
    EXPECT_EQ(At(target, 4, 4), kRed);
    EXPECT_EQ(At(target, 7, 7), kRed);
}

TEST(Surface, LineLeavesOutItsLastPoint) {
    pf::Surface target(10, 10);
    target.SetForeColour(kRed);
    target.DrawLine(1, 1, 4, 1);
    EXPECT_EQ(At(target, 1, 1), kRed);
    EXPECT_EQ(At(target, 3, 1), kRed);
    EXPECT_EQ(At(target, 4, 1), kBlack);
    // A line that leaves the surface draws what lies inside.
    target.DrawLine(8, 5, 20, 5);
    EXPECT_EQ(At(target, 9, 5), kRed);
}

TEST(Surface, BoxHasItsOutlineInTheForeColourAndIsFilledInTheFillColour) {
    pf::Surface target(10, 10);
    target.SetForeColour(kRed);
    target.SetFillColour(kGreen);
    // The box takes columns 2 to 6 and rows 2 to 5, so 6, 5 is the far corner of its outline and
    // 7, 6 is already outside.
    target.DrawBox(2, 2, 7, 6);
    EXPECT_EQ(At(target, 2, 2), kRed);
    EXPECT_EQ(At(target, 6, 5), kRed);
    EXPECT_EQ(At(target, 4, 4), kGreen);
    EXPECT_EQ(At(target, 7, 6), kBlack);
    // A box without width draws nothing.
    target.DrawBox(8, 0, 8, 4);
    EXPECT_EQ(At(target, 8, 1), kBlack);
}

TEST(Surface, EllipseIsFilledInsideItsBox) {
    pf::Surface target(20, 20);
    target.SetForeColour(kRed);
    target.SetFillColour(kGreen);
    target.DrawEllipse(2, 2, 18, 18);
    EXPECT_EQ(At(target, 10, 10), kGreen);
    EXPECT_EQ(At(target, 2, 2), kBlack);
    EXPECT_EQ(At(target, 19, 19), kBlack);
}

TEST(Surface, TextThroughTheContextIsDrawnInItsColourOnATransparentBackground) {
    pf::Surface target(120, 40);
    Fill(target, kGreen);
    pf::Font font("Arial", 16);
    pf::DeviceContext* dc = target.GetDC();
    ASSERT_NE(dc, nullptr);
    // One context at a time.
    EXPECT_EQ(target.GetDC(), nullptr);
    dc->SelectFont(font);
    dc->SetTextColour(kRed);
    dc->TextOut(2, 2, "Hello");
    target.ReleaseDC(dc);
    int red = 0;
    int other = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            pf::Colour c = At(target, x, y);
            red += c == kRed;
            other += c != kRed && c != kGreen;
        }
    }
    // The letters' shapes depend on the font the machine supplies, so only a rough lower bound is
    // asked for.
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0) << "no background box and no blended edge";
    EXPECT_NE(target.GetDC(), nullptr) << "the context can be taken again once given back";
}

// An outlined label drawn at once must leave exactly the pixels its copies drawn one after the
// other leave, wherever it lands: inside, across each edge, and off the surface.
TEST(Surface, StyledTextLeavesThePixelsOfItsCopiesDrawnInTurn) {
    const pf::Font font("Arial", 12);
    const QPoint outline[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const QPoint shadow[] = {{1, 1}};
    const QPoint places[] = {{10, 8}, {-7, 8}, {50, 8}, {10, -5}, {10, 20}, {-20, -9}, {200, 8}};
    for (std::span<const QPoint> offsets :
         {std::span<const QPoint>(outline), std::span<const QPoint>(shadow)}) {
        for (const QPoint& at : places) {
            pf::Surface inTurn(64, 24), atOnce(64, 24);
            // A background of many colours, so a pixel written that should be kept shows.
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // Red reaches 63 * 4 = 252 and green 23 * 10 = 230, which fit a byte; the
                    // product reaches 63 * 23 = 1449 and has to be masked.
                    const pf::Colour colour = pf::Rgb(x * 4, y * 10, (x * y) & 0xff);
                    inTurn.Image().setPixel(x, y, colour);
                    atOnce.Image().setPixel(x, y, colour);
                }
            }
            std::vector<QPoint> copies;
            for (const QPoint& offset : offsets) copies.push_back(at + offset);
            // The reference draws the green copies first and the red text over them, so
            // TextOutStyled must also let red win where they overlap.
            pf::DeviceContext* dc = inTurn.GetDC();
            dc->SelectFont(font);
            dc->SetTextColour(kGreen);
            dc->TextOutAt(copies, "Wren the Bold");
            dc->SetTextColour(kRed);
            dc->TextOut(at.x(), at.y(), "Wren the Bold");
            inTurn.ReleaseDC(dc);
            dc = atOnce.GetDC();
            dc->SelectFont(font);
            dc->SetTextColour(kRed);
            dc->TextOutStyled(at.x(), at.y(), offsets, kGreen, "Wren the Bold");
            atOnce.ReleaseDC(dc);
            EXPECT_EQ(atOnce.Image(), inTurn.Image())
                << "at " << at.x() << "," << at.y() << " with " << offsets.size() << " copies";
        }
    }
}

TEST(DisplayDevice, ReportsALossOnlyUntilRestored) {
    pf::DisplayDevice device;
    EXPECT_EQ(device.TestCooperativeLevel(), 0);
    device.SimulateLoss();
    EXPECT_NE(device.TestCooperativeLevel(), 0);
    device.RestoreAllSurfaces();
    EXPECT_EQ(device.TestCooperativeLevel(), 0);
}

TEST(Surface, CopyToTheScreenLandsOnlyInsideTheClipperWindow) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    pf::PictureBox box(&window, "picScreen", 20, 10, 40, 30);
    window.show();
    pf::Surface back(80, 60);
    Fill(back, kRed);
    auto clipper = std::make_shared<pf::Clipper>();
    clipper->SetWindow(&box);
    std::unique_ptr<pf::Surface> screen = pf::Surface::CreatePrimary();
    screen->SetClipper(clipper);
    // The screen surface takes screen coordinates, so the box's corner is converted, and only
    // after the window is shown and has its place.
    QPoint origin = box.mapToGlobal(QPoint(0, 0));
    // The back buffer is larger than the box: only the box's share reaches it.
    screen->Blt({origin.x(), origin.y(), origin.x() + 80, origin.y() + 60}, back, {0, 0, 80, 60});
    const QImage& shown = box.Picture();
    ASSERT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(shown.pixel(0, 0) | 0xff000000u, kRed);
    // The last pixel of the 40 by 30 box: the copy reached its far corner without the picture
    // growing to 80 by 60.
    EXPECT_EQ(shown.pixel(39, 29) | 0xff000000u, kRed);
}
