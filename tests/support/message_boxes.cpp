// The box check every test runs under.
#include "support/message_boxes.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/controls.h"

namespace testsupport {

namespace {

struct Statement {
    std::string what;
    std::function<bool(const pf::MsgBoxCall&)> matches;
    std::function<pf::Answer(const pf::MsgBoxCall&)> answer;
    int left = 1;
};

std::vector<Statement>& Statements() {
    static std::vector<Statement> statements;
    return statements;
}

// The first button, so that the program goes on past a box the test did not expect.
pf::Answer FirstButton(pf::Buttons buttons) {
    switch (buttons) {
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

// A box goes to the first stated box of its kind not yet used up; failing that, to the latest
// standing statement of any number.
Statement* StatementFor(const pf::MsgBoxCall& call) {
    for (Statement& statement : Statements()) {
        if (statement.left > 0 && statement.matches(call)) return &statement;
    }
    for (auto it = Statements().rbegin(); it != Statements().rend(); ++it) {
        if (it->left == kAnyTimes && it->matches(call)) return &*it;
    }
    return nullptr;
}

pf::Answer Respond(const pf::MsgBoxCall& call) {
    ShownBoxes().push_back(call);
    Statement* statement = StatementFor(call);
    if (!statement) {
        ADD_FAILURE() << "unexpected message box: \"" << call.text << "\" (title \"" << call.title
                      << "\")";
        return FirstButton(call.buttons);
    }
    if (statement->left > 0) --statement->left;
    // The answer may state further boxes, which may move the statements: it is copied first.
    auto answer = statement->answer;
    return answer(call);
}

std::string UnexpectedInputBox(const pf::InputBoxCall& call) {
    ADD_FAILURE() << "unexpected input box: \"" << call.prompt << "\" (title \"" << call.title
                  << "\")";
    return {};
}

// A popup menu nobody stated would wait for a player's choice until the run's time limit, which
// names no test: it fails the test at once, and nothing is chosen, as when the menu is dismissed.
pf::Menu* UnexpectedPopup(pf::Menu& menu) {
    std::string entries;
    for (const auto& entry : menu.Entries()) {
        if (entry->Visible()) entries += (entries.empty() ? "" : ", ") + entry->Caption();
    }
    ADD_FAILURE() << "unexpected popup menu: " << menu.Name() << " (" << entries << ")";
    return nullptr;
}

struct MenuStatement {
    std::string control;
    int left;
};

std::vector<MenuStatement>& MenuStatements() {
    static std::vector<MenuStatement> statements;
    return statements;
}

std::string Listed(const std::vector<std::string>& entries) {
    std::string listed;
    for (const std::string& entry : entries) listed += (listed.empty() ? "" : ", ") + entry;
    return listed;
}

// A control's own menu nobody stated would wait for a player as a popup menu would, or stand open
// over the rest of the test: it fails the test at once and is closed.
bool AllowControlMenu(const pf::ControlMenu& menu) {
    for (MenuStatement& statement : MenuStatements()) {
        if (statement.control != menu.control || statement.left == 0) continue;
        if (statement.left > 0) --statement.left;
        return true;
    }
    ADD_FAILURE() << "unexpected menu of " << menu.control << " (" << Listed(menu.entries) << ")";
    return false;
}

}  // namespace

void ExpectMenuOf(std::string control, int times) {
    MenuStatements().push_back({std::move(control), times});
}

void ExpectBox(std::string text, pf::Answer answer, int times) {
    ExpectBox(
        std::move(text), [answer](const pf::MsgBoxCall&) { return answer; }, times);
}

void ExpectBox(std::string text, std::function<pf::Answer(const pf::MsgBoxCall&)> answer,
               int times) {
    auto matches = [text](const pf::MsgBoxCall& call) { return call.text == text; };
    Statements().push_back({"\"" + text + "\"", std::move(matches), std::move(answer), times});
}

void ExpectBoxWhere(std::string what, std::function<bool(const pf::MsgBoxCall&)> matches,
                    pf::Answer answer, int times) {
    Statements().push_back({std::move(what), std::move(matches),
                            [answer](const pf::MsgBoxCall&) { return answer; }, times});
}

void ExpectBoxWhere(std::string what, std::function<bool(const pf::MsgBoxCall&)> matches,
                    std::function<pf::Answer(const pf::MsgBoxCall&)> answer, int times) {
    Statements().push_back({std::move(what), std::move(matches), std::move(answer), times});
}

InputBoxAnswers::InputBoxAnswers(pf::InputBoxResponder answer)
    : previous_(pf::SetInputBoxResponder(std::move(answer))) {}

InputBoxAnswers::~InputBoxAnswers() {
    pf::SetInputBoxResponder(std::move(previous_));
}

std::vector<pf::MsgBoxCall>& ShownBoxes() {
    static std::vector<pf::MsgBoxCall> shown;
    return shown;
}

std::vector<std::string> ShownBoxTexts() {
    std::vector<std::string> texts;
    for (const pf::MsgBoxCall& call : ShownBoxes()) texts.push_back(call.text);
    return texts;
}

void StartBoxCheck() {
    Statements().clear();
    ShownBoxes().clear();
    pf::SetMsgBoxResponder(Respond);
    pf::SetInputBoxResponder(UnexpectedInputBox);
    pf::SetPopupResponder(UnexpectedPopup);
    MenuStatements().clear();
    pf::SetControlMenuCheck(AllowControlMenu);
}

void FinishBoxCheck() {
    for (const Statement& statement : Statements()) {
        if (statement.left > 0)
            ADD_FAILURE() << "expected message box never shown: " << statement.what
                          << (statement.left > 1
                                  ? " (" + std::to_string(statement.left) + " more times)"
                                  : std::string());
    }
    Statements().clear();
    for (const MenuStatement& statement : MenuStatements()) {
        if (statement.left > 0)
            ADD_FAILURE() << "expected menu of " << statement.control << " never opened"
                          << (statement.left > 1
                                  ? " (" + std::to_string(statement.left) + " more times)"
                                  : std::string());
    }
    MenuStatements().clear();
}

}  // namespace testsupport
