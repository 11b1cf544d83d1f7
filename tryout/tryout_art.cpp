// The try-out world's sheets and skin, drawn with plain shapes so each thing reads at 32 pixels.
#include "tryout/tryout_art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <array>
#include <functional>

#include "tryout/tryout_control_art.h"
#include "tryout/tryout_named_art.h"

namespace testsupport {

namespace {

// Side of a square picture cell in pixels. The sprite, tile, item and spell sheets are grids of
// such cells, so column c, row r starts at pixel (c * 32, r * 32). Drawers receive that corner as
// ox, oy and are not clipped to the cell: an offset below 0 or above 31 paints into a neighbour or
// off the sheet.
constexpr int kCell = 32;
// The sheets' see-through colour; nothing drawn may use it.
const QColor kKey(0, 0, 0);
// Default outline and the colour of eyes. It is nearly black but differs from kKey, so outlines
// are not taken for see-through pixels.
const QColor kInk(24, 20, 18);

// Makes a sheet measured in cells, for example 12 by 12 cells is 384 by 384 pixels. The fill is
// needed because QImage leaves new pixels uninitialised, and RGB32 carries no transparency of its
// own, so cells nobody draws in must hold kKey.
QImage BlankSheet(int columns, int rows) {
    QImage sheet(columns * kCell, rows * kCell, QImage::Format_RGB32);
    sheet.fill(kKey);
    return sheet;
}

// Painting without smoothing, so the see-through colour stays exact around every shape.
struct Pen {
    // The painter stays open on the image for the life of the Pen, so the image has to outlive it.
    // The sheet functions declare the sheet first and the Pen second, which destroys them in the
    // right order.
    explicit Pen(QImage& image) : p(&image) { p.setRenderHint(QPainter::Antialiasing, false); }
    // Draws an outlined box that covers exactly w by h pixels. Qt's drawRect with a one pixel pen
    // covers one more column and row than it is told, hence the minus one: w = 3 at x = 13 paints
    // columns 13 to 15.
    void Box(int x, int y, int w, int h, const QColor& fill, const QColor& line = kInk) {
        p.setPen(line);
        p.setBrush(fill);
        p.drawRect(x, y, w - 1, h - 1);
    }
    // A plain block without an outline. fillRect covers exactly w by h, so nothing is subtracted
    // here.
    void Fill(int x, int y, int w, int h, const QColor& fill) { p.fillRect(x, y, w, h, fill); }
    // Takes the outer size, outline included, with the same minus one as Box.
    void Oval(int x, int y, int w, int h, const QColor& fill, const QColor& line = kInk) {
        p.setPen(line);
        p.setBrush(fill);
        p.drawEllipse(x, y, w - 1, h - 1);
    }
    // The square cap makes the line cover both end points and, when it is wide, run half its width
    // beyond them. Thick lines therefore reach a little further than their coordinates say.
    void Line(int x1, int y1, int x2, int y2, const QColor& colour, int width = 1) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(x1, y1, x2, y2);
    }
    // Joins the last point back to the first. The outline runs through the points themselves, so
    // unlike in Box the largest coordinate given is also painted.
    void Poly(std::initializer_list<QPoint> points, const QColor& fill, const QColor& line = kInk) {
        p.setPen(line);
        p.setBrush(fill);
        p.drawPolygon(QPolygon(QList<QPoint>(points)));
    }
    // Open to the drawers for shapes the helpers lack, such as arcs and dotted frames. Pen and
    // brush settings stay in force from one drawer to the next; the helpers set what they use, and
    // code that paints through p directly has to do the same.
    QPainter p;
};

// ---- Figures ----

enum Dir { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

// The looks of one two-legged figure, as plain data. Figures and DrawSkeleton fill it by position,
// so a member added in the middle shifts the meaning of the values after it.
struct Person {
    QColor skin, hair, tunic, legs;
    // 0 none, 1 hood, 2 broad hat, 3 pointed hat, 4 helmet
    int headwear;
    // Read only when headwear is 1 to 4, so figures with a bare head pass an empty QColor.
    QColor headwearColour;
    // 0 none, 1 staff, 2 sack, 3 spear, 4 book
    int carries;
    // Shown from the front and the sides, not from behind.
    bool apron;
};

// Paints back to front: legs, body, arms, the carried thing, head, headwear. Later shapes cover
// earlier ones, so changing the order changes what hides what. Frame 0 stands, 1 is mid-step and 2
// strikes; dir takes the Dir values.
void DrawPerson(Pen& g, int ox, int oy, int dir, int frame, const Person& who) {
    const bool side = dir == kLeft || dir == kRight;
    // Sign used to mirror the side view; it has no effect on the front and back views.
    const int facing = dir == kLeft ? -1 : 1;
    // Legs: apart on the mid-step frame.
    const int spread = frame == 1 ? 3 : 0;
    // From the side the step parts the legs: they start at columns 13 and 17 when standing, and at
    // 10 and 20 on frame 1.
    if (side) {
        g.Box(ox + 13 - spread, oy + 23, 3, 8, who.legs);
        g.Box(ox + 17 + spread, oy + 23, 3, 8, who.legs);
        // The shoe is shifted towards the way the figure faces so that the toe sticks out. Facing
        // right and standing it covers columns 13 to 16, one past the leg's 13 to 15.
        g.Fill(ox + 12 - spread + (facing > 0 ? 1 : -1), oy + 29, 4, 2, QColor(70, 45, 25));
        g.Fill(ox + 16 + spread + (facing > 0 ? 1 : -1), oy + 29, 4, 2, QColor(70, 45, 25));
    } else {
        // From the front or behind a step cannot show sideways, so it shows in height: on frame 1
        // this leg is one pixel higher and the other two pixels shorter.
        g.Box(ox + 12, oy + 23 - (frame == 1 ? 1 : 0), 4, 8, who.legs);
        g.Box(ox + 17, oy + 23 + (frame == 1 ? 0 : 0), 4, 8 - (frame == 1 ? 2 : 0), who.legs);
    }
    // Body.
    g.Box(ox + 10, oy + 13, 13, 11, who.tunic);
    // The apron goes on before the belt, so the belt crosses it. In the side view it sits towards
    // the front of the body: columns 16 to 21 facing right, 12 to 17 facing left, on a body of
    // columns 10 to 22.
    if (who.apron && dir != kUp)
        g.Box(ox + (side ? 14 + facing * 2 : 12), oy + 16, side ? 6 : 9, 9, QColor(200, 190, 160));
    g.Fill(ox + 10, oy + 21, 13, 2, QColor(90, 60, 30));
    // Arms; the attacking frame reaches forward.
    const bool strike = frame == 2;
    if (side) {
        if (strike) {
            g.Box(ox + 16, oy + 15, 9 * facing > 0 ? 10 : 1, 3, who.tunic);
            if (facing < 0) g.Box(ox + 6, oy + 15, 10, 3, who.tunic);
            // The hand overlaps the last column of the sleeve so no gap shows: facing right the
            // sleeve ends at column 25 and the hand covers 25 to 27; facing left the sleeve starts
            // at 6 and the hand covers 4 to 6.
            g.Box(facing > 0 ? ox + 25 : ox + 4, oy + 14, 3, 4, who.skin);
        } else {
            g.Box(ox + 15, oy + 14, 3, 9, who.tunic);
            g.Box(ox + 15, oy + 22, 3, 2, who.skin);
        }
    } else {
        // A strike towards or away from the viewer is shown by foreshortening: the arms shrink
        // from nine rows to five.
        g.Box(ox + 7, oy + 14, 3, strike ? 5 : 9, who.tunic);
        g.Box(ox + 23, oy + 14, 3, strike ? 5 : 9, who.tunic);
        // Hands show from the front only. Their top row, 18 or 22, is the last row of the arm, so
        // they move up together with a shortened arm.
        if (dir == kDown) {
            g.Box(ox + 7, oy + (strike ? 18 : 22), 3, 3, who.skin);
            g.Box(ox + 23, oy + (strike ? 18 : 22), 3, 3, who.skin);
        }
    }
    // What the figure carries, in the hand towards the viewer.
    auto carried = [&](int hx, int hy) {
        // hx, hy is the point where the hand grips, and the pictures are laid out around it.
        // Standing and facing right it is (19, 20), so the staff runs from row 8 to row 28 with
        // its knob on rows 5 to 9. Other values of carries draw nothing.
        switch (who.carries) {
            case 1:  // staff with a knob
                g.Line(hx, hy - 12, hx, hy + 8, QColor(150, 100, 50), 2);
                g.Oval(hx - 2, hy - 15, 5, 5, QColor(120, 220, 120));
                break;
            case 2:  // sack
                g.Oval(hx - 4, hy - 1, 8, 9, QColor(190, 160, 100));
                g.Line(hx - 1, hy - 2, hx + 1, hy - 2, QColor(120, 80, 40));
                break;
            case 3:  // spear
                g.Line(hx, hy - 14, hx, hy + 8, QColor(160, 120, 70), 1);
                g.Poly({{hx - 2, hy - 13}, {hx, hy - 18}, {hx + 2, hy - 13}},
                       QColor(210, 210, 220));
                break;
            case 4:  // book
                g.Box(hx - 3, hy - 2, 7, 6, QColor(150, 40, 40));
                break;
            default:
                break;
        }
    };
    // The two conditions leave out kUp, so a figure seen from behind shows nothing in its hand.
    // From the front the grip moves from (25, 21) to (26, 17) on the strike frame, following the
    // raised hand.
    if (dir == kDown) carried(strike ? 26 + ox : 25 + ox, oy + (strike ? 17 : 21));
    // The grip follows the arm: column 19 standing and 27 striking when facing right, 14 and 5
    // when facing left.
    if (side) carried(facing > 0 ? ox + (strike ? 27 : 19) : ox + (strike ? 5 : 14), oy + 20);
    // Head.
    g.Oval(ox + 10, oy + 2, 13, 12, who.skin);
    if (dir == kUp) {
        // The hair has the head's width but one row less, which leaves a thin line of skin at the
        // neck.
        g.Oval(ox + 10, oy + 2, 13, 11, who.hair);
    } else if (dir == kDown) {
        g.Fill(ox + 11, oy + 2, 11, 3, who.hair);
        g.Fill(ox + 13, oy + 7, 2, 2, kInk);
        g.Fill(ox + 18, oy + 7, 2, 2, kInk);
        g.Fill(ox + 15, oy + 11, 3, 1, QColor(150, 70, 60));
    } else {
        // Hair lies on the back half of the head and the eye on the front half, so both swap sides
        // with the facing: hair from column 10 with the eye at 19, or hair from 16 with the eye at
        // 13.
        g.Fill(facing > 0 ? ox + 10 : ox + 16, oy + 2, 7, 8, who.hair);
        g.Fill(facing > 0 ? ox + 19 : ox + 13, oy + 7, 2, 2, kInk);
    }
    // Comes last so that it covers the hair. A value outside 1 to 4 leaves the head bare.
    switch (who.headwear) {
        case 1:  // hood
            // The points go up and over along the outer edge and come back along an inner one, so
            // the shape is a band around the head and leaves the face open.
            g.Poly({{ox + 9, oy + 10},
                    {ox + 16, oy},
                    {ox + 24, oy + 10},
                    {ox + 22, oy + 4},
                    {ox + 16, oy + 2},
                    {ox + 11, oy + 4}},
                   who.headwearColour);
            break;
        case 2:  // broad hat
            g.Box(ox + 7, oy + 4, 19, 3, who.headwearColour);
            g.Box(ox + 11, oy, 11, 5, who.headwearColour);
            break;
        case 3:  // pointed hat
            g.Poly({{ox + 8, oy + 5}, {ox + 16, oy - 1}, {ox + 25, oy + 5}}, who.headwearColour);
            break;
        case 4:  // helmet
            g.Box(ox + 10, oy + 1, 13, 5, who.headwearColour);
            break;
        default:
            break;
    }
}

// A four-legged beast seen from above, behind or the side; the jaws open on the attack frame.
struct Beast {
    // The fur also yields the darker shades of legs, ears and tail through darker(); belly is used
    // for the strip under the body and for the snout seen from the front.
    QColor fur, belly;
    int size;  // 0 small (rat), 1 wolf, 2 bear
};

// One routine for three sizes of beast. The side view is written once for facing right and
// mirrored for left; the front and back views share legs and body and differ in the head. Frame 1
// moves the legs and frame 2 opens the mouth where it can be seen.
void DrawBeast(Pen& g, int ox, int oy, int dir, int frame, const Beast& b) {
    const int lift = frame == 1 ? 2 : 0;
    // Pixels added to the body: 3 for size 2, -4 for size 0, none for the wolf. It is taken from
    // the top row and added to the height, so the feet stay on the ground: in the side view the
    // body begins at row 9, 12 or 16 but ends at row 23 in each size.
    const int grow = b.size == 2 ? 3 : (b.size == 0 ? -4 : 0);
    if (dir == kLeft || dir == kRight) {
        const int f = dir == kLeft ? -1 : 1;
        // Mirrors a column within the cell when facing left, for example 7 becomes 24. Mirroring
        // swaps a shape's left and right edges, which is why the calls below take the smaller of
        // two mirrored edges as the start.
        auto X = [&](int x) { return f > 0 ? ox + x : ox + 31 - x; };
        // legs
        for (int leg : {7, 11, 19, 23}) {
            // Legs move in diagonal pairs, as in a trot: on frame 1 the first and third grow by
            // one pixel and the other two shrink by one.
            int offset = (leg == 7 || leg == 19) ? lift : -lift;
            // The halved growth moves the top of the leg and its height by opposite amounts, so
            // standing legs end on row 29 for every size. For size 2 it is 3 / 2 = 1, giving top
            // row 21 and height 9; for size 0 it is -2, giving 24 and 6.
            g.Box(std::min(X(leg), X(leg + 2)), oy + 22 - grow / 2, 3, 8 + grow / 2 + offset / 2,
                  b.fur.darker(130));
        }
        // body and tail
        g.Oval(std::min(X(4), X(26)), oy + 12 - grow, 23, 12 + grow, b.fur);
        g.Fill(std::min(X(8), X(22)), oy + 20, 15, 3, b.belly);
        // The tail's root stays put and its tip drops by two rows on frame 1, since rows count
        // downwards.
        g.Line(X(4), oy + 15, X(0), oy + 10 + lift, b.fur.darker(120), 3);
        // head with snout and ear
        g.Oval(std::min(X(21), X(31)), oy + 8 - grow, 11, 10, b.fur);
        // The tip of the muzzle drops two rows on the attack frame, which reads as an opening jaw.
        g.Poly({{X(28), oy + 12 - grow},
                {X(31), oy + (frame == 2 ? 16 : 14) - grow},
                {X(27), oy + 17 - grow}},
               b.fur.darker(115));
        g.Poly({{X(22), oy + 9 - grow}, {X(24), oy + 3 - grow}, {X(26), oy + 9 - grow}},
               b.fur.darker(140));
        // Two pixels wide, so the mirrored eye has to start from its other edge: X(27) is 4 facing
        // left, which covers columns 4 and 5, the mirror of 26 and 27.
        g.Fill(f > 0 ? X(26) : X(27), oy + 11 - grow, 2, 2, QColor(250, 220, 60));
        if (frame == 2) g.Line(X(29), oy + 17 - grow, X(31), oy + 18 - grow, QColor(240, 240, 240));
        return;
    }
    // Facing up or down: the beast seen head-on or from behind.
    for (int leg : {9, 20}) {
        // Here the legs keep their length and move up or down by one pixel, in opposite
        // directions.
        int offset = leg == 9 ? lift : -lift;
        g.Box(ox + leg, oy + 22 + offset / 2, 4, 8, b.fur.darker(130));
    }
    // Growth is applied on both sides, so the body stays centred on column 16: 19 pixels wide for
    // the wolf, 25 for size 2 and 11 for size 0.
    g.Oval(ox + 7 - grow, oy + 11 - grow, 19 + 2 * grow, 15 + grow, b.fur);
    if (dir == kDown) {
        g.Oval(ox + 9, oy + 4 - grow, 15, 13, b.fur);
        g.Poly({{ox + 9, oy + 8 - grow}, {ox + 10, oy + 1 - grow}, {ox + 14, oy + 5 - grow}},
               b.fur.darker(140));
        g.Poly({{ox + 19, oy + 5 - grow}, {ox + 23, oy + 1 - grow}, {ox + 24, oy + 8 - grow}},
               b.fur.darker(140));
        g.Fill(ox + 12, oy + 9 - grow, 2, 2, QColor(250, 220, 60));
        g.Fill(ox + 19, oy + 9 - grow, 2, 2, QColor(250, 220, 60));
        // The muzzle is two rows longer on the attack frame, which makes room for the red mouth
        // drawn at its fourth row.
        g.Box(ox + 14, oy + 12 - grow, 5, frame == 2 ? 6 : 4, b.belly);
        g.Fill(ox + 15, oy + 12 - grow, 3, 1, kInk);
        if (frame == 2) g.Fill(ox + 15, oy + 15 - grow, 3, 1, QColor(200, 40, 40));
    } else {
        // From behind the tail hangs over the body, and on frame 1 its end rises by two rows so
        // that it swings as the beast walks.
        g.Line(ox + 16, oy + 24, ox + 16, oy + 30 - lift, b.fur.darker(120), 3);
        g.Oval(ox + 10, oy + 3 - grow, 13, 10, b.fur.darker(110));
        g.Poly({{ox + 10, oy + 7 - grow}, {ox + 11, oy + 1 - grow}, {ox + 14, oy + 5 - grow}},
               b.fur.darker(140));
        g.Poly({{ox + 19, oy + 5 - grow}, {ox + 22, oy + 1 - grow}, {ox + 23, oy + 7 - grow}},
               b.fur.darker(140));
    }
}

// A flying bat, a hopping slime and a walking skeleton.
void DrawBat(Pen& g, int ox, int oy, int dir, int frame) {
    // Frame 1 is the downstroke: the wing tips drop from row 8 to row 14 while the joints at the
    // body stay. The two wings mirror each other about column 16.
    const int flap = frame == 1 ? 6 : 0;
    const QColor wing(90, 60, 110);
    g.Poly({{ox + 14, oy + 14}, {ox + 1, oy + 8 + flap}, {ox + 6, oy + 20}, {ox + 14, oy + 18}},
           wing);
    g.Poly({{ox + 18, oy + 14}, {ox + 31, oy + 8 + flap}, {ox + 26, oy + 20}, {ox + 18, oy + 18}},
           wing);
    g.Oval(ox + 12, oy + 11, 9, 11, QColor(70, 45, 80));
    // Facing sideways uses the same picture as facing the viewer; only the view from behind leaves
    // the eyes out.
    if (dir != kUp) {
        g.Fill(ox + 14, oy + 14, 2, 2, QColor(250, 60, 60));
        g.Fill(ox + 18, oy + 14, 2, 2, QColor(250, 60, 60));
    }
    if (frame == 2) g.Fill(ox + 15, oy + 19, 3, 2, QColor(240, 240, 240));
}

// The body has no front or back of its own, so the face alone tells the direction.
void DrawSlime(Pen& g, int ox, int oy, int dir, int frame) {
    // On frame 1 the slime flattens: it goes from 23 by 19 pixels to 29 by 16. The offsets keep it
    // centred on column 16 and resting on row 30 throughout.
    const int squash = frame == 1 ? 3 : 0;
    const QColor body(90, 200, 110);
    g.Oval(ox + 5 - squash, oy + 12 + squash, 23 + 2 * squash, 19 - squash, body);
    g.Oval(ox + 9, oy + 15 + squash, 5, 4, QColor(200, 255, 210));
    if (dir != kUp) {
        // The whole face slides four pixels towards the side it looks to; facing the viewer it
        // stays centred.
        int shift = dir == kLeft ? -4 : (dir == kRight ? 4 : 0);
        g.Fill(ox + 12 + shift, oy + 19 + squash, 3, 3, kInk);
        g.Fill(ox + 19 + shift, oy + 19 + squash, 3, 3, kInk);
        if (frame == 2) g.Fill(ox + 13 + shift, oy + 25, 8, 3, QColor(40, 90, 50));
    }
}

// Reuses DrawPerson with bone colours and a spear, then paints details on top. The person has to
// come first, or its tunic and face would cover the ribs and eye holes.
void DrawSkeleton(Pen& g, int ox, int oy, int dir, int frame) {
    Person bones{QColor(230, 228, 215),
                 QColor(230, 228, 215),
                 QColor(200, 198, 185),
                 QColor(215, 213, 200),
                 0,
                 QColor(),
                 3,
                 false};
    DrawPerson(g, ox, oy, dir, frame, bones);
    // ribs over the body and dark eye holes
    for (int y = 15; y <= 21; y += 3)
        g.Line(ox + 11, oy + y, ox + 21, oy + y, QColor(110, 108, 100));
    // The holes are four pixels square and cover the small eyes DrawPerson has just drawn.
    if (dir == kDown) {
        g.Fill(ox + 12, oy + 6, 4, 4, kInk);
        g.Fill(ox + 18, oy + 6, 4, 4, kInk);
    }
}

using FigureDrawer = std::function<void(Pen&, int ox, int oy, int dir, int frame)>;

// The drawer keeps its own copy of the description, because it is called long after the argument
// is gone.
FigureDrawer PersonFigure(Person who) {
    return [who](Pen& g, int ox, int oy, int dir, int frame) {
        DrawPerson(g, ox, oy, dir, frame, who);
    };
}
// Keeps a copy for the same reason as PersonFigure.
FigureDrawer BeastFigure(Beast beast) {
    return [beast](Pen& g, int ox, int oy, int dir, int frame) {
        DrawBeast(g, ox, oy, dir, frame, beast);
    };
}

// One row per figure: 0 a plain villager, the player (green hood, staff), the meadow wolf and the
// trader (broad hat, apron, sack) in the rows the world gives them, then a guard, a mage, a
// skeleton, a slime, a bat, a bear and a rat.
std::vector<FigureDrawer> Figures() {
    const QColor skin(235, 190, 150);
    std::vector<FigureDrawer> rows = {
        PersonFigure({skin, QColor(120, 80, 40), QColor(150, 150, 170), QColor(90, 90, 110), 0,
                      QColor(), 0, false}),
        nullptr,
        nullptr,
        nullptr,
        PersonFigure({skin, QColor(60, 40, 20), QColor(160, 160, 175), QColor(70, 70, 90), 4,
                      QColor(190, 190, 200), 3, false}),
        PersonFigure({skin, QColor(220, 220, 220), QColor(70, 60, 170), QColor(60, 50, 140), 3,
                      QColor(60, 50, 150), 4, false}),
        [](Pen& g, int ox, int oy, int dir, int frame) { DrawSkeleton(g, ox, oy, dir, frame); },
        [](Pen& g, int ox, int oy, int dir, int frame) { DrawSlime(g, ox, oy, dir, frame); },
        [](Pen& g, int ox, int oy, int dir, int frame) { DrawBat(g, ox, oy, dir, frame); },
        BeastFigure({QColor(120, 80, 45), QColor(170, 130, 90), 2}),
        BeastFigure({QColor(130, 115, 100), QColor(190, 170, 160), 0}),
    };
    // The list above holds eleven rows with three empty places, and these three assignments must
    // fill exactly those. TryoutSpriteSheet calls the rows without a check, and calling an empty
    // std::function throws std::bad_function_call; an index past the list would be undefined
    // behaviour.
    rows[sprite::kPlayer] = PersonFigure({skin, QColor(160, 90, 40), QColor(50, 140, 60),
                                          QColor(90, 70, 50), 1, QColor(40, 110, 50), 1, false});
    rows[sprite::kWolf] = BeastFigure({QColor(140, 140, 150), QColor(215, 215, 220), 1});
    rows[sprite::kTrader] =
        PersonFigure({QColor(220, 170, 130), QColor(200, 200, 200), QColor(170, 60, 50),
                      QColor(80, 60, 40), 2, QColor(130, 90, 40), 2, true});
    return rows;
}

// ---- Items ----

using ItemDrawer = std::function<void(Pen&, int ox, int oy)>;

// Makes drawers that share one bottle and differ in the liquid. The neck is painted over the top
// of the round body, and the white gleam comes last so that it stays visible.
ItemDrawer Potion(QColor liquid) {
    return [liquid](Pen& g, int ox, int oy) {
        g.Oval(ox + 8, oy + 11, 16, 17, liquid);
        g.Box(ox + 13, oy + 5, 6, 8, QColor(200, 220, 230));
        g.Box(ox + 12, oy + 3, 8, 3, QColor(150, 100, 60));
        g.Fill(ox + 11, oy + 15, 3, 4, QColor(255, 255, 255));
    };
}
// Row 12 is the stone's widest; the lighter line across it separates the cut top from the point
// below.
ItemDrawer Gem(QColor colour) {
    return [colour](Pen& g, int ox, int oy) {
        g.Poly({{ox + 8, oy + 12},
                {ox + 13, oy + 6},
                {ox + 19, oy + 6},
                {ox + 24, oy + 12},
                {ox + 16, oy + 26}},
               colour);
        g.Line(ox + 8, oy + 12, ox + 24, oy + 12, colour.lighter(150));
        g.Fill(ox + 13, oy + 8, 3, 3, QColor(255, 255, 255));
    };
}
// length moves the blade's lower end along the diagonal while the tip stays at the upper right: 22
// starts the blade at (6, 26) and 12 starts it at (16, 16).
ItemDrawer Blade(QColor metal, int length) {
    return [metal, length](Pen& g, int ox, int oy) {
        g.Poly({{ox + 6 + (22 - length), oy + 26 - (22 - length)},
                {ox + 25, oy + 4},
                {ox + 27, oy + 6},
                {ox + 8 + (22 - length), oy + 28 - (22 - length)}},
               metal);
        g.Line(ox + 5, oy + 21, ox + 11, oy + 27, QColor(150, 120, 40), 2);
        g.Line(ox + 4, oy + 28, ox + 8, oy + 24, QColor(110, 70, 40), 3);
    };
}

std::vector<ItemDrawer> Items() {
    // TryoutItemSheet calls all 40 rows unchecked. The plain numbers below fill 9, 11 and 13 to
    // 38, so the twelve itempic names have to cover 0 to 8, 10, 12 and 39 once each. A row left
    // empty would throw std::bad_function_call.
    std::vector<ItemDrawer> rows(40);
    // The Meadow Herb: three green leaves on a stalk.
    rows[itempic::kHerb] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 16, oy + 28, ox + 16, oy + 10, QColor(60, 120, 40), 2);
        g.Oval(ox + 6, oy + 10, 10, 7, QColor(70, 180, 60));
        g.Oval(ox + 17, oy + 8, 10, 7, QColor(70, 180, 60));
        g.Oval(ox + 11, oy + 2, 10, 9, QColor(100, 210, 80));
        g.Oval(ox + 9, oy + 18, 8, 6, QColor(60, 160, 50));
    };
    // The Oak Staff: a long brown staff with a green knob.
    rows[itempic::kStaff] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 6, oy + 28, ox + 24, oy + 8, QColor(150, 100, 50), 3);
        g.Oval(ox + 22, oy + 2, 8, 8, QColor(110, 220, 120));
    };
    // The Wooden Shield: round planks with a metal boss.
    rows[itempic::kShield] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 4, oy + 3, 25, 26, QColor(160, 110, 60));
        g.Line(ox + 12, oy + 5, ox + 12, oy + 27, QColor(110, 70, 35));
        g.Line(ox + 20, oy + 5, ox + 20, oy + 27, QColor(110, 70, 35));
        g.Oval(ox + 12, oy + 12, 9, 9, QColor(190, 190, 200));
    };
    // Arrows: three shafts with heads and fletching.
    rows[itempic::kArrows] = [](Pen& g, int ox, int oy) {
        // The same arrow three times, five pixels apart: the shafts start at columns 5, 10 and 15.
        for (int i = 0; i < 3; ++i) {
            int dx = i * 5;
            g.Line(ox + 5 + dx, oy + 28, ox + 14 + dx, oy + 6, QColor(170, 130, 70), 1);
            g.Poly({{ox + 12 + dx, oy + 7}, {ox + 15 + dx, oy + 1}, {ox + 17 + dx, oy + 8}},
                   QColor(200, 200, 210));
            g.Line(ox + 3 + dx, oy + 27, ox + 6 + dx, oy + 30, QColor(230, 60, 50), 2);
        }
    };
    // The Copper Ring: a copper band with a small stone.
    rows[itempic::kRing] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 7, oy + 9, 18, 18, QColor(200, 120, 60), QColor(120, 60, 20));
        // The hole is painted in kKey, so the ground shows through the ring. Any other black would
        // appear as a dark disc.
        g.Oval(ox + 11, oy + 13, 10, 10, kKey, QColor(120, 60, 20));
        g.Oval(ox + 13, oy + 4, 7, 7, QColor(90, 200, 220));
    };
    // The Leather Backpack: a bag with a flap and straps.
    rows[itempic::kBackpack] = [](Pen& g, int ox, int oy) {
        g.Box(ox + 6, oy + 8, 20, 21, QColor(140, 90, 45));
        // The flap has the bag's width and covers its upper nine rows; the buckle then sits across
        // the flap's lower edge.
        g.Box(ox + 6, oy + 8, 20, 9, QColor(110, 70, 35));
        g.Box(ox + 14, oy + 14, 4, 5, QColor(220, 190, 80));
        g.Line(ox + 11, oy + 8, ox + 11, oy + 3, QColor(100, 60, 30), 2);
        g.Line(ox + 21, oy + 8, ox + 21, oy + 3, QColor(100, 60, 30), 2);
        g.Line(ox + 11, oy + 3, ox + 21, oy + 3, QColor(100, 60, 30), 2);
    };
    // The Ember Stone: a glowing orange stone.
    rows[itempic::kEmberStone] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 5, oy + 8, 22, 18, QColor(90, 60, 50));
        g.Oval(ox + 9, oy + 11, 14, 11, QColor(240, 120, 30), QColor(255, 200, 60));
        g.Oval(ox + 13, oy + 14, 6, 5, QColor(255, 230, 100));
    };
    // The Fire Salve: a round jar with a red label.
    rows[itempic::kSalve] = [](Pen& g, int ox, int oy) {
        g.Box(ox + 7, oy + 10, 18, 17, QColor(230, 220, 200));
        g.Box(ox + 6, oy + 6, 20, 5, QColor(140, 90, 50));
        g.Box(ox + 10, oy + 15, 12, 7, QColor(220, 60, 30));
        g.Poly({{ox + 13, oy + 21}, {ox + 16, oy + 16}, {ox + 19, oy + 21}}, QColor(255, 200, 50));
    };
    rows[9] = Blade(QColor(210, 210, 225), 22);  // sword
    // The Lantern: a frame with a warm light inside.
    rows[itempic::kLantern] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 12, oy + 5, ox + 16, oy + 1, QColor(80, 80, 80), 1);
        g.Line(ox + 20, oy + 5, ox + 16, oy + 1, QColor(80, 80, 80), 1);
        g.Box(ox + 9, oy + 5, 14, 4, QColor(90, 90, 95));
        g.Box(ox + 10, oy + 9, 12, 15, QColor(255, 210, 90), QColor(90, 90, 95));
        g.Oval(ox + 13, oy + 12, 6, 9, QColor(255, 250, 200));
        g.Box(ox + 8, oy + 24, 16, 4, QColor(90, 90, 95));
    };
    // 11 Helmet.
    rows[11] = [](Pen& g, int ox, int oy) {
        g.Poly({{ox + 5, oy + 22},
                {ox + 7, oy + 9},
                {ox + 16, oy + 4},
                {ox + 25, oy + 9},
                {ox + 27, oy + 22}},
               QColor(180, 180, 195));
        g.Fill(ox + 10, oy + 14, 12, 3, kInk.lighter(150));
        g.Line(ox + 16, oy + 14, ox + 16, oy + 24, QColor(150, 150, 160), 2);
    };
    // Gold: a pile of coins.
    rows[itempic::kGold] = [](Pen& g, int ox, int oy) {
        const QColor gold(240, 200, 50), edge(160, 120, 20);
        // The lower coins come first, so the higher ones lie over them. Naming std::pair in the
        // first element is enough for the compiler to deduce the type of the whole list.
        for (auto [x, y] : {std::pair{4, 18}, {14, 19}, {9, 12}, {18, 11}, {12, 5}})
            g.Oval(ox + x, oy + y, 13, 9, gold, edge);
        g.Fill(ox + 16, oy + 8, 5, 2, QColor(255, 240, 150));
    };
    // 13 Armour: a breastplate.
    rows[13] = [](Pen& g, int ox, int oy) {
        g.Poly({{ox + 5, oy + 5},
                {ox + 11, oy + 3},
                {ox + 16, oy + 7},
                {ox + 21, oy + 3},
                {ox + 27, oy + 5},
                {ox + 24, oy + 28},
                {ox + 8, oy + 28}},
               QColor(170, 170, 185));
        g.Line(ox + 16, oy + 8, ox + 16, oy + 27, QColor(120, 120, 130));
    };
    // 14 Boots.
    rows[14] = [](Pen& g, int ox, int oy) {
        // The second boot below is this one moved 13 columns right and two rows up, in a lighter
        // shade, so a change to one outline should be repeated in the other.
        g.Poly({{ox + 4, oy + 6},
                {ox + 11, oy + 6},
                {ox + 11, oy + 22},
                {ox + 16, oy + 22},
                {ox + 16, oy + 27},
                {ox + 4, oy + 27}},
               QColor(120, 75, 40));
        g.Poly({{ox + 17, oy + 4},
                {ox + 24, oy + 4},
                {ox + 24, oy + 20},
                {ox + 29, oy + 20},
                {ox + 29, oy + 25},
                {ox + 17, oy + 25}},
               QColor(140, 90, 50));
    };
    rows[15] = Potion(QColor(60, 90, 230));  // mana potion
    // 16 Scroll.
    rows[16] = [](Pen& g, int ox, int oy) {
        g.Box(ox + 7, oy + 6, 18, 20, QColor(240, 225, 180));
        g.Oval(ox + 4, oy + 3, 24, 6, QColor(220, 200, 150));
        g.Oval(ox + 4, oy + 23, 24, 6, QColor(220, 200, 150));
        for (int y = 11; y <= 19; y += 4)
            g.Line(ox + 10, oy + y, ox + 21, oy + y, QColor(90, 70, 50));
    };
    // 17 Key.
    rows[17] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 3, oy + 10, 11, 11, QColor(230, 190, 60));
        // As with the ring, painting in kKey makes a real hole in the key's bow.
        g.Oval(ox + 6, oy + 13, 5, 5, kKey, QColor(150, 110, 20));
        g.Box(ox + 13, oy + 14, 16, 4, QColor(230, 190, 60));
        g.Box(ox + 23, oy + 18, 3, 5, QColor(230, 190, 60));
        g.Box(ox + 19, oy + 18, 3, 4, QColor(230, 190, 60));
    };
    rows[18] = Gem(QColor(220, 40, 60));  // ruby
    // 19 Bread.
    rows[19] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 3, oy + 10, 26, 15, QColor(210, 150, 70));
        for (int x = 9; x <= 21; x += 6)
            g.Line(ox + x, oy + 13, ox + x + 3, oy + 19, QColor(160, 100, 40));
    };
    // 20 Axe.
    rows[20] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 8, oy + 29, ox + 20, oy + 4, QColor(140, 95, 50), 3);
        g.Poly({{ox + 18, oy + 4}, {ox + 29, oy + 2}, {ox + 28, oy + 16}, {ox + 17, oy + 11}},
               QColor(200, 200, 215));
    };
    // 21 Bow.
    rows[21] = [](Pen& g, int ox, int oy) {
        g.p.setPen(QPen(QColor(150, 100, 50), 3));
        g.p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at -90 and sweeping 180 draws the right half of the ellipse, whose centre
        // column 12 is where the string runs.
        g.p.drawArc(ox + 2, oy + 3, 20, 26, -90 * 16, 180 * 16);
        g.Line(ox + 12, oy + 4, ox + 12, oy + 28, QColor(230, 230, 230));
    };
    rows[22] = Blade(QColor(200, 200, 210), 12);  // dagger
    // 23 Book.
    rows[23] = [](Pen& g, int ox, int oy) {
        g.Box(ox + 6, oy + 4, 20, 24, QColor(130, 40, 40));
        g.Box(ox + 8, oy + 6, 16, 20, QColor(160, 50, 50));
        g.Fill(ox + 22, oy + 5, 3, 22, QColor(240, 230, 200));
        g.Box(ox + 11, oy + 10, 9, 5, QColor(230, 190, 60));
    };
    // 24 Amulet.
    rows[24] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 6, oy + 3, ox + 16, oy + 16, QColor(220, 190, 70), 1);
        g.Line(ox + 26, oy + 3, ox + 16, oy + 16, QColor(220, 190, 70), 1);
        // Painted after the chain, so the disc hides the point where its two halves meet.
        g.Oval(ox + 10, oy + 14, 13, 13, QColor(230, 190, 60));
        g.Oval(ox + 13, oy + 17, 7, 7, QColor(80, 200, 120));
    };
    // 25 Mushroom.
    rows[25] = [](Pen& g, int ox, int oy) {
        g.Box(ox + 13, oy + 15, 7, 13, QColor(240, 230, 210));
        // The cap comes after the stalk and hides its top four rows.
        g.Oval(ox + 4, oy + 5, 25, 14, QColor(210, 50, 40));
        g.Fill(ox + 10, oy + 9, 3, 3, QColor(255, 255, 255));
        g.Fill(ox + 19, oy + 8, 3, 3, QColor(255, 255, 255));
    };
    // 26 Apple.
    rows[26] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 6, oy + 8, 21, 20, QColor(220, 40, 40));
        g.Line(ox + 16, oy + 9, ox + 17, oy + 3, QColor(100, 70, 30), 2);
        g.Oval(ox + 18, oy + 2, 7, 5, QColor(60, 170, 50));
    };
    // 27 Fish.
    rows[27] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 3, oy + 10, 21, 12, QColor(110, 160, 200));
        g.Poly({{ox + 22, oy + 16}, {ox + 30, oy + 9}, {ox + 30, oy + 23}}, QColor(90, 140, 180));
        g.Fill(ox + 7, oy + 14, 2, 2, kInk);
    };
    // 28 Bone.
    rows[28] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 8, oy + 24, ox + 24, oy + 8, QColor(235, 230, 215), 4);
        // Two knobs at each end, with the shaft running between the pairs.
        for (auto [x, y] : {std::pair{3, 21}, {7, 25}, {21, 3}, {25, 7}})
            g.Oval(ox + x, oy + y, 6, 6, QColor(235, 230, 215));
    };
    // 29 Feather.
    rows[29] = [](Pen& g, int ox, int oy) {
        g.Poly({{ox + 6, oy + 27}, {ox + 14, oy + 12}, {ox + 26, oy + 3}, {ox + 20, oy + 17}},
               QColor(240, 240, 250));
        g.Line(ox + 5, oy + 28, ox + 25, oy + 4, QColor(150, 150, 160));
    };
    // 30 Torch.
    rows[30] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 16, oy + 29, ox + 16, oy + 12, QColor(130, 85, 40), 4);
        g.Poly({{ox + 10, oy + 12}, {ox + 16, oy + 1}, {ox + 22, oy + 12}}, QColor(255, 150, 30));
        g.Poly({{ox + 13, oy + 12}, {ox + 16, oy + 5}, {ox + 19, oy + 12}}, QColor(255, 240, 120));
    };
    // 31 Hammer.
    rows[31] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 7, oy + 29, ox + 18, oy + 10, QColor(140, 95, 50), 3);
        g.Poly({{ox + 12, oy + 5}, {ox + 22, oy + 1}, {ox + 28, oy + 11}, {ox + 18, oy + 15}},
               QColor(150, 150, 160));
    };
    // 32 Pickaxe.
    rows[32] = [](Pen& g, int ox, int oy) {
        g.Line(ox + 7, oy + 29, ox + 19, oy + 8, QColor(140, 95, 50), 3);
        g.p.setPen(QPen(QColor(170, 170, 180), 3));
        g.p.setBrush(Qt::NoBrush);
        // Sweeps from 20 to 160 degrees, the upper part of the ellipse, which gives the pick its
        // curved head across the top of the handle.
        g.p.drawArc(ox + 5, oy + 3, 26, 16, 20 * 16, 140 * 16);
    };
    rows[33] = Potion(QColor(220, 40, 50));  // healing potion
    rows[34] = Potion(QColor(60, 190, 80));  // antidote
    rows[35] = Gem(QColor(60, 130, 230));    // sapphire
    rows[36] = Gem(QColor(60, 200, 90));     // emerald
    // 37 Cloak.
    rows[37] = [](Pen& g, int ox, int oy) {
        g.Poly({{ox + 11, oy + 3}, {ox + 21, oy + 3}, {ox + 28, oy + 29}, {ox + 4, oy + 29}},
               QColor(60, 90, 150));
        g.Box(ox + 13, oy + 3, 6, 4, QColor(230, 190, 60));
    };
    // 38 Rope.
    rows[38] = [](Pen& g, int ox, int oy) {
        g.p.setPen(QPen(QColor(200, 170, 110), 3));
        g.p.setBrush(Qt::NoBrush);
        // Three coils with half widths of 6, 9 and 12 and heights two less. They grow outwards, so
        // without NoBrush the later, larger ones would fill over the inner coils.
        for (int r = 6; r <= 12; r += 3) g.p.drawEllipse(QPoint(ox + 16, oy + 16), r, r - 2);
    };
    // The empty place: a faint frame.
    rows[itempic::kEmptySlot] = [](Pen& g, int ox, int oy) {
        g.p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
        // drawRect fills with the current brush, and the one left by the item drawn before would
        // still be set.
        g.p.setBrush(Qt::NoBrush);
        g.p.drawRect(ox + 3, oy + 3, 25, 25);
    };
    // No picture set: a plain small sack.
    rows[itempic::kNone] = [](Pen& g, int ox, int oy) {
        g.Oval(ox + 8, oy + 10, 16, 18, QColor(180, 150, 100));
        g.Line(ox + 13, oy + 10, ox + 19, oy + 10, QColor(110, 80, 40), 2);
    };
    return rows;
}

