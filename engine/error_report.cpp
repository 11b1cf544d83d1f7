// The report of an unexpected run-time error.
#include "engine/error_report.h"

#include "core/settings.h"
#include "platform/msgbox.h"

namespace {

// Handed to the settings lookup as the fallback address.
constexpr const char* kDefaultMessageBoards = "http://www.brindlewood.example/boards";

}  // namespace

std::string MessageBoardsAddress() {
    return WebAddressSetting("MessageBoards", kDefaultMessageBoards);
}

// Builds the text without showing it, so the wording can be had without opening a box. CR LF puts
// the procedure, number and description on lines of their own.
std::string ExecutionErrorText(std::string_view procedure, int number,
                               std::string_view description) {
    return "Error in execution.  Please report the following information to the message boards "
           "at " +
           MessageBoardsAddress() + "\r\nProcedure: " + std::string(procedure) +
           "\r\nError Number: " + std::to_string(number) +
           "\r\nError Description: " + std::string(description);
}

// OK is the sole button, so the answer carries no choice and is dropped.
void ShowExecutionErrorBox(std::string_view procedure, int number, std::string_view description) {
    pf::MsgBox(ExecutionErrorText(procedure, number, description), pf::Buttons::Ok,
               pf::Icon::Exclamation, "Error in Program Execution");
}
