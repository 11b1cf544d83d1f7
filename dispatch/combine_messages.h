// The item combine: the server opens the combine window and reports how a combination went.
#pragma once

#include "dispatch/fields.h"

Next HandlePlayerCombine(const Fields& fields);
Next HandleCombineMessege(const Fields& fields);
