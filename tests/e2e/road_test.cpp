// The main road with the real program as its own process on a virtual screen, driven as a person
// drives it, against the try-out world on the game's port: the wire, the files and the screen.
#include <gtest/gtest.h>

#include "e2e/road_fixture.h"

namespace {

using namespace e2e;

class MainRoad : public Road {};

TEST_F(MainRoad, FirstStartLoginNewCharacterPlayTalkAndLogout) {
    Start();
    AgreeToTheTerms();
    ASSERT_FALSE(screen_.FindWindow(kMainMenu).empty());
    EXPECT_NE(SetupIni().find("AGREEMENT=6"), std::string::npos);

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
    // The list again, from the server's answer: the character window back, and drawn through.
    ASSERT_TRUE(e2e::WaitFor([&] { return !screen_.WindowShown(kNewChar); }));
    ASSERT_FALSE(screen_.Steady(screen_.FindWindow(kChars)).isNull());

    UseFirstCharacter();
    EXPECT_EQ(AwaitMessage("usechar"), (std::vector<std::string>{"usechar", "1", ""}));
    EXPECT_EQ(AwaitMessage("needmap"), (std::vector<std::string>{"needmap", "yes", ""}));
    std::string game = EnterPlay();
    ASSERT_FALSE(game.empty());
    EXPECT_TRUE(std::filesystem::exists(folder() / "maps" / "map1.dat"));

    // The play area shows the map.
    QImage shot;
    e2e::WaitFor([&] { return MapShown(shot = screen_.Screenshot(game)); });
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(MapShown(shot)) << PlacesAsDrawn(shot) << " of " << kPlaces << " places as drawn";

    // A step up the meadow, the key held until the step goes out.
    screen_.Hold(game, "Up", [&] { return Count("playermove") > 0; });
    std::vector<std::string> move = AwaitMessage("playermove");
    ASSERT_GE(move.size(), 2u) << "no step sent";
    EXPECT_EQ(move[1], "0");

    // A line said aloud, and the server's answer in the chat box.
    QImage before = screen_.Screenshot(game);
    screen_.Type(game, "hello meadow");
    screen_.Key(game, "Return");
    EXPECT_EQ(AwaitMessage("saymsg"), (std::vector<std::string>{"saymsg", "hello meadow", ""}));
    auto whiteInChat = [](const QImage& image) {
        int count = 0;
        for (int y = 472; y < 472 + 231; ++y)
            for (int x = 275; x < 275 + 412; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++count;
        return count;
    };
    QImage after;
    e2e::WaitFor([&] {
        after = screen_.Screenshot(game);
        return !after.isNull() && whiteInChat(after) > whiteInChat(before);
    });
    ASSERT_FALSE(after.isNull());
    EXPECT_GT(whiteInChat(after), whiteInChat(before))
        << "the server's line is not in the chat box";

    // Logging out: Escape, the box over the play area once it shows, Yes.
    QImage playing = screen_.Screenshot(game);
    screen_.Key(game, "Escape");
    EXPECT_TRUE(e2e::WaitFor([&] {
        return Changed(playing, screen_.Screenshot(game), 544, 212, 80, 32) > 500;
    })) << "no logout box";
    screen_.Click(game, 584, 228);
    ExpectEndedWell();

    std::string setup = SetupIni();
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
    // The player is told the link was lost; the box's OK lets the program end.
    AnswerYes();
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
    // The player is told the link was lost; the box's OK lets the program end.
    AnswerYes();
    ExpectEndedWell();
}

}  // namespace
