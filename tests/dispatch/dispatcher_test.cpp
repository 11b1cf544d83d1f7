// The dispatcher's frame: the field list and its readings, the names in any letter case, the debug
// trace, the chat tail, and the errors reported or passed over while the next message still goes
// through.
#include "dispatch/dispatcher.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/fields.h"
#include "engine/game_loop.h"
#include "engine/weather.h"
#include "platform/form.h"
#include "platform/program.h"
#include "support/link_fixture.h"
#include "windows/frm_chat_menu.h"
#include "windows/frm_debug.h"
#include "windows/frm_guilds.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::Msg;
using dispatchtest::MsgCut;
using testsupport::ScriptedServer;

// One reading of one field: its text, its lenient number, its strict number, or the error number.
struct FieldCase {
    // Built with Msg or MsgCut, or given as a bare name. Msg ends every field with a separator,
    // MsgCut leaves out the last one, and that decides whether one more, empty field exists.
    std::string message;
    long long field;
    // Left empty when the field does not exist; the loop then expects both Text and Number to
    // raise `error`.
    std::optional<std::string> text;
    // Has to be set whenever `text` is, because the loop dereferences it without looking.
    std::optional<double> number;
    // Can be empty while `number` is set: "12ab" reads leniently as 12, but the strict reading
    // takes only a text that is a number as a whole.
    std::optional<double> strict;
    // Compared only in rows where some reading is left empty, so rows whose three readings all
    // succeed leave it at 0.
    int error = 0;
};

// Field 0 is the name itself and the data fields count from 1. Msg with the single field "12"
// splits into "loginok", "12" and "", so field 2 reads as empty text and lenient 0, while field 3
// raises the subscript error. The same message from MsgCut has no field 2 at all. An index of -1
// is refused just like one past the end.
TEST(Fields, ReadingsOfOneField) {
    const FieldCase cases[] = {
        {Msg("loginok", {"12"}), 1, "12", 12, 12},
        {Msg("loginok", {" 12.5 "}), 1, " 12.5 ", 12.5, 12.5},
        {Msg("loginok", {"007"}), 1, "007", 7, 7},
        {Msg("loginok", {"12ab"}), 1, "12ab", 12, std::nullopt, rt::kTypeMismatch},
        {Msg("loginok", {"ab"}), 1, "ab", 0, std::nullopt, rt::kTypeMismatch},
        // The separator that ends the last field gives one empty field more.
        {Msg("loginok", {"12"}), 2, "", 0, std::nullopt, rt::kTypeMismatch},
        {Msg("loginok", {"12"}), 3, std::nullopt, std::nullopt, std::nullopt, rt::kSubscript},
        {MsgCut("loginok", {"12"}), 2, std::nullopt, std::nullopt, std::nullopt, rt::kSubscript},
        {"loginok", 0, "loginok", 0, std::nullopt, rt::kTypeMismatch},
        {"loginok", 1, std::nullopt, std::nullopt, std::nullopt, rt::kSubscript},
        {Msg("loginok", {"a", "", "c"}), 2, "", 0, std::nullopt, rt::kTypeMismatch},
        {Msg("loginok", {"a", "", "c"}), -1, std::nullopt, std::nullopt, std::nullopt,
         rt::kSubscript},
    };
    for (const FieldCase& row : cases) {
        // PrintToString escapes the zero characters between the fields, so a failing row can be
        // read in the output.
        SCOPED_TRACE(testing::PrintToString(row.message) + " field " + std::to_string(row.field));
        Fields fields(row.message);
        // Gives 0 when nothing was raised. A reading that wrongly succeeds therefore shows up as 0
        // against the expected error number.
        auto errorOf = [](auto read) {
            try {
                read();
            } catch (const rt::Error& error) {
                return error.Number();
            }
            return 0;
        };
        if (row.text) {
            EXPECT_EQ(fields.Text(row.field), *row.text);
            EXPECT_EQ(fields.Number(row.field), *row.number);
        } else {
            // Text and Number must fail alike here: a missing field is an error for both, whereas
            // an empty field is merely "" and 0.
            EXPECT_EQ(errorOf([&] { fields.Text(row.field); }), row.error);
            EXPECT_EQ(errorOf([&] { fields.Number(row.field); }), row.error);
        }
        if (row.strict) {
            EXPECT_EQ(fields.Strict(row.field), *row.strict);
        } else {
            EXPECT_EQ(errorOf([&] { fields.Strict(row.field); }), row.error);
        }
    }
}

