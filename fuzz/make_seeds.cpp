// Writes the fuzz targets' seed inputs: valid files of every kind the readers take, made by the
// program's own writers.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/map_cache.h"
#include "core/maps.h"
#include "core/program_version.h"
#include "core/settings.h"
#include "fuzz/receive_seeds.h"
#include "platform/program.h"
#include "windows/buddy_list.h"

namespace {

// Binary mode keeps the NULs and control bytes of a stream as they are, and truncation replaces an
// older seed of the same name.
void WriteSeed(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every family's stream twice: in pieces of seven bytes and byte by byte (the first byte sets the
// piece size).
void WriteReceiveSeeds(const std::filesystem::path& folder) {
    for (const ReceiveSeed& seed : ReceiveSeeds()) {
        // The receive target cuts the stream into pieces of 1 + first byte % 64, so a 7 here gives
        // 8 bytes a piece.
        WriteSeed(folder / seed.family, std::string(1, '\x07') + seed.stream);
        // A 0 gives 1 + 0 = 1 byte a piece. The string is built by count because the literal "\0"
        // would convert to an empty string, and the stream's own first byte would then set the
        // size.
        WriteSeed(folder / (seed.family + "_bytewise"), std::string(1, '\0') + seed.stream);
    }
}

void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds CORPUS_FOLDER\n";
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pf::SetProductName(kProgramName);
    // Qt picks its platform while this object is constructed, so the environment has to be set
    // before it.
    QApplication app(argc, argv);
    std::filesystem::path corpus = argv[1];
    std::filesystem::path work = corpus / ".work";
    std::filesystem::create_directories(work);
    // Set before the first writer runs, since the paths below resolve against this folder.
    pf::SetProgramFolder(work);

    StagingMap.Name = "Seed Map";
    StagingMap.Version = 3;
    StagingMap.Up = -1;
    StagingMap.Tile(21, 11).Ground = -5;
    StagingMap.Tile(21, 11).Data4 = -70000;
    SaveMapFile(1);
    Copy(pf::ResolvePath("maps\\map1.dat"), corpus / "map_cache" / "valid_map");

    WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
    WriteIniValue("SETUP", "GUI", "3", SetupIniPath());
    WriteIniValue("OPTIONS", "Option1", "1", SetupIniPath());
    // Copied after all three writes, so that the seed holds both sections.
    Copy(SetupIniPath(), corpus / "settings" / "valid_settings");

    Buddies(0) = "Aron";
    Buddies(5) = "Mira";
    SaveBuddyList();
    Copy(pf::ResolvePath("buddy.bw"), corpus / "buddy_list" / "valid_list");

    WriteReceiveSeeds(corpus / "receive");

    // The work folder lies inside the corpus, where its files would otherwise stay among the
    // seeds.
    std::filesystem::remove_all(work);
    return 0;
}
