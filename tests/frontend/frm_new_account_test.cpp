// The new account window: its checks, the request and what it stores.
#include "frontend/frm_new_account.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "frontend/account_fields.h"
#include "frontend/account_window_fixture.h"
#include "frontend/frm_main_menu.h"
#include "support/message_boxes.h"

namespace {

using frontendtest::Received;
using frontendtest::Setting;

// What a test types into the window. The defaults pass all the checks, so a case names only the
// fields it wants to be wrong. Designated initialisers must follow the order of declaration here,
// so moving a member breaks the cases below.
struct Fields {
    std::string name = "Ann";
    std::string password = "swordfish9";
    std::string verify = "swordfish9";
    std::string email = "ann@b.cd";
    bool agreed = true;
    // A name typed with characters that have no Windows-1252 form; replaces `name` when set.
    QString typedName = {};
};

// Adds filling in and sending the form to the shared account fixture, which supplies the server,
// the box list and NothingSent().
class frmNewAccountTest : public frontendtest::AccountWindowTest {
protected:
    // Fills the one shared window and shows it last, ready for PressConnect(). The reference stays
    // useful after the window hides, which the cancel test relies on.
    static forms::frmNewAccount& Fill(const Fields& fields) {
        forms::frmNewAccount& window = frmNewAccount();
        window.txtName.SetText(fields.name);
        // Goes through Qt's own setText with a QString, so characters outside Windows-1252 reach
        // the box unchanged.
        if (!fields.typedName.isEmpty()) window.txtName.setText(fields.typedName);
        window.txtPassword.SetText(fields.password);
        window.txtVerify.SetText(fields.verify);
        window.txtEmail.SetText(fields.email);
        window.chkTrust.SetValue(fields.agreed ? 1 : 0);
        window.Show();
        return window;
    }
    static void PressConnect() {
        QTest::mouseClick(&frmNewAccount().picConnect, Qt::LeftButton, {}, QPoint(5, 5));
    }
};

// One faulty set of fields, the message it should give and which boxes it should empty.
struct RefusalCase {
    const char* what;
    Fields fields;
    const char* box;
    // The boxes the refusal empties: "", "passwords", "email" or "name".
    std::string emptied;
};

void PrintTo(const RefusalCase& value, std::ostream* out) {
    *out << value.what;
}

const char* const kNameRefused = "Username is invalid, please retry.";
const char* const kEmailRefused = "Email is invalid, please retry.";

const RefusalCase kRefusals[] = {
    // Nothing else is looked at: the other faults here stay unmentioned and nothing is emptied.
    {"NotAgreed", Fields{.verify = "other", .email = "x", .agreed = false},
     "You must agree to our rules. Otherwise you maynot create a new account.", ""},
    {"PasswordsDiffer", Fields{.verify = "swordfish8"}, "Passwords do not match, please retry.",
     "passwords"},
    {"EmailOfSixCharacters", Fields{.email = "a@b.cd"}, kEmailRefused, "email"},
    {"EmailWithoutDot", Fields{.email = "ann@bcd"}, kEmailRefused, "email"},
    {"EmailWithoutAt", Fields{.email = "ann.bcd"}, kEmailRefused, "email"},
    {"NameOfDigits", Fields{.name = "12345"}, kNameRefused, "name"},
    {"NameOfDigitsInBlanks", Fields{.name = " 42 "}, kNameRefused, "name"},
    {"NameThatIsANumber", Fields{.name = "-1.5e3"}, kNameRefused, "name"},
    {"NameThatIsANumberWithADExponent", Fields{.name = "1d5"}, kNameRefused, "name"},
    {"NameWithAnAccentedLetter", Fields{.name = "Jos\xE9"}, kNameRefused, "name"},
    // Once sent and saved as "??", as Windows-1252 carries neither character.
    {"NameThatWindows1252CannotCarry", Fields{.typedName = QString::fromUtf8("\u5F20\u4F1F")},
     kNameRefused, "name"},
    // Too large for any field, it still reads as a number, as in the new-character window.
    {"NameThatIsANumberBeyondAnyField", Fields{.name = "1e999"}, kNameRefused, "name"},
    {"NameThatIsANegativeNumberBeyondAnyField", Fields{.name = "-1e999"}, kNameRefused, "name"},
};

class frmNewAccountRefusalTest : public frmNewAccountTest,
                                 public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(frmNewAccountRefusalTest, RefusedFieldsGiveTheirBoxEmptyTheirBoxesAndSendNothing) {
    const RefusalCase& c = GetParam();
    forms::frmNewAccount& window = Fill(c.fields);
    // Queued before the click, because the box comes up during it.
    testsupport::ExpectBox(c.box);
    PressConnect();

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, c.box);
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Critical);
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
    // Only the boxes named by the case may be emptied; the others must still hold exactly what was
    // typed.
    EXPECT_EQ(window.txtName.Text(), c.emptied == "name" ? "" : c.fields.name);
    EXPECT_EQ(window.txtPassword.Text(), c.emptied == "passwords" ? "" : c.fields.password);
    EXPECT_EQ(window.txtVerify.Text(), c.emptied == "passwords" ? "" : c.fields.verify);
    EXPECT_EQ(window.txtEmail.Text(), c.emptied == "email" ? "" : c.fields.email);
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(NothingSent());
    // A refusal must come before anything is stored, so the settings stay as they were before the
    // click.
    EXPECT_EQ(Setting("Name"), "");
    EXPECT_EQ(Setting("Pass"), "");
    EXPECT_EQ(Setting("UserEmail"), "");
}

