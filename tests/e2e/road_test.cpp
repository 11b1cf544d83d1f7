// The main road with the real program as its own process on a virtual screen, driven as a person
// drives it, against the try-out world on the game's port: the wire, the files and the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/maps.h"
#include "core/scrambler.h"
#include "e2e/desktop.h"
#include "platform/program.h"
#include "support/play_sheets.h"
#include "support/temp_folder.h"
#include "support/tryout_world.h"

namespace {

using namespace std::chrono_literals;
using testsupport::ScriptedServer;
using testsupport::TryoutWorld;

constexpr const char* kTerms = "Brindlewood Terms of Use Agreement";
constexpr const char* kMainMenu = "Brindlewood 2D RPG";
constexpr const char* kLogin = "Brindlewood 2D RPG (Login)";
constexpr const char* kNewChar = "Brindlewood 2D RPG (New Character)";
constexpr const char* kChars = "Brindlewood 2D RPG (Characters)";
constexpr const char* kGame = "Brindlewood 2D RPG : The Everwood Realms";
constexpr const char* kSheets[] = {"Sprites.bmp", "Tiles.bmp", "Items.bmp", "Weather.bmp",
                                   "Spells.bmp"};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Split(const std::string& message) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= message.size()) {
        std::size_t sep = message.find('\0', start);
        if (sep == std::string::npos) sep = message.size();
        parts.push_back(message.substr(start, sep - start));
        start = sep + 1;
    }
    return parts;
}

class MainRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(screen_.Display().empty()) << "Xvfb could not be started";
        // The test reads the login key from the same settings as the program.
        programFolder_.UseAsProgramFolder();
        std::filesystem::copy_file(BRINDLEWOOD_BINARY, folder() / "brindlewood");
        std::filesystem::create_directories(folder() / "maps");
        std::filesystem::create_directories(home() / ".config");
        testsupport::WriteTryoutPictures(folder());
        std::ofstream(folder() / "blank.rtf") << "{\\rtf1\\ansi }";
        std::ofstream(folder() / "Setup.ini")
            << "[SETUP]\r\nServerIP=127.0.0.1\r\nServerIP1=127.0.0.1\r\nGUI=1\r\n";
    }

    void TearDown() override {
        if (HasFailure() && program_) {
            std::fprintf(stderr, "program output:\n%s\n", program_->Output().c_str());
            std::string names;
            for (const std::string& name : server_.Server().ReceivedNames()) names += name + " ";
            std::fprintf(stderr, "server received: %s\n", names.c_str());
        }
        program_.reset();
    }

    std::filesystem::path folder() const { return programFolder_.Path(); }
    std::filesystem::path home() const { return homeFolder_.Path(); }
    std::string Setup() const { return ReadFile(folder() / "Setup.ini"); }

    void Start() { program_ = std::make_unique<e2e::ProgramRun>(screen_, folder(), home()); }

    ScriptedServer& Wire() { return server_.Server(); }

    // The message with this name the server received, waiting for it to come.
    std::vector<std::string> AwaitMessage(const std::string& name,
                                          std::chrono::milliseconds timeout = 15s) {
        std::vector<std::string> found;
        e2e::WaitFor(
            [&] {
                for (const std::string& message : Wire().Received()) {
                    std::vector<std::string> fields = Split(message);
                    if (fields.front() == name) found = fields;
                }
                return !found.empty();
            },
            timeout);
        return found;
    }

    std::size_t Count(const std::string& name) {
        std::vector<std::string> names = Wire().ReceivedNames();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    // Terms, agreement for good, the main menu.
    void AgreeToTheTerms() {
        std::string terms = screen_.FindWindow(kTerms);
        ASSERT_FALSE(terms.empty()) << "no terms window";
        screen_.Click(terms, 26, 398);  // the pledge
        screen_.Click(terms, 91, 454);  // I Agree
        std::string question = screen_.FindWindow("Brindlewood");
        ASSERT_FALSE(question.empty()) << "no question about a long-term agreement";
        // Yes, the default; a box that has only just appeared may not take the key yet.
        for (int attempt = 0; attempt < 3 && screen_.WindowShown("Brindlewood"); ++attempt) {
            screen_.Focus(question);
            screen_.Key("Return");
            e2e::WaitFor([&] { return !screen_.WindowShown("Brindlewood"); },
                         std::chrono::milliseconds(3000));
        }
    }

    // From the main menu through the login window: name and password typed unless saved.
    void LogIn(bool typeCredentials) {
        std::string menu = screen_.FindWindow(kMainMenu);
        ASSERT_FALSE(menu.empty()) << "no main menu";
        screen_.Click(menu, 272, 283);  // Login
        std::string login = screen_.FindWindow(kLogin);
        ASSERT_FALSE(login.empty()) << "no login window";
        if (typeCredentials) {
            screen_.Click(login, 272, 162);
            screen_.Type("tester");
            screen_.Click(login, 272, 206);
            screen_.Type("secret1");
        }
        screen_.Click(login, 120, 324);  // Server 1
        screen_.Click(login, 179, 430);  // Connect
    }

    // A new character in the second, empty slot: the class list, a name, Add.
    void CreateCharacter(const std::string& name) {
        std::string chars = screen_.FindWindow(kChars);
        ASSERT_FALSE(chars.empty()) << "no character list";
        screen_.Click(chars, 300, 124);  // the second entry
        screen_.Click(chars, 388, 256);  // New Character
        std::string newChar = screen_.FindWindow(kNewChar);
        ASSERT_FALSE(newChar.empty()) << "no new character window";
        screen_.Click(newChar, 296, 114);  // the name box
        screen_.Type(name);
        screen_.Click(newChar, 190, 452);  // Add Character
    }

    // The character list filled by "allchars": the first character, Use.
    void UseFirstCharacter() {
        std::string chars = screen_.FindWindow(kChars);
        ASSERT_FALSE(chars.empty()) << "no character list";
        screen_.Click(chars, 300, 104);  // the first entry
        screen_.Click(chars, 388, 200);  // Use Character
    }

    // The game window once play has begun, with the focus in it.
    std::string EnterPlay() {
        EXPECT_FALSE(AwaitMessage("fightmsg").empty()) << "no greeting: play never began";
        std::string game = screen_.FindWindow(kGame);
        EXPECT_FALSE(game.empty()) << "no game window";
        if (!game.empty()) screen_.Focus(game);
        return game;
    }

    void ExpectSheetsMasked() {
        for (const char* sheet : kSheets) {
            std::string head =
                ReadFile(pf::ResolvePath(std::string("graphics\\") + sheet)).substr(0, 2);
            EXPECT_EQ(head, std::string(2, '\xA7')) << sheet << " is not masked";
        }
    }

    void ExpectEndedWell() {
        ASSERT_TRUE(program_->WaitForEnd(15s)) << "the program did not end";
        EXPECT_TRUE(program_->ExitedNormally());
        EXPECT_EQ(program_->ExitCode(), 0);
        ExpectSheetsMasked();
    }

    // The play area's pixel at the centre of a map place, from a screenshot of the game window.
    static QRgb PlaceColour(const QImage& shot, int x, int y) {
        return shot.pixel(268 + x * 32 + 16, 32 + y * 32 + 16) & 0xFFFFFF;
    }

    e2e::VirtualScreen screen_;
    testsupport::TempFolder programFolder_;
    testsupport::TempFolder homeFolder_;
    testsupport::TryoutServer server_{4600};
    std::unique_ptr<e2e::ProgramRun> program_;
};

