// Key-press filters.
#include "platform/key_filters.h"

namespace pf {

namespace {

constexpr int kBackspace = 8;

}  // namespace

void DigitsOnly(int& keyAscii) {
    // Backspace comes through as a character code too; unless let through here it would be zeroed
    // like a letter.
    if (keyAscii == kBackspace || (keyAscii >= '0' && keyAscii <= '9')) return;
    keyAscii = 0;
}

void RefuseCharacters(int& keyAscii, std::initializer_list<int> refused) {
    for (int code : refused) {
        // Codes match exactly: refusing 97 ('a') still passes 65 ('A').
        if (keyAscii == code) {
            keyAscii = 0;
            return;
        }
    }
}

}  // namespace pf
