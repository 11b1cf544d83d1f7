// The new character window: name, sex, race and look of a character to create.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmNewChar : public pf::Form {
public:
    frmNewChar();

    pf::TextBox txtName;
    // The look: 0 to 2.
    pf::ScrollBar scrlPic;
    pf::OptionButton optMale;
    pf::OptionButton optFemale;
    // The class names of Classes in index order: the list index is the class index.
    pf::ComboBox cmbClass;
};

}  // namespace forms

forms::frmNewChar& frmNewChar();
