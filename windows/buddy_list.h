// The buddy list: up to 101 friends' names, kept in buddy.bw beside the program.
#pragma once

#include <string>
#include <string_view>

#include "platform/table.h"

inline constexpr long BuddySlots = 101;

// An empty text is a free slot.
extern rt::Table<std::string, 0, BuddySlots - 1> Buddies;
// Whether the saved list has been read in this run. Until it has, the slots in memory are not the
// player's list, and saving them would wipe it.
extern bool BuddyListRead;

void SaveBuddyList();
// A missing file is an empty list; a file that ends early leaves the remaining slots empty.
void LoadBuddyList();
// Stores the name, without leading and trailing blanks, in the first free slot; a full list is
// told in the chat box and nothing is stored.
void AddBuddy(std::string_view Name);
// Empties the first slot that matches the name without regard to case or outer blanks.
void RemoveBuddy(std::string_view Name);
void ClearBuddyList();
// Shows the names in frmBuddyList.lstOnline in slot order, creating the window hidden.
void RefreshBuddyList();
