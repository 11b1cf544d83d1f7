// Pictures for the windows' picture controls, each drawn to show what the control is for.
#include "tryout/tryout_control_art.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/picture_button.h"
#include "platform/program.h"
#include "platform/web_browser.h"
#include "tryout/tryout_windows.h"

namespace testsupport {

namespace {

bool Starts(std::string_view name, std::string_view prefix) {
    return name.substr(0, prefix.size()) == prefix;
}

// A plain sunken panel: the frame most picture boxes were drawn with.
void Panel(QPainter& p, int w, int h, const QColor& fill) {
    p.fillRect(0, 0, w, h, fill);
    p.setPen(fill.darker(160));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(fill.lighter(140));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
}

// A raised button with its caption.
void Button(QPainter& p, int w, int h, const QString& caption) {
    p.fillRect(0, 0, w, h, QColor(92, 70, 48));
    p.setPen(QColor(160, 130, 90));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor(40, 30, 20));
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.setPen(QColor(245, 230, 200));
    QFont font("DejaVu Sans");
    font.setPixelSize(std::clamp(h / 2, 8, 16));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(2, 0, w - 4, h), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal thickness) {
    QLineF line(from, to);
    QLineF unit = line.unitVector();
    QPointF d(unit.dx() * thickness * 1.6, unit.dy() * thickness * 1.6);
    QPointF n(-d.y(), d.x());
    p.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to - d);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({to, to - d * 1.2 + n, to - d * 1.2 - n}));
}

void Label(QPainter& p, const QRect& place, const QString& text, const QColor& colour, int size) {
    QFont font("DejaVu Sans");
    font.setPixelSize(size);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(place, Qt::AlignCenter, text);
}

// A slot machine reel: a column of symbols with the middle one on the pay line.
void Reel(QPainter& p, int w, int h, int seed) {
    p.fillRect(0, 0, w, h, QColor(250, 248, 235));
    const QString symbols[] = {"7", "\u2666", "\u2663", "\u2605", "\u2665"};
    const QColor colours[] = {QColor(200, 30, 30), QColor(40, 120, 220), QColor(30, 150, 60),
                              QColor(230, 170, 0), QColor(210, 40, 110)};
    const int rows = 3;
    for (int r = 0; r < rows; ++r) {
        int k = (seed + r) % 5;
        Label(p, QRect(0, r * h / rows, w, h / rows), symbols[k], colours[k], h / rows * 2 / 3);
    }
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawLine(0, h / 2, 3, h / 2);
    p.drawLine(w - 4, h / 2, w - 1, h / 2);
    p.setPen(QColor(80, 60, 40));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}

// The body the worn things are laid on: head, body, arms and legs in outline.
void Figure(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(38, 32, 28));
    p.setPen(QPen(QColor(150, 130, 100), 2));
    p.setBrush(QColor(70, 60, 50));
    const qreal cx = w / 2.0, u = std::min(w / 6.0, h / 11.0);
    p.drawEllipse(QPointF(cx, u * 1.3), u * 0.9, u * 1.0);
    p.drawRoundedRect(QRectF(cx - u * 1.4, u * 2.6, u * 2.8, u * 3.6), u * 0.4, u * 0.4);
    p.drawRoundedRect(QRectF(cx - u * 2.3, u * 2.8, u * 0.8, u * 3.6), u * 0.3, u * 0.3);
    p.drawRoundedRect(QRectF(cx + u * 1.5, u * 2.8, u * 0.8, u * 3.6), u * 0.3, u * 0.3);
    p.drawRoundedRect(QRectF(cx - u * 1.3, u * 6.4, u * 1.1, u * 4.2), u * 0.3, u * 0.3);
    p.drawRoundedRect(QRectF(cx + u * 0.2, u * 6.4, u * 1.1, u * 4.2), u * 0.3, u * 0.3);
}

// A rock for the rocks game.
void Rock(QPainter& p, int w, int h, int seed) {
    p.fillRect(0, 0, w, h, QColor(60, 90, 50));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(140 + seed * 10, 135 + seed * 8, 125));
    p.drawEllipse(QRectF(w * 0.12, h * 0.2, w * 0.76, h * 0.66));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 185, 175));
    p.drawEllipse(QRectF(w * 0.3, h * 0.3, w * 0.2, h * 0.12));
}

// A covered wagon for the caravans.
void Wagon(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(190, 160, 110));
    p.setPen(QPen(QColor(70, 45, 25), 2));
    p.setBrush(QColor(240, 235, 215));
    p.drawChord(QRectF(w * 0.1, h * 0.05, w * 0.6, h * 0.9), 0, 180 * 16);
    p.setBrush(QColor(140, 90, 50));
    p.drawRect(QRectF(w * 0.08, h * 0.5, w * 0.66, h * 0.2));
    p.setBrush(QColor(90, 60, 35));
    p.drawEllipse(QPointF(w * 0.22, h * 0.78), h * 0.16, h * 0.16);
    p.drawEllipse(QPointF(w * 0.6, h * 0.78), h * 0.16, h * 0.16);
    p.setBrush(QColor(120, 80, 50));
    p.drawEllipse(QRectF(w * 0.76, h * 0.35, w * 0.2, h * 0.35));
}

