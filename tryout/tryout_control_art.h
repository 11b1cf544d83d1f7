// The pictures the program's windows carry on their picture boxes and images, drawn for the
// try-out world at each control's size.
#pragma once

#include <QImage>
#include <filesystem>
#include <string_view>

namespace testsupport {

// The picture of one control of a window, at its size; a control whose outline would show a
// caption gets a button with it.
QImage ControlPicture(std::string_view form, std::string_view control, int width, int height,
                      std::string_view caption = "");

// Writes graphics/forms/WINDOW/CONTROL.png for every picture box and image of every window.
void WriteControlPictures(const std::filesystem::path& graphics);

}  // namespace testsupport
