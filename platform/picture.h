// Picture boxes and images: pictures loaded from the program's folder, block copies, and drawing
// into the box's own picture. A missing picture leaves the control usable, drawn as an outline.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/control.h"

namespace pf {

// Loads a BMP, JPEG or GIF file given relative to the program's folder; a null image when it
// cannot be read.
QImage LoadPictureFile(std::string_view relativePath);

class PictureSurface : public QWidget {
public:
    explicit PictureSurface(QWidget* parent);

    // Loads the picture; returns false and shows the outline when it cannot be read.
    bool LoadPicture(std::string_view relativePath);
    void SetPicture(const QImage& picture);
    void ClearPicture();
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    // The box's own picture, which the program draws into; as large as the box.
    QImage& Canvas();

    // A plain block copy from a source picture into the box's own picture.
    void BitBlt(int destX, int destY, int width, int height, const QImage& source, int srcX,
                int srcY);
    // Clears the drawn picture to the background colour.
    void Cls();
    void SetBackColor(const QColor& colour);
    QColor BackColor() const { return backColor_; }
    // Stretches the picture to the control's size, as an image control with Stretch on.
    void SetStretch(bool stretch);
    // The text drawn in the outline when no picture is loaded (the name or caption).
    void SetOutlineText(std::string_view text);
    std::string OutlineText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Marks the box opaque while its paint covers every pixel of it, so that a repaint (the play
    // area's, every pass) does not first paint the window and the controls beneath it.
    void UpdateOpacity();
    void Repaint();
    QImage picture_;
    QColor backColor_{Qt::black};
    bool stretch_ = false;
    bool hasBackColor_ = false;
    QString outlineText_;
};

class PictureBox : public Control<PictureSurface> {
public:
    PictureBox(QWidget* parent, const char* name, int x = 0, int y = 0, int width = 0,
               int height = 0);
};

class Image : public Control<PictureSurface> {
public:
    Image(QWidget* parent, const char* name, int x = 0, int y = 0, int width = 0, int height = 0);
};

}  // namespace pf
