// The test programs of the platform layer and the core: the common start, without the game.
#include "support/test_program.h"

int main(int argc, char** argv) {
    return testsupport::RunTestProgram(argc, argv, nullptr);
}
