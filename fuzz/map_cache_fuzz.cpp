// The map cache reader against arbitrary files: it must reject what is not a map record and never
// read outside what it was given.
#include <cstddef>
#include <cstdint>

#include "core/map_cache.h"
#include "core/maps.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Initialize(argc, argv);
    fuzzsupport::MarkStartingWindows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::WriteInput("maps/map7.dat", data, size);
    auto version = GetMapVersion(7);
    if (LoadMapFile(7)) {
        // What loads must save back to the same bytes.
        SaveMapFile(7);
        if (!version || GetMapVersion(7) != version) __builtin_trap();
    }
    fuzzsupport::ReturnToStart();
    return 0;
}
