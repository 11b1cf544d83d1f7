// Tests of what the program sends: the link connected to a scripted server on loopback, in a
// fresh program folder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"

namespace testsupport {

// The framing bytes, for writing golden messages out in full.
inline const std::string kSep(1, '\0');
inline const std::string kEnd(1, '\xED');

// One row of a table of golden messages: what the builder call is, the call, and the exact bytes
// it must put on the wire.
struct GoldenMessage {
    std::string what;
    std::function<void()> send;
    std::string bytes;
};

// Runs the program's events until none is left and has the server read what reached it: a message
// the program would send now has arrived, so "nothing sent" means nothing. A server that does not
// catch up fails the test.
void SettleLink(ScriptedServer& server);

class LinkFixture : public ::testing::Test {
protected:
    // Makes a temporary folder the program's folder, sets the link up and connects it.
    void SetUp() override;

    // Pumps the event loop until at least `count` messages have reached the server (two seconds
    // at most), then settles the link to catch any stray extra, and returns every message
    // received so far, each with its terminator as it went out.
    std::vector<std::string> SentMessages(std::size_t count);

    // Runs the calls in order and expects exactly one message on the wire for each, byte for byte.
    void ExpectGoldenMessages(const std::vector<GoldenMessage>& table);

    // Closes the link from the program's side: sends are dropped from then on.
    void Disconnect();

    TempFolder folder_;
    ScriptedServer server_;
};

}  // namespace testsupport
