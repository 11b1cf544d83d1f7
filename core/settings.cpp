// Settings files, file tests and the error log.
#include "core/settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/profile.h"
#include "platform/program.h"
#include "platform/runtime.h"

// Reads and writes ini settings, chooses web addresses, tests for files and appends to the log.
// Setup.ini, the log and tested paths go through pf::ResolvePath, while the ini functions take the
// file path as given.
std::string SetupIniPath() {
    return pf::ResolvePath("Setup.ini").string();
}

std::string ReadIniValue(std::string_view section, std::string_view key, const std::string& file) {
    return pf::ReadProfileString(section, key, file);
}

void WriteIniValue(std::string_view section, std::string_view key, std::string_view value,
                   const std::string& file) {
    pf::WriteProfileString(section, key, value, file);
}

namespace {

// A static inside the function is built on first use, so it is ready whichever caller comes first;
// the returned reference lets the setter assign to it.
std::string& FallbackOrigin() {
    static std::string origin;
    return origin;
}

}  // namespace

std::string WebAddressSetting(std::string_view key, std::string_view fallback) {
    std::string address = rt::Trim(ReadIniValue("SETUP", key, SetupIniPath()));
    // The player's own setting wins even when a fallback origin is set.
    if (!address.empty()) return address;
    if (FallbackOrigin().empty()) return std::string(fallback);
    std::size_t host = fallback.find("://");
    // The search starts three characters on, past "://", so that its slashes are not taken for the
    // path. A fallback with no scheme or no path yields the origin alone.
    std::size_t path = host == std::string_view::npos ? host : fallback.find('/', host + 3);
    return FallbackOrigin() +
           (path == std::string_view::npos ? std::string() : std::string(fallback.substr(path)));
}

void SetWebFallbackOrigin(std::string origin) {
    FallbackOrigin() = std::move(origin);
}

bool FileExists(std::string_view path) {
    std::filesystem::path resolved = pf::ResolvePath(path);
    // Names beginning with a dot are this system's hidden files.
    std::string name = resolved.filename().string();
    if (name.empty() || name.front() == '.') return false;
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as a file.
    return ::stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void WriteDebugLog(std::string_view text) {
    std::filesystem::path log = pf::ResolvePath("debug.txt");
    // Binary append keeps the "\r\n" as written. If the file cannot be opened, the entry is
    // dropped silently.
    std::FILE* file = std::fopen(log.c_str(), "ab");
    if (!file) return;
    std::time_t now = std::time(nullptr);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&now));
    std::string entry = std::string(stamp) + ": " + std::string(text) + "\r\n";
    std::fwrite(entry.data(), 1, entry.size(), file);
    std::fclose(file);
}
