// The buddy list reader against arbitrary files: a short or broken file loads what it can.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "windows/buddy_list.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Initialize(argc, argv);
    // The list's window is made on the first load: before the fuzzing, not by every input.
    LoadBuddyList();
    fuzzsupport::HideWindows();
    fuzzsupport::MarkStartingWindows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::WriteInput("buddy.bw", data, size);
    LoadBuddyList();
    SaveBuddyList();
    LoadBuddyList();
    fuzzsupport::ReturnToStart();
    return 0;
}
