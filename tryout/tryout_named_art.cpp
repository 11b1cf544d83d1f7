// Pictures the program reads by file name, drawn for the try-out world.
#include "tryout/tryout_named_art.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/form.h"
#include "platform/picture_button.h"
#include "tryout/tryout_control_art.h"

namespace testsupport {

namespace {

// Where the program shows each named picture: a window (its background) or a control of it.
struct Shown {
    // Path below the folder handed to Write, and also the key under which Measure collects sizes.
    const char* file;
    const char* form;
    const char* control;  // empty: the window's background
};

// A file stands here once for each place that shows it, and Measure folds those places into one
// largest and one smallest size. Plain and pressed pictures have rows of their own, and not always
// for the same windows: Connect.gif has three places, Connect1.gif two.
constexpr Shown kShown[] = {
    {"graphics/bg.jpg", "frmAgreement", ""},
    {"graphics/bg.jpg", "frmGUI", ""},
    {"graphics/bg.jpg", "frmMainMenu", ""},
    {"graphics/bg.jpg", "frmNewChar", ""},
    {"graphics/bg.jpg", "frmNewAccount", ""},
    {"graphics/bg.jpg", "frmLogin", ""},
    {"graphics/bg.jpg", "frmChars", ""},
    {"graphics/bg.jpg", "frmGiveGold", ""},
    {"graphics/bg.jpg", "frmGuilds", ""},
    {"graphics/bg.jpg", "frmProfile", ""},
    {"graphics/newpass.jpg", "frmNewPassword", ""},
    {"graphics/deletechar.jpg", "frmDeleteAccount", ""},
    {"graphics/browser.jpg", "frmGuide", ""},
    {"graphics/trade.jpg", "frmTrade", ""},
    {"graphics/worldmap.jpg", "frmMap", ""},
    {"graphics/invest.jpg", "frmInvest", ""},
    {"graphics/bank.jpg", "frmBank", ""},
    {"graphics/bank.jpg", "frmBackpack", ""},
    {"graphics/quest.jpg", "frmQuest", ""},
    {"graphics/slotmach.jpg", "frmGamble", ""},
    {"graphics/bl.jpg", "frmBuddyList", ""},
    {"graphics/scroll.jpg", "frmOptions", ""},
    {"graphics/garg.jpg", "frmCredits", "imgGarg"},
    {"graphics/skeleton.jpg", "frmVX", "imgSkeleton"},
    {"graphics/spellbook.jpg", "frmVX", "imgSpellBook"},
    {"graphics/Close.jpg", "frmVX", "lblCancel(0)"},
    {"graphics/Close2.jpg", "frmVX", "lblCancel(0)"},
    {"graphics/rock.bmp", "frmRocks", "imgBall(0)"},
    {"graphics/ball.bmp", "frmRocks", "imgBall(0)"},
    {"graphics/bar.bmp", "frmGamble", "cmdGamble"},
    {"graphics/bar2.bmp", "frmGamble", "cmdGamble"},
    {"graphics/Slot1.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot2.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot3.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot4.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot5.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot6.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot7.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot8.bmp", "frmGamble", "imgSlot1"},
    {"graphics/Slot9.bmp", "frmGamble", "imgSlot1"},
    {"graphics/New.gif", "frmMainMenu", "picNewAccount"},
    {"graphics/New1.gif", "frmMainMenu", "picNewAccount"},
    {"graphics/Delete.gif", "frmMainMenu", "picDeleteAccount"},
    {"graphics/Delete1.gif", "frmMainMenu", "picDeleteAccount"},
    {"graphics/Login.gif", "frmMainMenu", "picLogin"},
    {"graphics/Login1.gif", "frmMainMenu", "picLogin"},
    {"graphics/Credits.gif", "frmMainMenu", "picCredits"},
    {"graphics/Credits1.gif", "frmMainMenu", "picCredits"},
    {"graphics/Quit.gif", "frmMainMenu", "picQuit"},
    {"graphics/Quit1.gif", "frmMainMenu", "picQuit"},
    {"graphics/Connect.gif", "frmLogin", "picConnect"},
    {"graphics/Connect.gif", "frmNewAccount", "picConnect"},
    {"graphics/Connect.gif", "frmProfile", "picConnect"},
    {"graphics/Connect1.gif", "frmLogin", "picConnect"},
    {"graphics/Connect1.gif", "frmNewAccount", "picConnect"},
    {"graphics/Cancel.gif", "frmLogin", "picCancel"},
    {"graphics/Cancel.gif", "frmNewAccount", "picCancel"},
    {"graphics/Cancel.gif", "frmChars", "picCancel"},
    {"graphics/Cancel.gif", "frmNewChar", "picCancel"},
    {"graphics/Cancel1.gif", "frmLogin", "picCancel"},
    {"graphics/Cancel1.gif", "frmNewAccount", "picCancel"},
    {"graphics/NewChar.gif", "frmChars", "picNewChar"},
    {"graphics/NewChar.gif", "frmNewChar", "picAddChar"},
    {"graphics/Use.gif", "frmChars", "picUseChar"},
    {"graphics/DelChar.gif", "frmChars", "picDelChar"},
    {"avatars/pictures/orvane.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/Lirreth.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/dwarf.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/halfling.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/human1.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/Priest.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/orc.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/troll2.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/magecolor.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/Grummok.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/angel.gif", "frmChars", "picAvatar"},
    {"avatars/pictures/preistcolor.gif", "frmChars", "picAvatar"},
};

// The click areas two windows lay over their backgrounds, with the captions their pictures carry.
struct DrawnButton {
    // The window whose background gets the button painted in. It needs a row in kShown with an
    // empty control as well, because Measure looks at these entries only while handling a
    // background.
    const char* form;
    const char* control;
    const char* caption;
};

constexpr DrawnButton kDrawnButtons[] = {
    {"frmNewPassword", "picConnect", "Send"},
    {"frmNewPassword", "picCancel", "Cancel"},
    {"frmDeleteAccount", "picConnect", "Delete"},
    {"frmDeleteAccount", "picCancel", "Cancel"},
};

bool Is(const std::string& file, const char* name) {
    return file == name;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length test comes first: without it the unsigned subtraction would wrap around for a
    // text shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A number in [0, 1) from a seed, the same on every machine.
double Noise(unsigned seed) {
    // Unsigned arithmetic wraps by definition, so the overflow here is part of the mixing and
    // gives the same result on each run.
    seed = seed * 1103515245u + 12345u;
    seed ^= seed >> 15;
    seed *= 2654435761u;
    seed ^= seed >> 13;
    // Steps of 0.0001, with 0.9999 as the highest. Callers rely on 1 not being reached, for
    // example when they scale to a hue below 360.
    return (seed % 10000u) / 10000.0;
}

QFont Bold(int pixels) {
    QFont font("DejaVu Sans");
    // Qt accepts only pixel sizes above zero, and sizes worked out from a tiny picture could come
    // to 0; 7 is the floor.
    font.setPixelSize(std::max(pixels, 7));
    font.setBold(true);
    return font;
}

// A raised, or pressed, button with its caption centred. The caption is sized to fit `room`, the
// smallest place the picture is shown in, so that a smaller control still shows all of it.
void Button(QPainter& p, QSize size, QSize room, const QString& caption, bool pressed,
            QColor face = QColor(92, 70, 48)) {
    const int w = size.width();
    const int h = size.height();
    QLinearGradient shade(0, 0, 0, h);
    // Light falls from above: a raised face runs from light to dark. A pressed one starts dark and
    // ends in the plain colour, and the edge lines below swap their light and dark sides with it.
    shade.setColorAt(0, pressed ? face.darker(130) : face.lighter(125));
    shade.setColorAt(1, pressed ? face : face.darker(140));
    p.fillRect(0, 0, w, h, shade);
    p.setPen(pressed ? QColor(40, 30, 20) : face.lighter(180));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(pressed ? face.lighter(180) : QColor(40, 30, 20));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.setPen(QColor(120, 95, 60));
    // A one-pixel outline covers one pixel more than the width given, so w - 7 from 3 ends at w -
    // 4 and leaves three pixels free on both sides.
    p.drawRect(3, 3, w - 7, h - 7);
    // The caption's size, made smaller until it fits inside the smallest place's frame.
    int pixels = std::clamp(room.height() * 2 / 5, 9, 20);
    // Six pixels are kept free on either side. A room 30 high starts at 12 pixels and goes down
    // from there. The loop ends at 8 even if the caption is still too wide, so a very long one can
    // run over the frame.
    while (pixels > 8 && QFontMetrics(Bold(pixels)).horizontalAdvance(caption) > room.width() - 12)
        --pixels;
    p.setFont(Bold(pixels));
    // A pressed caption moves one pixel right and down, along with its shadow.
    const int shift = pressed ? 1 : 0;
    p.setPen(QColor(20, 12, 6));
    // The dark copy, one pixel further on, is the shadow and has to be drawn before the light text
    // that covers it.
    p.drawText(QRect(shift + 1, shift + 1, w, h), Qt::AlignCenter, caption);
    p.setPen(pressed ? QColor(255, 210, 120) : QColor(245, 230, 200));
    p.drawText(QRect(shift, shift, w, h), Qt::AlignCenter, caption);
}

// A surface of blocks (stone, planks) in a colour, with a little deterministic grain.
void Blocks(QPainter& p, QSize size, QColor base, int blockW, int blockH, unsigned seed) {
    // The base colour stays visible as the joints, because each block is painted one pixel in from
    // its cell on all sides.
    p.fillRect(0, 0, size.width(), size.height(), base);
    for (int row = 0; row * blockH < size.height(); ++row) {
        // Odd rows are shifted by half a block as in a brick wall. They start left of the picture,
        // so with 48 wide blocks at -24, and no gap opens at the edge.
        const int offset = (row % 2) * blockW / 2;
        for (int x = -offset; x < size.width(); x += blockW) {
            // The seed depends only on the row, the column's pixel and the caller's seed, so a
            // larger picture repeats the blocks of a smaller one and adds more.
            const double n = Noise(seed + static_cast<unsigned>(row * 977 + x));
            // At most about 14 percent away from the base colour: n = 0.25 gives darker(107), n =
            // 0.75 gives lighter(107).
            QColor tone = n < 0.5 ? base.darker(100 + static_cast<int>(n * 30))
                                  : base.lighter(100 + static_cast<int>((n - 0.5) * 30));
            p.fillRect(x + 1, row * blockH + 1, blockW - 2, blockH - 2, tone);
        }
        // A darker line over the top joint of the row makes the courses stand out more than the
        // upright joints.
        p.fillRect(0, row * blockH, size.width(), 1, base.darker(150));
    }
}

void Title(QPainter& p, QRect place, const QString& text, QColor colour, int pixels) {
    p.setFont(Bold(pixels));
    // A half-transparent shadow two pixels off, drawn first so that the text lies on top.
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(place.translated(2, 2), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(place, Qt::AlignCenter, text);
}

// The world map: sea, a few islands and a compass.
void WorldMap(QPainter& p, QSize size) {
    const int w = size.width();
    const int h = size.height();
    p.fillRect(0, 0, w, h, QColor(58, 104, 150));
    p.setPen(Qt::NoPen);
    // Island centres as fractions of the width and height, so the map keeps its layout at any
    // size.
    const std::array<QPointF, 5> centres = {QPointF(0.28, 0.35), QPointF(0.62, 0.3),
                                            QPointF(0.45, 0.68), QPointF(0.8, 0.7),
                                            QPointF(0.15, 0.75)};
    // Runs on from island to island, 14 values each, so that no two islands use the same values
    // for their outlines.
    unsigned seed = 7;
    for (const QPointF& c : centres) {
        QPainterPath land;
        const int points = 14;
        for (int k = 0; k < points; ++k) {
            const double angle = 2 * M_PI * k / points;
            // Between 9 and just under 16 percent of the shorter side. The 1.4 in the next line
            // stretches the island sideways.
            const double r = (0.09 + 0.07 * Noise(seed++)) * std::min(w, h);
            QPointF at(c.x() * w + std::cos(angle) * r * 1.4, c.y() * h + std::sin(angle) * r);
            // The first point opens the outline; a lineTo there would draw from the path's default
            // start at (0, 0).
            k == 0 ? land.moveTo(at) : land.lineTo(at);
        }
        land.closeSubpath();
        p.setBrush(QColor(214, 196, 140));
        p.drawPath(land);
        // The green inland, the beach left around it.
        QTransform inland;
        // Qt applies these calls to a point from the last to the first: move the island's centre
        // to the origin, shrink to 0.8, move back. A shore point 50 pixels right of the centre
        // lands 40 pixels right of it. Scaling alone would pull the shape towards the picture's
        // corner.
        inland.translate(c.x() * w, c.y() * h);
        inland.scale(0.8, 0.8);
        inland.translate(-c.x() * w, -c.y() * h);
        p.setBrush(QColor(104, 150, 76));
        p.drawPath(inland.map(land));
    }
    QPen rim(QColor(230, 220, 190), 2);
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    // Placed in pixels from the top right corner, not in fractions, so the compass keeps its size
    // and margin on any map. The "N" sits in the 14 pixels from y = 8, just above the needle's tip
    // at 24.
    const QPointF rose(w - 40.0, 52.0);
    p.drawEllipse(rose, 22, 22);
    p.drawLine(rose + QPointF(0, -28), rose + QPointF(0, 28));
    p.drawLine(rose + QPointF(-28, 0), rose + QPointF(28, 0));
    Title(p, QRect(int(rose.x()) - 10, int(rose.y()) - 44, 20, 14), "N", QColor(250, 240, 210), 12);
}

// Sand dunes and a road for the caravans.
void Desert(QPainter& p, QSize size) {
    const int w = size.width();
    const int h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(236, 190, 120));
    sky.setColorAt(1, QColor(190, 140, 80));
    p.fillRect(0, 0, w, h, sky);
    p.setPen(Qt::NoPen);
    // From back to front: each ellipse lies lower, from 0.35 to 0.95 of the height, and is darker
    // than the one before, which it partly covers. Noise only varies the position across.
    for (int k = 0; k < 6; ++k) {
        p.setBrush(QColor(200 - k * 8, 150 - k * 6, 90 - k * 4));
        p.drawEllipse(QPointF(w * Noise(30 + k), h * (0.35 + k * 0.12)), w * 0.45, h * 0.12);
    }
}

// Parchment, with a darker edge.
void Parchment(QPainter& p, QSize size) {
    const int w = size.width();
    const int h = size.height();
    // The radius is three quarters of the longer side, so the corners of a square picture lie at
    // about 94 percent of the way to the dark edge colour.
    QRadialGradient paper(QPointF(w / 2.0, h / 2.0), std::max(w, h) * 0.75);
    paper.setColorAt(0, QColor(244, 230, 196));
    paper.setColorAt(1, QColor(196, 164, 112));
    p.fillRect(0, 0, w, h, paper);
    // One speck for every 900 pixels: 300 by 200 gets 66. The odd and even seeds below keep the
    // two coordinates of a speck independent.
    for (int k = 0; k < w * h / 900; ++k) {
        p.setPen(QColor(170, 140, 96, 70));
        p.drawPoint(QPointF(Noise(k * 2 + 1) * w, Noise(k * 2 + 2) * h));
    }
}

// A slot machine's cabinet: red with a row of lamps along the top and bottom.
void Cabinet(QPainter& p, QSize size) {
    const int w = size.width();
    const int h = size.height();
    QLinearGradient body(0, 0, w, 0);
    body.setColorAt(0, QColor(110, 16, 20));
    body.setColorAt(0.5, QColor(168, 32, 34));
    body.setColorAt(1, QColor(110, 16, 20));
    p.fillRect(0, 0, w, h, body);
    p.setPen(Qt::NoPen);
    for (int x = 10; x < w; x += 22) {
        // Lamps stand at 10, 32, 54 and so on. The division turns that into 0, 1, 2, so they are
        // lit and dim by turns.
        const bool lit = (x / 22) % 2 == 0;
        p.setBrush(lit ? QColor(255, 226, 90) : QColor(150, 110, 40));
        p.drawEllipse(QPointF(x, 7), 4, 4);
        p.drawEllipse(QPointF(x, h - 8), 4, 4);
    }
}

// A character's face for the character list: the race tints skin and hair.
void Portrait(QPainter& p, QSize size, unsigned seed) {
    const int w = size.width();
    const int h = size.height();
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0, QColor(40, 50, 80));
    back.setColorAt(1, QColor(16, 18, 30));
    p.fillRect(0, 0, w, h, back);
    // The hue stays within 0 to 359 because Noise is below 1. Saturation takes one of five steps
    // from 60 to 140, and brightness lies between 150 and 239, so a face stays clear of the dark
    // background.
    const QColor skin = QColor::fromHsv(static_cast<int>(Noise(seed) * 360), 60 + seed % 5 * 20,
                                        150 + static_cast<int>(Noise(seed + 9) * 90));
    const QColor hair = QColor::fromHsv(static_cast<int>(Noise(seed + 3) * 360), 120,
                                        60 + static_cast<int>(Noise(seed + 4) * 140));
    const double cx = w / 2.0;
    p.setPen(QPen(QColor(20, 16, 12), 2));
    p.setBrush(QColor(70, 60, 50));
    // The shoulders reach to 1.12 of the height on purpose of the layout: the picture's edge cuts
    // them off, and the head drawn next covers their top.
    p.drawRoundedRect(QRectF(cx - w * 0.34, h * 0.72, w * 0.68, h * 0.4), 20, 20);
    p.setBrush(skin);
    p.drawEllipse(QPointF(cx, h * 0.45), w * 0.22, h * 0.27);
    p.setBrush(hair);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. 0 to 180 is
    // the upper half of the ellipse, so the hair lies over the top of the head.
    p.drawChord(QRectF(cx - w * 0.24, h * 0.16, w * 0.48, h * 0.34), 0, 180 * 16);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(cx - w * 0.08, h * 0.44), w * 0.025, h * 0.025);
    p.drawEllipse(QPointF(cx + w * 0.08, h * 0.44), w * 0.025, h * 0.025);
    p.setBrush(Qt::NoBrush);
    // From 200 to 340 degrees, the lower part of the ellipse, which makes a smile.
    p.drawArc(QRectF(cx - w * 0.08, h * 0.52, w * 0.16, h * 0.1), 200 * 16, 140 * 16);
}

// A gargoyle on its plinth, for the credits.
void Gargoyle(QPainter& p, QSize size) {
    const int w = size.width();
    const int h = size.height();
    p.fillRect(0, 0, w, h, QColor(0, 0, 0));
    p.setPen(QPen(QColor(60, 60, 66), 2));
    p.setBrush(QColor(120, 120, 128));
    p.drawRect(QRectF(w * 0.2, h * 0.8, w * 0.6, h * 0.16));
    // The wings meet in the middle of the picture and are drawn before the body and head, which
    // cover the seam.
    QPolygonF wings({QPointF(w * 0.5, h * 0.35), QPointF(w * 0.05, h * 0.15),
                     QPointF(w * 0.15, h * 0.55), QPointF(w * 0.5, h * 0.6),
                     QPointF(w * 0.85, h * 0.55), QPointF(w * 0.95, h * 0.15)});
    p.setBrush(QColor(96, 96, 104));
    p.drawPolygon(wings);
    p.setBrush(QColor(140, 140, 148));
    p.drawEllipse(QPointF(w * 0.5, h * 0.6), w * 0.16, h * 0.2);
    p.drawEllipse(QPointF(w * 0.5, h * 0.32), w * 0.11, h * 0.12);
    p.setBrush(QColor(230, 60, 40));
    p.drawEllipse(QPointF(w * 0.46, h * 0.3), 3, 3);
    p.drawEllipse(QPointF(w * 0.54, h * 0.3), 3, 3);
}

// The hand pointer of the custom cursor.
void Hand(QPainter& p, QSize size) {
    // The points below are laid out on a 32 by 32 grid; u scales them and the outline alike, 1 at
    // 32 pixels and 2 at 64. Only the width counts, so the picture is taken to be square.
    const double u = size.width() / 32.0;
    QPolygonF hand({QPointF(10, 2), QPointF(14, 2), QPointF(14, 12), QPointF(24, 14),
                    QPointF(26, 18), QPointF(24, 28), QPointF(12, 30), QPointF(6, 22),
                    QPointF(4, 16), QPointF(8, 16), QPointF(10, 19)});
    for (QPointF& point : hand) point *= u;
    p.setPen(QPen(Qt::black, 1.2 * u));
    p.setBrush(Qt::white);
    p.drawPolygon(hand);
}

// The body the worn things are laid on is the picture the window's own figure control shows.
void Skeleton(QPainter& p, QSize size) {
    p.drawImage(0, 0, ControlPicture("frmVX", "imgSkeleton", size.width(), size.height(), ""));
}

// The open spell book is the picture the window's own book control shows.
void SpellBook(QPainter& p, QSize size) {
    p.drawImage(0, 0, ControlPicture("frmVX", "imgSpellBook", size.width(), size.height(), ""));
}

// A rock of the rocks game, with the ball beside it when it hides the ball.
void Rock(QPainter& p, QSize size, bool ball) {
    const int w = size.width();
    const int h = size.height();
    p.fillRect(0, 0, w, h, QColor(60, 90, 50));
    if (ball) {
        // The highlight sits a little left of and above the ball's centre, which makes the ball
        // look round.
        QRadialGradient shine(QPointF(w * 0.45, h * 0.55), w * 0.3);
        shine.setColorAt(0, QColor(255, 250, 230));
        shine.setColorAt(1, QColor(230, 40, 40));
        p.setPen(QPen(QColor(120, 20, 20), 2));
        p.setBrush(shine);
        // Both radii come from the width, so the ball stays a circle in a picture that is not
        // square.
        p.drawEllipse(QPointF(w * 0.5, h * 0.62), w * 0.2, w * 0.2);
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(150, 145, 135));
        // Only the upper half of the rock's ellipse, with its flat side at 0.27 of the height: the
        // rock appears lifted above the ball.
        p.drawChord(QRectF(w * 0.06, h * 0.02, w * 0.88, h * 0.5), 0, 180 * 16);
        return;
    }
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(150, 145, 135));
    p.drawEllipse(QRectF(w * 0.12, h * 0.2, w * 0.76, h * 0.66));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 185, 175));
    p.drawEllipse(QRectF(w * 0.3, h * 0.3, w * 0.2, h * 0.12));
}

