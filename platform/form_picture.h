// A window's background: its colour and the picture drawn from its top left corner over it.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <string>
#include <string_view>

namespace pf {

void SetFormBackColor(QWidget& form, const QColor& colour);
// A null picture shows the background colour alone.
void SetFormPicture(QWidget& form, const QImage& picture);
// Loads the picture from a path relative to the program's folder; false, and the colour alone,
// when it cannot be read.
bool LoadFormPicture(QWidget& form, std::string_view relativePath);
// The picture last set, null when none.
QImage FormPicture(const QWidget& form);

// The pictures a window's picture boxes and images carried from its design, one file per control
// beside the program: graphics\forms\WINDOW\CONTROL.png (a control of an array as "Name(3)").
std::string ControlPicturePath(std::string_view formName, std::string_view controlName);
// Gives each picture box or image of the window that has no picture once the window has loaded
// its design picture, where that file is there; the others keep their outline. Picture buttons
// read their own pictures.
void LoadControlPictures(QWidget& form, std::string_view formName);

}  // namespace pf
