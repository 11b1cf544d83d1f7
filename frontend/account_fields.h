// What the account and character windows share: the saved password, kept in Setup.ini protected
// for the user, the refusal of the framing bytes in the boxes for names, passwords and e-mail
// addresses, and the tests a new name must pass.
#pragma once

#include <QString>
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

// The run time's numeric test: blanks around, a sign, a decimal point and an exponent allowed. A
// number too large for any field still reads as a number.
bool ReadsAsNumber(std::string_view text);

// Every character of the name as typed lies between codes 32 and 126. Read from the typed text,
// not from its Windows-1252 bytes: a character that code page cannot carry would reach the server,
// and be saved, as "?".
bool NameCharactersValid(const QString& typed);
