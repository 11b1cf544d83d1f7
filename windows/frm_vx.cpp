// The main game window.
#include "windows/frm_vx.h"

#include <QFont>

#include "core/link.h"

namespace forms {

frmVX::frmVX()
    : pf::Form("frmVX"),
      txtDefault(this, "txtDefault", 275, 472, 412, 231),
      txtFight(this, "txtFight", 707, 472, 265, 231),
      Socket(this, "Socket") {
    SetClientSize(990, 717);
    setStyleSheet("frmVX { background-color: rgb(0, 0, 128); }");
    txtDefault.setFont(QFont("Verdana", 9));
    QFont bold("Verdana", 9);
    bold.setBold(true);
    txtFight.setFont(bold);
    txtDefault.setReadOnly(true);
    txtFight.setReadOnly(true);
    Socket.DataArrival = [this](std::size_t bytesTotal) { Socket_DataArrival(bytesTotal); };
}

void frmVX::Form_Load() {}

// Nothing is read while the link is down; what waits is dropped with the closed connection.
void frmVX::Socket_DataArrival(std::size_t bytesTotal) {
    if (IsConnected()) ReceiveSocketData(static_cast<long>(bytesTotal));
}

}  // namespace forms

forms::frmVX& frmVX() { return pf::Use<forms::frmVX>(); }