// ---- Tiles ----

// A small, fixed scatter of points for a tile's texture.
template <typename F>
void Scatter(int count, unsigned seed, F&& each) {
    // A small generator of pseudo-random numbers whose start depends on the seed alone, so a
    // picture comes out the same on every run. The arithmetic is unsigned on purpose: it is meant
    // to overflow, and unsigned overflow wraps by definition.
    unsigned state = seed * 2654435761u + 12345u;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        // Gives 1 to 30, one pixel clear of the cell's edges. The shift drops the low bits, which
        // repeat quickly in this kind of generator. With seed 0 the state starts at 12345, steps
        // to 3554416254, and x becomes 13884438 % 30 + 1 = 19.
        int x = static_cast<int>((state >> 8) % 30) + 1;
        state = state * 1103515245u + 12345u;
        int y = static_cast<int>((state >> 8) % 30) + 1;
        each(x, y, i);
    }
}

// Fills the whole cell before drawing the blades, so it serves as the ground under flowers, trees
// and rocks. Different seeds give different patterns in the same colours.
void Grass(Pen& g, int ox, int oy, unsigned seed, QColor base = QColor(86, 160, 70)) {
    g.Fill(ox, oy, kCell, kCell, base);
    Scatter(26, seed, [&](int x, int y, int i) {
        QColor blade = i % 2 ? base.lighter(125) : base.darker(125);
        // i % 3 - 1 leans successive blades left, upright and right. The lean is one pixel, which
        // the margin left by Scatter absorbs.
        g.Line(ox + x, oy + y, ox + x + (i % 3) - 1, oy + y - 3, blade);
    });
}

