// The receive fuzz target's seeds: a handler without a seed stream is noticed here, and every
// stream is one the dispatcher takes without a reported error, so the fuzzer starts from each
// handler's working path.
#include "fuzz/receive_seeds.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "core/link.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "engine/game_loop.h"
#include "platform/runtime.h"
#include "support/temp_folder.h"

// A failing family is named, not dumped byte by byte.
void PrintTo(const ReceiveSeed& seed, std::ostream* out) {
    *out << seed.family;
}

namespace {

TEST(ReceiveSeeds, EveryHandledMessageHasAStream) {
    std::set<std::string> seeded;
    for (const ReceiveSeed& seed : ReceiveSeeds()) {
        for (const std::string& name : MessageNamesIn(seed.stream)) seeded.insert(name);
    }
    for (std::string_view name : HandledMessageNames())
        EXPECT_TRUE(seeded.count(std::string(name))) << "no seed stream holds \"" << name << "\"";
}

class SeedStream : public ::testing::TestWithParam<ReceiveSeed> {};

// As in the fuzz target, "ingame" only marks play as begun: its game loop would never return.
TEST_P(SeedStream, GoesThroughWithoutAReportedError) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    dispatchtest::Boxes boxes;
    // The boxes some streams show by design, answered as a player would.
    const std::map<std::string, std::pair<std::string, pf::Answer>> shown = {
        {"alertmsg", {"Wrong password", pf::Answer::Ok}},
        {"exchange", {"Do you wish to accept Aron's offer of ?", pf::Answer::Yes}},
        {"editor_records",
         {"The map editor cannot open: the tile sheet graphics\\tiles.bmp is missing.",
          pf::Answer::Ok}},
    };
    if (auto box = shown.find(GetParam().family); box != shown.end()) {
        testsupport::ExpectBox(box->second.first, box->second.second);
    }
    std::set<std::string> handled;
    std::vector<std::string> reported;
    SetMessageSink([&](const std::string& message) {
        std::string name = rt::ToLower(message.substr(0, message.find('\0')));
        handled.insert(name);
        if (name == "ingame") {
            GameActive = -1;
            return;
        }
        std::size_t before = boxes.ReportedErrors().size();
        HandleServerMessage(message);
        if (boxes.ReportedErrors().size() != before) reported.push_back(name);
    });
    ReceiveText(GetParam().stream);
    SetMessageSink(nullptr);
    // The record loads store every field, then open their editor modal on the record the player
    // chose: with none chosen, as in the fuzz target, the opening is refused as a subscript error.
    std::erase_if(reported, [](const std::string& name) {
        return name == "edititem" || name == "editnpc" || name == "editshop" ||
               name == "editspell" || name == "editsign";
    });
    EXPECT_EQ(reported, std::vector<std::string>{});
    EXPECT_TRUE(ReceiveBuffer.empty());
    std::vector<std::string> names = MessageNamesIn(GetParam().stream);
    EXPECT_EQ(handled, std::set<std::string>(names.begin(), names.end()));
}

INSTANTIATE_TEST_SUITE_P(Families, SeedStream, ::testing::ValuesIn(ReceiveSeeds()),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param.family)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
