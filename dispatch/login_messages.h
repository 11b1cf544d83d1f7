// The account side of the login exchange: the server's notice or refusal, the account's character
// list, the acceptance of the chosen character, and the start of play.
#pragma once

#include "dispatch/fields.h"

Next HandleAlertMsg(const Fields& fields);
Next HandleAllChars(const Fields& fields);
Next HandleLoginOk(const Fields& fields);
// Enters the game screen and runs the game loop inside this call: it does not return.
Next HandleInGame(const Fields& fields);
