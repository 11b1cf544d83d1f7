// The front end's requests against the scripted server, and the entry into the game screen.
#include "frontend/menu_request.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/settings.h"
#include "frontend/frm_chars.h"
#include "frontend/frm_credits.h"
#include "frontend/frm_delete_account.h"
#include "frontend/frm_login.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_new_account.h"
#include "frontend/frm_new_char.h"
#include "frontend/frm_new_password.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/reply_inside_send.h"
#include "frontend/sheet_files.h"
#include "frontend/socket_settings.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/socket.h"
#include "support/loopback.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"
#include "windows/frm_vx.h"

namespace {

using testsupport::ScriptedServer;

const char* const kApology =
    "Sorry, the server you are trying to connect seems unable to be found and/or connected too.  "
    "Please try reconnecting to a different server or try again in a few minutes.\r\n\r\n"
    "To check server status visit ";

using testsupport::PumpUntil;

// A message as the server records it: without its terminator.
std::string Received(const std::string& name, const std::vector<std::string>& fields) {
    std::string framed = ScriptedServer::Frame(name, fields);
    return framed.substr(0, framed.size() - 1);
}

// The character list with three slots, the given one selected.
void SelectSlot(long index) {
    forms::frmChars& chars = frmChars();
    chars.lstChars.Clear();
    for (const char* entry :
         {"Ann a level 3 Elf", "  <  Empty Character Slot  >  ", "Bo a level 9 Orc"})
        chars.lstChars.AddItem(entry);
    chars.lstChars.SetListIndex(index);
}

class MenuRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
        // The game window, which holds the socket, is created with the link's settings; its skin
        // warnings are answered like every other box.
        InitSocketSettings();
        frmVX().Socket.SetRemotePort(server_.Port());
        boxes_.clear();
    }

    bool ServerGot(std::size_t count) {
        return PumpUntil([&] { return server_.ReceivedCount() >= count; });
    }

    testsupport::TempFolder folder_;
    ScriptedServer server_;
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

struct RequestCase {
    const char* what;
    int state;
    std::function<void()> fill;
    std::function<pf::Form&()> askingWindow;
    std::string status;
    std::string message;
};

std::vector<RequestCase> RequestCases() {
    return {
        {"NewAccount", kRequestNewAccount,
         [] {
             frmNewAccount().txtName.SetText(" Ann ");
             frmNewAccount().txtPassword.SetText("pw ");
             frmNewAccount().txtEmail.SetText("a@b.cd");
             frmNewAccount().Show();
         },
         []() -> pf::Form& { return frmNewAccount(); },
         "Connected, sending [Ann's] new account information...",
         Received("newaccount", {"Ann", "pw", "a@b.cd"})},
        {"DeleteAccount", kRequestDeleteAccount,
         [] {
             frmDeleteAccount().txtName.SetText("Ann");
             frmDeleteAccount().txtPassword.SetText("pw");
             frmDeleteAccount().Show();
         },
         []() -> pf::Form& { return frmDeleteAccount(); },
         "Connected, sending [Ann's] account deletion request ...",
         Received("delaccount", {"Ann", "pw"})},
        {"Login", kRequestLogin,
         [] {
             frmLogin().txtName.SetText("ab");
             frmLogin().txtPassword.SetText("kq");
             frmLogin().Show();
         },
         []() -> pf::Form& { return frmLogin(); }, "Connected, sending [ab's] login information...",
         // "a"^"k", "b"^"q" under the default key; "k"^"k", "q"^"q".
         Received("login", {"10 19", "0 0", "3", "0i", "2342"})},
        {"ClassList", kRequestClasses,
         [] {
             ASSERT_TRUE(ConnectToServer());
             frmChars().Show();
         },
         []() -> pf::Form& { return frmChars(); }, "Connected, getting available classes...",
         Received("getclasses", {})},
        {"AddCharacter", kRequestAddChar,
         [] {
             Classes.Redim(0, 1);
             Classes(1).Sprite = 10;
             frmNewChar().cmbClass.Clear();
             frmNewChar().cmbClass.AddItem("Human");
             frmNewChar().cmbClass.AddItem("Elf");
             frmNewChar().cmbClass.SetListIndex(1);
             frmNewChar().txtName.SetText("Zed ");
             frmNewChar().optFemale.SetValue(true);
             frmNewChar().scrlPic.SetValue(2);
             SelectSlot(1);
             frmNewChar().Show();
         },
         []() -> pf::Form& { return frmNewChar(); },
         "Connected, sending [Zed's] character addition data...",
         Received("addchar", {"Zed", "1", "1", "2", "15"})},
        {"DeleteCharacter", kRequestDeleteChar,
         [] {
             SelectSlot(2);
             frmChars().Show();
         },
         []() -> pf::Form& { return frmChars(); },
         "Connected, sending character [3] deletion request...", Received("delchar", {"3"})},
        {"UseCharacter", kRequestUseChar,
         [] {
             SelectSlot(1);
             frmChars().Show();
         },
         []() -> pf::Form& { return frmChars(); }, "Connected, sending character [2] data...",
         Received("usechar", {"2"})},
        {"NewPassword", kRequestNewPassword,
         [] {
             frmNewPassword().txtName.SetText("Ann");
             frmNewPassword().txtPasswordold.SetText("old");
             frmNewPassword().txtPassword.SetText(" new");
             frmNewPassword().Show();
         },
         []() -> pf::Form& { return frmNewPassword(); },
         "Connected, sending new password information...",
         Received("newpassword", {"Ann", "new", "old"})},
    };
}

