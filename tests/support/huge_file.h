// Files far larger than any the program writes, and a memory cap that makes reading one whole fail
// at once instead of filling the machine's memory.
#pragma once

#include <cstdint>
#include <filesystem>

namespace testsupport {

// A sparse file of `size` bytes: it takes no room on the disk.
void MakeSparseFile(const std::filesystem::path& file, std::uintmax_t size);

// Lets this process map at most `extraBytes` more than it has mapped now. Only for a child
// process of a death test: it cannot be undone.
void CapMemoryGrowth(std::uintmax_t extraBytes);

}  // namespace testsupport
