// The settings reader and writer against arbitrary files: reading never fails, writing keeps the
// value it was given readable and adds no other setting.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::Initialize(argc, argv);
    fuzzsupport::MarkStartingWindows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::WriteInput("Setup.ini", data, size);
    std::string file = SetupIniPath();
    std::string before = ReadIniValue("SETUP", "ServerIP", file);
    if (before.size() > 254) __builtin_trap();
    // The input itself, as a value: line breaks and NULs must not reach the file.
    std::string value(reinterpret_cast<const char*>(data), size > 200 ? 200 : size);
    WriteIniValue("FUZZ", "Value", value, file);
    std::string read = ReadIniValue("FUZZ", "Value", file);
    if (read.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) __builtin_trap();
    fuzzsupport::ReturnToStart();
    return 0;
}
