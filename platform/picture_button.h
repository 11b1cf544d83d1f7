// Buttons made of pictures: a picture box that shows a pressed picture while the mouse is down on
// it, and a plain click area laid over a window's background picture.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/picture.h"

namespace pf {

// The window's handlers decide when to show which picture (the pressed one on mouse down, the
// normal one on mouse up) and act on mouse up; the mouse-up always reaches the button that had the
// mouse-down, wherever the pointer is released. Both pictures are read afresh at each change, from
// paths relative to the program's folder. Without its picture the button shows an outline with
// its caption and stays usable.
class PictureButton : public PictureBox {
public:
    PictureButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                  std::string_view caption);

    void SetPictures(std::string normalPath, std::string pressedPath);
    // Each returns whether the picture could be read.
    bool ShowNormal();
    bool ShowPressed();

private:
    std::string normalPath_;
    std::string pressedPath_;
};

// A click area without a picture of its own: the window's background shows the button. It draws
// an outline with its caption only when told to, for when that background is missing.
class ClickArea : public Control<QWidget> {
public:
    ClickArea(QWidget* parent, const char* name, int x, int y, int width, int height,
              std::string_view caption);

    void SetOutlined(bool outlined);
    bool Outlined() const { return outlined_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool outlined_ = false;
};

}  // namespace pf
