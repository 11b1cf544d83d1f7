// The link connected to a scripted server, for tests of what the program sends.
#include "support/link_fixture.h"

#include <chrono>

#include "core/link.h"
#include "core/settings.h"
#include "platform/program.h"
#include "support/link_set_up.h"
#include "support/pump.h"

namespace testsupport {

namespace {

constexpr std::uint32_t kDeadlineMs = 2000;

void (*linkSetUp)() = InitLinkSettings;

}  // namespace

void SetLinkSetUp(void (*setUp)()) {
    linkSetUp = setUp;
}

void SettleLink(ScriptedServer& server) {
    // What reaches the server makes no event on the program's side, so once the queue has run dry
    // and the server has read its side, the wire is caught up. A message that arrived meanwhile
    // may have had a reply that sets the program off again, hence another round.
    // A program and a script that keep answering each other never settle: bounded, that fails
    // the test instead of holding it.
    const auto began = std::chrono::steady_clock::now();
    std::size_t before;
    do {
        if (std::chrono::steady_clock::now() - began > kWaitLimit) {
            ADD_FAILURE() << "waited " << kWaitLimit.count()
                          << " ms of the system's time for the link to settle: messages kept "
                             "reaching the server ("
                          << server.ReceivedCount() << " so far)";
            return;
        }
        before = server.ReceivedCount();
        DrainEvents();
        if (!server.Sync()) {
            ADD_FAILURE() << "the scripted server did not catch up with the link";
            return;
        }
    } while (server.ReceivedCount() != before);
}

void LinkFixture::SetUp() {
    folder_.UseAsProgramFolder();
    WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
    linkSetUp();
    LinkSocket().SetRemotePort(server_.Port());
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server_.WaitForConnections(1, std::chrono::seconds(2)));
}

std::vector<std::string> LinkFixture::SentMessages(std::size_t count) {
    PumpUntil([&] { return server_.ReceivedCount() >= count; }, kDeadlineMs);
    SettleLink(server_);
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
