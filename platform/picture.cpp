// Picture boxes and images.
#include "platform/picture.h"

#include <QFile>
#include <QPainter>

#include "platform/program.h"
#include "platform/text_codec.h"

namespace pf {

// Loads picture files and shows one image per widget, scaled to fit or drawn from the top-left
// corner. Loading, copying and clearing all change that one image; Canvas first brings it to the
// widget's size, so drawing uses widget coordinates. Each setter ends in Repaint, which works out
// opacity before scheduling the paint. Drawing straight into the image Canvas returns schedules
// nothing by itself.
QImage LoadPictureFile(std::string_view relativePath) {
    QImage image;
    QString path = QString::fromStdString(ResolvePath(relativePath).string());
    if (!QFile::exists(path) || !image.load(path)) return QImage();
    // Drops any alpha channel, which UpdateOpacity relies on to count a loaded picture as covering
    // the pixels it is drawn on.
    return image.convertToFormat(QImage::Format_RGB32);
}

PictureSurface::PictureSurface(QWidget* parent) : QWidget(parent) {}

bool PictureSurface::LoadPicture(std::string_view relativePath) {
    QImage image = LoadPictureFile(relativePath);
    picture_ = image;
    Repaint();
    return !image.isNull();
}

void PictureSurface::SetPicture(const QImage& picture) {
    picture_ = picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
    Repaint();
}

void PictureSurface::ClearPicture() {
    picture_ = QImage();
    Repaint();
}

QImage& PictureSurface::Canvas() {
    QSize size = this->size().expandedTo(QSize(1, 1));
    if (picture_.isNull() || picture_.size() != size) {
        // A 100x80 picture in a 120x80 box moves to a 120-wide canvas with its right 20 columns in
        // the background colour; in a smaller box, whatever lies outside is lost.
        QImage canvas(size, QImage::Format_RGB32);
        canvas.fill(backColor_);
        if (!picture_.isNull()) {
            QPainter painter(&canvas);
            painter.drawImage(0, 0, picture_);
        }
        picture_ = canvas;
        UpdateOpacity();
    }
    return picture_;
}

void PictureSurface::BitBlt(int destX, int destY, int width, int height, const QImage& source,
                            int srcX, int srcY) {
    QImage& canvas = Canvas();
    QPainter painter(&canvas);
    painter.drawImage(QRect(destX, destY, width, height), source, QRect(srcX, srcY, width, height));
    painter.end();
    Repaint();
}

void PictureSurface::Cls() {
    // With no picture yet this creates one, so HasPicture turns true and the outline goes away.
    Canvas().fill(backColor_);
    Repaint();
}

void PictureSurface::SetBackColor(const QColor& colour) {
    backColor_ = colour;
    hasBackColor_ = true;
    Repaint();
}

void PictureSurface::SetStretch(bool stretch) {
    stretch_ = stretch;
    Repaint();
}

void PictureSurface::SetOutlineText(std::string_view text) {
    outlineText_ = ToQt(text);
    Repaint();
}

std::string PictureSurface::OutlineText() const {
    return FromQt(outlineText_);
}

void PictureSurface::UpdateOpacity() {
    // Qt leaves the pixels of an opaque widget unprepared, so this may be true only when
    // paintEvent fills them all. Unstretched, a 100x80 picture does not cover a 120x80 box unless
    // an opaque background colour was set.
    const bool covered =
        (hasBackColor_ && backColor_.alpha() == 255) ||
        (!picture_.isNull() && !picture_.hasAlphaChannel() &&
         (stretch_ || (picture_.width() >= width() && picture_.height() >= height())));
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covered) {
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
    }
}

void PictureSurface::Repaint() {
    UpdateOpacity();
    update();
}

void PictureSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateOpacity();
}

void PictureSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hasBackColor_) painter.fillRect(rect(), backColor_);
    if (!picture_.isNull()) {
        if (stretch_) {
            painter.drawImage(rect(), picture_);
        } else {
            painter.drawImage(0, 0, picture_);
        }
        return;
    }
    // Without its picture the control stays visible and usable.
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the 1 taken off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     outlineText_.isEmpty() ? objectName() : outlineText_);
}

PictureBox::PictureBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<PictureSurface>(parent, name, x, y, width, height) {}

Image::Image(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<PictureSurface>(parent, name, x, y, width, height) {}

}  // namespace pf
