// The buddy list window: the player's own list of friends' names, with shortcuts to a private
// message and a party invitation.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"

namespace forms {

class frmBuddyList : public pf::Form {
public:
    explicit frmBuddyList(pf::FormKey);

    pf::Label Label1;
    pf::ListBox lstOnline;
    pf::Label Label4;
    pf::Label Label5;
    pf::Label Label3;
    pf::Label Label6;
    pf::Label Label7;
    pf::Label Label2;
    pf::PictureBox picRules;

    void Label1_Click();
    void Label4_Click();
    void Label5_Click();
    void Label3_Click();
    void Label6_Click();
    void Label7_Click();
    void Label2_Click();

protected:
    void Form_Load() override;

private:
    // The selected entry's text, empty when nothing is selected.
    std::string SelectedName() const;

    pf::Label rulesHeading_;
    pf::Label rulesText_;
};

}  // namespace forms

forms::frmBuddyList& frmBuddyList();