// The slot machine's lever, up or pulled down.
void Lever(QPainter& p, QSize size, bool pulled) {
    const int w = size.width();
    const int h = size.height();
    p.fillRect(0, 0, w, h, QColor(60, 50, 45));
    // The height of the knob is the whole difference between the two pictures, so swapping them
    // looks like a pull.
    const double knob = pulled ? h * 0.7 : h * 0.2;
    p.setPen(QPen(QColor(180, 180, 190), std::max(3, w / 6)));
    // The rod comes first, since the knob and the base are painted over its two ends.
    p.drawLine(QPointF(w / 2.0, h * 0.85), QPointF(w / 2.0, knob));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(w / 2.0, knob), w * 0.3, w * 0.3);
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(w * 0.2, h * 0.85, w * 0.6, h * 0.12));
}

// A reel showing one number, the way the machine's reels read.
void Reel(QPainter& p, QSize size, int number) {
    const int w = size.width();
    const int h = size.height();
    QLinearGradient drum(0, 0, 0, h);
    drum.setColorAt(0, QColor(190, 186, 170));
    drum.setColorAt(0.5, QColor(252, 250, 240));
    drum.setColorAt(1, QColor(190, 186, 170));
    p.fillRect(0, 0, w, h, drum);
    const QColor colours[] = {QColor(200, 30, 30), QColor(40, 120, 220), QColor(30, 150, 60),
                              QColor(230, 150, 0), QColor(150, 40, 170)};
    // Five colours serve nine numbers, so 1 and 6 look alike except for the digit. The digit takes
    // three fifths of the reel's height.
    Title(p, QRect(0, 0, w, h), QString::number(number), colours[number % 5], h * 3 / 5);
    p.setPen(QColor(80, 60, 40));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}

