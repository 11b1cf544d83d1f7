// What every fuzz target shares: a program folder of its own and an application object, so the
// readers run exactly as in the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzzsupport {

// Creates the application object (offscreen) and a fresh program folder, once per process.
void Initialize(int* argc, char*** argv);

// Writes the input as a file below the program folder, replacing what was there.
void WriteInput(const std::filesystem::path& relative, const std::uint8_t* data, std::size_t size);

}  // namespace fuzzsupport
