// The server message dispatcher: every complete message from the server is handled here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits the message into its fields, writes the debug trace while the debug window is shown, runs
// the handler of its name (any letter case) and, where the handler asks for it or the name is
// unknown, the chat tail. An overflow, subscript or type error stops the message and is reported
// in two boxes; any other error is passed over. Nothing escapes: the next message is handled as
// usual. Re-entrant: a handler that yields lets further messages be handled inside it.
void HandleServerMessage(std::string_view message);

// The names that have a handler of their own, in lower case.
std::vector<std::string_view> HandledMessageNames();