// The close box of the game window's panels, plain or pressed.
void CloseBox(QPainter& p, QSize size, bool pressed) {
    // The empty caption leaves just the button's face; the cross is drawn over it and shifts by
    // one pixel when pressed, as a caption would.
    Button(p, size, size, "", pressed, QColor(120, 40, 30));
    const int w = size.width();
    const int h = size.height();
    p.setPen(QPen(QColor(240, 220, 200), std::max(2, w / 9)));
    const double s = pressed ? 1 : 0;
    p.drawLine(QPointF(w * 0.3 + s, h * 0.3 + s), QPointF(w * 0.7 + s, h * 0.7 + s));
    p.drawLine(QPointF(w * 0.7 + s, h * 0.3 + s), QPointF(w * 0.3 + s, h * 0.7 + s));
}

QString CaptionOf(const std::string& file) {
    struct Named {
        const char* file;
        const char* caption;
    };
    // Keyed by file name without folder, extension and pressed mark.
    static constexpr Named kCaptions[] = {
        {"New", "New Account"},   {"Delete", "Delete Account"},
        {"Login", "Login"},       {"Credits", "Credits"},
        {"Quit", "Quit"},         {"Connect", "Connect"},
        {"Cancel", "Cancel"},     {"NewChar", "New Character"},
        {"Use", "Use Character"}, {"DelChar", "Delete Character"},
    };
    std::string stem = std::filesystem::path(file).stem().string();
    // Drops the mark of a pressed picture, so both states get the same caption:
    // "graphics/Delete1.gif" becomes "Delete1", then "Delete", and reads "Delete Account".
    if (!stem.empty() && stem.back() == '1') stem.pop_back();
    for (const Named& named : kCaptions) {
        if (stem == named.file) return named.caption;
    }
    // A name without an entry is its own caption.
    return QString::fromStdString(stem);
}

}  // namespace

