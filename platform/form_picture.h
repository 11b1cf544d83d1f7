// A window's background: its colour and the picture drawn from its top left corner over it.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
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

}  // namespace pf
