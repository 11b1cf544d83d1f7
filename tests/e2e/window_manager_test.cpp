// The real program under a window manager on the virtual screen: a window the game window owns
// stays above it when the player clicks the game window, as owned windows did on the original.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

#include "e2e/road_fixture.h"

namespace {

using namespace e2e;

constexpr const char* kGuildPanel = "Brindlewood Guild Panel";
constexpr int kGuildsButtonX = 716;
constexpr int kTopButtonY = 11;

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

    // The windows the manager shows, bottom to top.
    std::vector<unsigned long> Stacking() const {
        std::string out = screen_.Tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
        std::vector<unsigned long> ids;
        QRegularExpression hex("0x[0-9a-fA-F]+");
        for (auto match = hex.globalMatch(QString::fromStdString(out)); match.hasNext();)
            ids.push_back(match.next().captured().toULong(nullptr, 16));
        return ids;
    }

    bool Above(const std::string& upper, const std::string& lower) const {
        std::vector<unsigned long> ids = Stacking();
        auto up = std::find(ids.begin(), ids.end(), std::stoul(upper));
        auto low = std::find(ids.begin(), ids.end(), std::stoul(lower));
        return up != ids.end() && low != ids.end() && up > low;
    }

    QProcess manager_;
};

TEST_F(WindowManagerRoad, TheGuildPanelStaysAboveTheGameWindowWhenTheGameWindowIsClicked) {
    std::string game = PlayAsWren();
    ASSERT_FALSE(game.empty());
    screen_.Click(game, kGuildsButtonX, kTopButtonY);
    std::string panel = screen_.FindWindow(kGuildPanel);
    ASSERT_FALSE(panel.empty()) << "no guild panel";
    EXPECT_TRUE(Above(panel, game));

    // A click on the game window beside the panel raises the game window, but not over the
    // window it owns.
    screen_.Click(game, 100, 40);
    e2e::Sleep(500);
    EXPECT_TRUE(Above(panel, game)) << "the guild panel dropped behind the game window";
    EXPECT_TRUE(screen_.WindowShown(kGuildPanel));
}

}  // namespace
