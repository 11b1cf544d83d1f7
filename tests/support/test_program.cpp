// Every test program runs with an application object, as the program does, on the offscreen
// platform and the silent audio driver unless told otherwise.
#include "support/test_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/program_version.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/program.h"

namespace {

// A real modal box would wait forever on the offscreen platform: until a test installs its own
// responder, every box is answered with its first button and noted on the error stream.
pf::Answer FirstButton(const pf::MsgBoxCall& call) {
    std::fprintf(stderr, "[message box] %s: %s\n", call.title.c_str(), call.text.c_str());
    switch (call.buttons) {
        case pf::Buttons::Ok:
        case pf::Buttons::OkCancel:
            return pf::Answer::Ok;
        case pf::Buttons::AbortRetryIgnore:
            return pf::Answer::Abort;
        case pf::Buttons::YesNoCancel:
        case pf::Buttons::YesNo:
            return pf::Answer::Yes;
        case pf::Buttons::RetryCancel:
            return pf::Answer::Retry;
    }
    return pf::Answer::Ok;
}

}  // namespace

namespace testsupport {

int RunTestProgram(int argc, char** argv, void (*startUp)()) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::SetProductName(kProgramName);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    pf::SetMsgBoxResponder(FirstButton);
    // A C++ fault that the program caught and went on from fails the test that caused it; a test
    // that provokes one on purpose installs its own listener.
    pf::SetFaultListener(
        [](const std::string& line) { ADD_FAILURE() << "a fault was caught: " << line; });
    // The program asks about smaller screens; the tests run on the smallest screen it supports.
    pf::SetScreenStandIn([] { return pf::ScreenSize{1024, 768}; });
    if (startUp) startUp();
    return RUN_ALL_TESTS();
}

}  // namespace testsupport
