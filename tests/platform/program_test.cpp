// The program's folder, path resolution, events, windows and the end of the program.
#include "platform/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <fstream>
#include <iterator>

#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/timer.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ResolvePath, FindsFilesWithBackslashesInAnyLetterCase) {
    testsupport::TempFolder folder;
    folder.UseAsBareProgramFolder();
    std::filesystem::create_directories(folder.Path() / "graphics" / "Skins");
    std::ofstream(folder.Path() / "graphics" / "sprites.bmp") << "x";
    std::ofstream(folder.Path() / "graphics" / "Skins" / "1.jpg") << "x";

    EXPECT_EQ(pf::ResolvePath("graphics\\Sprites.bmp"), folder.Path() / "graphics" / "sprites.bmp");
    EXPECT_EQ(pf::ResolvePath("GRAPHICS\\skins\\1.JPG"),
              folder.Path() / "graphics" / "Skins" / "1.jpg");
    // What does not exist keeps its spelling, so it can be created there.
    EXPECT_EQ(pf::ResolvePath("maps\\map7.dat"), folder.Path() / "maps" / "map7.dat");
}

TEST(TickCount, CountsMillisecondsFromTheProgramsStart) {
    std::uint32_t first = pf::TickCount();
    auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(40))
        pf::WaitForEvents(10);
    std::uint32_t second = pf::TickCount();
    EXPECT_LT(first, 60u * 60 * 1000);
    EXPECT_GE(second - first, 39u);
    EXPECT_LT(second - first, 1000u);
}

class TestWindow : public pf::Form {
public:
    explicit TestWindow(pf::FormKey) : pf::Form("frmTest") {}
    static inline int loads = 0;
    static inline int unloads = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(bool&) override { ++unloads; }
};

TEST(Form, IsCreatedHiddenOnFirstUseAndAfreshAfterUnload) {
    EXPECT_FALSE(pf::IsLoaded<TestWindow>());
    EXPECT_EQ(pf::FindLoadedForm("frmTest"), nullptr);
    TestWindow& first = pf::Use<TestWindow>();
    EXPECT_EQ(TestWindow::loads, 1);
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(&pf::Use<TestWindow>(), &first);
    EXPECT_EQ(TestWindow::loads, 1);
    EXPECT_EQ(pf::FindLoadedForm("FRMTEST"), &first);

    first.Show();
    pf::Unload(first);
    EXPECT_EQ(TestWindow::unloads, 1);
    EXPECT_FALSE(pf::IsLoaded<TestWindow>());
    EXPECT_EQ(pf::FindLoadedForm("frmTest"), nullptr);
    pf::DoEvents();

    pf::Use<TestWindow>();
    EXPECT_EQ(TestWindow::loads, 2);
    EXPECT_TRUE(pf::IsLoaded<TestWindow>());
}

// The modal wait is the event queue itself: timers tick inside it, and it ends when the window is
// unloaded (or hidden) from one of them.
TEST(Form, ShowModalRunsEventsUntilTheWindowIsUnloaded) {
    TestWindow& window = pf::Use<TestWindow>();
    pf::Timer tick(nullptr, "tmrTick", 5, true);
    int ticks = 0;
    tick.Tick = [&] {
        if (++ticks == 3) pf::Unload(pf::Use<TestWindow>());
    };
    window.ShowModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(pf::IsLoaded<TestWindow>());
    tick.SetEnabled(false);

    TestWindow& again = pf::Use<TestWindow>();
    pf::Timer hide(nullptr, "tmrHide", 5, true);
    hide.Tick = [&] { again.Hide(); };
    again.ShowModal();
    EXPECT_FALSE(again.Visible());
    EXPECT_EQ(again.windowModality(), Qt::NonModal);
}

TEST(InputBox, AsksTheResponderInTests) {
    pf::SetInputBoxResponder([](const pf::InputBoxCall& call) {
        return call.prompt + "|" + call.title + "|" + call.defaultAnswer;
    });
    EXPECT_EQ(pf::InputBox("Which?", "Choose", "1"), "Which?|Choose|1");
    pf::SetInputBoxResponder(nullptr);
}

TEST(RunEvent, LogsAnEscapedErrorShowsItOnceAndGoesOn) {
    testsupport::TempFolder folder;
    folder.UseAsBareProgramFolder();
    testsupport::ExpectBoxWhere("the run-time error box", [](const pf::MsgBoxCall& call) {
        return call.text.rfind("Run-time error 9", 0) == 0;
    });
    const std::vector<pf::MsgBoxCall>& boxes = testsupport::ShownBoxes();
    bool after = false;
    pf::RunEvent([] { rt::Raise(rt::kSubscript); });
    after = true;
    EXPECT_TRUE(after);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Subscript out of range"), std::string::npos);
    EXPECT_NE(ReadAll(folder.Path() / "debug.txt").find("Run-time error 9"), std::string::npos);
}

TEST(PassOverErrors, SwallowsRunTimeErrors) {
    int reached = 0;
    pf::PassOverErrors([&] {
        ++reached;
        rt::Raise(rt::kOverflow);
    });
    EXPECT_EQ(reached, 1);
}

TEST(Timer, TicksOnlyWhileEnabledWithAnInterval) {
    QObject owner;
    pf::Timer timer(&owner, "tmrTest", 10, false);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    pf::WaitForEvents(40);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    std::uint32_t deadline = pf::TickCount() + 2000;
    while (ticks < 2 && pf::TickCount() < deadline) pf::WaitForEvents(50);
    EXPECT_GE(ticks, 2);
    timer.SetInterval(0);
    int stopped = ticks;
    pf::WaitForEvents(40);
    EXPECT_EQ(ticks, stopped);
}

TEST(EndProgramDeathTest, RunsTheEndActionsAndNothingAfter) {
    testsupport::TempFolder folder;
    auto marker = folder.Path() / "ended.txt";
    auto after = folder.Path() / "after.txt";
    EXPECT_EXIT(
        {
            pf::AtProgramEnd([&] { std::ofstream(marker) << "flushed"; });
            // From inside a nested handler, as the program ends from deep in its game loop.
            pf::RunEvent([&] {
                pf::RunEvent([] { pf::EndProgram(); });
                std::ofstream(after) << "ran";
            });
            std::ofstream(after) << "ran";
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadAll(marker), "flushed");
    EXPECT_FALSE(std::filesystem::exists(after));
}

TEST(AnotherInstanceRunning, IsFalseForTheOnlyCopy) {
    testsupport::TempFolder folder;
    folder.UseAsBareProgramFolder();
    EXPECT_FALSE(pf::AnotherInstanceRunning());
    EXPECT_FALSE(pf::AnotherInstanceRunning());
}

}  // namespace
