// The quest editor: the quest number chosen on its bar and handed to the map editor, its close box,
// its inert Save, and lists that live only as long as the window.
#include "editors/frm_quest_editor.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "editors/map_edits.h"
#include "support/link_fixture.h"

namespace {

using dispatchtest::Msg;

std::vector<std::string> QuestFields() {
    std::vector<std::string> fields;
    for (long n = 1; n <= 252; ++n) fields.push_back("w" + std::to_string(n));
    return fields;
}

class QuestEditor : public testsupport::LinkFixture {};

TEST_F(QuestEditor, TheBarChoosesTheNumberThatPlaceOnMapHandsToTheMapEditor) {
    Attr.QuestNum = 77;
    forms::frmQuestEditor& editor = frmQuestEditor();
    editor.Show();
    EXPECT_EQ(editor.Caption(), "Quest Editor");
    EXPECT_EQ(editor.scrlQuest.Value(), 0);
    EXPECT_EQ(editor.scrlQuest.maximum(), 32767);
    EXPECT_EQ(editor.lblQuest.Caption(), "") << "empty until the bar first changes";
    // The arrow at the bar's right end.
    const QPoint rightArrow(editor.scrlQuest.width() - 4, editor.scrlQuest.height() / 2);
    QTest::mouseClick(&editor.scrlQuest, Qt::LeftButton, {}, rightArrow);
    QTest::mouseClick(&editor.scrlQuest, Qt::LeftButton, {}, rightArrow);
    EXPECT_EQ(editor.lblQuest.Caption(), "2");
    editor.scrlQuest.SetValue(32767);
    EXPECT_EQ(editor.lblQuest.Caption(), "32767");
    editor.lblQuest.SetCaption("");
    QTest::mouseClick(&editor.lblQuest, Qt::LeftButton);
    EXPECT_EQ(editor.lblQuest.Caption(), "32767") << "a click shows the bar's value again";
    QTest::mouseClick(&editor.cmdDone, Qt::LeftButton);
    EXPECT_EQ(Attr.QuestNum, 32767);
    EXPECT_FALSE(pf::IsLoaded<forms::frmQuestEditor>());

    // A new window starts at 0, and placing with it stores 0.
    EXPECT_EQ(frmQuestEditor().scrlQuest.Value(), 0);
    frmQuestEditor().cmdDone.PerformClick();
    EXPECT_EQ(Attr.QuestNum, 0);
}

TEST_F(QuestEditor, TheCloseBoxStoresAndSendsNothing) {
    Attr.QuestNum = 5;
    forms::frmQuestEditor& editor = frmQuestEditor();
    editor.Show();
    editor.scrlQuest.SetValue(9);
    editor.close();
    EXPECT_FALSE(pf::IsLoaded<forms::frmQuestEditor>());
    EXPECT_EQ(Attr.QuestNum, 5);
    EXPECT_EQ(SentMessages(0), std::vector<std::string>{});
}

// Saving would send NPC record 1 under "SAVEQUEST", nothing of this window: the button is inert.
TEST_F(QuestEditor, SaveSendsNoOtherRecordsData) {
    HandleServerMessage(Msg("questeditor", QuestFields()));
    forms::frmQuestEditor& editor = frmQuestEditor();
    EXPECT_TRUE(editor.Visible());
    EXPECT_FALSE(editor.cmdSave.Enabled());
    QTest::mouseClick(&editor.cmdSave, Qt::LeftButton);
    editor.cmdSave.click();
    EXPECT_EQ(SentMessages(0), std::vector<std::string>{});
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.lstKeyword.List(0), "2: w2");
}

TEST_F(QuestEditor, ListsFilledByTheServerAreGoneOnceTheWindowWasClosed) {
    HandleServerMessage(Msg("questeditor", QuestFields()));
    EXPECT_EQ(frmQuestEditor().lstKeyword.ListCount(), 249);
    frmQuestEditor().close();
    // Shown again as the map editor's Quests option shows it.
    forms::frmQuestEditor& editor = frmQuestEditor();
    editor.Show();
    EXPECT_EQ(editor.lstKeyword.ListCount(), 0);
    EXPECT_EQ(editor.lstResponse.ListCount(), 0);
    EXPECT_EQ(editor.scrlQuest.Value(), 0);
}

}  // namespace
