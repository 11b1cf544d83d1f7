// The debug window.
#include "windows/frm_debug.h"

#include <QGuiApplication>
#include <QScreen>

namespace forms {

frmDebug::frmDebug(pf::FormKey)
    : pf::Form("frmDebug"),
      txtDebug(this, "txtDebug", 8, 8, 464, 288),
      Command1(this, "Command1", 192, 304, 96, 25, "Close Me") {
    SetCaption("Brindlewood 2D RPG (Debug)");
    SetClientSize(480, 337);
    // A fixed frame without a close box: only "Close Me" closes it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);
    txtDebug.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDebug.SetLocked(true);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    Command1.Click = [this] { Command1_Click(); };
}

// The log is not kept: the next opening starts empty.
void frmDebug::Command1_Click() {
    pf::Unload(*this);
}

}  // namespace forms

forms::frmDebug& frmDebug() {
    return pf::Use<forms::frmDebug>();
}
