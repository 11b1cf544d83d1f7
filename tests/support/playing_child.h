// The start of a death test's child that plays against a scripted server.
#pragma once

#include "support/temp_folder.h"
#include "tryout/scripted_server.h"

namespace testsupport {

// Makes a program folder with the play sheets, sets the link up as start-up does and connects it
// to a scripted server of its own; a child that cannot connect ends with code 2 and says so. The
// child ends the program itself, so the folder and the server last as long as it runs.
class PlayingChild {
public:
    PlayingChild();
    ScriptedServer& Server() { return server_; }

private:
    TempFolder folder_;
    ScriptedServer server_;
};

}  // namespace testsupport
