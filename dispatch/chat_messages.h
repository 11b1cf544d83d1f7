// The server's lines that have handlers of their own: a fight log line and a private message.
#pragma once

#include "dispatch/fields.h"

// "fightmsg" (line, colour): the line at the end of the fight log, then the chat tail.
Next HandleFightMsg(const Fields& fields);
// "playerpmmsg" (line, colour): the line at the end of the private message pager, with the beep
// while sounds are allowed, then the chat tail.
Next HandlePlayerPmMsg(const Fields& fields);