using TileDrawer = std::function<void(Pen&, int ox, int oy)>;

std::vector<TileDrawer> Tiles() {
    // One entry for each cell of the 7 by 6 sheet. The tile names used as indexes below are not
    // checked, so their values must lie within 0 to 41.
    std::vector<TileDrawer> tiles(42);
    // Makes a drawer for ground of one colour with specks. The inner function copies the colours
    // and the seed, since it runs after this call has returned.
    auto plain = [](QColor colour, QColor speck, unsigned seed) {
        return [=](Pen& g, int ox, int oy) {
            g.Fill(ox, oy, kCell, kCell, colour);
            Scatter(18, seed, [&](int x, int y, int) { g.Fill(ox + x, oy + y, 2, 2, speck); });
        };
    };
    // Gives every number a grass picture first, so a tile not redefined below is still drawable.
    // This has to stay ahead of the assignments that follow, or it would overwrite them.
    for (int v = 0; v < 42; ++v) tiles[v] = [v](Pen& g, int ox, int oy) { Grass(g, ox, oy, v); };
    // Row 0: grass kinds and flowers.
    tiles[1] = [](Pen& g, int ox, int oy) {
        Grass(g, ox, oy, 1);
        // Uses the same seed as the grass, so the six flowers land on the roots of the first six
        // blades.
        Scatter(6, 1, [&](int x, int y, int i) {
            g.Fill(ox + x, oy + y, 3, 3, i % 2 ? QColor(250, 230, 60) : QColor(240, 90, 120));
        });
    };
    tiles[2] = [](Pen& g, int ox, int oy) { Grass(g, ox, oy, 2, QColor(60, 130, 55)); };
    tiles[3] = plain(QColor(215, 200, 140), QColor(190, 170, 110), 3);  // sand
    tiles[4] = [](Pen& g, int ox, int oy) {                             // water
        g.Fill(ox, oy, kCell, kCell, QColor(50, 100, 200));
        for (int y = 5; y < 32; y += 9) {
            g.Line(ox + 3, oy + y, ox + 9, oy + y - 2, QColor(150, 190, 250));
            g.Line(ox + 17, oy + y + 4, ox + 23, oy + y + 2, QColor(150, 190, 250));
        }
    };
    tiles[5] = plain(QColor(120, 90, 60), QColor(95, 70, 45), 5);  // earth
    tiles[6] = [](Pen& g, int ox, int oy) {                        // wooden floor
        g.Fill(ox, oy, kCell, kCell, QColor(170, 120, 70));
        for (int y = 0; y < 32; y += 8) g.Line(ox, oy + y, ox + 31, oy + y, QColor(120, 80, 45));
    };
    tiles[7] = [](Pen& g, int ox, int oy) {  // cobbles
        g.Fill(ox, oy, kCell, kCell, QColor(110, 110, 110));
        // Rows of stones start at column 0 and 4 in turn, as the expression is evaluated from left
        // to right. In the shifted rows the last stone runs from column 28 to 35; the part past
        // the edge disappears when the next tile fills its own cell.
        for (int y = 0; y < 32; y += 8)
            for (int x = (y / 8) % 2 * 4; x < 32; x += 8)
                g.Box(ox + x, oy + y, 8, 8, QColor(150, 150, 145), QColor(90, 90, 90));
    };
    // 8 the meadow's grass.
    tiles[8] = [](Pen& g, int ox, int oy) { Grass(g, ox, oy, 8); };
    tiles[9] = [](Pen& g, int ox, int oy) {  // tall grass
        Grass(g, ox, oy, 9);
        for (int x = 3; x < 32; x += 5)
            g.Line(ox + x, oy + 30, ox + x + 2, oy + 16, QColor(60, 130, 45), 2);
    };
    tiles[16] = [](Pen& g, int ox, int oy) {  // the path: trodden earth with pebbles
        g.Fill(ox, oy, kCell, kCell, QColor(190, 160, 110));
        // Pebbles are two or three pixels wide by turns, and each third one is light, starting
        // with the first.
        Scatter(14, 16, [&](int x, int y, int i) {
            g.Fill(ox + x, oy + y, 2 + i % 2, 2,
                   i % 3 ? QColor(160, 130, 90) : QColor(220, 200, 160));
        });
    };
    tiles[17] = [](Pen& g, int ox, int oy) {  // path edge against grass
        Grass(g, ox, oy, 17);
        // Leaves twelve rows of grass at the top and covers the remaining twenty with the path's
        // base colour, so the edge runs horizontally.
        g.Fill(ox, oy + 12, kCell, 20, QColor(190, 160, 110));
    };
    // 22 a tree, on grass.
    tiles[22] = [](Pen& g, int ox, int oy) {
        Grass(g, ox, oy, 22);
        g.Box(ox + 13, oy + 20, 6, 11, QColor(110, 70, 35));
        g.Oval(ox + 3, oy + 1, 26, 22, QColor(40, 110, 40));
        g.Oval(ox + 8, oy + 4, 9, 7, QColor(70, 150, 60));
    };
    // 23 a bush; 24 a rock.
    tiles[23] = [](Pen& g, int ox, int oy) {
        Grass(g, ox, oy, 23);
        g.Oval(ox + 4, oy + 10, 24, 18, QColor(50, 120, 45));
        g.Fill(ox + 10, oy + 15, 3, 3, QColor(220, 40, 60));
    };
    tiles[24] = [](Pen& g, int ox, int oy) {
        Grass(g, ox, oy, 24);
        g.Oval(ox + 4, oy + 9, 24, 19, QColor(130, 130, 135));
        g.Oval(ox + 9, oy + 12, 8, 5, QColor(170, 170, 175));
    };
    // 29 brick wall, 30 the border: a mossy stone wall.
    tiles[29] = [](Pen& g, int ox, int oy) {
        g.Fill(ox, oy, kCell, kCell, QColor(160, 70, 50));
        // Courses are eight rows high, with the upright joints at columns 0 and 16 or at 8 and 24
        // by turns, which gives the staggered bond.
        for (int y = 0; y < 32; y += 8) {
            g.Line(ox, oy + y, ox + 31, oy + y, QColor(210, 200, 180));
            for (int x = (y / 8) % 2 * 8; x < 32; x += 16)
                g.Line(ox + x, oy + y, ox + x, oy + y + 7, QColor(210, 200, 180));
        }
    };
    tiles[30] = [](Pen& g, int ox, int oy) {
        g.Fill(ox, oy, kCell, kCell, QColor(70, 70, 75));
        // Shifted courses start at -6. That stone is drawn from column 0, and the next one at 6
        // covers all but its first six columns, leaving a half stone. The width is cut at the
        // right edge: a stone at 24 gets 32 - 24 - 1 = 7 columns instead of 11.
        for (int y = 0; y < 32; y += 10)
            for (int x = (y / 10) % 2 * -6; x < 32; x += 12)
                g.Box(ox + std::max(0, x), oy + y, std::min(12, 32 - std::max(0, x)) - 1, 9,
                      QColor(140, 140, 135), QColor(60, 60, 60));
        Scatter(6, 30,
                [&](int x, int y, int) { g.Fill(ox + x, oy + y, 3, 2, QColor(80, 140, 60)); });
    };
    // 13: a see-through tile with a small stone in the middle (a mask-layer pebble).
    tiles[13] = [](Pen& g, int ox, int oy) {
        // Filling with kKey makes the surroundings see-through and also clears whatever an earlier
        // tile painted into this cell.
        g.Fill(ox, oy, kCell, kCell, kKey);
        g.Oval(ox + 11, oy + 11, 10, 9, QColor(150, 150, 150));
    };
    // The places' marks, see-through around them.
    tiles[tile::kGamesMark] = [](Pen& g, int ox, int oy) {  // a pair of dice on a cloth
        g.Fill(ox, oy, kCell, kCell, kKey);
        g.Box(ox + 2, oy + 2, 28, 28, QColor(40, 120, 60), QColor(230, 200, 60));
        g.Box(ox + 5, oy + 8, 11, 11, QColor(250, 250, 245));
        g.Box(ox + 16, oy + 13, 11, 11, QColor(250, 250, 245));
        // The first three pips lie diagonally on the left die, the other four in the corners of
        // the right one.
        for (auto [x, y] :
             {std::pair{7, 10}, {10, 13}, {13, 16}, {18, 15}, {24, 15}, {18, 21}, {24, 21}})
            g.Fill(ox + x, oy + y, 2, 2, QColor(30, 30, 30));
    };
    tiles[tile::kBankMark] = [](Pen& g, int ox, int oy) {  // a strongbox
        g.Fill(ox, oy, kCell, kCell, kKey);
        g.Box(ox + 3, oy + 10, 26, 19, QColor(120, 80, 40));
        // The lid covers the top three rows of the chest, and the lock then spans the seam between
        // the two.
        g.Box(ox + 3, oy + 5, 26, 8, QColor(150, 100, 50));
        g.Fill(ox + 3, oy + 15, 26, 2, QColor(200, 170, 60));
        g.Box(ox + 13, oy + 12, 6, 8, QColor(230, 200, 70));
        g.Fill(ox + 15, oy + 15, 2, 3, kInk);
    };
    tiles[tile::kCombineMark] = [](Pen& g, int ox, int oy) {  // a cauldron over a fire
        g.Fill(ox, oy, kCell, kCell, kKey);
        // The fire is painted before the pot, which hides the tip of the flame.
        g.Poly({{ox + 9, oy + 30}, {ox + 16, oy + 22}, {ox + 23, oy + 30}}, QColor(250, 140, 30));
        g.Oval(ox + 4, oy + 8, 24, 18, QColor(60, 60, 65));
        g.Oval(ox + 7, oy + 9, 18, 6, QColor(120, 220, 90));
        g.Fill(ox + 12, oy + 3, 3, 3, QColor(200, 250, 180));
        g.Fill(ox + 18, oy + 1, 2, 2, QColor(200, 250, 180));
    };
    tiles[tile::kQuestMark] = [](Pen& g, int ox, int oy) {  // a notice board on a post
        g.Fill(ox, oy, kCell, kCell, kKey);
        g.Box(ox + 14, oy + 18, 4, 13, QColor(110, 70, 35));
        g.Box(ox + 3, oy + 2, 26, 18, QColor(150, 100, 55));
        g.Box(ox + 6, oy + 5, 9, 11, QColor(245, 235, 200));
        g.Box(ox + 17, oy + 4, 9, 9, QColor(245, 235, 200));
        g.Fill(ox + 20, oy + 6, 3, 5, QColor(200, 40, 40));
        g.Fill(ox + 20, oy + 12, 3, 0, QColor(200, 40, 40));
    };
    return tiles;
}

