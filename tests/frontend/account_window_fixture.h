// The account windows' tests: a program folder, a user home, the link pointed at the scripted
// server, every message box recorded, and a desktop that asks no questions of the main menu.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/settings.h"
#include "frontend/socket_settings.h"
#include "frontend/user_home.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/loopback.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"
#include "windows/frm_vx.h"

namespace frontendtest {

inline bool PumpUntil(const std::function<bool()>& done, std::uint32_t limitMs = 2000) {
    std::uint32_t start = pf::TickCount();
    while (!done()) {
        if (pf::TicksBetween(start, pf::TickCount()) > limitMs) return false;
        pf::WaitForEvents(20);
    }
    return true;
}

// A message as the server records it: without its terminator.
inline std::string Received(const std::string& name, const std::vector<std::string>& fields) {
    std::string framed = testsupport::ScriptedServer::Frame(name, fields);
    return framed.substr(0, framed.size() - 1);
}

inline std::string Setting(const char* key) {
    return ReadIniValue("SETUP", key, SetupIniPath());
}

class AccountWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
        pf::SetScreenStandIn([] { return pf::ScreenSize{1280, 1024}; });
        pf::SetNetworkStandIn([] { return pf::NetworkConnection{true, true, false}; });
        InitSocketSettings();
        frmVX().Socket.SetRemotePort(server_.Port());
        boxes_.clear();
    }
    void TearDown() override {
        pf::SetScreenStandIn(nullptr);
        pf::SetNetworkStandIn(nullptr);
    }

    bool ServerGot(std::size_t count) {
        return PumpUntil([&] { return server_.ReceivedCount() >= count; });
    }
    // Lets a request that should not go out have its chance to, then tells whether the server,
    // caught up with the wire, got none.
    bool NothingSent() {
        testsupport::DrainEvents();
        return server_.Sync() && server_.ConnectionCount() == 0 && server_.ReceivedCount() == 0;
    }

    testsupport::TempFolder folder_;
    UserHome home_;
    testsupport::ScriptedServer server_;
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

}  // namespace frontendtest