// The account's character list, one character in the first slot.
std::string CharacterListLine() {
    std::vector<std::string> slots = {"Ann", "Elf", "3"};
    slots.resize(48, "0");
    slots[16] = slots[32] = "";
    return ScriptedServer::Frame("allchars", slots);
}

// The list of classes for a new character: one class.
std::string ClassListLine() {
    std::vector<std::string> classes = {"0", "Human"};
    classes.resize(1 + 33, "5");
    return ScriptedServer::Frame("newcharclasses", classes);
}

void PrintTo(const RequestCase& request, std::ostream* out) {
    *out << request.what;
}

class MenuRequestCaseTest : public MenuRequestTest,
                            public ::testing::WithParamInterface<RequestCase> {};

TEST_P(MenuRequestCaseTest, ConnectsHidesTheAskingWindowAndSendsItsRequest) {
    const RequestCase& request = GetParam();
    request.fill();
    RunMenuRequest(request.state);

    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server_.Received(), std::vector<std::string>{request.message});
    EXPECT_FALSE(request.askingWindow().Visible());
    EXPECT_TRUE(IsConnected());
    EXPECT_TRUE(frmSendGetData().Visible());
    EXPECT_TRUE(frmSendGetData().tmrLoad.Enabled());
    EXPECT_EQ(frmSendGetData().Caption(), request.status + "- Brindlewood");
    EXPECT_FALSE(pf::IsLoaded<forms::frmMainMenu>());
    EXPECT_TRUE(boxes_.empty());
}

// A server that answers and closes at once leaves the link down by the time the request looks at
// it; the answer, handled inside the send, is all the player is told.
TEST_P(MenuRequestCaseTest, AnswerAndCloseInsideTheSendShowOnlyTheAnswer) {
    const RequestCase& request = GetParam();
    testsupport::ExpectBox("Refused.");
    frontendtest::ReplyInsideSend reply(server_, ScriptedServer::Frame("alertmsg", {"Refused."}));
    request.fill();

    RunMenuRequest(request.state);

    ASSERT_TRUE(reply.Replied());
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(testsupport::ShownBoxTexts(), std::vector<std::string>{"Refused."});
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_FALSE(request.askingWindow().Visible());
}

INSTANTIATE_TEST_SUITE_P(States, MenuRequestCaseTest, ::testing::ValuesIn(RequestCases()),
                         [](const auto& info) { return std::string(info.param.what); });

bool IsApology(const pf::MsgBoxCall& call) {
    return call.text == kApology + StatusSiteAddress();
}

// Lines a server may send before its answer that answer no request.
struct NonAnswer {
    const char* what;
    std::string line;
};

std::vector<NonAnswer> NonAnswers() {
    return {
        {"Broadcast", ScriptedServer::Frame("broadcastmsg", {"Ann: anyone for the caves?", "14"})},
        {"WorldState", ScriptedServer::Frame("weather", {"2", "3"})},
        {"UnknownName", ScriptedServer::Frame("serverfps", {"60"})},
    };
}

void PrintTo(const NonAnswer& nonAnswer, std::ostream* out) {
    *out << nonAnswer.what;
}

class MenuRequestNonAnswerTest
    : public MenuRequestTest,
      public ::testing::WithParamInterface<std::tuple<RequestCase, NonAnswer>> {};

// Such a line, then the close, leaves the request unanswered: the player is not left on the
// progress window with the link down, but brought back to the main menu with the apology.
TEST_P(MenuRequestNonAnswerTest, AndTheCloseInsideTheSendGiveTheApologyAndTheMainMenu) {
    const auto& [request, nonAnswer] = GetParam();
    testsupport::ExpectBoxWhere("the apology for a server that cannot be reached", IsApology);
    frontendtest::ReplyInsideSend reply(server_, nonAnswer.line);
    request.fill();

    RunMenuRequest(request.state);

    ASSERT_TRUE(reply.Replied());
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_FALSE(request.askingWindow().Visible());
}

