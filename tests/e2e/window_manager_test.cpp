// The real program under a window manager on the virtual screen: every window the game window
// owns stays above it when the player goes back to the game window, as owned windows did on the
// original; the game window opens maximised, its skin once, and can be maximised again once
// restored; F9 brings the admin panel back over it, minimised or not; each window tells the
// manager which buttons it has; a minimised game window comes back with the windows it owns, and
// a minimise a window has no button for is undone.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/road_fixture.h"
#include "tryout/tryout_belongings.h"
#include "tryout/tryout_storage.h"

namespace {

using namespace e2e;
using testsupport::MinimisedThrough;
using testsupport::ShownAgainThrough;
using testsupport::Told;
using testsupport::TryoutBelongings;
using testsupport::TryoutStorage;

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

// The game window's design size and back colour, which a larger window shows beyond its skin.
constexpr QSize kDesignSize(990, 717);
constexpr QRgb kBackColour = qRgb(0, 0, 128);
// The inventory panel's DROP and GIVE.
constexpr int kDropX = 112, kDropY = 152;
constexpr int kGiveX = 176, kGiveY = 120;
constexpr const char* kDropDialog = "Brindlewood 2D RPG (Drop Item)";
constexpr const char* kGiveDialog = "Brindlewood 2D RPG (Give Gold)";
constexpr const char* kGuildPanel = "Brindlewood Guild Panel";

// What a window tells the manager of its frame, in the words of its Motif hints: the functions
// the manager offers and the decorations it draws.
struct Frame {
    unsigned long functions;
    unsigned long decorations;
};
// Which of the hints' words count: both.
constexpr unsigned long kFunctionsAndDecorations = 1 | 2;
constexpr unsigned long kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16, kClose = 32;
constexpr unsigned long kBorder = 2, kTitle = 8, kMenu = 16, kMinimiseButton = 32,
                        kMaximiseButton = 64;
// A fixed frame with a title and no button.
constexpr Frame kNoBox{kMove, kBorder | kTitle};
// A fixed frame with its close box alone.
constexpr Frame kCloseBoxAlone{kMove | kClose, kBorder | kTitle | kMenu};
// A fixed frame with all three buttons: maximising resizes it.
constexpr Frame kAllButtons{kMove | kResize | kMinimise | kMaximise | kClose,
                            kBorder | kTitle | kMenu | kMinimiseButton | kMaximiseButton};

class WindowManagerRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        manager_.emplace(screen_);
        ASSERT_TRUE(manager_->Running()) << "the window manager did not come up";
    }

    void TearDown() override {
        Road::TearDown();
        manager_.reset();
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
        screen_.Activate(game_);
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
        for (int i = 0; i < presses; ++i) screen_.Key(game_, key);
        screen_.Key(game_, "Return");
    }

    std::string OpenAdminPanel() {
        screen_.Focus(game_);
        screen_.Key(game_, "F9");
        return screen_.FindWindow("Admin Panel");
    }

    // An X property of a window as xprop writes it.
    std::string Property(const std::string& window, const char* name) const {
        return screen_.Tool("xprop", {"-id", QString::fromStdString(window), name});
    }

    // The numbers of a property, in their order; none when the window has no such property.
    std::vector<unsigned long> Numbers(const std::string& window, const char* name) const {
        std::string out = Property(window, name);
        std::vector<unsigned long> numbers;
        std::size_t at = out.find('=');
        if (at == std::string::npos) return numbers;
        const char* next = out.c_str() + at + 1;
        for (char* end = nullptr;; next = end + 1) {
            const unsigned long number = std::strtoul(next, &end, 0);
            if (end == next) break;
            numbers.push_back(number);
            if (*end != ',') break;
        }
        return numbers;
    }

    // The window's frame as the program told it to the manager, and what the manager offers.
    void ExpectFrame(const std::string& window, Frame frame, const std::string& what) {
        ASSERT_FALSE(window.empty()) << "no " << what;
        std::vector<unsigned long> hints = Numbers(window, "_MOTIF_WM_HINTS");
        ASSERT_EQ(hints.size(), 5u) << "the " << what << " tells the manager nothing of its frame";
        EXPECT_EQ(hints[0], kFunctionsAndDecorations) << "the " << what << "'s hints";
        EXPECT_EQ(hints[1], frame.functions) << "the " << what << "'s functions";
        EXPECT_EQ(hints[2], frame.decorations) << "the " << what << "'s decorations";
        // This manager heeds whether it may resize the window, and so maximise it; it offers
        // closing and minimising to every window with a title, whatever its hints say.
        std::string actions = Property(window, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE_HORZ") != std::string::npos,
                  (frame.functions & kMaximise) != 0)
            << "the " << what << ": " << actions;
    }

    // The window's client area on the screen.
    QRect ClientArea(const std::string& window) const {
        std::string out = screen_.Tool("xwininfo", {"-id", QString::fromStdString(window)});
        auto field = [&](const std::string& name) {
            std::size_t at = out.find(name);
            return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + name.size());
        };
        return QRect(field("Absolute upper-left X:"), field("Absolute upper-left Y:"),
                     field("Width:"), field("Height:"));
    }

    bool Maximised(const std::string& window) const {
        std::string state = Property(window, "_NET_WM_STATE");
        return state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos &&
               state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos;
    }

    // A double click on the window's title bar, which maximises or restores it as its maximise
    // button does.
    void DoubleClickTitle(const std::string& window) const {
        // Left, right, top and bottom.
        std::vector<unsigned long> frame = Numbers(window, "_NET_FRAME_EXTENTS");
        ASSERT_EQ(frame.size(), 4u) << "the manager gave the window no frame";
        QRect client = ClientArea(window);
        screen_.Input(window, {"mousemove", QString::number(client.center().x()),
                               QString::number(client.top() - static_cast<int>(frame[2]) / 2),
                               "click", "--repeat", "2", "--delay", "80", "1"});
    }

    // The player drags the lower right corner of the window's frame outwards, a step at a time:
    // one run of xdotool, so the button is let go whatever comes of the steps.
    void DragCorner(const std::string& window) const {
        QRect client = ClientArea(window);
        QPoint at = client.bottomRight() + QPoint(0, 2);
        auto moveTo = [&](QPoint point) {
            return QStringList{"mousemove", QString::number(point.x()), QString::number(point.y())};
        };
        QStringList drag = moveTo(at) + QStringList{"mousedown", "1"};
        for (int step = 0; step < 3; ++step) drag += moveTo(at += QPoint(50, 30));
        screen_.Input(window, drag + QStringList{"mouseup", "1"});
    }

    // Shown, as the manager keeps it: neither minimised (WM_STATE Iconic, or hidden) nor taken
    // from it (no WM_STATE).
    bool ShownNormal(const std::string& window) const {
        return Property(window, "WM_STATE").find("window state: Normal") != std::string::npos &&
               Property(window, "_NET_WM_STATE").find("_NET_WM_STATE_HIDDEN") == std::string::npos;
    }
    bool Minimised(const std::string& window) const {
        return Property(window, "WM_STATE").find("window state: Iconic") != std::string::npos;
    }

    // What X told of the window (testsupport::XEventSpy) while a step was taken and for a while
    // after, in its order; none when the spy did not start, which has failed the test saying so.
    std::optional<std::vector<std::string>> EventsThrough(const std::string& window,
                                                          const std::function<void()>& step,
                                                          std::chrono::milliseconds after) const {
        testsupport::XEventSpy spy(XId(window), screen_.Display());
        if (!spy.Start()) return std::nullopt;
        step();
        for (auto end = std::chrono::steady_clock::now() + after;
             std::chrono::steady_clock::now() < end;)
            Pause();
        return spy.Events();
    }

    // The minimise the manager's button does (WM_CHANGE_STATE Iconic).
    void Minimise(const std::string& window) const {
        screen_.Tool("xdotool", {"windowminimize", QString::fromStdString(window)});
    }

    // The player took the game window back, as the window list or Alt+Tab do; it comes back,
    // the owned windows with it, above it, and they stay so.
    void ExpectFamilyBack(const std::vector<std::pair<std::string, std::string>>& owned) {
        screen_.Tool("xdotool", {"windowactivate", QString::fromStdString(game_)});
        auto allShown = [&] {
            if (!ShownNormal(game_)) return false;
            for (const auto& [window, what] : owned) {
                if (!ShownNormal(window)) return false;
            }
            return true;
        };
        ASSERT_TRUE(WaitFor(allShown, 5s))
            << "the game window did not come back with its owned windows: game window "
            << Property(game_, "WM_STATE") << Property(game_, "_NET_WM_STATE");
        EXPECT_FALSE(WaitFor([&] { return !allShown(); }, 2s))
            << "the game window or an owned window went back: game window "
            << Property(game_, "WM_STATE") << Property(game_, "_NET_WM_STATE");
        for (const auto& [window, what] : owned) {
            EXPECT_TRUE(ShownNormal(window))
                << "the " << what << " did not come back: " << Property(window, "WM_STATE")
                << Property(window, "_NET_WM_STATE");
            EXPECT_TRUE(Above(window, game_))
                << "the " << what << " came back behind the game window";
        }
    }

    // The give dialog, from GIVE on the gold picked in the inventory.
    std::string OpenGiveDialog() {
        screen_.Click(game_, kInventoryButtonX, kTopButtonY);
        screen_.Click(game_, SlotX(TryoutWorld::kGoldSlot), SlotY(TryoutWorld::kGoldSlot));
        screen_.Click(game_, kGiveX, kGiveY);
        AnswerYes();
        return screen_.FindWindow(kGiveDialog);
    }

    std::optional<WindowManager> manager_;
    std::string game_;
};

