// The buddy list window.
#include "windows/frm_buddy_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/buddy_list.h"
#include "support/temp_folder.h"

namespace {

TEST(frmBuddyList, OpensWithItsCaptionAndTheNamesOfTheFile) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    std::string bytes = std::string("\x03\x00", 2) + "Ann" + std::string("\x00\x00", 2) +
                        std::string("\x04\x00", 2) + "Ben ";
    std::ofstream(folder.Path() / "buddy.bw", std::ios::binary) << bytes;

    forms::frmBuddyList& window = frmBuddyList();
    EXPECT_EQ(window.Caption(), "Brindlewood Pallgram v1.02");
    EXPECT_EQ(window.lstOnline.objectName(), "lstOnline");
    EXPECT_EQ(window.lstOnline.accessibleName(), "lstOnline");
    ASSERT_EQ(window.lstOnline.ListCount(), 2);
    EXPECT_EQ(window.lstOnline.List(0), "Ann");
    EXPECT_EQ(window.lstOnline.List(1), "Ben ");
    EXPECT_EQ(Buddies(2), "Ben ");
}

TEST(frmBuddyList, UnloadedWindowIsCreatedAfreshAndReadsTheFileAgain) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    AddBuddy("Cleo");
    pf::Unload(frmBuddyList());
    EXPECT_FALSE(pf::IsLoaded<forms::frmBuddyList>());
    Buddies(0).clear();
    EXPECT_EQ(frmBuddyList().lstOnline.List(0), "Cleo");
}

}  // namespace
