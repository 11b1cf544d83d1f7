// The buddy list window.
#include "windows/frm_buddy_list.h"

#include "core/buddy_list.h"

namespace forms {

frmBuddyList::frmBuddyList()
    : pf::Form("frmBuddyList"), lstOnline(this, "lstOnline", 8, 32, 176, 232) {
    SetCaption("Brindlewood Pallgram v1.02");
    SetClientSize(192, 320);
    setWindowFlags(Qt::Tool);
}

void frmBuddyList::Form_Load() {
    LoadBuddyList();
}

}  // namespace forms

forms::frmBuddyList& frmBuddyList() {
    return pf::Use<forms::frmBuddyList>();
}