TEST_F(MainRoad, FirstStartLoginNewCharacterPlayTalkAndLogout) {
    Start();
    AgreeToTheTerms();
    ASSERT_FALSE(screen_.FindWindow(kMainMenu).empty());
    EXPECT_NE(Setup().find("AGREEMENT=6"), std::string::npos);

    LogIn(true);
    std::vector<std::string> login = AwaitMessage("login");
    ASSERT_GE(login.size(), 3u) << "no login sent";
    EXPECT_EQ(login[1], rt::Trim(ScrambleText("tester", LoginKey())));
    EXPECT_EQ(login[2], rt::Trim(ScrambleText("secret1", LoginKey())));
    EXPECT_NE(login[1], "tester");

    CreateCharacter("Fern");
    EXPECT_FALSE(AwaitMessage("getclasses").empty()) << "no class list asked for";
    std::vector<std::string> added = AwaitMessage("addchar");
    ASSERT_GE(added.size(), 5u) << "no character added";
    EXPECT_EQ(added[1], "Fern");
    EXPECT_EQ(added[4], "2");
    ASSERT_TRUE(e2e::WaitFor([&] { return Count("addchar") == 1; }));
    e2e::Sleep(500);  // the list again, from the server's answer

    UseFirstCharacter();
    EXPECT_EQ(AwaitMessage("usechar"), (std::vector<std::string>{"usechar", "1", ""}));
    EXPECT_EQ(AwaitMessage("needmap"), (std::vector<std::string>{"needmap", "yes", ""}));
    std::string game = EnterPlay();
    ASSERT_FALSE(game.empty());
    EXPECT_TRUE(std::filesystem::exists(folder() / "maps" / "map1.dat"));

    // The play area shows the map: the meadow, the path and the walls where the map has them.
    // Figures, items and the drifting clouds cover a few places, so most places must match.
    e2e::Sleep(500);
    QImage shot = screen_.Screenshot(game);
    ASSERT_FALSE(shot.isNull());
    int matching = 0, places = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 22; ++x) {
            ++places;
            if (PlaceColour(shot, x, y) ==
                (testsupport::TileColour(TryoutWorld::GroundAt(x, y)) & 0xFFFFFF))
                ++matching;
        }
    }
    EXPECT_GE(matching * 10, places * 9) << matching << " of " << places << " places as drawn";

    // A step up the meadow.
    screen_.Key("Up", 150);
    std::vector<std::string> move = AwaitMessage("playermove");
    ASSERT_GE(move.size(), 2u) << "no step sent";
    EXPECT_EQ(move[1], "0");

    // A line said aloud, and the server's answer in the chat box.
    QImage before = screen_.Screenshot(game);
    screen_.Type("hello meadow");
    screen_.Key("Return");
    EXPECT_EQ(AwaitMessage("saymsg"), (std::vector<std::string>{"saymsg", "hello meadow", ""}));
    e2e::Sleep(500);
    QImage after = screen_.Screenshot(game);
    auto whiteInChat = [](const QImage& image) {
        int count = 0;
        for (int y = 472; y < 472 + 231; ++y)
            for (int x = 275; x < 275 + 412; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++count;
        return count;
    };
    EXPECT_GT(whiteInChat(after), whiteInChat(before))
        << "the server's line is not in the chat box";

    // Logging out: Escape, the box, Yes.
    screen_.Key("Escape");
    e2e::Sleep(300);
    screen_.Click(game, 584, 228);
    ExpectEndedWell();

    std::string setup = Setup();
    EXPECT_NE(setup.find("Name=tester"), std::string::npos);
    EXPECT_EQ(setup.find("secret1"), std::string::npos) << "the password was saved in the clear";
}

TEST_F(MainRoad, DroppedLinkEndsThePlayAndTheNextRunUsesTheCachedMap) {
    std::ofstream(folder() / "Setup.ini", std::ios::app) << "AGREEMENT=6\r\n";
    Start();
    LogIn(true);
    UseFirstCharacter();
    EXPECT_EQ(AwaitMessage("needmap"), (std::vector<std::string>{"needmap", "yes", ""}));
    ASSERT_FALSE(EnterPlay().empty());

    Wire().CloseClient();
    ExpectEndedWell();

    // Again: the saved name and password, and the map from the cache.
    std::size_t before = Wire().ReceivedCount();
    Start();
    LogIn(false);
    ASSERT_TRUE(e2e::WaitFor([&] { return Count("login") == 2; })) << "no second login";
    UseFirstCharacter();
    ASSERT_TRUE(e2e::WaitFor([&] { return Count("needmap") == 2; }));
    std::vector<std::string> received = Wire().Received();
    std::vector<std::string> later(received.begin() + static_cast<long>(before), received.end());
    auto answer = std::find_if(later.begin(), later.end(),
                               [](const std::string& m) { return Split(m).front() == "needmap"; });
    ASSERT_NE(answer, later.end());
    EXPECT_EQ(Split(*answer), (std::vector<std::string>{"needmap", "no", ""}));
    ASSERT_TRUE(e2e::WaitFor([&] { return Count("fightmsg") == 2; })) << "play never began again";
    Wire().CloseClient();
    ExpectEndedWell();
}

}  // namespace