// ---- Spells ----

void Spark(Pen& g, int ox, int oy, QColor colour, int frame, int kind) {
    // Draws one frame of an effect; frame is 0 or 1. Kinds 0 to 3 have shapes of their own, and
    // any other kind becomes a scatter of sparkles that differ by colour and seed.
    switch (kind) {
        case 0: {  // fire
            // The flame flickers by height: its tip is at row 8 on frame 0 and row 4 on frame 1.
            // The inner flame's tip stays eight rows below it.
            int h = frame ? 24 : 20;
            g.Poly({{ox + 8, oy + 28}, {ox + 16, oy + 28 - h}, {ox + 24, oy + 28}}, colour);
            g.Poly({{ox + 12, oy + 28}, {ox + 16, oy + 36 - h}, {ox + 20, oy + 28}},
                   QColor(255, 240, 120));
            break;
        }
        case 1:  // ice shards
            for (int i = 0; i < 4; ++i) {
                // The second frame shifts the shards' outer ends by four pixels, and the remainder
                // keeps them inside the cell: i = 3 on frame 1 gives 28, which wraps to 4 and puts
                // the upper ends at columns 8 and 12.
                int a = i * 8 + frame * 4;
                g.Poly({{ox + 16, oy + 16}, {ox + 4 + a % 24, oy + 3}, {ox + 8 + a % 24, oy + 4}},
                       colour);
                g.Poly(
                    {{ox + 16, oy + 16}, {ox + 27 - a % 24, oy + 28}, {ox + 23 - a % 24, oy + 29}},
                    colour);
            }
            break;
        case 2:  // healing crosses
            // Between the frames the first cross moves two pixels right and the second two pixels
            // up, while the third stays. The offsets place the bars in an eight by eight square.
            for (auto [x, y] : {std::pair{6 + frame * 2, 6}, {19, 12 - frame * 2}, {10, 20}}) {
                g.Fill(ox + x + 2, oy + y, 3, 8, colour);
                g.Fill(ox + x, oy + y + 2, 8, 3, colour);
            }
            break;
        case 3:  // lightning
            g.Poly({{ox + 18, oy + 1},
                    {ox + 8 + frame * 2, oy + 17},
                    {ox + 15, oy + 17},
                    {ox + 11, oy + 31},
                    {ox + 24, oy + 12},
                    {ox + 17, oy + 12}},
                   colour);
            break;
        default:  // sparkles
            // Mixing kind and frame into the seed moves the sparkles between the two frames and
            // keeps the kinds apart: kind 4 uses seeds 28 and 29, kind 5 uses 35 and 36.
            Scatter(7, static_cast<unsigned>(kind * 7 + frame), [&](int x, int y, int) {
                g.Fill(ox + x - 2, oy + y, 5, 1, colour);
                g.Fill(ox + x, oy + y - 2, 1, 5, colour);
            });
            break;
    }
}

}  // namespace