TEST(Fields, NumbersStoredIntoAFieldAreRoundedHalfToEvenAndChecked) {
    Fields fields(Msg("x", {"254.5", "0.5", "-1", "32768", "2147483648", "1.5"}));
    EXPECT_EQ(fields.Byte(1), 254);
    EXPECT_EQ(fields.Byte(2), 0);
    EXPECT_EQ(fields.Long(6), 2);
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list.
    for (auto read : {+[](const Fields& f) { f.Byte(3); }, +[](const Fields& f) { f.Int16(4); },
                      +[](const Fields& f) { f.Long(5); }}) {
        try {
            read(fields);
            // Reached only if the reading returned a value instead of raising.
            ADD_FAILURE() << "no overflow";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), rt::kOverflow);
        }
    }
}

// RunStep swallows an ordinary runtime error so that the work after it goes on, but lets overflow,
// subscript and type mismatch through to the caller, as these are the ones the dispatcher reports.
TEST(Fields, AStepGivesWayToOtherErrorsButNotToReportedOnes) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    int steps = 0;
    RunStep([&] {
        ++steps;
        rt::Raise(rt::kInvalidArgument);
    });
    // A fault of the program is passed over too, but never without a trace.
    EXPECT_NONFATAL_FAILURE(RunStep([] { throw std::runtime_error("refused"); }),
                            "std::runtime_error: refused");
    // Getting here at all shows that both steps above returned normally; the first one raised only
    // after it had counted itself.
    ++steps;
    EXPECT_EQ(steps, 2);
    for (int number : {rt::kOverflow, rt::kSubscript, rt::kTypeMismatch}) {
        try {
            RunStep([&] { rt::Raise(number); });
            ADD_FAILURE() << number << " was passed over";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), number);
        }
    }
}

// Gives each test a temporary program folder and a recorder for message boxes. Since a report that
// is neither stated nor read fails the test, each test that provokes one has to announce it with
// ExpectErrorReports or look at ReportedErrors.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }

    // Declared before the recorder, so it is destroyed after it and the folder still exists while
    // the recorder ends.
    testsupport::TempFolder folder_;
    dispatchtest::Boxes boxes_;
};

// The recorder lets a test read the reports instead of stating them, and no more: a report the
// test neither states nor reads fails it, as an unexpected box does.
TEST(Boxes, AReportTheTestNeitherStatesNorReadsFailsIt) {
    // Player 0 lies outside the table, so handling this message gives exactly one report, error 9.
    const std::string faulty = Msg("playerding", {"0"});
    EXPECT_NONFATAL_FAILURE(
        {
            dispatchtest::Boxes held;
            HandleServerMessage(faulty);
        },
        "neither stated nor read:\n  \"Brindlewood\"\n  \"Error in execution.");
    EXPECT_NONFATAL_FAILURE(
        {
            dispatchtest::Boxes held;
            HandleServerMessage(faulty);
            held.Clear();
            EXPECT_TRUE(held.ReportedErrors().empty());
        },
        "neither stated nor read");
    {
        // Either way is enough by itself: the first report is read after the fact, the second is
        // stated before it happens. That reading comes after the report also shows that the
        // recorder holds its verdict back until it ends.
        dispatchtest::Boxes held;
        HandleServerMessage(faulty);
        EXPECT_EQ(held.ReportedErrors(), std::vector<int>{9});
        dispatchtest::ExpectErrorReports({9});
        HandleServerMessage(faulty);
    }
    // With no recorder left, a report is an unexpected box at once: both of its boxes.
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        HandleServerMessage(faulty);
    }
    // Has to be an ASSERT: asking the array for result 1 when it holds fewer aborts the whole test
    // program.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("unexpected message box"),
              std::string::npos);
}

