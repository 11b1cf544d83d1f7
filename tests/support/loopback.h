// Loopback connections in tests: a port that refuses, and a socket connected to a scripted server.
#pragma once

#include <cstdint>

#include "platform/socket.h"
#include "tryout/scripted_server.h"

namespace testsupport {

// A loopback port on which a connect is refused, for as long as the object lives. The port is
// held by a socket bound but not listening, so no other process (a test run beside this one) can
// take it and accept the connect meanwhile.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::uint16_t Port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// Points `socket` at the server on 127.0.0.1 and connects it; true once it is connected (two
// seconds at most), events running meanwhile.
bool ConnectToScriptedServer(pf::Socket& socket, const ScriptedServer& server);

}  // namespace testsupport
