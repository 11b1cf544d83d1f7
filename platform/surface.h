// Drawing surfaces for the play area: system-memory pictures with black as colour key, the fast
// and the clipped blit, shapes in a current fore and fill colour, text through a device context,
// and the screen surface that shows a picture box's share of the screen.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/picture.h"

namespace pf {

// Left, top, right, bottom: the right column and the bottom row are outside the rectangle.
struct Rect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    bool operator==(const Rect&) const = default;
};

// A colour as red, green and blue; screen colour values are built from it where text needs one.
using Colour = QRgb;
constexpr Colour Rgb(int red, int green, int blue) {
    return 0xff000000u | (static_cast<Colour>(red & 0xff) << 16) |
           (static_cast<Colour>(green & 0xff) << 8) | static_cast<Colour>(blue & 0xff);
}

enum class BltMode {
    Opaque,  // every source pixel is copied
    Keyed,   // pure black source pixels are left out
};

// A font for text on a surface, made once and kept: the height is the character cell's height in
// pixels, as the program asks for it.
class Font {
public:
    Font(std::string_view face, int cellHeight, bool thin = false, bool italic = false);
    const QFont& Qt() const { return font_; }

    // The pixels a text covers, as runs along rows relative to its top-left corner.
    struct Run {
        int x;
        int y;
        int length;
    };
    // Text is Windows-1252 bytes. Shapes are kept: the same names are drawn pass after pass.
    const std::vector<Run>& ShapeOf(std::string_view text) const;

    // An outlined or shadowed text as it ends up: the copies at the offsets in turn in the outline
    // colour, then the text itself at (0, 0). Labels are drawn pass after pass, so drawing the
    // result once beats drawing every copy; it is kept as a grid over the box it covers, one kind
    // per pixel, which a row is drawn from four pixels at a time.
    enum StyledKind : std::uint8_t { kUncovered = 0, kOutline = 1, kText = 2 };
    struct StyledShape {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> kinds;  // row after row, `width` a row
    };
    const StyledShape& StyledShapeOf(std::string_view text, std::span<const QPoint> offsets) const;

private:
    QFont font_;
    mutable std::unordered_map<std::string, std::vector<Run>> shapes_;
    mutable std::unordered_map<std::string, StyledShape> styledShapes_;
};

class Surface;

// The text context of one surface, valid between the surface's GetDC and ReleaseDC. Text is drawn
// with a transparent background, all of its characters, with the point as its top-left corner.
class DeviceContext {
public:
    void SelectFont(const Font& font);
    void SetTextColour(Colour colour);
    // Text is Windows-1252 bytes.
    void TextOut(int x, int y, std::string_view text);
    // The same text at several points in turn, as outlines and shadows are drawn.
    void TextOutAt(std::span<const QPoint> points, std::string_view text);
    // The text at the offsets from (x, y) in the outline colour, then at (x, y) in the text
    // colour: the same pixels as TextOutAt and TextOut in turn, each pixel written once.
    void TextOutStyled(int x, int y, std::span<const QPoint> offsets, Colour outline,
                       std::string_view text);

private:
    friend class Surface;
    explicit DeviceContext(QImage& image) : image_(image) {}
    QImage& image_;
    const Font* font_ = nullptr;
    Colour textColour_ = Rgb(0, 0, 0);
};

// The display that owns the surfaces. Nothing takes it from this program, so its surfaces are never
// lost on their own; a test can make it report a loss.
class DisplayDevice {
public:
    // 0 while every surface is usable; any other value means the surfaces are lost.
    int TestCooperativeLevel() const { return lost_ ? kSurfacesLost : 0; }
    void RestoreAllSurfaces() { lost_ = false; }
    void SimulateLoss() { lost_ = true; }

    static constexpr int kSurfacesLost = 1;

private:
    bool lost_ = false;
};

// Ties the screen surface to the window it may paint: copies onto the screen land only inside it.
class Clipper {
public:
    void SetWindow(PictureSurface* window) { window_ = window; }
    PictureSurface* Window() const { return window_; }

private:
    QPointer<PictureSurface> window_;
};

class Surface {
public:
    // A black off-screen surface of that size.
    Surface(int width, int height);
    // The screen: it has no pixels of its own and shows what is copied onto it in the window of
    // its clipper.
    static std::unique_ptr<Surface> CreatePrimary();
    // An off-screen surface of the bitmap's own size, or null when the file cannot be read.
    static std::unique_ptr<Surface> FromBitmapFile(std::string_view relativePath);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool IsPrimary() const { return primary_; }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

    // The fast copy of a source rectangle with its top-left at (x, y). Nothing is drawn when the
    // source rectangle does not lie wholly inside the source or the destination would not lie
    // wholly inside this surface: there is no partial picture. Returns whether it drew.
    bool BltFast(int x, int y, const Surface& source, const Rect& sourceRect, BltMode mode);

    // The plain copy: the source rectangle onto the destination rectangle (same size), clipped to
    // this surface, or for the screen to its clipper's window (the destination then in screen
    // coordinates).
    void Blt(const Rect& destination, const Surface& source, const Rect& sourceRect);
    void SetClipper(std::shared_ptr<Clipper> clipper) { clipper_ = std::move(clipper); }

    // Lines, ellipses and boxes keep the colours last set on the surface.
    void SetForeColour(Colour colour) { foreColour_ = colour; }
    void SetFillColour(Colour colour) { fillColour_ = colour; }
    Colour ForeColour() const { return foreColour_; }
    Colour FillColour() const { return fillColour_; }
    // From the first point up to, not including, the last one.
    void DrawLine(int x1, int y1, int x2, int y2);
    // Inside the box from (x1, y1) to (x2, y2), the right and bottom edge outside: outline in the
    // fore colour, interior in the fill colour.
    void DrawEllipse(int x1, int y1, int x2, int y2);
    void DrawBox(int x1, int y1, int x2, int y2);

    // The text context; one at a time, given back with ReleaseDC.
    DeviceContext* GetDC();
    void ReleaseDC(DeviceContext* context);

private:
    Surface() = default;
    void PutPixel(int x, int y, Colour colour);

    QImage image_;
    bool primary_ = false;
    std::shared_ptr<Clipper> clipper_;
    Colour foreColour_ = Rgb(0, 0, 0);
    Colour fillColour_ = Rgb(0, 0, 0);
    std::unique_ptr<DeviceContext> context_;
};

}  // namespace pf
