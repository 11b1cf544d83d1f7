// The gathering dialogs: three item pickers whose OK stores the items a gathering tile gives.
#include "editors/frm_gathering_dialogs.h"

#include "core/content.h"
#include "editors/frm_attribute_dialogs.h"
#include "editors/map_edits.h"
#include "platform/form_picture.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// One form picks three item numbers on scroll bars, and OK copies the bar positions into an array
// that the form only refers to. The constructor builds and wires all the controls; the four
// derived classes supply just the form name, caption, background and the member of Attr to fill.
// While the user moves a bar, ShowPickedItem updates its two labels and nothing is stored. Cancel
// unloads the form and leaves the array as it was.
constexpr int kLastItem = 1000;
const QColor kVeryDarkGrey(32, 32, 32);

}  // namespace

// The array comes by reference and given_ stays bound to it, so it must outlive the form. The type
// fixes its length at three, and the compiler rejects any other length.
GatheringDialog::GatheringDialog(const char* name, const char* caption, const QColor& background,
                                 std::int32_t (&given)[3])
    : pf::Form(name),
      Label1(this, "Label1", 8, 8, 56, 17, "Item 1"),
      lblName(this, "lblName", 72, 8, 208, 17),
      Label2(this, "Label2", 8, 28, 56, 17, "Item 2"),
      lblName2(this, "lblName2", 72, 28, 208, 17),
      Label3(this, "Label3", 8, 48, 56, 17, "Item 3"),
      lblName3(this, "lblName3", 72, 48, 208, 17),
      infotext(this, "infotext", 8, 72, 272, 34, "Item 1 = 20 % Item 2 = 10 % Item 3 = 1 % chance"),
      Label4(this, "Label4", 8, 112, 56, 17, "Item 1"),
      scrlItem(this, "scrlItem", Qt::Horizontal, 72, 112, 160, 17),
      lblItem(this, "lblItem", 240, 112, 40, 17, "0"),
      Label5(this, "Label5", 8, 136, 56, 17, "Item 2"),
      scrlItem2(this, "scrlItem2", Qt::Horizontal, 72, 136, 160, 17),
      lblItem2(this, "lblItem2", 240, 136, 40, 17, "0"),
      Label6(this, "Label6", 8, 160, 56, 17, "Item 3"),
      scrlItem3(this, "scrlItem3", Qt::Horizontal, 72, 160, 160, 17),
      lblItem3(this, "lblItem3", 240, 160, 40, 17, "0"),
      cmdOk(this, "cmdOk", 8, 188, 132, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 148, 188, 132, 25, "Cancel"),
      given_(given) {
    SetCaption(caption);
    DialogFrame(*this, 288, 221);
    pf::SetFormBackColor(*this, background);
    for (pf::Label* label : {&Label1, &lblName, &Label2, &lblName2, &Label3, &lblName3, &infotext,
                             &Label4, &lblItem, &Label5, &lblItem2, &Label6, &lblItem3}) {
        label->SetForeColor(QColor(192, 192, 192));
        label->SetFont("Verdana", 8, true);
    }
    for (pf::ScrollBar* bar : {&scrlItem, &scrlItem2, &scrlItem3}) {
        // The range and start value are set before the Change handlers are assigned, so no handler
        // runs here and Form_Load fills in the names.
        bar->SetMin(1);
        bar->SetMax(kLastItem);
        bar->SetValue(1);
    }
    scrlItem.Change = [this] { ShowPickedItem(scrlItem, lblItem, lblName); };
    scrlItem2.Change = [this] { ShowPickedItem(scrlItem2, lblItem2, lblName2); };
    scrlItem3.Change = [this] { ShowPickedItem(scrlItem3, lblItem3, lblName3); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { pf::Unload(*this); };
}

// All three bars start at 1, so every name label starts with the name of item 1.
void GatheringDialog::Form_Load() {
    for (pf::Label* name : {&lblName, &lblName2, &lblName3}) {
        name->SetCaption(rt::Trim(Items(1).Name));
    }
}

// Stores the positions as they stand, moved or not: with only the second bar moved to 57, the
// array becomes 1, 57, 1. The copy comes before the unload, so no member is used after it.
void GatheringDialog::cmdOk_Click() {
    given_[0] = scrlItem.Value();
    given_[1] = scrlItem2.Value();
    given_[2] = scrlItem3.Value();
    pf::Unload(*this);
}

frmMapMine::frmMapMine(pf::FormKey)
    : GatheringDialog("frmMapMine", "Item Given", kVeryDarkGrey, Attr.MineItem) {}
frmMapFish::frmMapFish(pf::FormKey)
    : GatheringDialog("frmMapFish", "Item Given", kVeryDarkGrey, Attr.FishItem) {}
frmMapSmith::frmMapSmith(pf::FormKey)
    : GatheringDialog("frmMapSmith", "Item Given", kVeryDarkGrey, Attr.SmithItem) {}
frmMapFarm::frmMapFarm(pf::FormKey)
    : GatheringDialog("frmMapFarm", "Map Farm", Qt::black, Attr.FarmItem) {}

}  // namespace forms

// Inside namespace forms the bare name means the class, so code there must call this accessor as
// ::frmMapMine().
forms::frmMapMine& frmMapMine() {
    return pf::Use<forms::frmMapMine>();
}
forms::frmMapFish& frmMapFish() {
    return pf::Use<forms::frmMapFish>();
}
forms::frmMapSmith& frmMapSmith() {
    return pf::Use<forms::frmMapSmith>();
}
forms::frmMapFarm& frmMapFarm() {
    return pf::Use<forms::frmMapFarm>();
}
