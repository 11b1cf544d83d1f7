// Font stand-ins.
#include "platform/fonts.h"

#include <QApplication>
#include <QFont>

namespace pf {

void InstallFontStandIns() {
    static const bool installed = [] {
        const struct {
            const char* family;
            const char* standIn;
        } kStandIns[] = {
            {"Arial", "Liberation Sans"},
            {"MS Sans Serif", "Liberation Sans"},
            {"Times New Roman", "Liberation Serif"},
            {"Courier New", "Liberation Mono"},
            {"Verdana", "DejaVu Sans"},
            {"Tahoma", "DejaVu Sans Condensed"},
            {"Georgia", "DejaVu Serif"},
            {"Comic Sans MS", "DejaVu Sans"},
        };
        for (const auto& font : kStandIns) QFont::insertSubstitution(font.family, font.standIn);
        // A control that names no font of its own shows the run time's default.
        // Its size is a fraction of a point, which the font's constructor would cut to 8.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QFont standard("MS Sans Serif");
            standard.setPointSizeF(8.25);
            QApplication::setFont(standard);
        }
        return true;
    }();
    (void)installed;
}

}  // namespace pf
