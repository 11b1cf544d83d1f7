// Picture buttons and click areas.
#include "platform/picture_button.h"

#include <QPainter>

#include "platform/text_codec.h"

namespace pf {

// Switches a picture box between two picture files, and provides a click area that paints only an
// outline with its caption, and only when asked. SetPictures stores paths without loading;
// ShowNormal or ShowPressed then reads one from disk and shows it. A button's caption appears only
// while no picture is loaded.
PictureButton::PictureButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                             std::string_view caption)
    : PictureBox(parent, name, x, y, width, height) {
    SetOutlineText(caption);
}

void PictureButton::SetPictures(std::string normalPath, std::string pressedPath) {
    normalPath_ = std::move(normalPath);
    pressedPath_ = std::move(pressedPath);
}

bool PictureButton::ShowNormal() {
    // A failed load clears the picture shown before, so the outline and caption take its place.
    return LoadPicture(normalPath_);
}

bool PictureButton::ShowPressed() {
    return LoadPicture(pressedPath_);
}

ClickArea::ClickArea(QWidget* parent, const char* name, int x, int y, int width, int height,
                     std::string_view caption)
    : Control<QWidget>(parent, name, x, y, width, height), caption_(ToQt(caption)) {
    setCursor(Qt::PointingHandCursor);
}

void ClickArea::SetOutlined(bool outlined) {
    outlined_ = outlined;
    update();
}

void ClickArea::paintEvent(QPaintEvent*) {
    if (!outlined_) return;
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

}  // namespace pf
