// Temporary folders for tests.
#include "support/temp_folder.h"

#include <cstdlib>
#include <string>

#include "platform/program.h"
#include "support/program_start.h"

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlewood-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void TempFolder::UseAsProgramFolder() const {
    UseAsBareProgramFolder();
    WriteValidSkin(path_);
}

void TempFolder::UseAsBareProgramFolder() const {
    pf::SetProgramFolder(path_);
}

}  // namespace testsupport
