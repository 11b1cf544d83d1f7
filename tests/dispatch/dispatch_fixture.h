// What the dispatcher's tests share: messages written out field by field, the boxes the player is
// shown, the sounds asked for, and a table row of one handler case (records and windows before,
// one message, records, windows and reports after).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/dispatcher.h"
#include "platform/msgbox.h"
#include "platform/sound.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"
#include "windows/frm_options.h"

namespace dispatchtest {

// The message as the link hands it to the dispatcher: without its terminator.
inline std::string Msg(std::string_view name, const std::vector<std::string>& fields = {}) {
    std::string frame = testsupport::ScriptedServer::Frame(name, fields);
    frame.pop_back();
    return frame;
}

// A message cut short: its last field is not followed by a separator, so nothing lies beyond it.
inline std::string MsgCut(std::string_view name, const std::vector<std::string>& fields) {
    std::string message = Msg(name, fields);
    message.pop_back();
    return message;
}

// The boxes shown in this test (the box check records them all), and the error numbers of the
// reports among them: a report is the plain box naming the program followed by the execution
// error box.
class Boxes {
public:
    // A test that holds the recorder may read the reports (ReportedErrors) instead of stating each
    // beforehand (ExpectErrorReports); a report it neither states nor reads fails it when the
    // recorder goes, as an unexpected box does at once. Every other box must still be stated.
    Boxes() {
        std::weak_ptr<std::vector<pf::MsgBoxCall>> unread = unread_;
        auto keep = [unread](const pf::MsgBoxCall& call) {
            if (auto boxes = unread.lock()) boxes->push_back(call);
            return pf::Answer::Ok;
        };
        // Once the recorder is gone, nothing is left to read the reports: they are unexpected.
        testsupport::ExpectBoxWhere(
            "the box naming the program before a report",
            [unread](const pf::MsgBoxCall& call) {
                return !unread.expired() && call.text == "Brindlewood";
            },
            keep, testsupport::kAnyTimes);
        testsupport::ExpectBoxWhere(
            "a report of a run-time error",
            [unread](const pf::MsgBoxCall& call) {
                return !unread.expired() && call.title == "Error in Program Execution";
            },
            keep, testsupport::kAnyTimes);
    }
    ~Boxes() { FailUnread(); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    const std::vector<pf::MsgBoxCall>& Calls() const { return testsupport::ShownBoxes(); }
    // Forgets the boxes so far; a report among them that was not read can no longer be, and fails.
    void Clear() {
        FailUnread();
        testsupport::ShownBoxes().clear();
    }

    // Reads every report shown since the last Clear.
    std::vector<int> ReportedErrors() const {
        unread_->clear();
        const std::vector<pf::MsgBoxCall>& calls_ = Calls();
        std::vector<int> numbers;
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            if (calls_[i].title != "Error in Program Execution") continue;
            EXPECT_GE(i, 1u) << "a report without the box that names the program";
            if (i >= 1) {
                EXPECT_EQ(calls_[i - 1].text, "Brindlewood");
                EXPECT_EQ(calls_[i - 1].title, "Brindlewood");
                EXPECT_EQ(calls_[i - 1].icon, pf::Icon::None);
            }
            EXPECT_EQ(calls_[i].icon, pf::Icon::Exclamation);
            const std::string key = "\r\nError Number: ";
            std::size_t at = calls_[i].text.find(key);
            numbers.push_back(
                at == std::string::npos ? -1 : std::stoi(calls_[i].text.substr(at + key.size())));
        }
        return numbers;
    }

private:
    void FailUnread() {
        if (unread_->empty()) return;
        std::string texts;
        for (const pf::MsgBoxCall& call : *unread_) texts += "\n  \"" + call.text + "\"";
        unread_->clear();
        ADD_FAILURE() << "a run-time error report that the test neither stated nor read:" << texts;
    }

    // The reports answered here that no test has read yet.
    std::shared_ptr<std::vector<pf::MsgBoxCall>> unread_ =
        std::make_shared<std::vector<pf::MsgBoxCall>>();
};

// States the reports of run-time errors a test expects, in order: each the box naming the program
// and the execution error box with the error's number.
inline void ExpectErrorReports(const std::vector<int>& numbers) {
    for (int number : numbers) {
        testsupport::ExpectBox("Brindlewood");
        testsupport::ExpectBoxWhere(
            "the report of run-time error " + std::to_string(number),
            [number](const pf::MsgBoxCall& call) {
                return call.title == "Error in Program Execution" &&
                       call.text.find("\r\nError Number: " + std::to_string(number) + "\r\n") !=
                           std::string::npos;
            });
    }
}

// The effect files asked for, by bare name, while "Allow Sounds" is ticked.
class Sounds {
public:
    void Listen() {
        frmOptions().chkOption7.SetValue(1);
        pf::SetSoundListener([this](const pf::SoundRequest& request) {
            if (request.kind == pf::SoundRequest::Kind::WaveAsync) {
                played_.push_back(std::filesystem::path(request.file).filename().string());
            }
        });
    }
    ~Sounds() { pf::SetSoundListener(nullptr); }
    const std::vector<std::string>& Played() const { return played_; }

private:
    std::vector<std::string> played_;
};

// One row of a handler table.
struct HandlerCase {
    std::string what;
    std::function<void()> before;
    std::string message;
    std::function<void()> after;
    // The error numbers reported for the message, in order; empty when it went through.
    std::vector<int> reported = {};
};

inline void PrintTo(const HandlerCase& row, std::ostream* out) {
    *out << row.what;
}

inline std::string CaseName(const ::testing::TestParamInfo<HandlerCase>& info) {
    std::string name;
    for (char c : info.param.what) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

// Each row runs in a fresh process with a fresh program folder.
class HandlerTest : public ::testing::TestWithParam<HandlerCase> {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }

    void RunCase() {
        const HandlerCase& row = GetParam();
        if (row.before) row.before();
        boxes_.Clear();
        ExpectErrorReports(row.reported);
        HandleServerMessage(row.message);
        EXPECT_EQ(boxes_.ReportedErrors(), row.reported);
        if (row.after) row.after();
    }

    testsupport::TempFolder folder_;
    Boxes boxes_;
};

}  // namespace dispatchtest
