// The front end's requests on the wire, byte for byte.
#include "core/account_messages.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "support/link_fixture.h"

namespace {

using testsupport::GoldenMessage;

// In the expected bytes S follows each field, the last one included, and E ends the message. Two S
// in a row therefore mean an empty field.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

// Adds nothing to the fixture; it gives the tests here a suite name of their own.
class AccountMessages : public testsupport::LinkFixture {};

// Each row holds a description, the call and the exact bytes it must send. The account calls drop
// outer blanks, but login must keep them, since each typed character becomes one decimal number,
// XORed with the key character at its position. Both texts start at the key's first character: in
// " a" the blank gives 32 ^ 107 = 75 and the a gives 97 ^ 113 = 16, and the a in "pa ss", also
// second, gives 16 again.
TEST_F(AccountMessages, GoldenBytes) {
    ExpectGoldenMessages({
        {"account texts are trimmed at both ends; an empty e-mail stays a field",
         [] { SendNewAccount(" bob ", "pw ", ""); },
         "newaccount" + S + "bob" + S + "pw" + S + S + E},
        {"new password: name, new, old", [] { SendNewPassword(" bob", " n3w", "old "); },
         "newpassword" + S + "bob" + S + "n3w" + S + "old" + S + E},
        {"inner blanks stay", [] { SendDelAccount("big bob ", " p w"); },
         "delaccount" + S + "big bob" + S + "p w" + S + E},
        // With the default key kqw2604t81: 'a'^'k' = 10, 'b'^'q' = 19, ' '^'w' = 87, 'x'^'k' = 19.
        {"login scrambles the typed texts, a trailing blank included",
         [] { SendLogin("ab ", "x"); },
         "login" + S + "10 19 87" + S + "19" + S + "3" + S + "0i" + S + "2342" + S + E},
        {"login scrambles a leading blank too", [] { SendLogin(" a", "pa ss"); },
         "login" + S + "75 16" + S + "27 16 87 65 69" + S + "3" + S + "0i" + S + "2342" + S + E},
        {"login with empty texts", [] { SendLogin("", ""); },
         "login" + S + S + S + "3" + S + "0i" + S + "2342" + S + E},
        {"no fields", [] { SendGetClasses(); }, "getclasses" + S + E},
        {"numbers of addchar go out unchanged", [] { SendAddChar(" Sir Hero ", 1, 0, 3, 12); },
         "addchar" + S + "Sir Hero" + S + "1" + S + "0" + S + "3" + S + "12" + S + E},
        {"nothing is validated", [] { SendAddChar("", -1, 99, 7, -12); },
         "addchar" + S + S + "-1" + S + "99" + S + "7" + S + "-12" + S + E},
        {"delchar", [] { SendDelChar(1); }, "delchar" + S + "1" + S + E},
        {"usechar", [] { SendUseChar(2); }, "usechar" + S + "2" + S + E},
    });
}

// The key has to be in the settings before the login is sent. As its characters are all the same,
// position no longer matters: the letter a gives 32 in the name and in the password. The fields
// after the two texts do not depend on the key.
TEST_F(AccountMessages, LoginUsesTheConfiguredKey) {
    WriteIniValue("SETUP", "LoginKey", "AAAAAAAAAA", SetupIniPath());
    // 'a' ^ 'A' = 32, 'b' ^ 'A' = 35.
    ExpectGoldenMessages(
        {{"login", [] { SendLogin("ab", "a"); },
          "login" + S + "32 35" + S + "32" + S + "3" + S + "0i" + S + "2342" + S + E}});
}

}  // namespace
