// What the desktop tells about itself: the screen's size, the display mode and the network
// connection. Tests stand in for the screen and the network.
#pragma once

#include <functional>
#include <optional>

namespace pf {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The primary screen in whole device pixels; 0 by 0 when there is no screen.
ScreenSize MeasureScreen();

// The display mode is never changed on this platform: the desktop's own settings hold, so this
// only says no.
bool ChangeDisplayMode(int width, int height);

// The kind of network connection the machine has now.
struct NetworkConnection {
    bool online = false;    // some network interface besides loopback is up and connected
    bool viaLan = false;    // through a wired or wireless local network
    bool viaModem = false;  // through a dial-up (point-to-point) link
};

// Read afresh at each call; nothing when the state cannot be read.
std::optional<NetworkConnection> ReadNetworkConnection();

// Tests: stand-ins answer in place of the desktop; an empty function restores the real one.
void SetScreenStandIn(std::function<ScreenSize()> standIn);
void SetNetworkStandIn(std::function<std::optional<NetworkConnection>()> standIn);

}  // namespace pf
