// The sign editor: opened modeless by "editsign", typed into with real keys, and the SAVESIGN
// bytes of Save for the sign it shows.
#include "editors/frm_sign_editor.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/content.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "frontend/startup.h"
#include "support/link_fixture.h"

namespace {

using dispatchtest::Msg;
using testsupport::kEnd;
using testsupport::kSep;

// Drives the sign editor from the server message that opens it to the button that closes it. SetUp
// has it open on sign 4 before a test body starts. The tests then fill its boxes, press Save or
// Cancel and look at the results: the messages sent, the text held in Signs, and whether the
// window and SignEditing are gone. A test that needs another record number or no link changes that
// first, with the window already open.
class SignEditor : public testsupport::LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        // Starts as true, so the later checks that it is false show that closing the editor
        // cleared it.
        SignEditing = true;
        EditRecordNum = 4;
        HandleServerMessage(Msg("editsign", {"4", "  Beware of the dog  "}));
    }
    static void Retype(pf::TextBox& box, const QString& text) {
        box.setFocus();
        // Select all and Backspace empty the box as a user would. Real keys matter here: the
        // read-only number box must refuse them, which a direct SetText would not show.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }
};

TEST_F(SignEditor, OpensModelessOnTheSignAndSavesWhatWasTyped) {
    ASSERT_TRUE(pf::IsLoaded<forms::frmSignEditor>()) << "opening returns with the window shown";
    forms::frmSignEditor& editor = frmSignEditor();
    EXPECT_TRUE(editor.Visible());
    EXPECT_FALSE(editor.isModal());
    EXPECT_EQ(editor.Caption(), "Sign Editor");
    EXPECT_EQ(editor.txtSignTxt.Text(), "Beware of the dog");
    EXPECT_EQ(editor.txtSignNum.Text(), "4");
    EXPECT_TRUE(editor.txtSignNum.isReadOnly());

    Retype(editor.txtSignNum, "9");
    EXPECT_EQ(editor.txtSignNum.Text(), "4") << "the number cannot be typed over";
    Retype(editor.txtSignTxt, "  Mind the step ");
    QTest::mouseClick(&editor.cmdSave, Qt::LeftButton);
    // The message carries the text without its outer blanks, while the record checked next keeps
    // them.
    EXPECT_EQ(SentMessages(1), std::vector<std::string>{"SAVESIGN" + kSep + "4" + kSep +
                                                        "Mind the step" + kSep + kEnd});
    EXPECT_EQ(Signs(4).Text, rt::FixedText("  Mind the step ", kLongTextLength))
        << "the blanks are stored as typed";
    EXPECT_FALSE(SignEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmSignEditor>());
}

TEST_F(SignEditor, ALongerTextIsCutTo250OnSave) {
    forms::frmSignEditor& editor = frmSignEditor();
    // Typing stops at 250; a text set some other way is cut when saved.
    editor.txtSignTxt.SetText(std::string(240, 'a') + std::string(20, 'b'));
    editor.cmdSave.PerformClick();
    // 240 a's and 20 b's make 260 characters, so a cut at 250 keeps 10 b's. The two letters show
    // that the end is dropped, not the start.
    const std::string kept = std::string(240, 'a') + std::string(10, 'b');
    EXPECT_EQ(SentMessages(1),
              std::vector<std::string>{"SAVESIGN" + kSep + "4" + kSep + kept + kSep + kEnd});
    EXPECT_EQ(Signs(4).Text, kept);
}

TEST_F(SignEditor, CancelSendsNothingAndLeavesTheSign) {
    forms::frmSignEditor& editor = frmSignEditor();
    Retype(editor.txtSignTxt, "Changed");
    QTest::mouseClick(&editor.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(SentMessages(0), std::vector<std::string>{});
    EXPECT_EQ(rt::Trim(Signs(4).Text), "Beware of the dog");
    EXPECT_FALSE(SignEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmSignEditor>());
}

// Choosing another record in the chooser moves EditRecordNum while the sign editor stays open.
TEST_F(SignEditor, SavesTheSignItShowsAfterTheChooserMovedTheRecordNumber) {
    // Record 9 gets a text of its own, so a save that went to the wrong sign would show in it.
    Signs(9).Text = rt::FixedText("Other sign", kLongTextLength);
    EditRecordNum = 9;
    forms::frmSignEditor& editor = frmSignEditor();
    Retype(editor.txtSignTxt, "Kept here");
    editor.cmdSave.PerformClick();
    EXPECT_EQ(SentMessages(1),
              std::vector<std::string>{"SAVESIGN" + kSep + "4" + kSep + "Kept here" + kSep + kEnd});
    EXPECT_EQ(rt::Trim(Signs(4).Text), "Kept here");
    EXPECT_EQ(rt::Trim(Signs(9).Text), "Other sign");
}

TEST_F(SignEditor, ASecondSignFillsTheOpenWindowAndIsTheOneSaved) {
    forms::frmSignEditor* first = &frmSignEditor();
    EditRecordNum = 6;
    HandleServerMessage(Msg("editsign", {"6", "Inn"}));
    // The same address means that the second message reused the open window instead of making
    // another.
    EXPECT_EQ(&frmSignEditor(), first);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(first->txtSignTxt.Text(), "Inn");
    EXPECT_EQ(first->txtSignNum.Text(), "6");
    first->cmdSave.PerformClick();
    EXPECT_EQ(SentMessages(1),
              std::vector<std::string>{"SAVESIGN" + kSep + "6" + kSep + "Inn" + kSep + kEnd});
}

TEST_F(SignEditor, WithoutALinkTheSignIsStillChangedAndTheWindowCloses) {
    // With the link gone there is no message to compare, so the test looks only at the local
    // effects of Save.
    Disconnect();
    frmSignEditor().txtSignTxt.SetText("Offline");
    frmSignEditor().cmdSave.PerformClick();
    EXPECT_EQ(rt::Trim(Signs(4).Text), "Offline");
    EXPECT_FALSE(pf::IsLoaded<forms::frmSignEditor>());
    EXPECT_FALSE(SignEditing);
}

}  // namespace
