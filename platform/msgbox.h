// Message boxes: modal, with their own event loop, so they yield like every other wait.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pf {

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MsgBoxCall {
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    std::string title;
};

Answer MsgBox(const std::string& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const std::string& title = "");

// Tests answer boxes instead of a player: every box is passed to the responder and its answer
// returned. Without a responder a real modal box is shown. Returns the responder it replaces, for
// a test that answers some boxes itself to put back.
using MsgBoxResponder = std::function<Answer(const MsgBoxCall&)>;
MsgBoxResponder SetMsgBoxResponder(MsgBoxResponder responder);

struct InputBoxCall {
    std::string prompt;
    std::string title;
    std::string defaultAnswer;
};

// Asks for one line of text; Cancel answers the empty text, as OK on an empty box does.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultAnswer = "");

// Tests answer input boxes instead of a player, as with message boxes.
using InputBoxResponder = std::function<std::string(const InputBoxCall&)>;
InputBoxResponder SetInputBoxResponder(InputBoxResponder responder);

}  // namespace pf
