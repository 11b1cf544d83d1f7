// A fresh temporary folder for one test, removed with it.
#pragma once

#include <filesystem>
#include <string_view>

namespace testsupport {

// Every folder a test makes lies in a folder of that test's own, under one folder of the run's,
// and is named by its kind and its place in the test's order. A death test's child runs the
// binary afresh and replays the test up to its statement, making the same folders in the same
// order: it is handed the test's folder, so it writes the very folders the test reads once the
// child has ended, as a forked copy would.
// Begins the folder of the test about to run (a death test's child takes the one it was handed).
void BeginTestFolders();
// Removes the folder of the test that has ended, with all that was made in it.
void EndTestFolders();
// A new empty folder in the current test's; the one a death test's child makes is the test's.
std::filesystem::path MakeTestFolder(std::string_view kind);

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
