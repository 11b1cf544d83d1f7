// The password box: a text box that shows "*" for each character and never gives its text away
// through copying or dragging.
#pragma once

#include "platform/controls.h"

namespace pf {

class PasswordBox : public TextBox {
public:
    PasswordBox(QWidget* parent, const char* name, int x, int y, int width, int height);
};

}  // namespace pf
