// The map list.
#include "editors/frm_map_list.h"

#include "core/staff_messages.h"
#include "editors/frm_editor.h"

namespace forms {

namespace {

// The last line that names a map the server may warp to.
constexpr long kLastWarpLine = 5200;

}  // namespace

frmMapList::frmMapList(pf::FormKey)
    : pf::Form("frmMapList"),
      lstMaps(this, "lstMaps", 8, 8, 240, 316),
      cmdEdit(this, "cmdEdit", 8, 330, 116, 25, "WarpTo"),
      cmdCancel(this, "cmdCancel", 132, 330, 116, 25, "Cancel") {
    SetCaption("Map List");
    SetClientSize(256, 362);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);
    setStyleSheet("QWidget#frmMapList { background-color: #161616; }");
    lstMaps.setStyleSheet(
        "QListView { background-color: #808080; color: white; font-weight: bold; }");
    cmdEdit.Click = [this] { cmdEdit_Click(); };
    cmdCancel.Click = [this] { Hide(); };
}

// The list stays up: once the map has arrived, its arrival asks for the editor on it and hides
// the list.
void frmMapList::cmdEdit_Click() {
    const long line = lstMaps.ListIndex();
    if (line < 0 || line > kLastWarpLine) return;
    ::frmEditor().Hide();
    SendWarpTo(static_cast<std::int32_t>(line + 1));
}

}  // namespace forms

forms::frmMapList& frmMapList() {
    return pf::Use<forms::frmMapList>();
}
