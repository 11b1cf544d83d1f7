// The one road by which the program writes text for the player outside message boxes: chat and
// fight lines in the 16 console colours, tagged chat lines, announcements and the debug trace.
#pragma once

#include <QColor>
#include <string>
#include <string_view>

namespace pf {
class MultiLineTextBox;
}

// The 16 console colours; a number outside 0..15 raises the invalid-argument error.
QColor ConsoleColour(long colour);

// Appends a line break and the text to the chat box (the fight log) in a console colour, in the
// box's own font, then leaves the caret one character before the end.
void AddChatText(std::string_view msg, long colour);
void AddFightText(std::string_view msg, long colour);

// Appends a chat line that may carry one kind of tag ("<r>", "<bold>", ...): the first kind found
// switches the format from each of its places to the end of the line and the tag text vanishes.
// The caller puts the line break in front. An invalid colour appends nothing and raises the
// invalid-argument error.
void AddTaggedText(std::string_view msg, long colour);

// Appends an announcement in large bold italic type; the caller puts the line break in front.
void AddBigText(std::string_view msg, long colour);

// Appends the text to a plain text box, with CR LF after it when `newLine` is set.
void AppendToTextBox(pf::MultiLineTextBox& box, std::string_view msg, bool newLine);

// The computer's name as the system gives it.
std::string GetComputerNameString();