INSTANTIATE_TEST_SUITE_P(Checks, frmNewAccountRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(frmNewAccountTest, AcceptedFieldsAreSentAndStoredWithThePasswordProtected) {
    // Blanks around the passwords do not count; an e-mail of seven characters, in any order.
    Fill(Fields{
        .name = "Ann2", .password = " swordfish9", .verify = "swordfish9 ", .email = "a.b@cde"});
    PressConnect();

    ASSERT_TRUE(ServerGot(1));
    // The request carries the password without its outer blanks: " swordfish9" and "swordfish9 "
    // match once trimmed, and "swordfish9" is sent.
    EXPECT_EQ(server_.Received(),
              std::vector<std::string>{Received("newaccount", {"Ann2", "swordfish9", "a.b@cde"})});
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(frmNewAccount().Visible());
    EXPECT_EQ(Setting("Name"), "Ann2");
    // The saved password keeps the leading blank from the first password box, unlike the one that
    // was sent.
    EXPECT_EQ(ReadSavedPassword(), " swordfish9");
    // Reads the raw setting, which must carry the protection mark; ReadSavedPassword() above gives
    // back the plain text.
    EXPECT_NE(Setting("Pass").find("protected"), std::string::npos);
    EXPECT_EQ(Setting("UserEmail"), "a.b@cde");
}

// A name of blanks passes the checks without a box, yet no request goes out and the window stays
// open. Password and e-mail are stored all the same, unlike after a refusal.
TEST_F(frmNewAccountTest, BlankNameSendsNothingButStoresTheFields) {
    Fill(Fields{.name = "   "});
    PressConnect();
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(ReadSavedPassword(), "swordfish9");
    EXPECT_EQ(Setting("UserEmail"), "ann@b.cd");
    EXPECT_TRUE(frmNewAccount().Visible());
}

TEST_F(frmNewAccountTest, CancelShowsTheMainMenuAndTheWindowKeepsItsFields) {
    forms::frmNewAccount& window = Fill(Fields{});
    // A right click cancels just as a left one would.
    QTest::mouseClick(&window.picCancel, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(window.Visible());
    // Cancelling hides the window without unloading it, so showing it again brings back the same
    // fields and the ticked box.
    window.Show();
    EXPECT_EQ(window.txtName.Text(), "Ann");
    EXPECT_EQ(window.chkTrust.Value(), 1);
}

}  // namespace
