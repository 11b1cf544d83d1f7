// Loopback connections in tests.
#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/pump.h"

namespace testsupport {

RefusingPort::RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

bool ConnectToScriptedServer(pf::Socket& socket, const ScriptedServer& server) {
    socket.SetRemoteHost("127.0.0.1");
    socket.SetRemotePort(server.Port());
    socket.Connect();
    return PumpUntil([&] { return socket.GetState() == pf::Socket::kConnected; });
}

}  // namespace testsupport
