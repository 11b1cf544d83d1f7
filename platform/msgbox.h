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
// returned. Without a responder a real modal box is shown.
using MsgBoxResponder = std::function<Answer(const MsgBoxCall&)>;
void SetMsgBoxResponder(MsgBoxResponder responder);

// The input box: a prompt and a line to type into. Returns the text typed, or the empty text when
// the player cancels.
struct InputBoxCall {
    std::string prompt;
    std::string title;
};
std::string InputBox(const std::string& prompt, const std::string& title = "");

// Tests answer input boxes the same way; the responder's text is what the player typed.
using InputBoxResponder = std::function<std::string(const InputBoxCall&)>;
void SetInputBoxResponder(InputBoxResponder responder);

}  // namespace pf
