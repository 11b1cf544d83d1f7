// A temporary home and configuration folder for the test's user, so the real user's protection
// key is never touched; the environment is put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace frontendtest {

class UserHome {
public:
    UserHome() : home_(Save("HOME")), config_(Save("XDG_CONFIG_HOME")) {
        ::setenv("HOME", folder_.Path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder_.Path() / ".config").c_str(), 1);
    }
    ~UserHome() {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", config_);
    }
    UserHome(const UserHome&) = delete;
    UserHome& operator=(const UserHome&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    static std::optional<std::string> Save(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    testsupport::TempFolder folder_;
    std::optional<std::string> home_;
    std::optional<std::string> config_;
};

}  // namespace frontendtest
