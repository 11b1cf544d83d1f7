// The pictures the program's windows carry on their picture boxes and images, drawn for the
// try-out world at each control's size.
#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <string_view>

namespace pf {
class Form;
}

namespace testsupport {

// The picture of one control of a window, at its size; a control whose outline would show a
// caption gets a button with it.
QImage ControlPicture(std::string_view form, std::string_view control, int width, int height,
                      std::string_view caption = "");

// Writes graphics/forms/WINDOW/CONTROL.png for every picture box and image of every window;
// `alsoVisit` sees each window while it is open.
void WriteControlPictures(const std::filesystem::path& graphics,
                          const std::function<void(pf::Form&)>& alsoVisit = {});

}  // namespace testsupport