// One row per figure and twelve columns: four directions of three frames each, in the order of
// Dir.
QImage TryoutSpriteSheet() {
    std::vector<FigureDrawer> figures = Figures();
    QImage sheet = BlankSheet(12, 12);
    Pen g(sheet);
    // The second bound keeps rows on the sheet if Figures grows past twelve. It gives eleven at
    // present, so the last row stays in the see-through colour.
    for (std::size_t row = 0; row < figures.size() && row < 12; ++row) {
        for (int dir = 0; dir < 4; ++dir) {
            for (int frame = 0; frame < 3; ++frame) {
                // The column is dir * 3 + frame: facing left on the mid-step frame is 2 * 3 + 1 =
                // 7, which starts at pixel 224.
                figures[row](g, (dir * 3 + frame) * kCell, static_cast<int>(row) * kCell, dir,
                             frame);
            }
        }
    }
    return sheet;
}

QImage TryoutTileSheet() {
    std::vector<TileDrawer> tiles = Tiles();
    QImage sheet = BlankSheet(7, 6);
    Pen g(sheet);
    // Numbers run left to right, then down: tile 30 is column 2, row 4, at pixel (64, 128). The
    // rising order matters, because the drawers begin by filling their cell, which wipes what a
    // tile to the left or above has painted over its edge.
    for (int v = 0; v < 42; ++v) tiles[v](g, (v % 7) * kCell, (v / 7) * kCell);
    return sheet;
}