// Maximised, the game window is larger than its design: it shows its skin once at its top left
// and its back colour beyond, never a copy of the skin.
TEST_F(WindowManagerRoad, TheGameWindowOpensMaximisedWithItsSkinOnce) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    EXPECT_TRUE(Maximised(game_)) << Property(game_, "_NET_WM_STATE");
    QImage shot = screen_.Screenshot(game_);
    Keep(shot, "maximised_game_window");
    ASSERT_GT(shot.width(), kDesignSize.width());
    ASSERT_GT(shot.height(), kDesignSize.height());
    int beyond = 0;
    QPoint first;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (x < kDesignSize.width() && y < kDesignSize.height()) continue;
            if ((shot.pixel(x, y) & 0xFFFFFF) == (kBackColour & 0xFFFFFF)) continue;
            if (beyond++ == 0) first = QPoint(x, y);
        }
    }
    EXPECT_EQ(beyond, 0)
        << "pixels beyond the design size that are not the back colour, the first at " << first.x()
        << "," << first.y();
}

// Restored, the game window keeps its design size, which the player's drag on its frame does not
// change, and it can be maximised again.
TEST_F(WindowManagerRoad, TheRestoredGameWindowKeepsItsDesignSizeAndCanBeMaximisedAgain) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    ASSERT_TRUE(Maximised(game_));
    DoubleClickTitle(game_);
    ASSERT_TRUE(WaitFor([&] { return !Maximised(game_); }, 5s))
        << "the game window was not restored";
    EXPECT_TRUE(WaitFor([&] { return ClientArea(game_).size() == kDesignSize; }, 5s))
        << ClientArea(game_).width() << " by " << ClientArea(game_).height();
    DragCorner(game_);
    EXPECT_FALSE(WaitFor([&] { return ClientArea(game_).size() != kDesignSize; }, 2s))
        << "the drag resized the game window to " << ClientArea(game_).width() << " by "
        << ClientArea(game_).height();
    EXPECT_NE(Property(game_, "_NET_WM_ALLOWED_ACTIONS").find("_NET_WM_ACTION_MAXIMIZE_HORZ"),
              std::string::npos)
        << "the manager does not offer to maximise the restored game window";
    DoubleClickTitle(game_);
    EXPECT_TRUE(WaitFor(
        [&] { return Maximised(game_) && ClientArea(game_).width() > kDesignSize.width(); }, 5s))
        << "the restored game window was not maximised again";
}

