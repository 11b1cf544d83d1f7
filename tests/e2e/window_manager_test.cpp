// The real program under a window manager on the virtual screen: every window the game window
// owns stays above it when the player goes back to the game window, as owned windows did on the
// original, and the game window opens maximised.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"
#include "tryout/tryout_belongings.h"

namespace {

using namespace e2e;
using testsupport::TryoutBelongings;

// Places in the game window: the top buttons and the inventory panel's slots and USE.
constexpr int kTopButtonY = 11;
constexpr int kInventoryButtonX = 300;
constexpr int kGuildsButtonX = 716;
constexpr int kGuideButtonX = 760;
constexpr int kUseX = 224;
constexpr int kUseY = 152;
// The player list's first row, and its Buddy button.
constexpr int kFirstPlayerX = 64, kFirstPlayerY = 488;
constexpr int kBuddyX = 196, kBuddyY = 696;
constexpr const char* kBuddyList = "Brindlewood Pallgram v1.02";
// Bram, the world's trader, where he stands.
constexpr int kTraderX = 12;
constexpr int kTraderY = 5;
// The action menu's shown entries as the arrow keys reach them from the menu's top (Down) or
// foot (Up).
constexpr int kGambleDown = 7;
constexpr int kInvestDown = 8;
constexpr int kRocksDown = 12;
constexpr int kShopUp = 4;
constexpr int kTradeUp = 1;
// The admin panel's buttons.
constexpr int kMapEditorX = 160, kMapEditorY = 132;
constexpr int kItemEditorX = 160, kItemEditorY = 160;
constexpr int kMapReportX = 56, kMapReportY = 272;

// Where a window is put once looked at: out of the way of the game window's controls.
constexpr int kAsideX = 1000;
constexpr int kAsideY = 760;

class WindowManagerRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(screen_.Display()));
        manager_.setProcessEnvironment(env);
        manager_.start("openbox", {"--sm-disable"});
        ASSERT_TRUE(manager_.waitForStarted()) << "openbox could not be started";
        ASSERT_TRUE(WaitFor([&] {
            return screen_.Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
                   std::string::npos;
        })) << "the window manager did not come up";
    }

    void TearDown() override {
        Road::TearDown();
        manager_.kill();
        manager_.waitForFinished();
    }

    // The window the manager made active, as its id.
    std::string ActiveWindow() const {
        std::string out = screen_.Tool("xdotool", {"getactivewindow"});
        return out.substr(0, out.find('\n'));
    }

    // Ids in a property that lists windows, in its order, as xdotool writes them.
    std::vector<std::string> WindowIds(const QStringList& xpropArgs) const {
        std::string out = screen_.Tool("xprop", xpropArgs);
        std::vector<std::string> ids;
        QRegularExpression hex("0x[0-9a-fA-F]+");
        for (auto match = hex.globalMatch(QString::fromStdString(out)); match.hasNext();)
            ids.push_back(std::to_string(match.next().captured().toULong(nullptr, 16)));
        return ids;
    }

    // The windows the manager shows, bottom to top.
    std::vector<std::string> Stacking() const {
        return WindowIds({"-root", "_NET_CLIENT_LIST_STACKING"});
    }

    bool Above(const std::string& upper, const std::string& lower) const {
        std::vector<std::string> ids = Stacking();
        auto up = std::find(ids.begin(), ids.end(), upper);
        auto low = std::find(ids.begin(), ids.end(), lower);
        return up != ids.end() && low != ids.end() && up > low;
    }

    // The owner the manager was told of (WM_TRANSIENT_FOR); empty when none.
    std::string OwnerOf(const std::string& window) const {
        std::vector<std::string> ids =
            WindowIds({"-id", QString::fromStdString(window), "WM_TRANSIENT_FOR"});
        return ids.empty() ? "" : ids.front();
    }

    // The player goes back to the game window (a click there, as the manager takes it: the game
    // window raised and active); the owned window stays above it. Then it is put aside.
    void ExpectOwned(const std::string& window, const std::string& what) {
        ASSERT_FALSE(window.empty()) << "no " << what;
        EXPECT_EQ(OwnerOf(window), game_) << "the manager does not know the " << what << "'s owner";
        screen_.Tool("xdotool", {"windowactivate", "--sync", QString::fromStdString(game_)});
        EXPECT_TRUE(WaitFor([&] { return ActiveWindow() == game_; }, 5s))
            << "the game window was not made active";
        EXPECT_TRUE(Above(window, game_)) << "the " << what << " dropped behind the game window";
        screen_.Move(window, kAsideX, kAsideY);
    }
    void ExpectOwned(const char* title) { ExpectOwned(screen_.FindWindow(title), title); }

    // The window a step of the player opens, found as the one the manager shows anew: for
    // windows without a title.
    std::string NewWindow(const std::function<void()>& step) {
        std::vector<std::string> before = WindowIds({"-root", "_NET_CLIENT_LIST"});
        step();
        std::string found;
        WaitFor([&] {
            for (const std::string& id : WindowIds({"-root", "_NET_CLIENT_LIST"})) {
                if (std::find(before.begin(), before.end(), id) == before.end()) found = id;
            }
            return !found.empty();
        });
        return found;
    }

    static int PlaceX(int x) { return 268 + x * 32 + 16; }
    static int PlaceY(int y) { return 32 + y * 32 + 16; }

    // An entry of the action menu, opened with the right button on the play area.
    void ActionMenu(const char* key, int presses) {
        screen_.Focus(game_);
        QImage before = screen_.Screenshot(game_);
        screen_.Click(game_, PlaceX(18), PlaceY(10), 3);
        // The menu opens below and right of the pointer, over the play area.
        WaitFor([&] {
            QImage now = screen_.Screenshot(game_);
            return !before.isNull() && !now.isNull() &&
                   Changed(before, now, PlaceX(18) - 12, PlaceY(10), 80, 40) > 400;
        });
        for (int i = 0; i < presses; ++i) screen_.Key(key);
        screen_.Key("Return");
    }

    // Steps held in one direction, each until the server has it.
    void Walk(const char* key, int steps) {
        screen_.Focus(game_);
        for (int step = 0; step < steps; ++step) {
            const std::size_t moves = Count("playermove") + 1;
            ASSERT_TRUE(screen_.Hold(key, [&] { return Count("playermove") >= moves; }))
                << "no step " << key;
        }
    }

    std::string OpenAdminPanel() {
        screen_.Focus(game_);
        screen_.Key("F9");
        return screen_.FindWindow("Admin Panel");
    }

    QProcess manager_;
    std::string game_;
};

