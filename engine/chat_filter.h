// The chat word filter: offensive words in the player's public chat become "@!#$%" before the line
// leaves the program. Eight built-in words and nine of the player's own, kept in filter.ini.
#pragma once

#include <string>
#include <string_view>

#include "platform/table.h"

// Slots 0..7 the built-in words, slots 8..16 the player's words (slot 7 + k holds key Word k of
// filter.ini); an empty slot holds no word.
extern rt::Table<std::string, 0, 16> FilterWords;

// Fills every slot: the built-in words, then the player's words from filter.ini, which is created
// with nine empty keys when it is missing.
void LoadFilterWords();

// Stores the player's word n (1..9) in its slot and in filter.ini. Any other n names no player
// word and changes nothing, so no built-in word can be overwritten.
void SaveFilterWord(long n, std::string_view word);

// Filters a line about to be said and writes the result into the chat line, from which the caller
// takes the text it sends. A line with a filtered word goes out in lower case.
void FilterChatText(std::string_view text);