// The admin panel has no owner: a click on the game window puts it behind, and F9 in the game
// window brings it back, in front and active.
TEST_F(WindowManagerRoad, F9BringsTheAdminPanelBackAfterAClickOnTheGameWindow) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    std::string admin = OpenAdminPanel();
    ASSERT_FALSE(admin.empty()) << "no admin panel";
    screen_.Move(admin, kAsideX, 0);
    // Beyond the design size, where nothing of the game lies.
    screen_.Click(game_, kDesignSize.width() / 2, kDesignSize.height() + 100);
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == game_ && Above(game_, admin); }, 5s))
        << "the click did not put the game window over the admin panel";
    screen_.Key(game_, "F9");
    EXPECT_TRUE(WaitFor([&] { return Above(admin, game_); }, 5s))
        << "the admin panel stayed behind the game window";
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow() == admin; }, 5s))
        << "the admin panel was not made active";
}

// Each window tells the manager the buttons it has: the front end's windows and the amount dialogs
// none, the admin panel its close box alone, the game window all three.
TEST_F(WindowManagerRoad, EachWindowTellsTheManagerTheButtonsItHas) {
    Start();
    ExpectFrame(screen_.FindWindow(kTerms), kNoBox, "terms window");
    AgreeToTheTerms();
    ExpectFrame(screen_.FindWindow(kMainMenu), kNoBox, "main menu");
    std::string login = OpenLogin();
    ExpectFrame(login, kNoBox, "login window");
    Connect(login, true);
    ExpectFrame(screen_.FindWindow(kChars), kNoBox, "character list");
    UseFirstCharacter();
    game_ = EnterPlay();
    ASSERT_FALSE(game_.empty());
    ASSERT_TRUE(WaitFor([&] { return MapShown(screen_.Screenshot(game_)); }))
        << "the map is not drawn";
    ExpectFrame(game_, kAllButtons, "game window");

    // The drop and give dialogs, from DROP and GIVE on the gold picked in the inventory.
    screen_.Click(game_, kInventoryButtonX, kTopButtonY);
    screen_.Click(game_, SlotX(TryoutWorld::kGoldSlot), SlotY(TryoutWorld::kGoldSlot));
    screen_.Click(game_, kDropX, kDropY);
    ExpectFrame(screen_.FindWindow(kDropDialog), kNoBox, "drop dialog");
    screen_.Focus(game_);
    screen_.Click(game_, kGiveX, kGiveY);
    AnswerYes();
    ExpectFrame(screen_.FindWindow(kGiveDialog), kNoBox, "give dialog");

    ExpectFrame(OpenAdminPanel(), kCloseBoxAlone, "admin panel");
}

