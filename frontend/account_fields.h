// What the account windows share: the saved password, kept in Setup.ini protected for the user,
// and the refusal of the framing bytes in the boxes for names, passwords and e-mail addresses.
#pragma once

#include <string>
#include <string_view>

// [SETUP] Pass as the password: a protected value opened for this user (empty when it does not
// open), a plain value that an earlier version stored as it stands.
std::string ReadSavedPassword();

// Stores the password in [SETUP] Pass, protected for the user; never in the clear. When it cannot
// be protected it is not saved: the key is stored empty.
void WriteSavedPassword(std::string_view password);

// Key-press filter of the account boxes: the separator and the terminator of the server's
// messages cannot be typed, so no field can end a message early.
void RefuseFramingBytes(int& keyAscii);