// The spell book, open, with its four hot spots marked where the window lays them.
void SpellBook(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(90, 30, 30));
    p.setPen(QColor(50, 15, 15));
    p.setBrush(QColor(240, 228, 195));
    p.drawRect(6, 6, w / 2 - 7, h - 13);
    p.drawRect(w / 2 + 1, 6, w / 2 - 8, h - 13);
    p.setPen(QPen(QColor(150, 120, 80), 2));
    p.drawLine(w / 2, 6, w / 2, h - 8);
    auto spot = [&](QRect place, const QString& text) {
        p.setPen(QPen(QColor(130, 40, 30), 1));
        p.setBrush(QColor(250, 210, 120));
        p.drawRoundedRect(place.adjusted(0, 0, -1, -1), 4, 4);
        Label(p, place, text, QColor(90, 20, 10), std::min(11, place.height() - 4));
    };
    // Where the window's click areas lie over the book (its own left and top are 24 and 40).
    spot(QRect(8, 16, 81, 25), "Memorise");
    spot(QRect(96, 16, 105, 25), "Forget F-key");
    spot(QRect(8, 272, 89, 17), "Cast");
    spot(QRect(112, 272, 89, 17), "Forget spell");
}

// A small flame for the menu's torches.
void Flame(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(30, 20, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 20));
    p.drawEllipse(QRectF(w * 0.2, h * 0.25, w * 0.6, h * 0.7));
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QRectF(w * 0.35, h * 0.5, w * 0.3, h * 0.4));
}

}  // namespace

QImage ControlPicture(std::string_view form, std::string_view control, int width, int height,
                      std::string_view caption) {
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int w = picture.width();
    const int h = picture.height();
    const std::string key = std::string(form) + "/" + std::string(control);
    auto is = [&](std::string_view name) { return key == name; };
    auto starts = [&](std::string_view prefix) { return Starts(key, prefix); };
    const QString text = QString::fromStdString(std::string(caption)).trimmed();

    if (is("frmTrade/Command2")) {
        // The offer goes over and the wanted item comes back: two arrows, one each way.
        Button(p, w, h, "");
        Arrow(p, QPointF(w * 0.15, h * 0.33), QPointF(w * 0.85, h * 0.33), QColor(250, 220, 90),
              h / 9.0);
        Arrow(p, QPointF(w * 0.85, h * 0.68), QPointF(w * 0.15, h * 0.68), QColor(250, 220, 90),
              h / 9.0);
    } else if (starts("frmGamble/imgSlot")) {
        Reel(p, w, h, control.back() - '0');
    } else if (is("frmGamble/cmdGamble")) {
        // The lever: a knob on a rod, pulled to play.
        Panel(p, w, h, QColor(60, 50, 45));
        p.setPen(QPen(QColor(180, 180, 190), std::max(3, w / 6)));
        p.drawLine(QPointF(w / 2.0, h * 0.85), QPointF(w / 2.0, h * 0.25));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QPointF(w / 2.0, h * 0.2), w * 0.3, w * 0.3);
        p.setBrush(QColor(90, 90, 100));
        p.drawRect(QRectF(w * 0.2, h * 0.85, w * 0.6, h * 0.12));
    } else if (starts("frmRocks/imgBall")) {
        Rock(p, w, h, control[control.size() - 2] - '0');
    } else if (is("frmVX/imgSpellBook")) {
        SpellBook(p, w, h);
    } else if (is("frmVX/imgSkeleton")) {
        Figure(p, w, h);
    } else if (starts("frmVX/lblCancel")) {
        // The panels' close box.
        Button(p, w, h, "");
        p.setPen(QPen(QColor(240, 220, 200), std::max(2, w / 9)));
        p.drawLine(QPointF(w * 0.3, h * 0.3), QPointF(w * 0.7, h * 0.7));
        p.drawLine(QPointF(w * 0.7, h * 0.3), QPointF(w * 0.3, h * 0.7));
    } else if (starts("frmVX/InvPic") || starts("frmVX/picSpell") || is("frmVX/picInv2") ||
               starts("frmVX/PicShop") || starts("frmShop/picPicItem") ||
               starts("frmBank/picPicItem") || starts("frmBackpack/picPicItem") ||
               starts("frmRuneForge/picItem") || (starts("frmVX/") && key.ends_with("Image"))) {
        // An item's place: an empty, sunken slot.
        Panel(p, w, h, QColor(28, 24, 22));
        p.setPen(QColor(70, 60, 50));
        p.setBrush(Qt::NoBrush);
        p.drawRect(2, 2, w - 5, h - 5);
    } else if (is("frmItemInfo/lblMove")) {
        // The popup's title bar, with a grip to drag it by.
        p.fillRect(0, 0, w, h, QColor(60, 50, 80));
        p.setPen(QColor(180, 170, 210));
        for (int x = w / 2 - 30; x < w / 2 + 30; x += 4) p.drawPoint(x, h / 2);
    } else if (starts("frmInvest/picVan") || starts("frmInvest/picRender")) {
        Wagon(p, w, h);
    } else if (starts("frmMainMenu/imgFlame") || is("frmMainMenu/imgOpenFlame")) {
        Flame(p, w, h);
    } else if (starts("frmSendGetData/imgBar") || is("frmSendGetData/imgLoadBar")) {
        p.fillRect(0, 0, w, h, QColor(60, 150, 70));
        p.fillRect(0, 0, w, h / 3, QColor(110, 200, 120));
    } else if (is("frmAgreement/cmdAgree")) {
        Button(p, w, h, "I Agree");
    } else if (is("frmAgreement/cdmDeny")) {
        Button(p, w, h, "I Do Not Agree");
    } else if (is("frmMap/picLoc")) {
        // You are here.
        p.fillRect(0, 0, w, h, QColor(250, 250, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QRectF(1, 1, w - 2, h - 2));
    } else if (starts("frmMap/Zone")) {
        p.fillRect(0, 0, w, h, QColor(120, 170, 90));
        p.setPen(QColor(70, 110, 50));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, w - 1, h - 1);
    } else if (!text.isEmpty()) {
        Button(p, w, h, text);
    } else {
        Panel(p, w, h, QColor(48, 40, 34));
    }
    return picture;
}

