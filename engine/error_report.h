// The report of an unexpected run-time error: the box that asks the player to tell the game's
// message boards what happened.
#pragma once

#include <string>
#include <string_view>

// Where players report faults: [SETUP] MessageBoards, with a default.
std::string MessageBoardsAddress();

// The name of the component that raises the program's own errors.
inline constexpr std::string_view kErrorSource = "Brindlewood";

// The four lines of the report: where to report, the procedure, the number and the description.
std::string ExecutionErrorText(std::string_view procedure, int number,
                               std::string_view description);
// The report box, titled "Error in Program Execution", with the warning icon.
void ShowExecutionErrorBox(std::string_view procedure, int number, std::string_view description);
