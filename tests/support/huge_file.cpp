// Huge sparse files and a memory cap for tests of readers that must not read them whole.
#include "support/huge_file.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace testsupport {

void MakeSparseFile(const std::filesystem::path& file, std::uintmax_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).put('\0');
    std::filesystem::resize_file(file, size);
}

void CapMemoryGrowth(std::uintmax_t extraBytes) {
    std::uintmax_t mapped = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0) mapped = std::stoull(line.substr(7)) * 1024;
    }
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(mapped + extraBytes);
    ::setrlimit(RLIMIT_AS, &limit);
}

}  // namespace testsupport
