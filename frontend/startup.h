// The start-up procedure: prepares the records, the local files and the server link, then opens
// the first window; and the fixed name tables it fills.
#pragma once

#include <cstdint>
#include <string>

#include "platform/table.h"

// The time of day by DayNight: "Day", "Night".
extern rt::Table<std::string, 0, 1> DayNightNames;
// The ranks of the stats display, "Newbie" to "WarGod".
extern rt::Table<std::string, 0, 8> RankNames;
// The elements of the information displays, "None" to "Light".
extern rt::Table<std::string, 0, 6> ElementNames;

// The record editors' flags, set when the server sends the record list for that editor; several
// may be set at once.
extern bool ItemEditing;
extern bool NpcEditing;
extern bool ShopEditing;
extern bool SignEditing;
extern bool SpellEditing;
// The row the editors load and save: the record chooser's line plus one.
extern std::int16_t EditRecordNum;

// What play starts from: not in a game, waiting for a map, no editor open, every player row and
// open door cleared.
void ResetPlayData();

// Ties the link to the game: the game window's data-arrival handler reads it, the dispatcher
// handles what it receives, and a request waiting for its answer hears of the link's close. Main
// does this first; a test program does it at its start.
void ConnectLinkToGame();

// Runs once, before any window is shown. Ends the program at once, touching no file, when another
// copy of the program already runs from the same folder.
void Main();
