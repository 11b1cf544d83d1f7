// Drawing surfaces for the play area.
#include "platform/surface.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/picture.h"
#include "platform/text_codec.h"

namespace pf {

namespace {

// Only pure black is the colour key: a near-black pixel is part of the picture.
constexpr QRgb kKeyColour = 0x000000u;

// Applies to the plain and the styled cache of each font separately. A cache that has reached it
// is emptied whole before the next new entry goes in.
constexpr std::size_t kMaxShapes = 1024;

// Right and Bottom are exclusive, so {0, 0, 32, 32} fits a 32 by 32 picture exactly. Empty and
// inverted rectangles fail too, so a caller that passes this test has at least one pixel to copy.
bool Inside(const Rect& rect, int width, int height) {
    return rect.Left >= 0 && rect.Top >= 0 && rect.Right <= width && rect.Bottom <= height &&
           rect.Left < rect.Right && rect.Top < rect.Bottom;
}

}  // namespace

Font::Font(std::string_view face, int cellHeight, bool thin, bool italic) {
    font_.setFamily(ToQt(face));
    font_.setWeight(thin ? QFont::Thin : QFont::Normal);
    font_.setItalic(italic);
    // Crisp text in exactly the colour asked for, as the old display drew it.
    font_.setStyleStrategy(QFont::NoAntialias);
    // A height of zero or less becomes 1. The shrinking loop does not run for 1, so the pixel size
    // set here is the one that stays.
    int height = std::max(cellHeight, 1);
    font_.setPixelSize(height);
    // The program gives the height of the whole character cell; Qt sizes the em square, which is
    // smaller than the cell by the font's leading: shrink until the cell fits.
    for (int size = height; size > 1; --size) {
        // The metrics have to be taken again for each size, since they belong to the font as it is
        // now. If nothing fits, the loop ends with size 2 in place.
        font_.setPixelSize(size);
        if (QFontMetrics(font_).height() <= height) break;
    }
}

// Draws the text once into a scratch picture and reads the covered pixels back as runs. The
// reference returned points into the cache: adding entries leaves it valid, but the clearing of a
// full cache does not, so use it before asking this font for another shape.
const std::vector<Font::Run>& Font::ShapeOf(std::string_view text) const {
    auto found = shapes_.find(std::string(text));
    if (found != shapes_.end()) return found->second;
    // Texts come from the server and the players: keep the cache bounded.
    if (shapes_.size() >= kMaxShapes) shapes_.clear();
    QString qtText = ToQt(text);
    QFontMetrics metrics(font_);
    // Room around the text for overhanging and slanted glyphs.
    const int pad = metrics.height();
    QImage picture(metrics.horizontalAdvance(qtText) + 2 * pad, metrics.height() + 2 * pad,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent is added to put the top-left corner of the
        // character cell at (pad, pad).
        painter.drawText(pad, pad + metrics.ascent(), qtText);
    }
    std::vector<Run> runs;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            // The pen colour plays no part here: a pixel belongs to the text when its alpha is at
            // least 128, and the drawing calls supply the colour later.
            if (qAlpha(row[x]) < 128) {
                ++x;
                continue;
            }
            int start = x;
            while (x < picture.width() && qAlpha(row[x]) >= 128) ++x;
            // Taking the padding off makes the run relative to the text's corner. With pad 16,
            // covered columns 20 to 24 in row 18 become {4, 2, 5}. Overhanging glyphs can give
            // negative x or y.
            runs.push_back({start - pad, y - pad, x - start});
        }
    }
    return shapes_.emplace(std::string(text), std::move(runs)).first->second;
}

