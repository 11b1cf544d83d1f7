// Profile files: the rules the program's settings rely on.
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    // Binary mode keeps carriage returns and line feeds as stored, so tests can compare exact
    // bytes.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProfileTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder_;
    // Built from folder_, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path file_ = folder_.Path() / "Setup.ini";
};

TEST_F(ProfileTest, MissingFileSectionOrKeyReadsEmpty) {
    EXPECT_EQ(pf::ReadProfileString("SETUP", "ServerIP", file_), "");
    // The file now exists, so the next two reads cover a missing section and then a missing key.
    pf::WriteProfileString("SETUP", "GUI", "3", file_);
    EXPECT_EQ(pf::ReadProfileString("OPTIONS", "GUI", file_), "");
    EXPECT_EQ(pf::ReadProfileString("SETUP", "Name", file_), "");
}

TEST_F(ProfileTest, FirstWriteCreatesTheFileWithCrLfLines) {
    pf::WriteProfileString("SETUP", "ServerIP", "127.0.0.1", file_);
    EXPECT_EQ(ReadAll(file_), "[SETUP]\r\nServerIP=127.0.0.1\r\n");
}

TEST_F(ProfileTest, NamesMatchWithoutRegardToCase) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // read.
    std::ofstream(file_, std::ios::binary) << "[setup]\r\nserverip=10.0.0.1\r\n";
    EXPECT_EQ(pf::ReadProfileString("SETUP", "ServerIP", file_), "10.0.0.1");
    pf::WriteProfileString("Setup", "SERVERIP", "10.0.0.2", file_);
    // The key takes the spelling of the latest write, while the section header keeps its own.
    EXPECT_EQ(ReadAll(file_), "[setup]\r\nSERVERIP=10.0.0.2\r\n");
}

TEST_F(ProfileTest, EmptyValueReadsLikeAMissingKey) {
    pf::WriteProfileString("SETUP", "Name", "Aron", file_);
    pf::WriteProfileString("SETUP", "Name", "", file_);
    EXPECT_EQ(pf::ReadProfileString("SETUP", "Name", file_), "");
}

TEST_F(ProfileTest, LongValuesReadBackCutTo254Characters) {
    std::string value(300, 'x');
    // Index 253 is the 254th character, so reading back a final 'y' shows that the cut keeps the
    // front of the value.
    value[253] = 'y';
    pf::WriteProfileString("SETUP", "Long", value, file_);
    std::string read = pf::ReadProfileString("SETUP", "Long", file_);
    EXPECT_EQ(read.size(), 254u);
    EXPECT_EQ(read.back(), 'y');
}

TEST_F(ProfileTest, WritingKeepsOtherLinesSectionsAndComments) {
    std::ofstream(file_, std::ios::binary)
        << "; kept\r\n[SETUP]\r\nGUI=2\r\n\r\n[OPTIONS]\r\nOption1=1\r\n";
    // The new key goes after the section's last setting and before the blank line; a new section
    // goes at the end of the file.
    pf::WriteProfileString("SETUP", "Name", "Aron", file_);
    pf::WriteProfileString("OPTIONS", "Option1", "0", file_);
    pf::WriteProfileString("GUIDE", "Version", "3", file_);
    EXPECT_EQ(ReadAll(file_),
              "; kept\r\n[SETUP]\r\nGUI=2\r\nName=Aron\r\n\r\n[OPTIONS]\r\nOption1=0\r\n"
              "[GUIDE]\r\nVersion=3\r\n");
}

TEST_F(ProfileTest, AValueCannotAddALineOrASetting) {
    // The length of 23 is given because the text holds a zero byte, where a plain literal would
    // stop. Line breaks and that byte are dropped, leaving one harmless line of value.
    pf::WriteProfileString("SETUP", "Name", std::string("Aron\r\n[SETUP]\r\nGUI=99\0x", 23), file_);
    EXPECT_EQ(pf::ReadProfileString("SETUP", "GUI", file_), "");
    EXPECT_EQ(pf::ReadProfileString("SETUP", "Name", file_), "Aron[SETUP]GUI=99x");
}

TEST_F(ProfileTest, ValuesAreWindows1252BytesUnchanged) {
    // Each accented letter is one byte here; conversion to UTF-8 would make it two and fail the
    // comparison.
    pf::WriteProfileString("SETUP", "Name", "M\xFCller\xE9", file_);
    EXPECT_EQ(pf::ReadProfileString("SETUP", "Name", file_), "M\xFCller\xE9");
}

}  // namespace
