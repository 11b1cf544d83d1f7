// A fresh temporary folder for one test, removed with it.
#pragma once

#include <filesystem>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Makes this folder the program's folder for the rest of the test.
    void UseAsProgramFolder() const;

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