// Takes the sizes from one window. It is to be called for the windows before Write, which draws
// just the pictures that have a place by then, plus the pointer.
void NamedPictures::Measure(pf::Form& form) {
    for (const Shown& shown : kShown) {
        if (form.Name() != shown.form) continue;
        // An empty control stands for the window itself. A control the form does not have is
        // passed over and adds no size.
        QWidget* place = *shown.control ? form.findChild<QWidget*>(shown.control) : &form;
        if (!place) continue;
        // At least one pixel each way, because a QImage of zero width or height is a null image
        // that cannot be painted on.
        const QSize size = place->size().expandedTo(QSize(1, 1));
        auto [at, fresh] = places_.try_emplace(shown.file, Place{size, size});
        if (!fresh) {
            // Width and height are compared separately. Places of 90 by 30 and 80 by 40 give a
            // largest of 90 by 40 and a smallest of 80 by 30, though no control has either size.
            at->second.largest = at->second.largest.expandedTo(size);
            at->second.smallest = at->second.smallest.boundedTo(size);
        }
        if (*shown.control) continue;
        for (const DrawnButton& button : kDrawnButtons) {
            if (form.Name() != button.form) continue;
            // The area's geometry in its parent is used directly as a place in the background
            // picture, which fits as long as that picture is drawn at the window's own size.
            if (auto* area = form.findChild<pf::ClickArea*>(button.control))
                buttons_[shown.file].emplace_back(area->geometry(), button.caption);
        }
    }
}

