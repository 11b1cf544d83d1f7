// The roads' shared set-up: the real program in a folder of its own on a virtual screen, the
// try-out world on the game's port, and the steps every road takes from the terms into play.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/maps.h"
#include "core/scrambler.h"
#include "e2e/desktop.h"
#include "platform/program.h"
#include "support/temp_folder.h"
#include "tryout/tryout_art.h"
#include "tryout/tryout_world.h"

namespace e2e {

using namespace std::chrono_literals;
using testsupport::ScriptedServer;
using testsupport::TryoutWorld;
using Whereabouts = testsupport::TryoutServer::Whereabouts;

inline constexpr const char* kTerms = "Brindlewood Terms of Use Agreement";
inline constexpr const char* kMainMenu = "Brindlewood 2D RPG";
inline constexpr const char* kLogin = "Brindlewood 2D RPG (Login)";
inline constexpr const char* kNewChar = "Brindlewood 2D RPG (New Character)";
inline constexpr const char* kChars = "Brindlewood 2D RPG (Characters)";
inline constexpr const char* kGame = "Brindlewood 2D RPG : The Everwood Realms";
// Every web address the program has a setting for, on the machine and on a port nothing serves:
// a road never asks a host beyond it, and a page asked for is refused at once.
inline constexpr const char* kWebAddressesOnTheMachine =
    "StatusPage=http://127.0.0.1:9/bwstatus.php\r\nStatusSite=http://127.0.0.1:9/status\r\n"
    "GuideHome=http://127.0.0.1:9\r\nIntroMovie=http://127.0.0.1:9/BrindlewoodMov.swf\r\n"
    "UpdatesPage=http://127.0.0.1:9/updates.php\r\nAdvertPageAddress=http://127.0.0.1:9/ads/\r\n"
    "MessageBoards=http://127.0.0.1:9/boards\r\n";
inline constexpr const char* kSheets[] = {"Sprites.bmp", "Tiles.bmp", "Items.bmp", "Weather.bmp",
                                          "Spells.bmp"};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> Split(const std::string& message) {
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

// The program's folder as a person trying the game has it: the program, the pictures the try-out
// tool writes, the blank page and the settings (`moreSetup` added to them), and a home beside it.
inline void PrepareRoadFolders(const std::filesystem::path& folder,
                               const std::filesystem::path& home,
                               const std::string& moreSetup = "") {
    std::filesystem::copy_file(BRINDLEWOOD_BINARY, folder / "brindlewood");
    std::filesystem::create_directories(folder / "maps");
    std::filesystem::create_directories(home / ".config");
    ASSERT_EQ(std::system((std::string(TRYOUT_BINARY) + " --sheets '" + folder.string() +
                           "' >/dev/null 2>&1")
                              .c_str()),
              0);
    std::ofstream(folder / "blank.rtf") << "{\\rtf1\\ansi }";
    std::ofstream(folder / "Setup.ini")
        << "[SETUP]\r\nServerIP=127.0.0.1\r\nServerIP1=127.0.0.1\r\nGUI=1\r\n"
        << moreSetup << kWebAddressesOnTheMachine;
}

// In the login window: name and password typed unless saved, the first server, Connect.
inline void ConnectFromLogin(VirtualScreen& screen, const std::string& login,
                             bool typeCredentials) {
    if (typeCredentials) {
        screen.Click(login, 272, 162);
        screen.Type(login, "tester");
        screen.Click(login, 272, 206);
        screen.Type(login, "secret1");
    }
    screen.Click(login, 120, 324);  // Server 1
    screen.Click(login, 179, 430);  // Connect
}

class Road : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(screen_.Display().empty()) << "Xvfb could not be started";
        // The test reads the login key from the same settings as the program.
        programFolder_.UseAsProgramFolder();
        PrepareRoadFolders(folder(), home());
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
    std::string SetupIni() const { return ReadFile(folder() / "Setup.ini"); }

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
            screen_.Key(question, "Return");
            e2e::WaitFor([&] { return !screen_.WindowShown("Brindlewood"); },
                         std::chrono::milliseconds(3000));
        }
    }

    // From the main menu to the login window; empty when either did not come.
    std::string OpenLogin() {
        std::string menu = screen_.FindWindow(kMainMenu);
        EXPECT_FALSE(menu.empty()) << "no main menu";
        if (menu.empty()) return "";
        screen_.Click(menu, 272, 283);  // Login
        std::string login = screen_.FindWindow(kLogin);
        EXPECT_FALSE(login.empty()) << "no login window";
        return login;
    }

    // From the main menu through the login window: name and password typed unless saved.
    void LogIn(bool typeCredentials) {
        std::string login = OpenLogin();
        ASSERT_FALSE(login.empty());
        Connect(login, typeCredentials);
    }

    void Connect(const std::string& login, bool typeCredentials) {
        ConnectFromLogin(screen_, login, typeCredentials);
    }

    // A new character in the second, empty slot: the class list, a name, Add.
    void CreateCharacter(const std::string& name) {
        std::string chars = screen_.FindWindow(kChars);
        ASSERT_FALSE(chars.empty()) << "no character list";
        screen_.Click(chars, 300, 116);  // the second entry (rows of the 8.25-point default font)
        screen_.Click(chars, 388, 256);  // New Character
        std::string newChar = screen_.FindWindow(kNewChar);
        ASSERT_FALSE(newChar.empty()) << "no new character window";
        screen_.Click(newChar, 296, 114);  // the name box
        screen_.Type(newChar, name);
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

    // The message with this name the server received for the nth time, waiting for it to come;
    // empty when it did not.
    std::vector<std::string> AwaitNth(const std::string& name, std::size_t n,
                                      std::chrono::milliseconds timeout = 15s) {
        std::vector<std::string> found;
        e2e::WaitFor(
            [&] {
                std::size_t seen = 0;
                for (const std::string& message : Wire().Received()) {
                    std::vector<std::string> fields = Split(message);
                    if (fields.front() == name && ++seen == n) found = fields;
                }
                return !found.empty();
            },
            timeout);
        return found;
    }

    // The whole message with this name the server received last, as its bytes; empty when none.
    std::string LastRaw(const std::string& name) {
        std::string found;
        for (const std::string& message : Wire().Received()) {
            if (Split(message).front() == name) found = message;
        }
        return found;
    }

    // A question box answered with its default button (Yes); a box that has only just appeared
    // may not take the key yet.
    void AnswerYes(const std::string& title = "Brindlewood") {
        std::string question = screen_.FindWindow(title);
        ASSERT_FALSE(question.empty()) << "no question titled " << title;
        for (int attempt = 0; attempt < 3 && screen_.WindowShown(title); ++attempt) {
            screen_.Focus(question);
            screen_.Key(question, "Return");
            e2e::WaitFor([&] { return !screen_.WindowShown(title); },
                         std::chrono::milliseconds(3000));
        }
    }

    // Straight into play with the saved agreement: login, Wren, the game window with the focus.
    std::string PlayAsWren() {
        std::ofstream(folder() / "Setup.ini", std::ios::app) << "AGREEMENT=6\r\n";
        Start();
        LogIn(true);
        UseFirstCharacter();
        std::string game = EnterPlay();
        // The first drawing passes and the timers that fill the panels: the map shows, and what
        // is beside the play area stands still.
        EXPECT_TRUE(e2e::WaitFor([&] { return MapShown(screen_.Screenshot(game)); }))
            << "the map is not drawn";
        EXPECT_FALSE(screen_.Steady(game, kBesidePlay).isNull()) << "the panels never settled";
        return game;
    }

    // Where the world has the player once it has every step the game sent: the game asks for its
    // location ("/loc", a staff command the world's owner has), and as it reads its keys in the
    // order they came, its question leaves after the last release has stopped the player, behind
    // every step before it. None when the question never came, which has failed the test saying
    // so.
    std::optional<Whereabouts> Locate(const std::string& game) {
        const std::size_t asked = server_.Where().asked + 1;
        screen_.Focus(game);
        screen_.Type(game, "/loc");
        screen_.Key(game, "Return");
        if (!e2e::WaitFor([&] { return server_.Where().asked >= asked; })) {
            ADD_FAILURE() << "the game never asked the world where the player stands";
            return std::nullopt;
        }
        return server_.Where();
    }

    // A walk that went past comes back with its next turn, and goes past again only when the
    // game reads that release late too: a few turns are plenty.
    static constexpr int kWalkTurns = 10;

    // The player walked to a tile of the world's map, along the row first and then the column,
    // by where the world has the player: each key is held until the world has the player level
    // with the tile or past it, and a walk that went past, as a slow machine's game walks on
    // until it reads the release, turns back. False, having failed the test saying where the
    // player stands, when it does not get there.
    [[nodiscard]] bool WalkTo(const std::string& game, int x, int y, const std::string& place) {
        auto there = [&](const Whereabouts& at) {
            return at.map == TryoutWorld::kMapNum && at.x == x && at.y == y;
        };
        std::optional<Whereabouts> here = Locate(game);
        for (int turn = 0;
             turn < kWalkTurns && here && here->map == TryoutWorld::kMapNum && !there(*here);
             ++turn) {
            const bool alongRow = here->x != x;
            const int from = alongRow ? here->x : here->y;
            const int to = alongRow ? x : y;
            const char* key =
                alongRow ? (to < from ? "Left" : "Right") : (to < from ? "Up" : "Down");
            const bool reached = screen_.Hold(game, key, [&] {
                const Whereabouts now = server_.Where();
                const int at = alongRow ? now.x : now.y;
                return to < from ? at <= to : at >= to;
            });
            here = Locate(game);
            if (!reached) break;
        }
        if (here && there(*here)) return true;
        if (here) {
            ADD_FAILURE() << "the player stands at " << here->x << "," << here->y << " on map "
                          << here->map << "; " << place << " is at " << x << "," << y << " on map "
                          << TryoutWorld::kMapNum;
        }
        return false;
    }

    // With E2E_SHOTS set to a folder, a screenshot is kept there under the name, to be looked at.
    static void Keep(const QImage& shot, const std::string& name) {
        if (const char* shots = std::getenv("E2E_SHOTS"))
            shot.save(QString::fromStdString(std::string(shots) + "/" + name + ".png"));
    }

    // How many pixels of a rectangle differ between two screenshots of the same window.
    static int Changed(const QImage& before, const QImage& after, int left, int top, int width,
                       int height) {
        int count = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) ++count;
            }
        }
        return count;
    }

    // The centre of an inventory slot's picture in the game window, slots from 1, seven to a row.
    static int SlotX(long slot) { return 32 + 32 * static_cast<int>((slot - 1) % 7); }
    static int SlotY(long slot) { return 32 + 32 * static_cast<int>((slot - 1) / 7); }

    // The centre pixel of a tile of the generated tile sheet, as a place drawn with it shows.
    static QRgb TileCentre(int value) {
        static const QImage sheet = testsupport::TryoutTileSheet();
        return sheet.pixel((value % 7) * 32 + 16, (value / 7) * 32 + 16) & 0xFFFFFF;
    }

    // The play area's pixel at the centre of a map place, from a screenshot of the game window.
    static QRgb PlaceColour(const QImage& shot, int x, int y) {
        return shot.pixel(268 + x * 32 + 16, 32 + y * 32 + 16) & 0xFFFFFF;
    }

    // The play area shows the map: the meadow, the path and the walls where the map has them.
    // Figures, items and the drifting clouds cover a few places, so most places must match.
    static int PlacesAsDrawn(const QImage& shot) {
        if (shot.isNull()) return 0;
        int matching = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 22; ++x) {
                if (PlaceColour(shot, x, y) == TileCentre(TryoutWorld::GroundAt(x, y))) ++matching;
            }
        }
        return matching;
    }
    static constexpr int kPlaces = 12 * 22;
    static bool MapShown(const QImage& shot) { return PlacesAsDrawn(shot) * 10 >= kPlaces * 9; }

    // The game window left of the play area: the panels, which redraw on their timers.
    static inline const QRect kBesidePlay{0, 0, 268, 768};

    // The game window's chat box, and the type its lines are written in.
    static inline const QRect kChat{275, 472, 412, 231};
    static QFont ChatFont() { return QFont("Verdana", 9); }

    // Whether a box of a screenshot holds a line that reads exactly the text, as the program
    // writes a line: in the font and the colour on the box's black, and nothing else across the
    // box (a scroll bar beside it, or letters of the next line reaching into its rows, hide it).
    // The text is drawn here as the program draws it, with the machine's fonts at 96 dots per
    // inch, so the line matches it pixel for pixel.
    static bool ShowsLine(const QImage& shot, const QRect& box, const QString& text,
                          const QFont& font, QRgb colour) {
        if (shot.isNull()) return false;
        const QFontMetrics metrics(font);
        QImage drawn(metrics.horizontalAdvance(text) + metrics.height(), metrics.height(),
                     QImage::Format_RGB32);
        drawn.fill(Qt::black);
        {
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(QColor(colour));
            painter.drawText(0, metrics.ascent(), text);
        }
        const QRect letters = Ink(drawn, drawn.rect());
        if (letters.isEmpty()) return false;
        // Within the box's frame.
        const QRect inside = box.adjusted(1, 1, -1, -1);
        for (int top = inside.top(); top + letters.height() <= inside.bottom() + 1; ++top) {
            const QRect ink =
                Ink(shot, QRect(inside.left(), top, inside.width(), letters.height()));
            if (ink.size() != letters.size()) continue;
            bool same = true;
            for (int y = 0; same && y < ink.height(); ++y) {
                for (int x = 0; same && x < ink.width(); ++x) {
                    same = (shot.pixel(ink.left() + x, ink.top() + y) & 0xFFFFFF) ==
                           (drawn.pixel(letters.left() + x, letters.top() + y) & 0xFFFFFF);
                }
            }
            if (same) return true;
        }
        return false;
    }

    // The smallest rectangle that holds every pixel of an area that is not black; empty when all
    // of it is.
    static QRect Ink(const QImage& image, const QRect& area) {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) & 0xFFFFFF) ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    e2e::VirtualScreen screen_;
    testsupport::TempFolder programFolder_;
    testsupport::TempFolder homeFolder_;
    testsupport::TryoutServer server_{4600};
    std::unique_ptr<e2e::ProgramRun> program_;
};

}  // namespace e2e
