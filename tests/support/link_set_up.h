// How the link fixture sets the link up, chosen by the test program.
#pragma once

namespace testsupport {

// The link's own set-up (InitLinkSettings) unless the test program names another: the game's test
// programs name start-up's InitSocketSettings, which also creates the game window that reads the
// link, as the program does before it connects.
void SetLinkSetUp(void (*setUp)());

}  // namespace testsupport