TEST_F(WindowManagerRoad, TheGameWindowOpensMaximised) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    std::string state =
        screen_.Tool("xprop", {"-id", QString::fromStdString(game_), "_NET_WM_STATE"});
    EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_HORZ"), std::string::npos) << state;
    EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_VERT"), std::string::npos) << state;
}

TEST_F(WindowManagerRoad, ThePlayersOwnedWindowsStayAboveTheGameWindow) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());

    // The guide and the guild panel from their top buttons.
    screen_.Click(game_, kGuideButtonX, kTopButtonY);
    ExpectOwned("Brindlewood Guide V2.1");
    screen_.Click(game_, kGuildsButtonX, kTopButtonY);
    ExpectOwned("Brindlewood Guild Panel");

    // The buddy list, from Buddy on a player picked in the player list; the list fills once
    // play has begun, so the pick is made again until Buddy has someone to add.
    for (int attempt = 0; attempt < 5 && !screen_.WindowShown(kBuddyList); ++attempt) {
        screen_.Click(game_, kFirstPlayerX, kFirstPlayerY);
        screen_.Click(game_, kBuddyX, kBuddyY);
        WaitFor([&] { return screen_.WindowShown(kBuddyList); }, 2s);
    }
    ExpectOwned(kBuddyList);

    // An item's information popup, from a right click on its picture in the inventory; the
    // backpack, from USE on it.
    screen_.Click(game_, kInventoryButtonX, kTopButtonY);
    const long herb = TryoutBelongings::kHerbSlot;
    ExpectOwned(NewWindow([&] {
                    screen_.Click(game_, 32 + 32 * static_cast<int>((herb - 1) % 7),
                                  32 + 32 * static_cast<int>((herb - 1) / 7), 3);
                }),
                "item popup");
    const long pack = TryoutBelongings::kBackpackSlot;
    screen_.Focus(game_);
    screen_.Click(game_, 32 + 32 * static_cast<int>((pack - 1) % 7),
                  32 + 32 * static_cast<int>((pack - 1) / 7));
    screen_.Click(game_, kUseX, kUseY);
    ExpectOwned("Brindlewood Backpack");

    // Bram clicked, then Trade and Shop from the action menu.
    screen_.Focus(game_);
    screen_.Click(game_, PlaceX(kTraderX), PlaceY(kTraderY));
    ASSERT_FALSE(AwaitMessage("search").empty());
    ActionMenu("Up", kTradeUp);
    ExpectOwned("Brindlewood 2D RPG (Trade)");
    ActionMenu("Up", kShopUp);
    ExpectOwned("Player Shop");

    // The three games on the games tile, three steps east.
    Walk("Right", TryoutWorld::kGamesX - TryoutWorld::kStartX);
    ActionMenu("Down", kGambleDown);
    ExpectOwned("Brindlewood Slot Machine");
    ActionMenu("Down", kInvestDown);
    ExpectOwned("Brindlewood Caravans");
    ActionMenu("Down", kRocksDown);
    ExpectOwned("Rocks");

    // The bank, two steps west of the start; the combine, which the step onto its tile two steps
    // south of the start opens.
    Walk("Left", TryoutWorld::kGamesX - TryoutWorld::kStartX + 2);
    screen_.Focus(game_);
    screen_.Type("/bank");
    screen_.Key("Return");
    ExpectOwned("Brindlewood Bank");
    Walk("Right", 2);
    Walk("Down", 2);
    ExpectOwned("Item Combine");
}

TEST_F(WindowManagerRoad, TheStaffToolsOwnedWindowsStayAboveTheGameWindow) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    std::string admin = OpenAdminPanel();
    ASSERT_FALSE(admin.empty()) << "no admin panel";
    screen_.Move(admin, kAsideX, 0);
    // The admin panel has no owner: once the maximised game window is active again it lies
    // behind it, and the staff member brings it back before each button.
    auto clickAdmin = [&](int x, int y) {
        screen_.Tool("xdotool", {"windowactivate", "--sync", QString::fromStdString(admin)});
        screen_.Click(admin, x, y);
    };
    clickAdmin(kItemEditorX, kItemEditorY);
    ExpectOwned("Index");
    clickAdmin(kMapReportX, kMapReportY);
    ExpectOwned("Map List");
    clickAdmin(kMapEditorX, kMapEditorY);
    ExpectOwned("Map Editor");
}

}  // namespace