void NamedPictures::Write(const std::filesystem::path& folder) const {
    // Works on a copy, since the pointer and the adjusted sizes below belong to this run and the
    // method leaves the measured places as they are.
    std::map<std::string, Place> places = places_;
    // The custom pointer, at a cursor's size.
    places["graphics/Hand.ico"] = Place{QSize(32, 32), QSize(32, 32)};
    // A pressed button's caption keeps the size of its plain picture's.
    for (auto& [file, place] : places) {
        // Five characters are cut off, so "graphics/Connect1.gif" looks up "graphics/Connect.gif".
        // A name that merely ends in 1, such as human1.gif, finds no plain partner and keeps its
        // size.
        if (!EndsWith(file, "1.gif")) continue;
        auto plain = places.find(file.substr(0, file.size() - 5) + ".gif");
        if (plain != places.end())
            place.smallest = place.smallest.boundedTo(plain->second.smallest);
    }
    for (const auto& [file, place] : places) {
        const std::filesystem::path path = folder / file;
        // The names carry subfolders such as avatars/pictures, which have to exist before a
        // picture can be saved there.
        std::filesystem::create_directories(path.parent_path());
        auto buttons = buttons_.find(file);
        // Drawn at the largest size so that no place has to enlarge it, while the smallest limits
        // the caption. Pictures without painted buttons get an empty list.
        QImage picture = Draw(file, place.largest, place.smallest,
                              buttons == buttons_.end() ? Buttons{} : buttons->second);
        const std::string extension = path.extension().string();
        // Qt writes no GIF; the program reads a picture by what the file holds, so the GIF names
        // carry PNG.
        const char* format = extension == ".jpg"   ? "JPG"
                             : extension == ".bmp" ? "BMP"
                             : extension == ".ico" ? "ICO"
                                                   : "PNG";
        picture.save(QString::fromStdString(path.string()), format, 95);
    }
}

