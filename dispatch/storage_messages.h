// The bank's and the backpack's contents, and the backpack window's show and hide.
#pragma once

#include "dispatch/fields.h"

Next HandleSendPlayerBank(const Fields& fields);
Next HandleOpenBackpack(const Fields& fields);
Next HandleSendPlayerBackpack(const Fields& fields);
