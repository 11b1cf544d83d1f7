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

    // Makes this folder the program's folder for the rest of the test, holding a valid skin (the
    // setting and its pictures), as an installed program does.
    void UseAsProgramFolder() const;

    // The same without the skin: the folder stays empty, for tests of a missing or broken one.
    void UseAsBareProgramFolder() const;

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