TEST_F(Dispatcher, NamesAreMatchedInAnyLetterCaseButNotTrimmed) {
    for (const char* name : {"playerswim", "PLAYERSWIM", "PlayerSwim"}) {
        // Cleared on each pass, as the flag would otherwise still be true from the name before.
        Swimming = false;
        HandleServerMessage(Msg(name));
        EXPECT_TRUE(Swimming) << name;
    }
    // Seventy characters that begin with a valid name, for a comparison that would look only at
    // the start.
    const std::string longer = "playerswim" + std::string(60, 'x');
    for (const std::string name : {" playerswim", "playerswim ", "player swim", "playerswi",
                                   "playerswimx", longer.c_str()}) {
        Swimming = false;
        HandleServerMessage(Msg(name));
        EXPECT_FALSE(Swimming) << name;
    }
    // A name that matches nothing is no error: it is passed over without a box.
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

TEST_F(Dispatcher, MessageWithAnEmptyNameOnlyRunsTheTail) {
    // The message starts with the separator, so field 0 is empty and "playerswim" is only field 1;
    // it must not be taken for the name.
    HandleServerMessage(std::string(1, '\0') + "playerswim" + std::string(1, '\0'));
    EXPECT_FALSE(Swimming);
    // Being loaded yet hidden is the mark of the tail having run: it mentions the chat menu, which
    // loads the window without showing it.
    EXPECT_TRUE(pf::IsLoaded<forms::frmChatMenu>());
    EXPECT_FALSE(frmChatMenu().Visible());
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

TEST_F(Dispatcher, TheTailRunsForUnknownNamesAndAfterTheArmsThatGoOnIntoIt) {
    HandleServerMessage(Msg("playerswim"));
    // The trace asks whether the debug window is visible, and asking loads it. This happens even
    // for a message whose arm never reaches the tail.
    EXPECT_TRUE(pf::IsLoaded<forms::frmDebug>());
    EXPECT_FALSE(frmDebug().Visible());
    EXPECT_FALSE(pf::IsLoaded<forms::frmChatMenu>()) << "an arm that ends has no tail";
    HandleServerMessage(Msg("weather", {"1", "2"}));
    EXPECT_TRUE(pf::IsLoaded<forms::frmChatMenu>());
    // Unloaded again so that the next check can only be met by the unknown message, not by what
    // the weather message left behind.
    pf::Unload(frmChatMenu());
    HandleServerMessage(Msg("nosuchmessage", {"1"}));
    EXPECT_TRUE(pf::IsLoaded<forms::frmChatMenu>());
    EXPECT_FALSE(frmChatMenu().Visible());
}

TEST_F(Dispatcher, TraceWritesOneLinePerMessageWhileTheDebugWindowIsShown) {
    // For the "playerding" message below, which lacks its field. Its trace line is written all the
    // same, so a failing message can still be found in the trace.
    dispatchtest::ExpectErrorReports({9});
    HandleServerMessage(Msg("playerswim"));
    // Nothing was kept for later either: the message handled while the window was hidden does not
    // appear once it is shown.
    EXPECT_EQ(frmDebug().txtDebug.Text(), "");
    frmDebug().Show();
    HandleServerMessage(Msg("PlayerSwim"));
    HandleServerMessage(Msg("nosuchmessage", {"1"}));
    HandleServerMessage(MsgCut("playerding", {}));
    EXPECT_EQ(frmDebug().txtDebug.Text(),
              "[HANDLE DATA] (Processed Packet PlayerSwim )\r\n"
              "[HANDLE DATA] (Processed Packet nosuchmessage )\r\n"
              "[HANDLE DATA] (Processed Packet playerding )\r\n");
    frmDebug().Hide();
    HandleServerMessage(Msg("playerswim"));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{9});
    std::string trace = frmDebug().txtDebug.Text();
    // Still the three lines from before, so hiding stops the trace but keeps its text.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 3);
}

TEST_F(Dispatcher, ReportNamesTheProcedureTheErrorAndItsDescription) {
    dispatchtest::ExpectErrorReports({9});
    // The report takes its procedure from this variable and not from the message, so any value set
    // here has to turn up in the text.
    CurrentProcName = "GameLoop";
    HandleServerMessage(Msg("playerding", {"0"}));
    // An ASSERT, because the next line takes the last recorded box and there has to be one.
    ASSERT_EQ(boxes_.ReportedErrors(), std::vector<int>{9});
    const pf::MsgBoxCall& report = boxes_.Calls().back();
    // A backward search limited to position 0 finds only a match at the very start, so this tests
    // the beginning of the text.
    EXPECT_EQ(report.text.rfind("Error in execution.  Please report the following information to "
                                "the message boards at ",
                                0),
              0u);
    EXPECT_NE(report.text.find("\r\nProcedure: GameLoop\r\nError Number: 9\r\n"
                               "Error Description: Subscript out of range"),
              std::string::npos);
    // The report goes to the box alone; no log file is left in the program folder.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "debug.txt"));
}

// The channel filter: the first ticked box in the order 0, 1, 4, 2, 3 decides alone.
TEST_F(Dispatcher, ChatLinesPassTheChannelFilter) {
    struct FilterCase {
        std::vector<long> ticked;
        std::vector<std::string> shown;
    };
    // Messages are sent in this order, so the names in each row's `shown` have to follow it too.
    const std::vector<std::string> channels = {
        "saymsg", "broadcastmsg", "globalmsg", "newbiemsg", "playermsg", "mapmsg", "adminmsg"};
    // Ticking more boxes never adds channels. With 1 and 2 ticked, box 1 wins and "globalmsg"
    // stays hidden; with 4 and 2, box 4 wins although 2 is the smaller number; with 2 and 3, box 2
    // wins. Box 5 lets nothing through, the same as no box at all.
    const FilterCase cases[] = {
        {{0}, channels},
        {{1, 2}, {"playermsg", "mapmsg"}},
        {{4, 2}, {"adminmsg"}},
        {{2, 3}, {"globalmsg"}},
        {{3}, {"broadcastmsg"}},
        {{5}, {}},
        {{}, {}},
    };
    for (const FilterCase& row : cases) {
        // All six are cleared first, or the ticks of the row before would still count.
        for (long box = 0; box <= 5; ++box) frmChatMenu().chkDefault(box).SetValue(0);
        for (long box : row.ticked) frmChatMenu().chkDefault(box).SetValue(1);
        frmVX().txtDefault.SetText("");
        std::string expected;
        for (const std::string& name : channels) {
            // Sent in capitals, so the filter also has to recognise a channel in any letter case.
            HandleServerMessage(Msg(rt::ToUpper(name), {name + " line", "15", "1"}));
        }
        // Each chat line is put in with its line break in front, which is why the expected text
        // starts with one.
        for (const std::string& name : row.shown) expected += "\r\n" + name + " line";
        EXPECT_EQ(frmVX().txtDefault.Text(), expected) << "first ticked " << row.ticked.size();
    }
    // Announcements ignore the filter.
    frmVX().txtDefault.SetText("");
    // The last row left every box unticked, a state in which all seven channels were just dropped.
    HandleServerMessage(Msg("godmsg", {"Server restart", "12"}));
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\nServer restart");
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

// Colour 16 is refused and its line never reaches the window, yet no box appears; colour 4 on the
// next line works, so the failure does not carry over.
TEST_F(Dispatcher, ChatLineInAColourOutsideTheConsoleIsGivenUpSilently) {
    frmVX().txtDefault.SetText("");
    HandleServerMessage(Msg("saymsg", {"red line", "16"}));
    HandleServerMessage(Msg("saymsg", {"next line", "4"}));
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\nnext line");
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

// The panel can be loaded without being shown, and only showing it lets lines in. A line that
// comes earlier is dropped and not saved up for later.
TEST_F(Dispatcher, GuildLinesReachTheGuildPanelOnlyWhileItIsShown) {
    dispatchtest::ExpectErrorReports({6});
    HandleServerMessage(Msg("nosuchmessage"));
    ASSERT_TRUE(pf::IsLoaded<forms::frmGuilds>()) << "the tail asks for the panel by name";
    EXPECT_FALSE(frmGuilds().Visible());
    EXPECT_TRUE(frmGuilds().tmrGuild.Enabled()) << "its load has run";
    HandleServerMessage(Msg("guildmsg", {"dropped", "2"}));
    frmGuilds().Show();
    HandleServerMessage(Msg("GuildMsg", {"shown", "2"}));
    // Unlike in the main chat, a line whose colour is out of range is still added here.
    HandleServerMessage(Msg("guildmsg", {"no colour", "16"}));
    EXPECT_EQ(frmGuilds().txtGuildChat.Text(), "\r\nshown\r\nno colour");
    // 40000 already overflows when it is read as a colour, so error 6 is reported before any text
    // is added, whereas 16 can be read and fails only later.
    HandleServerMessage(Msg("guildmsg", {"too large", "40000"}));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{6});
    EXPECT_EQ(frmGuilds().txtGuildChat.Text(), "\r\nshown\r\nno colour");
    // Guild lines go to the panel alone and are not repeated in the main chat.
    EXPECT_EQ(frmVX().txtDefault.Text().find("shown"), std::string::npos);
}

// Malformed messages of every family come in one stream with good ones between them: each bad one
// is reported or ignored, and every good one after it is handled.
class MalformedStream : public testsupport::LinkFixture {};

TEST_F(MalformedStream, EachIsReportedOrIgnoredAndTheNextIsHandled) {
    dispatchtest::Boxes boxes;
    // In stream order: the door off the map, the cut item list, player 0 and NPC slot "x" give 9,
    // the amount 1e12 gives 6, the time "noon" gives 13 and the bare "playerlightning" gives 9.
    // The junk direction, colour 99, the unknown name and the empty name report nothing. A message
    // added to the stream needs its number at the matching place.
    dispatchtest::ExpectErrorReports({9, 9, 9, 9, 6, 13, 9});
    OwnIndex = 1;
    Swimming = false;
    // The end mark closes a message on the link and is not part of what Msg builds.
    auto frame = [](const std::string& message) { return message + ScriptedServer::kEnd; };
    std::string stream;
    for (const std::string& message : {
             // Map transfer: a door off the map, items cut short, then a good door.
             Msg("mapkey", {"30", "2", "1"}),
             MsgCut("mapitemdata", {"1", "2", "3"}),
             Msg("mapkey", {"2", "2", "1"}),
             // Players: a row outside the table, a junk direction (read as 0), then a good step.
             Msg("playermove", {"0", "4", "4", "0", "1"}),
             Msg("playerdir", {"1", "north"}),
             Msg("playermove", {"1", "4", "5", "3", "1"}),
             // NPCs and items: a junk slot, an amount beyond 32 bits, then a good turn.
             Msg("npcdir", {"x", "1"}),
             Msg("spawnitem", {"1", "5", "1e12", "0", "0", "0"}),
             Msg("npcdir", {"2", "3"}),
             // World state: a time of day that is not a number, lightning without its row.
             Msg("dayswitch", {"noon"}),
             std::string("playerlightning"),
             Msg("weather", {"2", "3"}),
             // Chat and the rest: a colour outside the console, an unknown name, an empty name.
             Msg("saymsg", {"hello", "99"}),
             Msg("nosuchmessage"),
             std::string(1, '\0'),
             Msg("playerswim"),
         }) {
        stream += frame(message);
    }
    // Everything goes out in one piece, so the receiving side has to split it and carry on after
    // each error.
    server_.Send(stream);
    // Only the last message sets Swimming, so the flag tells that the whole stream is through;
    // after two seconds the wait is given up.
    std::uint32_t start = pf::TickCount();
    while (!Swimming && pf::TicksBetween(start, pf::TickCount()) < 2000) pf::WaitForEvents(10);
    ASSERT_TRUE(Swimming) << "the last message of the stream was not handled";
    EXPECT_EQ(boxes.ReportedErrors(), (std::vector<int>{9, 9, 9, 9, 6, 13, 9}));
    EXPECT_EQ(OpenDoors(2, 2), 1);
    EXPECT_EQ(Players(1).X, 4);
    EXPECT_EQ(Players(1).Y, 5);
    EXPECT_EQ(Players(1).XOffset, -32);
    EXPECT_EQ(MapNpcs(2).Dir, 3);
    EXPECT_EQ(MapItems(1).ItemNum, 5) << "stored before the amount that did not fit";
    EXPECT_EQ(WeatherKind, 2);
    EXPECT_EQ(frmVX().txtDefault.Text().find("hello"), std::string::npos);
}

}  // namespace
