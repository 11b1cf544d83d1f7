// Password boxes.
#include "platform/password_box.h"

namespace pf {

PasswordBox::PasswordBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : TextBox(parent, name, x, y, width, height) {
    // Qt's password mode already refuses copy, cut and drag; the star is the run time's mask.
    SetPasswordChar(true);
    setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
}

}  // namespace pf