// A single column of 40 cells, so an item's picture number is also its row.
QImage TryoutItemSheet() {
    std::vector<ItemDrawer> items = Items();
    QImage sheet = BlankSheet(1, 40);
    Pen g(sheet);
    for (int row = 0; row < 40; ++row) items[row](g, 0, row * kCell);
    return sheet;
}

// Row 0 is the weapon swing; then fire, ice, healing, lightning and coloured sparkles, two frames
// side by side, with the world's spells' fire and ice in their own rows.
QImage TryoutSpellSheet() {
    QImage sheet = BlankSheet(2, 30);
    Pen g(sheet);
    for (int frame = 0; frame < 2; ++frame) {
        int ox = frame * kCell;
        g.p.setPen(QPen(QColor(240, 240, 250), 3));
        g.p.setBrush(Qt::NoBrush);
        // The swing is an arc of 120 degrees that begins at 30 degrees on frame 0 and at 50 on
        // frame 1, so the stroke turns between the two.
        g.p.drawArc(ox + 3, 3, 26, 26, (30 + frame * 20) * 16, 120 * 16);
        // Starts at 1 because row 0 already holds the swing.
        for (int row = 1; row < 30; ++row) {
            // The two named rows get their kind whatever their position; the rest repeat in groups
            // of eight, so row 1 is fire, row 4 is lightning, rows 5 to 8 are sparkles and row 9
            // is fire again.
            int kind = row == spellpic::kFire ? 0 : row == spellpic::kIce ? 1 : (row - 1) % 8;
            // Steps of 47 degrees around the colour wheel set neighbouring rows well apart: row 7
            // has hue 329 and row 8 wraps to 16. Kinds 0 to 3 then replace it with a fixed colour,
            // so the hue matters for sparkles only.
            QColor colour = QColor::fromHsv((row * 47) % 360, 200, 250);
            if (kind == 0) colour = QColor(250, 110, 30);
            if (kind == 1) colour = QColor(170, 220, 255);
            if (kind == 2) colour = QColor(90, 240, 110);
            if (kind == 3) colour = QColor(255, 250, 120);
            Spark(g, ox, row * kCell, colour, frame, kind);
        }
    }
    return sheet;
}

