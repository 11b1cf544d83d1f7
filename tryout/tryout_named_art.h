// The pictures the program reads by file name from its folders (window backgrounds, the menu's and
// the login's buttons, the games' pieces, the race portraits), drawn for the try-out world at the
// sizes of the windows and controls that show them.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pf {
class Form;
}

namespace testsupport {

class NamedPictures {
public:
    // Notes the sizes of the window's places that show a named picture; every window that shows
    // one is measured before Write.
    void Measure(pf::Form& form);
    // Writes every named picture under `folder` (graphics\..., avatars\pictures\...).
    void Write(const std::filesystem::path& folder) const;

    // Buttons a window background carries where the window has click areas without pictures.
    using Buttons = std::vector<std::pair<QRect, QString>>;

    // One picture at the size of the largest place that shows it; `room`, the smallest such place,
    // bounds what must stay readable (a button's caption).
    static QImage Draw(const std::string& file, QSize size, QSize room,
                       const Buttons& buttons = {});

private:
    struct Place {
        QSize largest;
        QSize smallest;
    };
    std::map<std::string, Place> places_;
    std::map<std::string, Buttons> buttons_;
};

}  // namespace testsupport