// Merges the outline copies and the text into one grid in two passes over the runs from ShapeOf:
// the first measures the box around all copies, the second fills it. The result is relative to the
// text's corner and holds no colours, so one entry serves any pair of text and outline colours.
const Font::StyledShape& Font::StyledShapeOf(std::string_view text,
                                             std::span<const QPoint> offsets) const {
    // The text, then the offsets' bytes; built in one kept buffer, so a lookup allocates nothing.
    static std::string key;
    // The buffer is shared by all fonts while the caches are per font, so it must be filled anew
    // on each call and calls must not overlap.
    key.assign(text);
    // The offsets count byte by byte and in order: the same offsets in another order make a second
    // entry, even though the grid comes out the same.
    key.append(reinterpret_cast<const char*>(offsets.data()), offsets.size_bytes());
    auto found = styledShapes_.find(key);
    if (found != styledShapes_.end()) return found->second;
    if (styledShapes_.size() >= kMaxShapes) styledShapes_.clear();
    const std::vector<Run>& runs = ShapeOf(text);
    StyledShape shape;
    // A text without covered pixels, such as blanks, keeps a box of size zero, which TextOutStyled
    // then clips away.
    if (!runs.empty()) {
        // Paint every copy into the grid in drawing order, later copies over earlier ones.
        int left = 0, top = 0, right = 0, bottom = 0;
        bool first = true;
        auto extend = [&](const QPoint& at) {
            for (const Run& run : runs) {
                int x0 = at.x() + run.x, x1 = x0 + run.length, y = at.y() + run.y;
                // The first run sets the box. Starting from the zeros instead would stretch it to
                // include (0, 0) even where nothing is drawn there.
                if (first) {
                    left = x0, right = x1, top = y, bottom = y + 1;
                    first = false;
                }
                left = std::min(left, x0), right = std::max(right, x1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        };
        for (const QPoint& offset : offsets) extend(offset);
        // The text itself counts as a copy at (0, 0). With one run {2, 3, 5} and one offset (1,
        // 1), the columns span 2 to 8 and the rows 3 to 5, giving a grid 6 wide and 2 high.
        extend(QPoint(0, 0));
        shape.left = left;
        shape.top = top;
        shape.width = right - left;
        shape.height = bottom - top;
        shape.kinds.assign(static_cast<std::size_t>(shape.width) * shape.height, kUncovered);
        auto paint = [&](const QPoint& at, StyledKind kind) {
            for (const Run& run : runs) {
                // Subtracting top and left turns text coordinates into grid coordinates. They stay
                // inside the grid because extend has seen the same positions, so both passes must
                // visit the same offsets.
                std::uint8_t* row = shape.kinds.data() +
                                    static_cast<std::size_t>(at.y() + run.y - top) * shape.width;
                std::fill_n(row + (at.x() + run.x - left), run.length, kind);
            }
        };
        // The outline goes first and the text last, so the text wins wherever they overlap.
        for (const QPoint& offset : offsets) paint(offset, kOutline);
        paint(QPoint(0, 0), kText);
    }
    // The key is copied into the map, which leaves the buffer free for the next lookup.
    return styledShapes_.emplace(key, std::move(shape)).first->second;
}

void DeviceContext::SelectFont(const Font& font) {
    // The context keeps just a pointer, so the font must stay alive for as long as text is drawn
    // with it.
    font_ = &font;
}

void DeviceContext::SetTextColour(Colour colour) {
    textColour_ = colour;
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
    const QPoint point(x, y);
    TextOutAt(std::span<const QPoint>(&point, 1), text);
}

namespace {

// Stands in when no font was selected. It is built on first use rather than at program start,
// because Qt fonts need the application object to exist.
const Font& FallbackFont() {
    static const Font fallback("Arial", 16);
    return fallback;
}

}  // namespace

void DeviceContext::TextOutAt(std::span<const QPoint> points, std::string_view text) {
    if (text.empty()) return;
    const std::vector<Font::Run>& runs = (font_ ? *font_ : FallbackFont()).ShapeOf(text);
    const int width = image_.width();
    const int height = image_.height();
    // One detach for the whole text, not one per run.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (const QPoint& point : points) {
        for (const Font::Run& run : runs) {
            const int y = point.y() + run.y;
            if (y < 0 || y >= height) continue;
            // Each run is cut to the surface on its own. A run with x 1 and length 5 drawn at
            // point x -3 covers -2 to 3, so columns 0 to 2 are written.
            const int left = std::max(point.x() + run.x, 0);
            const int right = std::min(point.x() + run.x + run.length, width);
            if (left >= right) continue;
            QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + left, line + right, textColour_);
        }
    }
}

namespace {

// One row of a styled text: each covered pixel takes the text or the outline colour, the rest
// keep theirs. Four pixels at a time where the processor has SSE2, by masks instead of branches.
void StyledRow(const std::uint8_t* kinds, QRgb* to, int width, QRgb text, QRgb outline) {
    // Shared by both loops: for a width of 10 the SSE2 loop handles columns 0 to 7 and the plain
    // loop goes on with 8 and 9.
    int column = 0;
#if defined(__SSE2__)
    const __m128i textColour = _mm_set1_epi32(static_cast<int>(text));
    const __m128i outlineColour = _mm_set1_epi32(static_cast<int>(outline));
    const __m128i textKind = _mm_set1_epi32(Font::kText);
    const __m128i outlineKind = _mm_set1_epi32(Font::kOutline);
    const __m128i zero = _mm_setzero_si128();
    for (; column + 4 <= width; column += 4) {
        std::int32_t four;
        std::memcpy(&four, kinds + column, sizeof four);
        // Widens four kind bytes to four 32-bit lanes, one for each pixel, so that the comparisons
        // below give masks as wide as a pixel.
        __m128i kind = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
        __m128i isText = _mm_cmpeq_epi32(kind, textKind);
        __m128i isOutline = _mm_cmpeq_epi32(kind, outlineKind);
        __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + column));
        // A kind cannot be text and outline at once, so the masks never overlap and can simply be
        // joined. Kinds 0, 1, 2, 2 give the old pixel, outline, text, text.
        __m128i result = _mm_or_si128(_mm_or_si128(_mm_and_si128(isText, textColour),
                                                   _mm_and_si128(isOutline, outlineColour)),
                                      _mm_andnot_si128(_mm_or_si128(isText, isOutline), target));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + column), result);
    }
