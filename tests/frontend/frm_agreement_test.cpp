// The terms window: its text, and the ways to accept or refuse the terms.
#include "frontend/frm_agreement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <string>
#include <vector>

#include "core/settings.h"
#include "frontend/frm_main_menu.h"
#include "frontend/sheet_files.h"
#include "frontend/user_home.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

class frmAgreementTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        pf::SetScreenStandIn([] { return pf::ScreenSize{1280, 1024}; });
        pf::SetNetworkStandIn([] { return pf::NetworkConnection{true, true, false}; });
    }
    void TearDown() override {
        pf::SetScreenStandIn(nullptr);
        pf::SetNetworkStandIn(nullptr);
    }
    // Reads the file again on each call and gives an empty string as long as nothing has been
    // stored.
    static std::string Agreement() { return ReadIniValue("SETUP", "AGREEMENT", SetupIniPath()); }

    testsupport::TempFolder folder_;
    frontendtest::UserHome home_;
    // A reference to the shared list, so boxes shown after the fixture is built appear in it.
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

// The box for the oath is left unticked. The click may then only remind: the terms stay up,
// nothing is stored and the main menu is not even loaded.
TEST_F(frmAgreementTest, AgreeWithoutTheOathOnlyRemindsThePlayer) {
    testsupport::ExpectBox(
        "You must agree to our agreement rules, Otherwise you may NOT play Brindlewood.....");
    frmAgreement().Show();
    QTest::mouseClick(&frmAgreement().cmdAgree, Qt::LeftButton);

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text,
              "You must agree to our agreement rules, Otherwise you may NOT play Brindlewood.....");
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
    EXPECT_EQ(boxes_[0].buttons, pf::Buttons::Ok);
    EXPECT_TRUE(frmAgreement().Visible());
    EXPECT_EQ(Agreement(), "");
    EXPECT_FALSE(pf::IsLoaded<forms::frmMainMenu>());
}

// Ties the answer given to the long-term question to the value expected in Setup.ini: Yes stores 6
// and No stores 7.
struct AgreeCase {
    const char* name;
    pf::Answer answer;
    const char* stored;
};

// GoogleTest finds this by its name and argument type and uses it in its messages. Without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const AgreeCase& value, std::ostream* out) {
    *out << value.name;
}

// The parameter is added in a class of its own, so the plain tests can go on using the base
// fixture without one.
class frmAgreementAgreeTest : public frmAgreementTest,
                              public ::testing::WithParamInterface<AgreeCase> {};

TEST_P(frmAgreementAgreeTest, AgreeingStoresTheKindOfAgreementAndOpensTheMainMenu) {
    testsupport::ExpectBox("Do you want a long-term agreement?", GetParam().answer);
    frmAgreement().Show();
    QTest::mouseClick(&frmAgreement().chkTrust, Qt::LeftButton);
    // Stops here if the click missed the box, since agreeing without the oath leads to the
    // reminder and not to the question.
    ASSERT_EQ(frmAgreement().chkTrust.Value(), 1);
    QTest::mouseClick(&frmAgreement().cmdAgree, Qt::LeftButton);

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Do you want a long-term agreement?");
    EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
    EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
    EXPECT_EQ(Agreement(), GetParam().stored);
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(pf::IsLoaded<forms::frmAgreement>());
}

// The case names become part of the test names, where GoogleTest allows no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, frmAgreementAgreeTest,
                         ::testing::Values(AgreeCase{"LongTerm", pf::Answer::Yes, "6"},
                                           AgreeCase{"ThisRunOnly", pf::Answer::No, "7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmAgreementTest, DenyEndsTheProgramWithTheSheetsMaskedAndNothingWritten) {
    testsupport::WriteSheets(folder_.Path(), false);
    frmAgreement().Show();
    // The click runs in a child process, because it ends the program. Changes to memory are lost
    // with that process, but its files remain, so the checks below look only at the disk.
    EXPECT_EXIT(QTest::mouseClick(&frmAgreement().cdmDeny, Qt::LeftButton),
                ::testing::ExitedWithCode(0), "");
    for (const char* sheet : testsupport::kSheetFiles)
        EXPECT_FALSE(testsupport::SheetUnmasked(folder_.Path() / "graphics" / sheet)) << sheet;
    EXPECT_EQ(Agreement(), "");
}

TEST_F(frmAgreementTest, TermsBeginWithTheirCentredTitleAndIndentedParagraphs) {
    forms::frmAgreement& window = frmAgreement();
    std::string text = window.txtCredits.Text();
    // A search backwards from position 0 can only match at the very start, which makes this a test
    // for a prefix.
    ASSERT_EQ(text.rfind("TERMS OF USE\r\n\r\n      ", 0), 0u) << text;

    // Five indented paragraphs, the last followed by an empty line, then three closing lines.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        // On the last line the search finds no line end, and substr then simply takes the rest.
        // Setting start to the size of the text ends the loop without adding an empty line.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    ASSERT_EQ(lines.size(), 11u) << text;
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(lines[i].rfind("      ", 0), 0u) << lines[i];
    EXPECT_EQ(lines[7], "");
    EXPECT_NE(lines[8].find("Brindlewood"), std::string::npos);

    QTextBlock title = window.txtCredits.document()->firstBlock();
    // The alignment value can also hold vertical flags, so only the horizontal part is compared.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(titleFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(titleFormat.fontPointSize(), 14);
    EXPECT_EQ(titleFormat.foreground().color(), QColor(255, 255, 255));

    // Steps over the empty block after the title to reach the first paragraph. The first fragment
    // of a block carries the format of its opening text.
    QTextBlock body = title.next().next();
    EXPECT_EQ(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QTextCharFormat bodyFormat = body.begin().fragment().charFormat();
    EXPECT_NE(bodyFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(bodyFormat.fontPointSize(), 10);
    EXPECT_EQ(bodyFormat.foreground().color(), QColor(192, 192, 192));
    EXPECT_EQ(bodyFormat.fontFamilies().toStringList(), QStringList{"Arial"});

    // The caret stands one character before the end.
    EXPECT_EQ(window.txtCredits.textCursor().position(),
              window.txtCredits.document()->characterCount() - 2);
}

TEST_F(frmAgreementTest, ClickInTheTermsMovesTheFocusToTheOath) {
    forms::frmAgreement& window = frmAgreement();
    window.Show();
    // Qt reports a focus widget only for the active window, so the window is activated before the
    // focus is set.
    QApplication::setActiveWindow(&window);
    window.txtCredits.setFocus();
    // The text box receives mouse events through its viewport, so the click has to go there and
    // not to the box itself.
    QTest::mouseClick(window.txtCredits.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), &window.chkTrust);
}

TEST_F(frmAgreementTest, WindowManagersCloseLeavesTheTermsUp) {
    frmAgreement().Show();
    frmAgreement().close();
    // Checked before the accessor is used again, since frmAgreement() would load a new window and
    // hide the loss of the old one.
    ASSERT_TRUE(pf::IsLoaded<forms::frmAgreement>());
    EXPECT_TRUE(frmAgreement().Visible());
}

}  // namespace

namespace {

// The sanitizers caught the window's teardown sending events to its filter after its text box was
// gone; the destroyed window must take no further part in event handling.
TEST(frmAgreementTeardown, UnloadingNeverFiltersEventsForItsDestroyedControls) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    forms::frmAgreement& terms = frmAgreement();
    terms.Show();
    pf::Unload(terms);
    // Carries out pending deferred deletions at once, so the window is destroyed inside the test
    // and not at some later turn of the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pf::IsLoaded<forms::frmAgreement>());
}

}  // namespace
