// Key-press filters for text boxes. Each takes the character code of a key press, as a key-press
// handler sees it, and sets it to 0 when the box refuses the character, so it is not typed.
#pragma once

#include <initializer_list>

namespace pf {

// Amount fields: digits and backspace only.
void DigitsOnly(int& keyAscii);

// Refuses the listed character codes and lets every other through.
void RefuseCharacters(int& keyAscii, std::initializer_list<int> refused);

}  // namespace pf