#endif
    // Does the rest of the row, or the whole row without SSE2. Both loops must treat the kinds
    // alike, or a pixel's colour would depend on its column.
    for (; column < width; ++column) {
        if (kinds[column] == Font::kText) {
            to[column] = text;
        } else if (kinds[column] == Font::kOutline) {
            to[column] = outline;
        }
    }
}

}  // namespace

void DeviceContext::TextOutStyled(int x, int y, std::span<const QPoint> offsets, Colour outline,
                                  std::string_view text) {
    if (text.empty()) return;
    const Font::StyledShape& shape = (font_ ? *font_ : FallbackFont()).StyledShapeOf(text, offsets);
    // The shape's box clipped to the surface.
    const int left = std::max(x + shape.left, 0);
    const int right = std::min(x + shape.left + shape.width, image_.width());
    const int top = std::max(y + shape.top, 0);
    const int bottom = std::min(y + shape.top + shape.height, image_.height());
    // Leaving before bits() spares the image a needless detach when nothing is visible.
    if (left >= right || top >= bottom) return;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int row = top; row < bottom; ++row) {
        // Skips the grid rows and columns that were clipped off. With x -2 and shape.left -1 the
        // box starts at column -3, so left is 0 and the first three kinds of each row are passed
        // over.
        const std::uint8_t* kinds = shape.kinds.data() +
                                    static_cast<std::size_t>(row - y - shape.top) * shape.width +
                                    (left - x - shape.left);
        QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
        StyledRow(kinds, line + left, right - left, textColour_, outline);
    }
}

Surface::Surface(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    // This black equals the colour key, so untouched parts of a fresh surface are left out when it
    // is the source of a keyed copy.
    image_.fill(Qt::black);
}

std::unique_ptr<Surface> Surface::CreatePrimary() {
    std::unique_ptr<Surface> surface(new Surface());
    surface->primary_ = true;
    return surface;
}

std::unique_ptr<Surface> Surface::FromBitmapFile(std::string_view relativePath) {
    QImage picture = LoadPictureFile(relativePath);
    if (picture.isNull()) return nullptr;
    std::unique_ptr<Surface> surface(new Surface());
    // The row loops read the pixels as 32-bit QRgb values, so other formats have to be converted
    // here.
    surface->image_ = picture.convertToFormat(QImage::Format_RGB32);
    return surface;
}

namespace {

// One row of a keyed copy: every source pixel that is not the key colour (alpha byte ignored)
// replaces the destination's. Four pixels at a time where the processor has SSE2, by a mask
// instead of a branch per pixel.
void KeyedRow(const QRgb* from, QRgb* to, int width) {
    int column = 0;
#if defined(__SSE2__)
    // Opaque pixels carry 0xff in the alpha byte, so it is masked off before comparing: 0xff000000
    // matches the key, 0xff000001 does not and is copied.
    const __m128i colourBits = _mm_set1_epi32(0x00ffffff);
    const __m128i key = _mm_set1_epi32(static_cast<int>(kKeyColour));
    for (; column + 4 <= width; column += 4) {
        __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + column));
        __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + column));
        __m128i keyed = _mm_cmpeq_epi32(_mm_and_si128(source, colourBits), key);
        // The mask is set where the source is the key colour: those lanes keep the destination's
        // pixel, the others take the source's.
        __m128i result =
            _mm_or_si128(_mm_and_si128(keyed, target), _mm_andnot_si128(keyed, source));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + column), result);
    }
#endif
    for (; column < width; ++column) {
        if ((from[column] & 0x00ffffffu) != kKeyColour) to[column] = from[column];
    }
}

}  // namespace

