// Per-user protection of secrets, with the user's configuration folder in a temporary home.
#include "platform/protection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/program.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The user's home and configuration folder point into temporary folders for the test, so the
// real user's key is never touched.
class ProtectionTest : public ::testing::Test {
protected:
    // The old values are saved before either variable is replaced, in the order HOME,
    // XDG_CONFIG_HOME. TearDown pairs them with its own names by index, so both lists must keep
    // the same order.
    void SetUp() override {
        program_.UseAsBareProgramFolder();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty text. A set one
            // is copied, because the pointer from getenv may not outlive the setenv calls below.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        ::setenv("HOME", home_.Path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_.Path() / "config").c_str(), 1);
    }
    // A variable that was unset before the test is removed again rather than left behind as an
    // empty text.
    void TearDown() override {
        const char* names[] = {"HOME", "XDG_CONFIG_HOME"};
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                ::setenv(names[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(names[i]);
            }
        }
    }

    // The mask keeps the set-id and sticky bits besides the nine for reading, writing and running,
    // so comparing with the result demands the exact mode.
    static fs::perms Permissions(const fs::path& path) {
        return fs::status(path).permissions() & fs::perms::mask;
    }

    testsupport::TempFolder program_;
    testsupport::TempFolder home_;
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(ProtectionTest, RoundTripsAndNeverShowsTheSecret) {
    // The last secret mixes bytes above 127 with a control byte; its length of 11 counts the bytes
    // the escapes stand for, not the characters in the source.
    for (std::string secret : {std::string("hunter2"), std::string(""), std::string(20, 'x'),
                               std::string("caf\xE9 \xED\x01 end", 11)}) {
        std::optional<std::string> sealed = pf::ProtectText(secret);
        ASSERT_TRUE(sealed);
        EXPECT_TRUE(pf::IsProtectedText(*sealed));
        // An empty text is found at position 0 of any string, so the search would fail the test
        // for the empty secret.
        if (!secret.empty()) {
            EXPECT_EQ(sealed->find(secret), std::string::npos);
        }
        // Printable, single-line text that a settings value can hold.
        for (char c : *sealed) EXPECT_TRUE(c > ' ' && c < 127) << *sealed;
        EXPECT_LE(sealed->size(), 254u);
        EXPECT_EQ(pf::UnprotectText(*sealed), secret);
    }
}

TEST_F(ProtectionTest, KeyLiesInTheUsersConfigurationFolderReadableByTheUserAlone) {
    ASSERT_TRUE(pf::ProtectText("secret"));
    fs::path key = home_.Path() / "config" / "brindlewood" / "protection.key";
    EXPECT_EQ(pf::ProtectionKeyPath(), key);
    ASSERT_TRUE(fs::is_regular_file(key));
    EXPECT_EQ(Permissions(key), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Permissions(key.parent_path()), fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator(program_.Path()))
        ADD_FAILURE() << "found in the program's folder: " << entry.path();
}

// A relative folder is treated like an unset one: both give the same path below HOME.
TEST_F(ProtectionTest, WithoutAnAbsoluteConfigFolderTheKeyGoesBelowHome) {
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(pf::ProtectionKeyPath(), home_.Path() / ".config" / "brindlewood" / "protection.key");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(pf::ProtectionKeyPath(), home_.Path() / ".config" / "brindlewood" / "protection.key");
}

TEST_F(ProtectionTest, SameSecretSealsDifferentlyEachTime) {
    // Two failed calls would both give nullopt and compare equal, so they fail this check as well.
    EXPECT_NE(pf::ProtectText("same"), pf::ProtectText("same"));
}

TEST_F(ProtectionTest, ValueThatDoesNotOpenGivesNothing) {
    std::string sealed = *pf::ProtectText("secret");
    std::string flipped = sealed;
    // The replacement differs from what stood there ('A' becomes 'B', anything else 'A') and stays
    // a Base64 letter. Third from the end lies clear of the padding, which is at most two
    // characters.
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string value;
    } cases[] = {
        {"tampered", flipped},
        {"cut short", sealed.substr(0, sealed.size() / 2)},
        {"not Base64", "protected1:***"},
        {"plain text", "secret"},
    };
    for (const Case& c : cases) EXPECT_EQ(pf::UnprotectText(c.value), std::nullopt) << c.what;
}

// The sanitizers caught an empty buffer (a null pointer) handed to the decoder for this value.
TEST_F(ProtectionTest, PrefixAloneNeverHandsTheDecoderANullBuffer) {
    EXPECT_EQ(pf::UnprotectText("protected1:"), std::nullopt);
}

TEST_F(ProtectionTest, AnotherUsersValueDoesNotOpen) {
    std::string sealed = *pf::ProtectText("secret");
    // A second configuration folder, still without a key, plays the other user; the value sealed
    // under the first folder's key must not open there.
    testsupport::TempFolder otherHome;
    ::setenv("XDG_CONFIG_HOME", otherHome.Path().c_str(), 1);
    EXPECT_EQ(pf::UnprotectText(sealed), std::nullopt);
    // Reading never makes a key.
    EXPECT_FALSE(fs::exists(pf::ProtectionKeyPath()));
}

TEST_F(ProtectionTest, DamagedKeyIsReplacedAndOldValuesNoLongerOpen) {
    std::string sealed = *pf::ProtectText("secret");
    // The temporary stream closes at the end of this statement, so the five bytes are in the file
    // before the next call reads it.
    std::ofstream(pf::ProtectionKeyPath(), std::ios::trunc) << "short";
    EXPECT_EQ(pf::UnprotectText(sealed), std::nullopt);
    std::optional<std::string> fresh = pf::ProtectText("again");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(pf::UnprotectText(*fresh), "again");
    // The new key has taken the place of the damaged bytes; appended to them, it would make the
    // file longer than 32.
    EXPECT_EQ(fs::file_size(pf::ProtectionKeyPath()), 32u);
}

TEST_F(ProtectionTest, KeyOpenToOthersIsClosedAgainWhenRead) {
    ASSERT_TRUE(pf::ProtectText("secret"));
    fs::permissions(pf::ProtectionKeyPath(), fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);
    // The key exists by now, so this call takes the existing file and narrows its mode from 0644
    // back to 0600.
    ASSERT_TRUE(pf::ProtectText("secret"));
    EXPECT_EQ(Permissions(pf::ProtectionKeyPath()), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProtectionTest, NoKeyIsEverKeptBelowTheProgramsFolder) {
    ::setenv("XDG_CONFIG_HOME", (program_.Path() / "config").c_str(), 1);
    // Sealing is refused outright instead of falling back to HOME, and the next check shows that
    // not even the folder was made.
    EXPECT_EQ(pf::ProtectText("secret"), std::nullopt);
    EXPECT_FALSE(fs::exists(program_.Path() / "config"));
}

}  // namespace
