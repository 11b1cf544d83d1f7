// The start of a death test's child that plays against a scripted server.
#include "support/playing_child.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/link.h"
#include "core/settings.h"
#include "frontend/socket_settings.h"
#include "support/play_sheets.h"
#include "windows/frm_vx.h"

namespace testsupport {

PlayingChild::PlayingChild() {
    folder_.UseAsProgramFolder();
    WritePlaySheets(folder_.Path());
    WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
    InitSocketSettings();
    frmVX().Socket.SetRemotePort(server_.Port());
    if (!ConnectToServer() || !server_.WaitForConnections(1, std::chrono::seconds(2))) {
        std::fprintf(stderr, "no connection\n");
        std::exit(2);
    }
}

}  // namespace testsupport
