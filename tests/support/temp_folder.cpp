// Temporary folders for tests.
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/program.h"
#include "support/program_start.h"

namespace testsupport {

namespace {

// How a death test's child is handed the folder of the test it replays.
constexpr const char* kHandedFolder = "BRINDLEWOOD_TEST_FOLDER";

// The run's folder goes when the process that made it ends; a forked copy ending leaves it.
struct RunFolder {
    std::filesystem::path path;
    pid_t maker = 0;
    ~RunFolder() {
        // An empty path means this process never made a folder, as in a death test's child run
        // afresh, which works in its parent's.
        if (path.empty() || maker != ::getpid()) return;
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

RunFolder& Run() {
    static RunFolder run;
    return run;
}

// The path is empty between tests. `made` restarts with each test, while `begun` keeps rising, so
// no two tests of a run share a folder name.
struct TestFolders {
    std::filesystem::path path;
    int made = 0;
    int begun = 0;
};

TestFolders& Current() {
    static TestFolders current;
    return current;
}

bool InDeathTestChild() {
    return !GTEST_FLAG_GET(internal_run_death_test).empty();
}

[[noreturn]] void CannotMake(const std::filesystem::path& path) {
    std::fprintf(stderr, "cannot make the test folder %s\n", path.c_str());
    std::abort();
}

}  // namespace

void BeginTestFolders() {
    TestFolders& current = Current();
    current.made = 0;
    // The variable alone proves nothing, since the parent sets it for itself too and would reuse
    // an old folder at its next test.
    if (const char* handed = std::getenv(kHandedFolder); handed && InDeathTestChild()) {
        current.path = handed;
        return;
    }
    EndTestFolders();
    RunFolder& run = Run();
    if (run.path.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brindlewood-tests-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so the pattern then holds the real folder's name.
        if (::mkdtemp(pattern.data()) == nullptr) CannotMake(pattern);
        run.path = pattern;
        run.maker = ::getpid();
    }
    current.path = run.path / std::to_string(++current.begun);
    std::error_code error;
    std::filesystem::create_directory(current.path, error);
    if (error) CannotMake(current.path);
    ::setenv(kHandedFolder, current.path.c_str(), 1);
}

void EndTestFolders() {
    TestFolders& current = Current();
    // The child leaves the folder standing because its parent still reads it after the child has
    // ended.
    if (current.path.empty() || InDeathTestChild()) return;
    std::error_code error;
    std::filesystem::remove_all(current.path, error);
    current.path.clear();
}

std::filesystem::path MakeTestFolder(std::string_view kind) {
    TestFolders& current = Current();
    if (current.path.empty()) BeginTestFolders();
    // One counter serves all kinds: "temp" and then "skin" give temp-1 and skin-2. A replay making
    // them in another order would miss its parent's folders.
    std::filesystem::path path =
        current.path / (std::string(kind) + "-" + std::to_string(++current.made));
    // The child finds the folder its test made before it, with what the test wrote there.
    std::error_code error;
    // A folder that already exists is no error here, which the child's replay relies on.
    std::filesystem::create_directories(path, error);
    if (error) CannotMake(path);
    return path;
}

TempFolder::TempFolder() : path_(MakeTestFolder("temp")) {}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void TempFolder::UseAsProgramFolder() const {
    UseAsBareProgramFolder();
    WriteValidSkin(path_);
}

// The folder goes with this object, so the object must outlive the program's use of it.
void TempFolder::UseAsBareProgramFolder() const {
    pf::SetProgramFolder(path_);
}

}  // namespace testsupport
