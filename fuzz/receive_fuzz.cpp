// The receive path with the dispatcher behind it against arbitrary byte streams cut at arbitrary
// points: no stream may crash the program, corrupt memory or stop the messages after it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/link.h"
#include "dispatch/dispatcher.h"
#include "fuzz_support.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Initialize(argc, argv);
    SetMessageSink([](const std::string& message) {
        // "ingame" enters the game loop, which runs until the program ends: not a reader.
        std::string name = rt::ToLower(message.substr(0, message.find('\0')));
        if (name == "ingame") return;
        HandleServerMessage(message);
    });
    // Windows, fonts and tables are made once, on the first message that needs them: before the
    // fuzzing, so each input's own allocations are what the leak check sees.
    ReceiveText(BuildMessage("saymsg", {"<r>warm", "7"}) + BuildMessage("godmsg", {"warm", "15"}) +
                BuildMessage("alertmsg", {"warm"}) + BuildMessage("onlinelist", {"1", "Aron"}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the pieces the stream arrives in.
    std::size_t piece = 1 + data[0] % 64;
    std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    ReceiveBuffer.clear();
    for (std::size_t at = 0; at < stream.size(); at += piece) ReceiveText(stream.substr(at, piece));
    return 0;
}
