// The receive path with the dispatcher behind it against arbitrary byte streams cut at arbitrary
// points: no stream may crash the program, corrupt memory or stop the messages after it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/link.h"
#include "core/settings.h"
#include "dispatch/dispatcher.h"
#include "engine/game_loop.h"
#include "fuzz/receive_seeds.h"
#include "fuzz_support.h"
#include "platform/runtime.h"
#include "windows/chat_boxes.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Initialize(argc, argv);
    SetMessageSink([](const std::string& message) {
        // "ingame" enters the game loop, which runs until the program ends: not a reader. What
        // the messages after it read is only that play has begun.
        std::string name = rt::ToLower(message.substr(0, message.find('\0')));
        if (name == "ingame") {
            GameActive = -1;
            return;
        }
        HandleServerMessage(message);
    });
    // Windows, fonts and tables are made once, on the first message that needs them: before the
    // fuzzing, by every seed stream, so that an input neither pays for making them nor has its
    // leak check see them.
    for (const ReceiveSeed& seed : ReceiveSeeds()) ReceiveText(seed.stream);
    fuzzsupport::HideWindows();
    // The chat boxes start empty, as the periodic reset of play empties them.
    ClearChatBoxes();
    fuzzsupport::MarkStartingWindows();
    // What the seeds left in the tables and flags goes too: every input starts where the first did.
    fuzzsupport::ReturnToStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the pieces the stream arrives in.
    std::size_t piece = 1 + data[0] % 64;
    std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t at = 0; at < stream.size(); at += piece) ReceiveText(stream.substr(at, piece));
    // The windows as they were, the tables and flags as the process started, and no partial
    // message left for the next input.
    fuzzsupport::ReturnToStart();
    return 0;
}
