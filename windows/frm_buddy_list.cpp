// The buddy list window.
#include "windows/frm_buddy_list.h"

#include <QImage>

#include "core/social_messages.h"
#include "platform/form_picture.h"
#include "platform/runtime.h"
#include "windows/buddy_list.h"
#include "windows/frm_vx.h"

namespace forms {

// Shows the player's buddy names in a sorted list, with labels that act as buttons for reloading
// it, writing to a buddy, inviting one to a party, deleting, clearing and closing. The constructor
// builds the controls and wires the clicks; Form_Load then sets the background and fills the list.
// The message, party and delete actions take their name from SelectedName, so they work on the
// entry selected at the moment of the click.
frmBuddyList::frmBuddyList(pf::FormKey)
    : pf::Form("frmBuddyList"),
      Label1(this, "Label1", 8, 8, 176, 17, "Brindlewood Buddy List"),
      lstOnline(this, "lstOnline", 8, 32, 176, 232),
      Label4(this, "Label4", 8, 272, 96, 17, "Personal Message"),
      Label5(this, "Label5", 112, 272, 72, 17, "Party With"),
      Label3(this, "Label3", 8, 296, 96, 17, "delete selected"),
      Label6(this, "Label6", 112, 296, 72, 17, "clear all"),
      Label7(this, "Label7", 8, 320, 96, 17, "rules"),
      Label2(this, "Label2", 112, 320, 72, 17, "close"),
      picRules(this, "picRules", 8, 32, 176, 232),
      rulesHeading_(&picRules, "lblRulesHeading", 8, 8, 160, 17, "RULES:"),
      rulesText_(&picRules, "lblRules", 8, 32, 160, 192,
                 "One-Hundred Buddies allowed. Do not spam your Buddies. Any language is "
                 "appropriate while messeging friends. Enjoy Brindlewood Pallgram V1.02") {
    SetCaption("Brindlewood Pallgram v1.02");
    SetClientSize(192, 345);
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    lstOnline.SetSorted(true);
    Label1.SetFont("Arial", 9, true);
    for (pf::Label* button : {&Label1, &Label4, &Label5, &Label3, &Label6, &Label7, &Label2}) {
        button->SetForeColor(Qt::white);
        button->setCursor(Qt::PointingHandCursor);
    }
    // picRules has the same place and size as lstOnline, 176 by 232 at 8, 32, so the black fill
    // gives the white rules text a plain ground over the list.
    QImage rulesBackground(picRules.Width(), picRules.Height(), QImage::Format_RGB32);
    rulesBackground.fill(Qt::black);
    picRules.SetPicture(rulesBackground);
    rulesHeading_.SetForeColor(Qt::white);
    rulesText_.SetForeColor(Qt::white);
    // Starts hidden because it would cover the names; Label7_Click toggles it.
    picRules.SetVisible(false);

    Label1.Click = [this] { Label1_Click(); };
    Label4.Click = [this] { Label4_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    Label3.Click = [this] { Label3_Click(); };
    Label6.Click = [this] { Label6_Click(); };
    Label7.Click = [this] { Label7_Click(); };
    Label2.Click = [this] { Label2_Click(); };
}

void frmBuddyList::Form_Load() {
    pf::SetFormBackColor(*this, Qt::black);
    pf::LoadFormPicture(*this, "graphics\\bl.jpg");
    LoadBuddyList();
}

std::string frmBuddyList::SelectedName() const {
    long index = lstOnline.ListIndex();
    // A negative index means no selection. Label5_Click then sends nothing, while Label4_Click
    // puts a bare "!" in the chat line for the player to complete.
    return index >= 0 ? lstOnline.List(index) : std::string();
}

void frmBuddyList::Label1_Click() {
    LoadBuddyList();
}

// The private-message form of the chat line: the player types the message after the name.
void frmBuddyList::Label4_Click() {
    ::frmVX().txtSayMsg.SetText("!" + SelectedName());
}

void frmBuddyList::Label5_Click() {
    std::string name = rt::Trim(SelectedName());
    if (!name.empty()) SendParty(name);
}

void frmBuddyList::Label3_Click() {
    RemoveBuddy(rt::Trim(SelectedName()));
}

void frmBuddyList::Label6_Click() {
    ClearBuddyList();
}

void frmBuddyList::Label7_Click() {
    picRules.SetVisible(!picRules.VisibleFlag());
}

void frmBuddyList::Label2_Click() {
    pf::Unload(*this);
}

}  // namespace forms

forms::frmBuddyList& frmBuddyList() {
    return pf::Use<forms::frmBuddyList>();
}