// At the places the weather reads: a snowflake, a rain splash, a cloud and the sleeper's "Zz".
QImage TryoutWeatherSheet() {
    // Not a grid of cells: the pictures differ in size and stand at fixed pixel positions, so
    // moving one here also means changing where it is read.
    QImage sheet(96, 96, QImage::Format_RGB32);
    sheet.fill(kKey);
    Pen g(sheet);
    const QColor snow(240, 240, 255);
    g.Line(7, 3, 13, 3, snow);
    g.Line(10, 0, 10, 6, snow);
    g.Line(8, 1, 12, 5, snow);
    g.Line(12, 1, 8, 5, snow);
    g.Line(17, 5, 19, 2, QColor(120, 170, 250));
    g.Line(22, 5, 20, 2, QColor(120, 170, 250));
    g.Fill(19, 5, 3, 2, QColor(100, 150, 250));
    // Four overlapping ovals make the cloud. Adding 2 to the top and taking 2 from the height
    // lowers the upper edge without moving the lower one: the first covers rows 26 to 51.
    for (auto [x, y, w, h] :
         {std::tuple{0, 24, 30, 28}, {12, 12, 30, 30}, {30, 18, 32, 30}, {6, 30, 54, 22}})
        g.Oval(x, y + 2, w, h - 2, QColor(215, 215, 220), QColor(190, 190, 200));
    g.p.setPen(QColor(250, 200, 250));
    // Qt's fonts need a QGuiApplication to exist before this runs. Where the named family is not
    // installed Qt picks another, so the exact pixels of the text can vary between machines.
    QFont font("DejaVu Sans", 14, QFont::Bold);
    // Painting shapes without smoothing does not cover text. Smoothed letters would blend with the
    // black ground into dark pixels that are no longer exactly kKey and would show as a fringe.
    font.setStyleStrategy(QFont::NoAntialias);
    g.p.setFont(font);
    g.p.drawText(QRect(0, 70, 65, 23), Qt::AlignCenter, "Z z z");
    return sheet;
}

