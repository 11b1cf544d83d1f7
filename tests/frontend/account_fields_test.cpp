// The saved password in Setup.ini and the account boxes' key filter.
#include "frontend/account_fields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/settings.h"
#include "frontend/user_home.h"
#include "platform/protection.h"
#include "support/temp_folder.h"

namespace {

// Writes and reads the saved password in a temporary program folder and user home, and checks both
// the value returned and the raw text on disk. A second user home plays the part of another user.
// The key filter is tested apart from that, on single key codes. FileText gives an empty string
// for a file that cannot be opened, so finding nothing in it proves little unless another check
// shows that something was written.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavedPasswordTest : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }
    static std::string StoredPass() { return ReadIniValue("SETUP", "Pass", SetupIniPath()); }

    testsupport::TempFolder folder_;
    frontendtest::UserHome home_;
};

TEST_F(SavedPasswordTest, IsNeverInTheClearAndRoundTripsForTheSameUser) {
    WriteSavedPassword("swordfish9");
    EXPECT_EQ(FileText(folder_.Path() / "Setup.ini").find("swordfish9"), std::string::npos);
    EXPECT_TRUE(pf::IsProtectedText(StoredPass()));
    EXPECT_EQ(ReadSavedPassword(), "swordfish9");
}

TEST_F(SavedPasswordTest, PlainValueOfAnEarlierVersionIsStillRead) {
    WriteIniValue("SETUP", "Pass", "oldpass", SetupIniPath());
    EXPECT_EQ(ReadSavedPassword(), "oldpass");
}

TEST_F(SavedPasswordTest, ValueThatDoesNotOpenForThisUserReadsEmpty) {
    WriteSavedPassword("swordfish9");
    // Building a second home while the first still exists changes the current user, but Setup.ini
    // stays the same.
    frontendtest::UserHome otherUser;
    EXPECT_EQ(ReadSavedPassword(), "");
}

TEST_F(SavedPasswordTest, EmptyPasswordIsStoredEmpty) {
    WriteSavedPassword("swordfish9");
    WriteSavedPassword("");
    EXPECT_EQ(StoredPass(), "");
    EXPECT_EQ(ReadSavedPassword(), "");
}

TEST_F(SavedPasswordTest, WithoutAKeyOfTheUsersThePasswordIsNotSaved) {
    // An old value is put in first, so the empty result shows that a failed save also clears what
    // was there.
    WriteIniValue("SETUP", "Pass", "before", SetupIniPath());
    // A key place inside the program's folder would travel with the settings: refused.
    ::setenv("XDG_CONFIG_HOME", (folder_.Path() / "config").c_str(), 1);
    WriteSavedPassword("swordfish9");
    EXPECT_EQ(StoredPass(), "");
    std::string log = FileText(folder_.Path() / "debug.txt");
    EXPECT_NE(log.find("not saved"), std::string::npos);
    EXPECT_EQ(log.find("swordfish9"), std::string::npos);
}

TEST(RefuseFramingBytes, SwallowsTheSeparatorAndTheTerminatorOnly) {
    struct Case {
        int typed;
        int kept;
    } cases[] = {{0, 0}, {237, 0}, {'a', 'a'}, {'@', '@'}, {236, 236}, {8, 8}};
    for (const Case& c : cases) {
        // The filter changes the key in place, and 0 means that nothing is typed. Code 236, right
        // beside the refused 237, must pass unchanged.
        int key = c.typed;
        RefuseFramingBytes(key);
        EXPECT_EQ(key, c.kept) << c.typed;
    }
}

}  // namespace