bool Surface::BltFast(int x, int y, const Surface& source, const Rect& sourceRect, BltMode mode) {
    if (primary_ || source.primary_) return false;
    if (!Inside(sourceRect, source.Width(), source.Height())) return false;
    Rect destination{x, y, x + sourceRect.Width(), y + sourceRect.Height()};
    // A 32 pixel wide tile at x -1 is refused whole. The row loop below does no clipping and
    // relies on both checks.
    if (!Inside(destination, Width(), Height())) return false;
    const int width = sourceRect.Width();
    // The rows are reached from one base pointer each: asking the image for every row checked
    // for sharing (and detached) once per row of every tile and sprite.
    const uchar* fromBits = source.image_.constBits();
    const qsizetype fromStride = source.image_.bytesPerLine();
    uchar* toBits = image_.bits();
    const qsizetype toStride = image_.bytesPerLine();
    for (int row = 0; row < sourceRect.Height(); ++row) {
        const QRgb* from =
            reinterpret_cast<const QRgb*>(fromBits + (sourceRect.Top + row) * fromStride) +
            sourceRect.Left;
        QRgb* to = reinterpret_cast<QRgb*>(toBits + (y + row) * toStride) + x;
        if (mode == BltMode::Opaque) {
            std::copy(from, from + width, to);
        } else {
            KeyedRow(from, to, width);
        }
    }
    return true;
}

void Surface::Blt(const Rect& destination, const Surface& source, const Rect& sourceRect) {
    // There is no scaling, so differing sizes draw nothing.
    if (source.primary_ || destination.Width() != sourceRect.Width() ||
        destination.Height() != sourceRect.Height())
        return;
    QRect target(destination.Left, destination.Top, destination.Width(), destination.Height());
    QRect from(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
    // Leads from a destination point to its source point: with the destination's left at 100 and
    // the source's at 20 the shift is -80, so column 110 reads column 30.
    QPoint shift = from.topLeft() - target.topLeft();
    if (!primary_) {
        // Cutting by the target, this image and the source's area moved to the destination keeps
        // both ends of the copy inside their pictures.
        QRect visible =
            target.intersected(image_.rect()).intersected(source.image_.rect().translated(-shift));
        if (visible.isEmpty()) return;
        QPainter painter(&image_);
        painter.drawImage(visible.topLeft(), source.image_, visible.translated(shift));
        return;
    }
    // The clipper's pointer turns null when the window is destroyed, so later copies to the screen
    // draw nothing.
    PictureSurface* window = clipper_ ? clipper_->Window() : nullptr;
    if (!window) return;
    // The destination is in screen coordinates, so the window's area is brought there too before
    // clipping.
    QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    QRect visible =
        target.intersected(windowRect).intersected(source.image_.rect().translated(-shift));
    if (visible.isEmpty()) return;
    QImage& canvas = window->Canvas();
    {
        QPainter painter(&canvas);
        // Back from screen to canvas coordinates: with the window at (300, 200), the point (310,
        // 220) lands on (10, 20).
        painter.drawImage(visible.topLeft() - windowRect.topLeft(), source.image_,
                          visible.translated(shift));
    }
    window->update();
}

void Surface::PutPixel(int x, int y, Colour colour) {
    // DrawLine and DrawBox rely on this check for their clipping and pass points outside the
    // surface freely.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour;
}

void Surface::DrawLine(int x1, int y1, int x2, int y2) {
    if (primary_) return;
    // Bresenham's line, leaving out the end point as the old line drawing did.
    int dx = std::abs(x2 - x1);
    // Negative on purpose: error adds up both distances with opposite signs. From (0, 0) to (3,
    // 1), dx is 3, dy -1 and error starts at 2; the pixels drawn are (0, 0), (1, 0) and (2, 1).
    int dy = -std::abs(y2 - y1);
    int stepX = x1 < x2 ? 1 : -1;
    int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        PutPixel(x, y, foreColour_);
        // Taken before either step, so both tests judge the same value and a diagonal move can
        // happen in one pass.
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void Surface::DrawBox(int x1, int y1, int x2, int y2) {
    if (primary_) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            // A box from (0, 0) to (3, 3) gets eight edge pixels around one filled one; a box one
            // or two pixels wide is all edge.
            bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
            PutPixel(x, y, edge ? foreColour_ : fillColour_);
        }
    }
}

void Surface::DrawEllipse(int x1, int y1, int x2, int y2) {
    if (primary_) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    auto draw = [&](QPainter& painter) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor::fromRgb(foreColour_), 0));
        painter.setBrush(QColor::fromRgb(fillColour_));
        // Qt's one pixel outline reaches one pixel beyond the rectangle at the right and bottom,
        // hence the 1 taken off. From 10 to 20 the width is 9 and the ellipse covers columns 10 to
        // 19.
        painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        painter.restore();
    };
    QPainter painter(&image_);
    draw(painter);
}

DeviceContext* Surface::GetDC() {
    // Null for the screen, and also while an earlier context has not been given back, so callers
    // must check the result.
    if (primary_ || context_) return nullptr;
    context_.reset(new DeviceContext(image_));
    return context_.get();
}

void Surface::ReleaseDC(DeviceContext* context) {
    // A null or foreign pointer is ignored. Releasing destroys the context with its font and
    // colour, so the next GetDC starts again with black and the fallback font.
    if (context && context == context_.get()) context_.reset();
}

}  // namespace pf