namespace {

// Set while the windows are open for measuring; a window that ends the program meanwhile would
// leave every later window without its pictures.
bool measuring = false;

}  // namespace

void WriteControlPictures(const std::filesystem::path& graphics,
                          const std::function<void(pf::Form&)>& alsoVisit) {
    const bool list = qEnvironmentVariableIsSet("TRYOUT_LIST_CONTROLS");
    // The windows open in a program folder of the tool's own. In a folder another copy of the
    // program or of this tool runs from, the main menu's load takes the tool for a second copy and
    // ends it there, halfway through the windows.
    QTemporaryDir own;
    const std::filesystem::path previous = pf::ProgramFolder();
    if (own.isValid()) pf::SetProgramFolder(own.path().toStdString());
    static const bool guarded = [] {
        pf::AtProgramEnd([] {
            if (!measuring) return;
            std::fputs("a window ended the program before every window's pictures were written\n",
                       stderr);
            std::_Exit(1);
        });
        return true;
    }();
    (void)guarded;
    measuring = true;
    // Outside play a window's load may meet empty game data and say so in a box, with nobody
    // there to answer it; and no page is needed to measure a window.
    pf::MsgBoxResponder boxes =
        pf::SetMsgBoxResponder([](const pf::MsgBoxCall&) { return pf::Answer::Cancel; });
    pf::InputBoxResponder inputs =
        pf::SetInputBoxResponder([](const pf::InputBoxCall&) { return std::string(); });
    pf::FetchGate fetches = pf::SetFetchGate([](const QUrl&) { return false; });
    ForEveryWindow([&](pf::Form& form) {
        if (alsoVisit) alsoVisit(form);
        for (QWidget* child : form.findChildren<QWidget*>()) {
            auto* control = dynamic_cast<pf::PictureSurface*>(child);
            if (!control || dynamic_cast<pf::PictureButton*>(control)) continue;
            const std::string name = control->objectName().toStdString();
            if (name.empty()) continue;
            if (list)
                std::fprintf(stderr, "%s/%s %dx%d %s%s\n", form.Name().c_str(), name.c_str(),
                             control->width(), control->height(),
                             control->HasPicture() ? "has-picture " : "",
                             control->isHidden() ? "hidden" : "");
            const std::filesystem::path file = graphics / "forms" / form.Name() / (name + ".png");
            std::filesystem::create_directories(file.parent_path());
            ControlPicture(form.Name(), name, control->width(), control->height(),
                           control->OutlineText())
                .save(QString::fromStdString(file.string()), "PNG");
        }
    });
    pf::SetFetchGate(std::move(fetches));
    pf::SetInputBoxResponder(std::move(inputs));
    pf::SetMsgBoxResponder(std::move(boxes));
    measuring = false;
    pf::SetProgramFolder(previous);
}

}  // namespace testsupport
