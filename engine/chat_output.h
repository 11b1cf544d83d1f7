// The one road by which the program writes text for the player outside message boxes.
#pragma once

#include <QColor>
#include <string_view>

// The 16 console colours; a number outside 0..15 raises the invalid-argument error.
QColor ConsoleColour(long colour);

void AddChatText(std::string_view msg, long colour);
void AddFightText(std::string_view msg, long colour);
