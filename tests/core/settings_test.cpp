// Settings, file tests and the error log.
#include "core/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/temp_folder.h"

namespace {

// Checks reading and writing of ini values, the file test and the debug log against real files.
// Each test gets its own temporary folder as the program's folder, with no settings files in it,
// and creates what it needs there. ReadAll returns the log unchanged, line ends included.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsTest : public ::testing::Test {
protected:
    // The settings files themselves are tested here: the folder starts empty.
    void SetUp() override { folder_.UseAsBareProgramFolder(); }
    testsupport::TempFolder folder_;
};

TEST_F(SettingsTest, SetupIniLiesBesideTheProgramAndIsFoundInAnyCase) {
    EXPECT_EQ(SetupIniPath(), (folder_.Path() / "Setup.ini").string());
    // File name, section and key all differ in case from those asked for below.
    std::ofstream(folder_.Path() / "setup.INI", std::ios::binary) << "[setup]\r\nserverip=host\r\n";
    EXPECT_EQ(ReadIniValue("SETUP", "ServerIP", SetupIniPath()), "host");
    // This must go into the existing setup.INI; a second file spelled Setup.ini would split the
    // settings, which the last check rules out.
    WriteIniValue("SETUP", "GUI", "4", SetupIniPath());
    EXPECT_EQ(ReadIniValue("setup", "gui", SetupIniPath()), "4");
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "Setup.ini"));
}

TEST_F(SettingsTest, FileExistsOnlyForFilesBelowTheProgramsFolder) {
    std::filesystem::create_directories(folder_.Path() / "maps");
    std::ofstream(folder_.Path() / "maps" / "map1.dat") << "x";
    std::ofstream(folder_.Path() / ".hidden") << "x";
    EXPECT_TRUE(FileExists("maps\\map1.dat"));
    EXPECT_TRUE(FileExists("MAPS\\Map1.DAT"));
    EXPECT_FALSE(FileExists("maps"));
    EXPECT_FALSE(FileExists("maps\\map2.dat"));
    EXPECT_FALSE(FileExists(".hidden"));
}

TEST_F(SettingsTest, DebugLogIsCreatedAndAppendedInCallOrder) {
    ASSERT_FALSE(FileExists("debug.txt"));
    WriteDebugLog("first");
    WriteDebugLog("second\r\nline");
    std::string log = ReadAll(folder_.Path() / "debug.txt");
    // Each search starts at the colon, so whatever precedes it in an entry is left open.
    auto first = log.find(": first\r\n");
    auto second = log.find(": second\r\nline\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // The second entry has to end exactly where the log ends, with nothing written after it.
    EXPECT_EQ(log.size(), second + std::string(": second\r\nline\r\n").size());
}

}  // namespace
