// The class list: every class a character can be, for the new character window or for play.
#pragma once

#include "dispatch/fields.h"

// Fills the class table and opens the new character window on the first class.
Next HandleNewCharClasses(const Fields& fields);
// Fills the class table for play, without the classes' sprites, and advances the progress caption.
Next HandleClassesData(const Fields& fields);