TEST_F(WindowManagerRoad, ThePlayersOwnedWindowsStayAboveTheGameWindow) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());

    // The guide and the guild panel from their top buttons.
    screen_.Click(game_, kGuideButtonX, kTopButtonY);
    ExpectOwned("Brindlewood Guide V2.1");
    screen_.Click(game_, kGuildsButtonX, kTopButtonY);
    ExpectOwned(kGuildPanel);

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
    ExpectOwned(NewWindow([&] { screen_.Click(game_, SlotX(herb), SlotY(herb), 3); }),
                "item popup");
    const long pack = TryoutBelongings::kBackpackSlot;
    screen_.Focus(game_);
    screen_.Click(game_, SlotX(pack), SlotY(pack));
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

    // The three games on the games tile, east of the start.
    ASSERT_TRUE(WalkTo(game_, TryoutWorld::kGamesX, TryoutWorld::kGamesY, "the games tile"));
    ActionMenu("Down", kGambleDown);
    ExpectOwned("Brindlewood Slot Machine");
    ActionMenu("Down", kInvestDown);
    ExpectOwned("Brindlewood Caravans");
    ActionMenu("Down", kRocksDown);
    ExpectOwned("Rocks");

    // The bank, west of the start; the combine, which the step onto its tile opens.
    ASSERT_TRUE(WalkTo(game_, TryoutStorage::kBankX, TryoutStorage::kBankY, "the bank"));
    screen_.Type(game_, "/bank");
    screen_.Key(game_, "Return");
    ExpectOwned("Brindlewood Bank");
    ASSERT_TRUE(WalkTo(game_, TryoutStorage::kCombineX, TryoutStorage::kCombineY, "the combine"));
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
        screen_.Activate(admin);
        screen_.Click(admin, x, y);
    };
    clickAdmin(kItemEditorX, kItemEditorY);
    ExpectOwned("Index");
    clickAdmin(kMapReportX, kMapReportY);
    ExpectOwned("Map List");
    clickAdmin(kMapEditorX, kMapEditorY);
    ExpectOwned("Map Editor");
}

