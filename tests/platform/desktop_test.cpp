// The desktop's screen, display mode and network, and the stand-ins tests answer with.
#include "platform/desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(Desktop, DisplayModeIsNeverChanged) {
    pf::ScreenSize before = pf::MeasureScreen();
    EXPECT_FALSE(pf::ChangeDisplayMode(1024, 768));
    pf::ScreenSize after = pf::MeasureScreen();
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
}

TEST(Desktop, StandInsAnswerUntilRemoved) {
    pf::SetScreenStandIn([] { return pf::ScreenSize{800, 600}; });
    pf::SetNetworkStandIn([] { return pf::NetworkConnection{true, false, true}; });
    EXPECT_EQ(pf::MeasureScreen().width, 800);
    EXPECT_EQ(pf::MeasureScreen().height, 600);
    ASSERT_TRUE(pf::ReadNetworkConnection());
    EXPECT_TRUE(pf::ReadNetworkConnection()->viaModem);

    pf::SetScreenStandIn(nullptr);
    pf::SetNetworkStandIn(nullptr);
    pf::ScreenSize real = pf::MeasureScreen();
    EXPECT_GT(real.width, 0);
    EXPECT_GT(real.height, 0);
    // Whatever this machine has, a connection through a network implies being online.
    std::optional<pf::NetworkConnection> network = pf::ReadNetworkConnection();
    if (network && (network->viaLan || network->viaModem)) {
        EXPECT_TRUE(network->online);
    }
}

}  // namespace
