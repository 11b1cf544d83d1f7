// Writes the fuzz targets' seed inputs: valid files of every kind the readers take, made by the
// program's own writers.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/buddy_list.h"
#include "core/link.h"
#include "core/map_cache.h"
#include "core/maps.h"
#include "core/settings.h"
#include "platform/program.h"

namespace {

void WriteSeed(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// One valid message of every family the dispatcher knows, with the piece-size byte in front.
void WriteReceiveSeeds(const std::filesystem::path& folder) {
    std::vector<std::string> slot = {"Aron", "Warrior", "12", "3",  "4", "5", "6",  "7",
                                     "80",   "9",       "10", "20", "0", "5", "60", "2"};
    std::vector<std::string> allchars;
    for (int i = 0; i < 3; ++i) allchars.insert(allchars.end(), slot.begin(), slot.end());
    std::vector<std::string> classes = {"1"};
    for (int c = 0; c < 2; ++c) {
        classes.push_back(c == 0 ? "Warrior" : "Mage");
        for (int i = 0; i < 31; ++i) classes.push_back(std::to_string(i + c));
        classes.push_back("3");
    }
    std::vector<std::string> mapdata = {"1", "Seed Map", "2", "0", "0", "0", "0",
                                        "0", "1",        "1", "0", "0", "0"};
    for (int i = 0; i < 22 * 12 * 14; ++i) mapdata.push_back(std::to_string(i % 7));
    for (int i = 0; i < 20; ++i) mapdata.push_back("0");
    mapdata.push_back("");
    for (int i = 0; i < 4; ++i) mapdata.push_back("0");
    std::vector<std::pair<std::string, std::string>> seeds = {
        {"alertmsg", BuildMessage("alertmsg", {"Wrong password"})},
        {"allchars", BuildMessage("allchars", allchars)},
        {"newcharclasses", BuildMessage("newcharclasses", classes)},
        {"loginok", BuildMessage("loginok", {"3"})},
        {"map_road", BuildMessage("checkformap", {"1", "2"}) + BuildMessage("mapdata", mapdata) +
                         BuildMessage("mapitemdata", std::vector<std::string>(100, "1")) +
                         BuildMessage("mapnpcdata", std::vector<std::string>(80, "2")) +
                         BuildMessage("mapdone", {})},
        {"players", BuildMessage("playerdata", {"3", "Aron", "2", "1", "5", "6", "1", "0", "0",
                                                "Guild", "1", "Title", "0", "0", "4", "0"}) +
                        BuildMessage("playermove", {"3", "6", "6", "3", "1"}) +
                        BuildMessage("playerdir", {"3", "2"}) +
                        BuildMessage("playerxy", {"4", "4"}) + BuildMessage("playerding", {"3"}) +
                        BuildMessage("playerlightning", {"3"}) +
                        BuildMessage("protectionstatus", {"3", "1"})},
        {"npcs", BuildMessage("spawnnpc", {"1", "5", "2", "2", "1"}) +
                     BuildMessage("npcmove", {"1", "3", "2", "3", "1"}) +
                     BuildMessage("npcdir", {"1", "0"}) + BuildMessage("npcdead", {"1"}) +
                     BuildMessage("spawnitem", {"1", "7", "1", "5", "3", "3"})},
        {"world", BuildMessage("weather", {"2", "3"}) + BuildMessage("time", {"1"}) +
                      BuildMessage("dayswitch", {"0"}) + BuildMessage("mapkey", {"3", "3", "1"})},
        {"fight", BuildMessage("attack", {"3"}) + BuildMessage("bowattack", {"3"}) +
                      BuildMessage("spellattack", {"3", "2", "1", "1"}) +
                      BuildMessage("npcattack", {"1", "3", "0", "4"}) +
                      BuildMessage("getplayertarget", {"0", "Wolf", "45", "120", "1", "1"}) +
                      BuildMessage("getallgold", {"1234"}) +
                      BuildMessage("playerhp", {"120", "45"}) +
                      BuildMessage("playermp", {"100", "46"}) +
                      BuildMessage("playersp", {"100", "50", "84"})},
        {"sheet", BuildMessage("playerstats", std::vector<std::string>(32, "7")) +
                      BuildMessage("picrstats", std::vector<std::string>(54, "12")) +
                      BuildMessage("trade", std::vector<std::string>(34, "1")) +
                      BuildMessage("selltrade", std::vector<std::string>(34, "2"))},
        {"chat", BuildMessage("saymsg", {"<r>Hello <b>there", "7"}) +
                     BuildMessage("globalmsg", {"hi", "12"}) +
                     BuildMessage("godmsg", {"News", "15"}) +
                     BuildMessage("onlinelist", {"2", "Aron", "Mira"})},
    };
    for (const auto& [name, stream] : seeds) {
        WriteSeed(folder / name, std::string(1, '\x07') + stream);
        WriteSeed(folder / (name + "_bytewise"), std::string(1, '\0') + stream);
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
    QApplication app(argc, argv);
    std::filesystem::path corpus = argv[1];
    std::filesystem::path work = corpus / ".work";
    std::filesystem::create_directories(work);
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
    Copy(SetupIniPath(), corpus / "settings" / "valid_settings");

    Buddies(0) = "Aron";
    Buddies(5) = "Mira";
    SaveBuddyList();
    Copy(pf::ResolvePath("buddy.bw"), corpus / "buddy_list" / "valid_list");

    WriteReceiveSeeds(corpus / "receive");

    std::filesystem::remove_all(work);
    return 0;
}
