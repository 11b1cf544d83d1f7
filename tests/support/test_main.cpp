// The test programs of the game: the common start, then what the program's start-up does first.
#include "frontend/startup.h"
#include "support/test_program.h"

int main(int argc, char** argv) {
    // The game window reads the link, and the dispatcher handles what it receives.
    return testsupport::RunTestProgram(argc, argv, ConnectLinkToGame);
}
