// A window's background: its picture laid again over the window's own colour, whatever gave it.
#include "platform/form_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <functional>
#include <string>

#include "platform/form.h"

namespace {

class PaintedWindow : public pf::Form {
public:
    explicit PaintedWindow(pf::FormKey) : pf::Form("frmPainted") { resize(100, 80); }
};

QImage Picture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    return picture;
}

// The picture's brush told its own colour, black, as the window's: a window whose colour no one
// set through the picture's calls showed black beyond the picture once it was laid a second time.
TEST(FormPicture, APictureLaidAgainShowsTheWindowsOwnColourBeyondIt) {
    const struct {
        const char* colour;
        std::function<void(QWidget&)> give;
    } colours[] = {
        {"never set", [](QWidget&) {}},
        {"set in its palette",
         [](QWidget& window) {
             QPalette palette = window.palette();
             palette.setColor(QPalette::Window, QColor(0, 96, 0));
             window.setPalette(palette);
             window.setAutoFillBackground(true);
         }},
    };
    const struct {
        const char* change;
        std::function<void(QWidget&)> make;
        QPoint beyond;
    } changes[] = {
        {"grown", [](QWidget& window) { window.resize(200, 150); }, QPoint(150, 100)},
        {"picture replaced", [](QWidget& window) { pf::SetFormPicture(window, Picture(50, 40)); },
         QPoint(75, 60)},
        {"picture cleared", [](QWidget& window) { pf::SetFormPicture(window, QImage()); },
         QPoint(50, 40)},
    };
    for (const auto& colour : colours) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(colour.colour) + ", " + change.change);
            PaintedWindow& window = pf::Use<PaintedWindow>();
            colour.give(window);
            const QColor own = window.palette().color(QPalette::Window);
            pf::SetFormPicture(window, Picture(100, 80));
            window.Show();
            change.make(window);
            EXPECT_EQ(window.grab().toImage().pixelColor(change.beyond).name().toStdString(),
                      own.name().toStdString());
            pf::Unload(window);
        }
    }
}

}  // namespace