INSTANTIATE_TEST_SUITE_P(States, MenuRequestNonAnswerTest,
                         ::testing::Combine(::testing::ValuesIn(RequestCases()),
                                            ::testing::ValuesIn(NonAnswers())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).what) +
                                    std::get<1>(info.param).what;
                         });

// What the server answers each request with, and where that leaves the player once the link has
// dropped behind it: the answer's window with the answer's own boxes, or, where the answer still
// waits for more (a character accepted waits for its game data), the main menu with the apology.
struct Answer {
    std::string line;
    std::function<pf::Form&()> window;
    std::vector<std::string> boxes;
};

Answer AnswerTo(int state) {
    switch (state) {
        case kRequestLogin:
        case kRequestAddChar:
        case kRequestDeleteChar:
            return {CharacterListLine(), []() -> pf::Form& { return frmChars(); }, {}};
        case kRequestClasses:
            return {ClassListLine(), []() -> pf::Form& { return frmNewChar(); }, {}};
        case kRequestUseChar:
            return {ScriptedServer::Frame("loginok", {"1"}),
                    []() -> pf::Form& { return frmMainMenu(); },
                    {kApology + StatusSiteAddress()}};
        default:
            return {ScriptedServer::Frame("alertmsg", {"Done."}),
                    []() -> pf::Form& { return frmMainMenu(); },
                    {"Done."}};
    }
}

// How the wait for an answer goes.
enum class Turn {
    // The server took the request and went away (a crash, a restart) before it answered.
    LinkDroppedAfterTheRequest,
    // The player closed the progress window as the request began, and no connection came.
    ProgressWindowClosedThenRefused,
    // The player closed the progress window while the request waited; the answer came, and the
    // server closed the link behind it.
    ProgressWindowClosedThenAnswered,
    // The server sent a line the program refuses with its boxes, which the player reads for a
    // while; then the answer, and the close behind it, both there before the boxes are answered.
    RefusedLineThenAnswered,
    // The same refused line, and the close behind it with no answer: the refusal's boxes come
    // first, then the apology.
    RefusedLineThenDropped,
    // The server sends more than any message without ending one: the link is given up as lost.
    StreamWithoutAnEnd,
};

void PrintTo(Turn turn, std::ostream* out) {
    switch (turn) {
        case Turn::LinkDroppedAfterTheRequest:
            *out << "LinkDroppedAfterTheRequest";
            break;
        case Turn::ProgressWindowClosedThenRefused:
            *out << "ProgressWindowClosedThenRefused";
            break;
        case Turn::ProgressWindowClosedThenAnswered:
            *out << "ProgressWindowClosedThenAnswered";
            break;
        case Turn::RefusedLineThenAnswered:
            *out << "RefusedLineThenAnswered";
            break;
        case Turn::RefusedLineThenDropped:
            *out << "RefusedLineThenDropped";
            break;
        case Turn::StreamWithoutAnEnd:
            *out << "StreamWithoutAnEnd";
            break;
    }
}

// Closes the progress window as the window manager does, at the moment a request puts up
// "Connecting to server...", and lets the connect wait that follows run out.
class CloseWhenConnecting : public QObject {
public:
    explicit CloseWhenConnecting(testsupport::HeldClock& clock)
        : clock_(clock), window_(&frmSendGetData()) {
        window_->installEventFilter(this);
    }
    ~CloseWhenConnecting() override {
        if (window_) window_->removeEventFilter(this);
    }
    CloseWhenConnecting(const CloseWhenConnecting&) = delete;
    CloseWhenConnecting& operator=(const CloseWhenConnecting&) = delete;

    bool Closed() const { return closed_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (closed_ || watched != window_ || event->type() != QEvent::WindowTitleChange ||
            window_->Caption() != "Connecting to server...- Brindlewood")
            return false;
        closed_ = true;
        window_->close();
        // The connect wait's yield runs this, and the wait sees its time gone.
        QMetaObject::invokeMethod(
            this, [this] { clock_.Advance(3001); }, Qt::QueuedConnection);
        return false;
    }

private:
    testsupport::HeldClock& clock_;
    QPointer<forms::frmSendGetData> window_;
    bool closed_ = false;
};

// A row outside the player table: the line is refused before anything changes, and reported with
// the source's box, then the report of the error.
std::string RefusedLine() {
    return ScriptedServer::Frame("loginok", {"100000"});
}

bool IsRefusalReport(const std::string& text) {
    return text == "Brindlewood" || text.starts_with("Error in execution.");
}

class MenuRequestEndingTest : public MenuRequestTest,
                              public ::testing::WithParamInterface<std::tuple<RequestCase, Turn>> {
};

