// The server message dispatcher: every complete message from the server is handled here.
#pragma once

#include <string>

void HandleServerMessage(const std::string& message);
