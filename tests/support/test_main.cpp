// The test programs of the game: the common start, then what the program's start-up does first.
#include "frontend/game_state.h"
#include "frontend/socket_settings.h"
#include "frontend/startup.h"
#include "support/link_set_up.h"
#include "support/program_start.h"
#include "support/test_program.h"

int main(int argc, char** argv) {
    return testsupport::RunTestProgram(argc, argv, [] {
        // The game window reads the link, and the dispatcher handles what it receives, at the
        // start of every test.
        testsupport::SetLinkReturn(ConnectLinkToGame);
        testsupport::SetLinkSetUp(InitSocketSettings);
        testsupport::SetProgramState(AddProgramState);
    });
}
