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
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setFont(QFont("MS Sans Serif", 8.25));
        return true;
    }();
    (void)installed;
}

}  // namespace pf
