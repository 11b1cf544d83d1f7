// The chat line: what a line typed under the play area means when the player presses Enter (a
// channel message by its first character, a slash command, or an ordinary say), and Escape as the
// way out of the game.
#pragma once

#include <string>

// The last line entered, without its outer blanks; the chat menu's "Last Said" offers it again.
extern std::string LastSaid;

// Every character typed in the game window comes here first. Enter (13) deals with the chat line;
// Escape (27) opens the logout box and leaves the line as it is; any other key does nothing.
void HandleKeyPress(int KeyCode);
