// The chat line's typed commands: a table from command to handler, tried by the chat line band by
// band as the player's access level opens them; the in-game help text and the pony switch.
#pragma once

#include <optional>
#include <string_view>

// What becomes of the chat line once a command has run.
enum class ChatLineAfter { Emptied, Kept };

// Runs the first command of the band that the line begins with, letter case aside except for the
// few commands matched exactly. A band is named by the access level that opens it: 0 (everyone),
// 1, 2, 3, 4 and 6. Nothing when no command of the band matches.
std::optional<ChatLineAfter> RunSlashCommand(std::string_view line, int band);

// The commands, the prefixes and the hotkeys, as lines in the chat box.
void ShowHelpText();

// Puts the own player on a pony; nothing is shown or sent.
void GivePony();