// Picks the drawing by file name, then lays the window's buttons over it. Only the plain button
// branch uses room, the smallest place, to size its caption.
QImage NamedPictures::Draw(const std::string& file, QSize size, QSize room,
                           const Buttons& buttons) {
    const bool cursor = EndsWith(file, ".ico");
    // Only the pointer needs an alpha channel, for the area around the hand.
    QImage picture(size, cursor ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A new QImage holds undefined pixels. This clears the pointer to transparent; the other
    // format has no alpha and becomes black.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const std::string name = std::filesystem::path(file).filename().string();
    // Also true for names such as Slot1.bmp or human1.gif, which does not matter because only the
    // button branch at the end reads it.
    const bool pressed = EndsWith(std::filesystem::path(file).stem().string(), "1");

    if (Is(name, "bg.jpg") || Is(name, "newpass.jpg") || Is(name, "deletechar.jpg")) {
        // Three backgrounds share one wall, with the same block size and seed, each at its own
        // size.
        Blocks(p, size, QColor(44, 46, 58), 48, 24, 11);
    } else if (Is(name, "browser.jpg") || Is(name, "scroll.jpg")) {
        Parchment(p, size);
    } else if (Is(name, "trade.jpg")) {
        Blocks(p, size, QColor(112, 78, 46), 160, 20, 23);
    } else if (Is(name, "bank.jpg")) {
        Blocks(p, size, QColor(76, 84, 78), 40, 20, 31);
    } else if (Is(name, "quest.jpg")) {
        Blocks(p, size, QColor(150, 110, 66), 220, 30, 41);
    } else if (Is(name, "bl.jpg")) {
        Blocks(p, size, QColor(70, 44, 34), 64, 32, 47);
    } else if (Is(name, "worldmap.jpg")) {
        WorldMap(p, size);
    } else if (Is(name, "invest.jpg")) {
        Desert(p, size);
    } else if (Is(name, "slotmach.jpg")) {
        Cabinet(p, size);
    } else if (Is(name, "garg.jpg")) {
        Gargoyle(p, size);
    } else if (Is(name, "skeleton.jpg")) {
        Skeleton(p, size);
    } else if (Is(name, "spellbook.jpg")) {
        SpellBook(p, size);
    } else if (Is(name, "Close.jpg") || Is(name, "Close2.jpg")) {
        CloseBox(p, size, Is(name, "Close2.jpg"));
    } else if (Is(name, "rock.bmp") || Is(name, "ball.bmp")) {
        Rock(p, size, Is(name, "ball.bmp"));
    } else if (Is(name, "bar.bmp") || Is(name, "bar2.bmp")) {
        Lever(p, size, Is(name, "bar2.bmp"));
    } else if (name.rfind("Slot", 0) == 0) {
        // The character after "Slot" is the number, so Slot7.bmp shows 7. This reads a single
        // digit only.
        Reel(p, size, name[4] - '0');
    } else if (file.rfind("avatars/", 0) == 0) {
        unsigned seed = 0;
        // A hash of the file name without its folder, so each avatar keeps its face from run to
        // run. The cast to unsigned char gives the same value whether or not plain char is signed.
        for (char c : name) seed = seed * 31u + static_cast<unsigned char>(c);
        Portrait(p, size, seed);
    } else if (cursor) {
        Hand(p, size);
    } else {
        // Whatever matched nothing above is taken to be a button, with the caption from its name.
        Button(p, size, room, CaptionOf(file), pressed);
    }
    for (const auto& [place, caption] : buttons) {
        p.save();
        // Button draws from (0, 0), so the origin is moved to the area first. The save and restore
        // around it keep one button's shift from adding to the next.
        p.translate(place.topLeft());
        Button(p, place.size(), place.size(), caption, false);
        p.restore();
    }
    return picture;
}

}  // namespace testsupport
