// The profile editor: the player writes the story of their character and sends it to the server.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_button.h"

namespace forms {

class frmProfile : public pf::Form {
public:
    explicit frmProfile(pf::FormKey);

    pf::MultiLineTextBox txtProfile;
    pf::PictureButton picConnect;

    void picConnect_Click();

protected:
    void Form_Load() override;

private:
    pf::Label hint_;
};

}  // namespace forms

forms::frmProfile& frmProfile();
