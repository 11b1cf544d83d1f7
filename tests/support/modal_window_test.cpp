// What a test does inside a modal window: a fault in it fails the test and closes the window at
// once, never holding the test in the window's wait.
#include "support/modal_window.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/form.h"
#include "support/failures_of.h"

namespace {

class ProbeWindow : public pf::Form {
public:
    explicit ProbeWindow(pf::FormKey) : pf::Form("frmProbe") {}
};

void OpenProbe() {
    pf::Use<ProbeWindow>().ShowModal();
}

using testsupport::FailuresOf;

// A failed assertion returns from the callback before its click on Cancel; the window stayed open
// and the suite hung in its wait.
TEST(ActInModal, AFaultInWhatTheTestDoesFailsItAndClosesTheWindowAtOnce) {
    struct Case {
        const char* fault;
        std::function<void()> act;
        std::string failure;
    } cases[] = {
        {"an assertion that fails", [] { ASSERT_TRUE(false) << "planted"; }, "planted"},
        {"an exception", [] { throw std::runtime_error("planted"); },
         "what the test did in frmProbe threw: planted"},
        {"nothing that closes it", [] {}, ""},
    };
    const std::pair<const char*, std::function<void(const Case&)>> helpers[] = {
        {"InModal", [](const Case& c) { testsupport::InModal("frmProbe", OpenProbe, c.act); }},
        {"WhenShown",
         [](const Case& c) {
             testsupport::WhenShown("frmProbe", c.act);
             OpenProbe();
         }},
    };
    for (const auto& helper : helpers) {
        // Named apart, not bound: clang 14 lets no lambda capture a structured binding.
        const std::function<void(const Case&)>& run = helper.second;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(helper.first) + ", " + c.fault);
            const auto before = std::chrono::steady_clock::now();
            std::vector<std::string> failures = FailuresOf([&] { run(c); });
            EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
            std::string all;
            for (const std::string& failure : failures) all += failure + "\n";
            EXPECT_NE(all.find(c.failure), std::string::npos) << all;
            EXPECT_NE(all.find("frmProbe was still open after what the test did in it: closed"),
                      std::string::npos)
                << all;
            EXPECT_FALSE(pf::Use<ProbeWindow>().isVisible());
            pf::Unload(pf::Use<ProbeWindow>());
        }
    }
}

// Opened modeless or not at all, the window never held the opening, and what the test meant to do
// inside it never ran.
TEST(InModal, AWindowThatNeverShowsModalFailsTheTest) {
    bool acted = false;
    EXPECT_NONFATAL_FAILURE(testsupport::InModal(
                                "frmProbe", [] {}, [&] { acted = true; }),
                            "frmProbe never showed modal");
    EXPECT_FALSE(acted);
}

}  // namespace