namespace {

void Save(const QImage& image, const std::filesystem::path& path, const char* format) {
    // QImage does not create missing folders when it saves. An existing folder is fine here; one
    // that cannot be made throws std::filesystem::filesystem_error.
    std::filesystem::create_directories(path.parent_path());
    image.save(QString::fromStdString(path.string()), format);
}

// The game window's skin: a dark wooden frame with a lighter panel where the side bar's
// controls lie.
QImage Skin(int width, int height) {
    QImage skin(width, height, QImage::Format_RGB32);
    skin.fill(QColor(52, 40, 30));
    QPainter p(&skin);
    // Slightly lighter lines, six rows apart, suggest wood grain.
    for (int y = 0; y < height; y += 6) p.fillRect(0, y, width, 1, QColor(58, 45, 34));
    p.setPen(QColor(120, 95, 60));
    // drawRect covers one pixel more than the size given, so minus five leaves an even margin of
    // two pixels: at a width of 990 the frame runs from column 2 to 987.
    p.drawRect(2, 2, width - 5, height - 5);
    return skin;
}

}  // namespace

// Writes the complete set of pictures below folder, replacing files of the same name. The sheets
// and skins go into its graphics folder, while the named pictures receive folder itself.
void WriteTryoutPictures(const std::filesystem::path& folder) {
    const std::filesystem::path graphics = folder / "graphics";
    // The sheets are saved as BMP because it keeps colours exactly; JPG would alter pixels near
    // the edges and spoil the match with kKey. The skins have no see-through parts, so JPG does
    // for them.
    Save(TryoutSpriteSheet(), graphics / "sprites.bmp", "BMP");
    Save(TryoutTileSheet(), graphics / "tiles.bmp", "BMP");
    Save(TryoutItemSheet(), graphics / "items.bmp", "BMP");
    // The mixed capitals in these names count on file systems that tell letter case apart.
    Save(TryoutSpellSheet(), graphics / "Spells.bmp", "BMP");
    Save(TryoutWeatherSheet(), graphics / "Weather.bmp", "BMP");
    Save(Skin(990, 717), graphics / "GUI1.jpg", "JPG");
    Save(Skin(268, 717), graphics / "GUIBar1.jpg", "JPG");
    // Lives through both steps below: the callback holds a reference to it and hands it the forms
    // to measure, and Write comes afterwards so that it can use what was measured.
    NamedPictures named;
    WriteControlPictures(graphics, [&](pf::Form& form) { named.Measure(form); });
    named.Write(folder);
}

}  // namespace testsupport