// Every request ends in the answer's window, or in the main menu with one apology: never on a
// progress window that waits for good, nor with no window at all. A closed progress window is no
// answer. The link's close is seen only after the answer that came before it: it once settled
// inside the boxes of a refused line, and the main menu came with the apology and then the answer.
TEST_P(MenuRequestEndingTest, EndsInTheAnswersWindowOrInTheMainMenuWithOneApology) {
    const auto& [request, turn] = GetParam();
    testsupport::HeldClock clock;
    const std::string apology = kApology + StatusSiteAddress();
    const bool answered =
        turn == Turn::ProgressWindowClosedThenAnswered || turn == Turn::RefusedLineThenAnswered;
    const Answer answer = answered
                              ? AnswerTo(request.state)
                              : Answer{"", []() -> pf::Form& { return frmMainMenu(); }, {apology}};
    for (const std::string& box : answer.boxes) testsupport::ExpectBox(box);
    request.fill();

    switch (turn) {
        case Turn::LinkDroppedAfterTheRequest:
            RunMenuRequest(request.state);
            ASSERT_TRUE(ServerGot(1));
            EXPECT_TRUE(frmSendGetData().Visible()) << "the request waits for its answer";
            server_.CloseClient();
            break;
        case Turn::ProgressWindowClosedThenRefused: {
            testsupport::RefusingPort refusing;
            frmVX().Socket.SetRemotePort(refusing.Port());
            // The class list goes over the link the login opened: that link has gone.
            if (IsConnected()) {
                // The program's connect returns before the server has accepted.
                ASSERT_TRUE(server_.WaitForConnections(1, std::chrono::seconds(2)));
                server_.CloseClient();
                ASSERT_TRUE(PumpUntil([] { return !IsConnected(); }));
            }
            CloseWhenConnecting closer(clock);
            RunMenuRequest(request.state);
            ASSERT_TRUE(closer.Closed());
            break;
        }
        case Turn::ProgressWindowClosedThenAnswered:
            RunMenuRequest(request.state);
            ASSERT_TRUE(ServerGot(1));
            frmSendGetData().close();
            ASSERT_FALSE(pf::IsLoaded<forms::frmSendGetData>() && frmSendGetData().Visible());
            ASSERT_TRUE(server_.Send(answer.line));
            server_.CloseClient();
            break;
        case Turn::RefusedLineThenAnswered:
        case Turn::RefusedLineThenDropped: {
            // Each box stays up while what is due runs and the clock moves on, as while a player
            // reads it: time for the close to be seen, and for a second ending to show if one
            // would.
            auto readForAWhile = [&clock](const pf::MsgBoxCall&) {
                testsupport::DrainEvents();
                clock.Advance(1000);
                testsupport::DrainEvents();
                return pf::Answer::Ok;
            };
            testsupport::ExpectBox("Brindlewood", readForAWhile);
            testsupport::ExpectBoxWhere(
                "the report of the refused line",
                [](const pf::MsgBoxCall& call) { return IsRefusalReport(call.text); },
                readForAWhile, 1);
            RunMenuRequest(request.state);
            ASSERT_TRUE(ServerGot(1));
            ASSERT_TRUE(server_.Send(RefusedLine() + answer.line));
            server_.CloseClient();
            break;
        }
        case Turn::StreamWithoutAnEnd:
            RunMenuRequest(request.state);
            ASSERT_TRUE(ServerGot(1));
            ASSERT_TRUE(server_.Send(std::string(kReceiveBufferLimit + 1, 'x')));
            break;
    }
    ASSERT_TRUE(PumpUntil([] { return !IsConnected(); }));
    // Time for the link's loss to be seen, and for a second apology to show if one would.
    clock.Advance(1000);
    testsupport::DrainEvents();

    // The refusal's boxes, stated above, wherever the answer's handling came among them.
    std::vector<std::string> shown = testsupport::ShownBoxTexts();
    if (turn == Turn::RefusedLineThenDropped) {
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), apology) << "the apology came before the refusal's boxes were read";
    }
    std::erase_if(shown, IsRefusalReport);
    EXPECT_EQ(shown, answer.boxes);
    EXPECT_TRUE(answer.window().Visible());
    EXPECT_FALSE(pf::IsLoaded<forms::frmSendGetData>() && frmSendGetData().Visible());
    if (&request.askingWindow() != &answer.window()) {
        EXPECT_FALSE(request.askingWindow().Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, MenuRequestEndingTest,
    ::testing::Combine(::testing::ValuesIn(RequestCases()),
                       ::testing::Values(Turn::LinkDroppedAfterTheRequest,
                                         Turn::ProgressWindowClosedThenRefused,
                                         Turn::ProgressWindowClosedThenAnswered,
                                         Turn::RefusedLineThenAnswered,
                                         Turn::RefusedLineThenDropped, Turn::StreamWithoutAnEnd)),
    [](const auto& info) {
        std::ostringstream turn;
        PrintTo(std::get<1>(info.param), &turn);
        return std::string(std::get<0>(info.param).what) + turn.str();
    });

// The line framed with the first `kept` of the fields and without the separator behind the last:
// the field after it is missing, not empty.
std::string CutBefore(const std::string& name, std::vector<std::string> fields, std::size_t kept) {
    fields.resize(kept);
    std::string line = ScriptedServer::Frame(name, fields);
    line.erase(line.size() - 2, 1);
    return line;
}

// An answer the program cannot read: cut before a field its handler needs. One that reaches the
// missing field after it showed its window has answered; one that fails before has not.
struct CutAnswer {
    std::string what;
    std::string line;
    // The answer's window, or none when the handler fails before it shows one.
    std::function<pf::Form&()> window;
};

// Each answer a request can get, cut before its first field, before a field in the middle and
// before its last field (a line cut inside a field's text still reads: only a missing field fails).
std::vector<CutAnswer> CutAnswersTo(int state) {
    auto mainMenu = []() -> pf::Form& { return frmMainMenu(); };
    auto chars = []() -> pf::Form& { return frmChars(); };
    // Every request may be refused, and the account requests are answered so.
    std::vector<CutAnswer> answers = {
        {"ReasonMissing", CutBefore("alertmsg", {"Done."}, 0), mainMenu}};
    std::vector<std::string> slots = {"Ann", "Elf", "3"};
    slots.resize(48, "0");
    slots[16] = slots[32] = "";
    std::vector<std::string> classes = {"1", "Human"};
    classes.resize(1 + 33, "5");
    classes.push_back("Elf");
    classes.resize(1 + 2 * 33, "5");
    switch (state) {
        case kRequestLogin:
        case kRequestAddChar:
        case kRequestDeleteChar:
            answers.push_back(
                {"CharacterListWithoutFields", CutBefore("allchars", slots, 0), chars});
            answers.push_back({"CharacterListCutBeforeTheSecondSlotsLevel",
                               CutBefore("allchars", slots, 18), chars});
            answers.push_back(
                {"CharacterListWithoutTheLastSprite", CutBefore("allchars", slots, 47), chars});
            break;
        case kRequestClasses:
            answers.push_back(
                {"ClassListWithoutItsCount", CutBefore("newcharclasses", classes, 0), nullptr});
            answers.push_back({"ClassListWithoutItsFirstClass",
                               CutBefore("newcharclasses", classes, 1), nullptr});
            answers.push_back({"ClassListCutInTheFirstClassesSkills",
                               CutBefore("newcharclasses", classes, 20), nullptr});
            answers.push_back({"ClassListWithoutTheLastSprite",
                               CutBefore("newcharclasses", classes, classes.size() - 1), nullptr});
            break;
        case kRequestUseChar:
            // The acceptance does not answer yet: the game data and the game screen follow.
            answers.push_back({"AcceptanceWithoutItsRow", CutBefore("loginok", {"1"}, 0), nullptr});
            break;
        default:
            break;
    }
    return answers;
}

struct CutAnswerCase {
    RequestCase request;
    CutAnswer answer;
};

std::vector<CutAnswerCase> CutAnswerCases() {
    std::vector<CutAnswerCase> cases;
    for (const RequestCase& request : RequestCases()) {
        for (const CutAnswer& answer : CutAnswersTo(request.state))
            cases.push_back({request, answer});
    }
    return cases;
}

void PrintTo(const CutAnswerCase& c, std::ostream* out) {
    *out << c.request.what << c.answer.what;
}

class MenuRequestCutAnswerTest
    : public MenuRequestTest,
      public ::testing::WithParamInterface<std::tuple<CutAnswerCase, bool>> {};

// An answer that cannot be read once ended the wait before its handler ran: a class list missing a
// field left the progress window up for good, and the server's close brought nothing. Whether the
// line and the close come inside the request's send or after it, the player ends in a window to
// act in: the answer's, shown before the missing field was met, or the main menu with the apology.
TEST_P(MenuRequestCutAnswerTest, AndTheCloseEndInTheAnswersWindowOrTheMainMenuWithOneApology) {
    const auto& [c, insideTheSend] = GetParam();
    const RequestCase& request = c.request;
    const CutAnswer& answer = c.answer;
    testsupport::HeldClock clock;
    const std::string apology = kApology + StatusSiteAddress();
    testsupport::ExpectBox("Brindlewood");
    testsupport::ExpectBoxWhere("the report of the missing field", [](const pf::MsgBoxCall& call) {
        return call.text.starts_with("Error in execution.") &&
               call.text.find("\r\nError Number: 9\r\n") != std::string::npos;
    });
    if (!answer.window) testsupport::ExpectBox(apology);
    std::optional<frontendtest::ReplyInsideSend> reply;
    if (insideTheSend) reply.emplace(server_, answer.line);
    request.fill();

    RunMenuRequest(request.state);
    if (insideTheSend) {
        ASSERT_TRUE(reply->Replied());
    } else {
        ASSERT_TRUE(ServerGot(1));
        ASSERT_TRUE(server_.Send(answer.line));
        server_.CloseClient();
    }
    ASSERT_TRUE(PumpUntil([] { return !IsConnected(); }));
    // Time for the link's loss to be seen, and for a second apology to show if one would.
    clock.Advance(1000);
    testsupport::DrainEvents();

    std::vector<std::string> shown = testsupport::ShownBoxTexts();
    ASSERT_EQ(shown.size(), answer.window ? 2u : 3u);
    if (!answer.window) {
        EXPECT_EQ(shown.back(), apology) << "the apology before the report";
    }
    pf::Form& window = answer.window ? answer.window() : frmMainMenu();
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(pf::IsLoaded<forms::frmSendGetData>() && frmSendGetData().Visible());
    if (&request.askingWindow() != &window) {
        EXPECT_FALSE(request.askingWindow().Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(States, MenuRequestCutAnswerTest,
                         ::testing::Combine(::testing::ValuesIn(CutAnswerCases()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const CutAnswerCase& c = std::get<0>(info.param);
                             return std::string(c.request.what) + c.answer.what +
                                    (std::get<1>(info.param) ? "InsideTheSend" : "AfterTheSend");
                         });

// The answers that take the player on to a window of the account leave them there when the server
// closes behind them, as the refusal leaves them on the main menu.
TEST_F(MenuRequestTest, AnswerWithItsWindowAndTheCloseInsideTheSendShowNoApology) {
    const struct {
        const char* what;
        std::function<void()> ask;
        std::string answer;
        std::function<pf::Form&()> next;
    } cases[] = {
        {"character list after a login",
         [] {
             frmLogin().txtName.SetText("Ann");
             frmLogin().txtPassword.SetText("pw");
             frmLogin().Show();
             RunMenuRequest(kRequestLogin);
         },
         CharacterListLine(), []() -> pf::Form& { return frmChars(); }},
        {"new-character window after the class list",
         [] {
             ASSERT_TRUE(ConnectToServer());
             frmChars().Show();
             RunMenuRequest(kRequestClasses);
         },
         ClassListLine(), []() -> pf::Form& { return frmNewChar(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frontendtest::ReplyInsideSend reply(server_, c.answer);

        c.ask();

        ASSERT_TRUE(reply.Replied());
        EXPECT_FALSE(IsConnected());
        EXPECT_TRUE(c.next().Visible());
        EXPECT_FALSE(frmSendGetData().Visible());
        EXPECT_FALSE(pf::IsLoaded<forms::frmMainMenu>() && frmMainMenu().Visible());
        EXPECT_TRUE(boxes_.empty());
        c.next().Hide();
    }
}

// The acceptance of a character keeps the progress window up for the game data; a server that
// closes behind it has left the player nothing to wait for, and the main menu comes back.
TEST_F(MenuRequestTest, AcceptedCharacterAndTheCloseInsideTheSendGiveTheApology) {
    testsupport::ExpectBoxWhere("the apology for a server that cannot be reached", IsApology);
    frontendtest::ReplyInsideSend reply(server_, ScriptedServer::Frame("loginok", {"1"}));
    SelectSlot(0);
    frmChars().Show();

    RunMenuRequest(kRequestUseChar);

    ASSERT_TRUE(reply.Replied());
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(frmSendGetData().Caption(), "Receiving game data...- Brindlewood");
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_FALSE(frmChars().Visible());
}

// A server that answered the login with refusal after refusal, one a write, drove the handling a
// level deeper with each: every refusal's box is a wait that handles what comes in, and each
// raised the bound on nesting by one, until the stack overflowed. The boxes now pile up to a
// fixed bound, and each the player answers lets the next refusal in, all of them in order.
TEST_F(MenuRequestTest, AStreamOfRefusalsShowsABoundedPileOfBoxesAnsweredInOrder) {
    constexpr int kRefusals = 200;
    const int kMostBoxes = pf::Socket::kNestedArrivals + pf::Socket::kHoldsRaisingTheBound;
    std::vector<std::string> shown;
    testsupport::BoxReader player;
    testsupport::ExpectBoxWhere(
        "a refusal", [](const pf::MsgBoxCall& call) { return call.text.starts_with("Go away "); },
        [&](const pf::MsgBoxCall& call) {
            shown.push_back(call.text);
            player.Read();
            return pf::Answer::Ok;
        },
        testsupport::kAnyTimes);
    frmLogin().txtName.SetText("Ann");
    frmLogin().txtPassword.SetText("pw");
    frmLogin().Show();
    RunMenuRequest(kRequestLogin);
    ASSERT_TRUE(ServerGot(1));

    std::vector<std::string> refusals;
    std::string lines;
    for (int i = 1; i <= kRefusals; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "Go away %04d", i);
        refusals.emplace_back(text);
        lines += ScriptedServer::Frame("alertmsg", {text});
    }
    testsupport::WritesAtItsOwnPace writes(server_, lines, lines.size() / kRefusals,
                                           std::chrono::milliseconds(1),
                                           testsupport::AfterWriting::StayConnected);
    ASSERT_TRUE(
        PumpUntil([&] { return shown.size() == refusals.size() && player.Up() == 0; }, 30000))
        << shown.size() << " refusals shown";
    testsupport::DrainEvents();

    EXPECT_TRUE(writes.AllWritten());
    EXPECT_EQ(shown, refusals);
    EXPECT_TRUE(player.EveryBoxAnswered());
    EXPECT_LE(player.MostUp(), kMostBoxes) << "the boxes piled up with the number of refusals";
    EXPECT_GT(player.MostUp(), 1) << "no refusal came in while the player read another";
    EXPECT_TRUE(IsConnected());
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
}

TEST_F(MenuRequestTest, ClassListGoesOverTheOpenLinkWithoutConnectingAgain) {
    ASSERT_TRUE(ConnectToServer());
    frmChars().Show();
    RunMenuRequest(kRequestClasses);
    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server_.Received(), std::vector<std::string>{Received("getclasses", {})});
    EXPECT_EQ(server_.ConnectionCount(), 1u);
    EXPECT_FALSE(frmChars().Visible());
    EXPECT_EQ(frmSendGetData().Caption(), "Connected, getting available classes...- Brindlewood");
}

TEST_F(MenuRequestTest, RequestWhileConnectedKeepsTheLinkAndAnnouncesAtOnce) {
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server_.WaitForConnections(1, std::chrono::seconds(2)));
    SelectSlot(0);
    RunMenuRequest(kRequestUseChar);
    EXPECT_EQ(frmSendGetData().Caption(), "Connected, sending character [1] data...- Brindlewood");
    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server_.ConnectionCount(), 1u);
    EXPECT_EQ(server_.Received(), std::vector<std::string>{Received("usechar", {"1"})});
}

TEST_F(MenuRequestTest, WithoutAServerTheMainMenuComesBackWithTheApology) {
    testsupport::ExpectBoxWhere(
        "the apology for a server that cannot be reached", [](const pf::MsgBoxCall& call) {
            return call.text.rfind("Sorry, the server you are trying to connect seems unable", 0) ==
                   0;
        });
    testsupport::RefusingPort refusing;
    frmVX().Socket.SetRemotePort(refusing.Port());
    frmLogin().txtName.SetText("Ann");
    frmLogin().txtPassword.SetText("pw");
    frmLogin().Show();

    RunMenuRequest(kRequestLogin);

    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_FALSE(frmLogin().Visible());
    EXPECT_EQ(frmSendGetData().Caption(), "Connecting to server...- Brindlewood");
    // The bar goes on ticking in the background until the game window is shown.
    EXPECT_TRUE(frmSendGetData().tmrLoad.Enabled());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, kApology + StatusSiteAddress());
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Information);
    EXPECT_EQ(boxes_[0].buttons, pf::Buttons::Ok);
    EXPECT_EQ(server_.ReceivedCount(), 0u);
}

TEST_F(MenuRequestTest, ClassListWithTheLinkDownIsLostAndTheMainMenuComesBack) {
    testsupport::ExpectBoxWhere(
        "the apology for a server that cannot be reached", [](const pf::MsgBoxCall& call) {
            return call.text.rfind("Sorry, the server you are trying to connect seems unable", 0) ==
                   0;
        });
    frmChars().Show();
    RunMenuRequest(kRequestClasses);
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(frmChars().Visible());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(server_.ConnectionCount(), 0u);
}

TEST_F(MenuRequestTest, StatusSiteIsASettingWithADefault) {
    EXPECT_FALSE(StatusSiteAddress().empty());
    WriteIniValue("SETUP", "StatusSite", "http://status.example/", SetupIniPath());
    EXPECT_EQ(StatusSiteAddress(), "http://status.example/");
}

TEST_F(MenuRequestTest, UnknownStateSendsNothing) {
    ASSERT_TRUE(ConnectToServer());
    RunMenuRequest(3);
    testsupport::DrainEvents();
    ASSERT_TRUE(server_.Sync());
    EXPECT_EQ(server_.ReceivedCount(), 0u);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(frmSendGetData().Caption(), "Connecting to server...- Brindlewood");
}

// With no class chosen, or with a class whose sprite number from the server leaves no room for
// the look and the sex (which once failed after the window was hidden, leaving the progress
// window up with nothing sent), nothing is asked and the window stays for the player.
TEST_F(MenuRequestTest, NewCharacterThatCannotBeAskedForKeepsTheWindow) {
    ASSERT_TRUE(ConnectToServer());
    const struct {
        const char* what;
        std::function<void()> classes;
    } cases[] = {
        {"no class",
         [] {
             Classes.Redim(0, -1);
             frmNewChar().cmbClass.Clear();
         }},
        {"sprite at the 32-bit limit",
         [] {
             Classes.Redim(0, 0);
             Classes(0).Sprite = 2147483646;
             frmNewChar().cmbClass.Clear();
             frmNewChar().cmbClass.AddItem("Human");
             frmNewChar().cmbClass.SetListIndex(0);
             frmNewChar().optFemale.SetValue(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.classes();
        frmNewChar().txtName.SetText("Zed");
        frmNewChar().Show();
        RunMenuRequest(kRequestAddChar);
        testsupport::DrainEvents();
        ASSERT_TRUE(server_.Sync());
        EXPECT_EQ(server_.ReceivedCount(), 0u);
        EXPECT_TRUE(frmNewChar().Visible());
        EXPECT_FALSE(pf::IsLoaded<forms::frmSendGetData>() && frmSendGetData().Visible());
        EXPECT_TRUE(boxes_.empty());
    }
}

// Whether the window made before the closing is still the loaded one, hidden: unloading it would
// lose what it holds (the credits written once at load, the player's entries), and a window made
// afresh by its accessor is hidden too, so the object itself is compared.
template <typename Window>
::testing::AssertionResult HiddenAndKept(const Window* before) {
    // The object before may be gone: only its address is compared, never read.
    if (!pf::IsLoaded<Window>()) return ::testing::AssertionFailure() << "unloaded";
    Window& now = pf::Use<Window>();
    if (&now != before) return ::testing::AssertionFailure() << "made afresh";
    if (now.Unloaded()) return ::testing::AssertionFailure() << "unloaded";
    if (now.Visible()) return ::testing::AssertionFailure() << "still shown";
    return ::testing::AssertionSuccess();
}

// The front end closes the link itself and puts away the windows of the account: the classes of
// the windows are named, so none can be missed by a misspelt name.
TEST_F(MenuRequestTest, CloseConnectionClosesTheLinkAndHidesTheAccountWindows) {
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server_.WaitForConnections(1, std::chrono::seconds(2)));
    forms::frmLogin* login = &frmLogin();
    forms::frmChars* chars = &frmChars();
    forms::frmNewChar* newChar = &frmNewChar();
    forms::frmDeleteAccount* deleteAccount = &frmDeleteAccount();
    forms::frmCredits* credits = &frmCredits();
    for (pf::Form* window : std::initializer_list<pf::Form*>{login, chars, newChar, deleteAccount,
                                                             credits, &frmMainMenu()})
        window->Show();

    CloseConnection();

    EXPECT_FALSE(IsConnected());
    EXPECT_TRUE(HiddenAndKept(login));
    EXPECT_TRUE(HiddenAndKept(chars));
    EXPECT_TRUE(HiddenAndKept(newChar));
    EXPECT_TRUE(HiddenAndKept(deleteAccount));
    EXPECT_TRUE(HiddenAndKept(credits));
    EXPECT_TRUE(frmMainMenu().Visible()) << "not a window of the account";
    EXPECT_FALSE(pf::IsLoaded<forms::frmNewAccount>()) << "a window never made stays unmade";
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MenuRequestTest, EnterGameShowsTheGameScreenAndSendsTheFightLogGreeting) {
    testsupport::WriteSheets(folder_.Path(), false);
    ASSERT_TRUE(ConnectToServer());
    frmSendGetData().Show();

    EnterGame();

    EXPECT_TRUE(frmVX().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_TRUE(frmVX().GameData.Enabled());
    ASSERT_TRUE(ServerGot(1));
    EXPECT_EQ(server_.Received(),
              std::vector<std::string>{Received(
                  "fightmsg",
                  {"This is your action screen, all your attacks and interactions will appear "
                   "here.",
                   "10"})});
}

}  // namespace
