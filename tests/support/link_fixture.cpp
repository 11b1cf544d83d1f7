// The link connected to a scripted server, for tests of what the program sends.
#include "support/link_fixture.h"

#include <chrono>

#include "core/link.h"
#include "core/settings.h"
#include "platform/program.h"
#include "support/link_set_up.h"

namespace testsupport {

namespace {

constexpr std::uint32_t kDeadlineMs = 2000;
constexpr std::uint32_t kSettleMs = 30;

void (*linkSetUp)() = InitLinkSettings;

}  // namespace

void SetLinkSetUp(void (*setUp)()) { linkSetUp = setUp; }

void LinkFixture::SetUp() {
    folder_.UseAsProgramFolder();
    WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
    linkSetUp();
    LinkSocket().SetRemotePort(server_.Port());
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server_.WaitForConnections(1, std::chrono::seconds(2)));
}

std::vector<std::string> LinkFixture::SentMessages(std::size_t count) {
    std::uint32_t start = pf::TickCount();
    while (server_.ReceivedCount() < count &&
           pf::TicksBetween(start, pf::TickCount()) < kDeadlineMs) {
        pf::WaitForEvents(10);
    }
    std::uint32_t settled = pf::TickCount();
    while (pf::TicksBetween(settled, pf::TickCount()) < kSettleMs) pf::WaitForEvents(10);
    std::vector<std::string> messages = server_.Received();
    for (std::string& message : messages) message += ScriptedServer::kEnd;
    return messages;
}

void LinkFixture::ExpectGoldenMessages(const std::vector<GoldenMessage>& table) {
    for (const GoldenMessage& row : table) row.send();
    std::vector<std::string> sent = SentMessages(table.size());
    ASSERT_EQ(sent.size(), table.size()) << "messages on the wire";
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(sent[i], table[i].bytes) << table[i].what;
    }
}

void LinkFixture::Disconnect() {
    LinkSocket().Close();
    EXPECT_FALSE(IsConnected());
}

}  // namespace testsupport