// The manager draws a minimise button on every window with a title, and minimises an owned
// window with its whole family, the game window first: both go down, and the dialog, whose owner
// went with it, stays down. The game window, taken back, comes back with its owned windows, all
// in the normal state, and stays.
TEST_F(WindowManagerRoad, TheGameWindowComesBackWithItsFamilyMinimisedFromAnOwnedWindow) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    std::string give = OpenGiveDialog();
    ASSERT_FALSE(give.empty()) << "no give dialog";
    Minimise(give);
    ASSERT_TRUE(WaitFor([&] { return Minimised(game_) && Minimised(give); }, 5s))
        << "the family did not go down: game window " << Property(game_, "WM_STATE")
        << "give dialog " << Property(give, "WM_STATE");
    EXPECT_FALSE(WaitFor([&] { return !Minimised(game_) || !Minimised(give); }, 1s))
        << "the family came back by itself: game window " << Property(game_, "WM_STATE")
        << "give dialog " << Property(give, "WM_STATE");
    ExpectFamilyBack({{give, "give dialog"}});
}

TEST_F(WindowManagerRoad, TheGameWindowMinimisedWithOwnedWindowsComesBackWithThem) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    std::string give = OpenGiveDialog();
    ASSERT_FALSE(give.empty()) << "no give dialog";
    screen_.Move(give, kAsideX, kAsideY);
    screen_.Click(game_, kGuildsButtonX, kTopButtonY);
    std::string guilds = screen_.FindWindow(kGuildPanel);
    ASSERT_FALSE(guilds.empty()) << "no guild panel";
    Minimise(game_);
    ASSERT_TRUE(WaitFor([&] { return Minimised(game_); }, 5s))
        << "the game window was not minimised";
    EXPECT_FALSE(WaitFor([&] { return !Minimised(game_); }, 1s))
        << "the game window's own minimise was undone";
    ExpectFamilyBack({{give, "give dialog"}, {guilds, "guild panel"}});
}

// The admin panel has no minimise button of its own: minimised through the manager's, F9 brings
// it back to the front, active, and it comes back by itself at once.
TEST_F(WindowManagerRoad, F9BringsBackAMinimisedAdminPanelWhichComesBackByItselfToo) {
    game_ = PlayAsWren();
    ASSERT_FALSE(game_.empty());
    std::string admin = OpenAdminPanel();
    ASSERT_FALSE(admin.empty()) << "no admin panel";
    screen_.Move(admin, kAsideX, 0);
    // The program undoes this minimise at once, as checked below, so it is seen in what X told of
    // the panel as it came rather than waited for.
    std::optional<std::vector<std::string>> first = EventsThrough(
        admin, [&] { Minimise(admin); }, 1s);
    ASSERT_TRUE(first);
    ASSERT_TRUE(MinimisedThrough(*first))
        << "the manager did not minimise the admin panel" << Told(*first);
    screen_.Focus(game_);
    screen_.Key(game_, "F9");
    EXPECT_TRUE(WaitFor([&] { return ShownNormal(admin) && Above(admin, game_); }, 5s))
        << "the admin panel did not come back: " << Property(admin, "WM_STATE")
        << Property(admin, "_NET_WM_STATE");
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow() == admin; }, 5s))
        << "the admin panel was not made active";
    EXPECT_FALSE(WaitFor([&] { return !ShownNormal(admin); }, 2s))
        << "the admin panel went back: " << Property(admin, "WM_STATE");

    std::optional<std::vector<std::string>> events = EventsThrough(
        admin, [&] { Minimise(admin); }, 2s);
    ASSERT_TRUE(events);
    EXPECT_TRUE(MinimisedThrough(*events))
        << "the manager did not minimise the admin panel" << Told(*events);
    EXPECT_TRUE(ShownAgainThrough(*events) && ShownNormal(admin) && Above(admin, game_))
        << "the admin panel's minimise, which it has no button for, was not undone: "
        << Property(admin, "WM_STATE") << Told(*events);
}

}  // namespace
