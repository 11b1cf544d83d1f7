// Clearing the game window's output boxes.
#include "windows/chat_boxes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/chat_output.h"
#include "support/temp_folder.h"
#include "windows/frm_vx.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }
    testsupport::TempFolder folder_;
};

TEST_F(SettingsTest, ClearChatBoxesEmptiesBothBoxesFromBlankRtfBesideTheProgram) {
    AddChatText("hello", 7);
    AddFightText("hit", 12);
    ClearChatBoxes();  // no blank.rtf yet: both boxes stay as they were, silently
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\nhello");
    EXPECT_EQ(frmVX().txtFight.Text(), "\r\nhit");

    std::ofstream(folder_.Path() / "blank.rtf") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0 }";
    ClearChatBoxes();
    EXPECT_EQ(frmVX().txtDefault.Text(), "");
    EXPECT_EQ(frmVX().txtFight.Text(), "");
}

}  // namespace
