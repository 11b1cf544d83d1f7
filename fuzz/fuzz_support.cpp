// Shared set-up of the fuzz targets.
#include "fuzz_support.h"

#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/msgbox.h"
#include "platform/program.h"

namespace fuzzsupport {

void Initialize(int* argc, char*** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlewood-fuzz-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) pf::SetProgramFolder(made);
    // A box would wait for a player; the readers' boxes are answered at once.
    pf::SetMsgBoxResponder([](const pf::MsgBoxCall&) { return pf::Answer::Ok; });
}

void WriteInput(const std::filesystem::path& relative, const std::uint8_t* data, std::size_t size) {
    std::filesystem::path path = pf::ProgramFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzsupport
