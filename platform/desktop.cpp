// The screen from Qt, the network from the kernel's interface table.
#include "platform/desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace pf {

namespace {

std::function<ScreenSize()>& ScreenStandIn() {
    static std::function<ScreenSize()> standIn;
    return standIn;
}

std::function<std::optional<NetworkConnection>()>& NetworkStandIn() {
    static std::function<std::optional<NetworkConnection>()> standIn;
    return standIn;
}

// Interface flags and hardware types of the kernel (if.h, if_arp.h).
constexpr unsigned long kInterfaceUp = 0x1;
constexpr unsigned long kInterfaceLoopback = 0x8;
constexpr long kHardwareEthernet = 1;  // wired and wireless local networks alike
constexpr long kHardwarePpp = 512;     // dial-up and other point-to-point links

// Gives nothing for an empty file as well as for one that cannot be opened or read.
std::optional<std::string> ReadFirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    return line;
}

}  // namespace

ScreenSize MeasureScreen() {
    if (ScreenStandIn()) return ScreenStandIn()();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    double ratio = screen->devicePixelRatio();
    QSize size = screen->size();
    // Qt's size is in device-independent pixels: 1280 wide at a ratio of 1.5 gives 1920.
    return {static_cast<int>(std::lround(size.width() * ratio)),
            static_cast<int>(std::lround(size.height() * ratio))};
}

bool ChangeDisplayMode(int width, int height) {
    return false;
}

std::optional<NetworkConnection> ReadNetworkConnection() {
    if (NetworkStandIn()) return NetworkStandIn()();
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entry("/sys/class/net", error);
    if (error) return std::nullopt;
    NetworkConnection connection;
    // The error_code forms keep a failed listing from throwing; a failed increment ends the loop,
    // and the check after it discards the partial result.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::optional<std::string> flagsText = ReadFirstLine(entry->path() / "flags");
        std::optional<std::string> typeText = ReadFirstLine(entry->path() / "type");
        if (!flagsText || !typeText) continue;
        // Base 0 accepts the kernel's hexadecimal prefix: "0x1003" has the up bit set and the
        // loopback bit clear.
        unsigned long flags = std::strtoul(flagsText->c_str(), nullptr, 0);
        long type = std::strtol(typeText->c_str(), nullptr, 10);
        if ((flags & kInterfaceLoopback) != 0) continue;
        // Up and with a carrier: a cable plugged in, an associated radio, a dial-up link made.
        if ((flags & kInterfaceUp) == 0) continue;
        if (ReadFirstLine(entry->path() / "carrier").value_or("0") != "1") continue;
        connection.online = true;
        // Flags accumulate over interfaces, so both may be set; another hardware type sets only
        // online.
        if (type == kHardwareEthernet) connection.viaLan = true;
        if (type == kHardwarePpp) connection.viaModem = true;
    }
    if (error) return std::nullopt;
    return connection;
}

void SetScreenStandIn(std::function<ScreenSize()> standIn) {
    ScreenStandIn() = std::move(standIn);
}

void SetNetworkStandIn(std::function<std::optional<NetworkConnection>()> standIn) {
    NetworkStandIn() = std::move(standIn);
}

}  // namespace pf
