// The login scrambler and the masking of the graphics sheets.
#include "core/scrambler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/settings.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

// Checks the text scrambler, the login key setting and the masking of sheet files in place. The
// masking tests share a fixture that writes a small sheet into a temporary folder before each
// test, and ReadAll fetches a file in binary mode so that whole contents can be compared. The
// record of shown message boxes tells whether an error was reported.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ScrambleText, CombinesEachCharacterWithTheKeyCyclically) {
    // 'a' ^ 'k' = 10, 'b' ^ 'q' = 19; position 10 wraps to the key's first character again.
    EXPECT_EQ(ScrambleText("ab", "kqw2604t81"), "10 19");
    EXPECT_EQ(ScrambleText("", "kqw2604t81"), "");
    EXPECT_EQ(ScrambleText("kqw", "kqw2604t81"), "0 0 0");
    EXPECT_EQ(ScrambleText("kqw2604t81k", "kqw2604t81"), "0 0 0 0 0 0 0 0 0 0 0");
    // The byte counts as unsigned: 0xE9 is 233, and 233 ^ 107 ('k') = 130. A sign-extended
    // character would give a negative number.
    EXPECT_EQ(ScrambleText("\xE9", "k"), "130");

    std::string scrambled = ScrambleText(std::string(25, 'x'), "kqw2604t81");
    // 25 numbers need 24 separators, so none may follow the last number.
    EXPECT_EQ(std::count(scrambled.begin(), scrambled.end(), ' '), 24);
    EXPECT_NE(scrambled.back(), ' ');
}

TEST(LoginKey, IsASettingWithTheSharedDefault) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    EXPECT_EQ(LoginKey(), "kqw2604t81");
    // The key has been read once by now; the next call must still see the new value.
    WriteIniValue("SETUP", "LoginKey", "abcdefghij", SetupIniPath());
    EXPECT_EQ(LoginKey(), "abcdefghij");
}

class MaskingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 256-colour bitmap header: pixel data at 1078, whose low byte is 54.
        sheet_ = std::string("BM") + std::string(8, '\x11') + "\x36\x04" + std::string(2, '\0') +
                 "\x28" + std::string(60, '\x22');
        std::ofstream(path_, std::ios::binary) << sheet_;
    }
    // Declared before path_, whose initialiser already asks this folder for its path.
    testsupport::TempFolder folder_;
    std::string path_ = (folder_.Path() / "Tiles.bmp").string();
    std::string sheet_;
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

TEST_F(MaskingTest, MaskChangesOnlyTheFourPlacesAndUnmaskRestoresTheFile) {
    MaskGraphicFile(path_);
    std::string masked = ReadAll(path_);
    ASSERT_EQ(masked.size(), sheet_.size());
    for (std::size_t i = 0; i < sheet_.size(); ++i) {
        // Offsets 0 and 1 hold "BM", 10 the low byte of the pixel data offset (0x36) and 14 the
        // byte 0x28.
        bool place = i == 0 || i == 1 || i == 10 || i == 14;
        EXPECT_EQ(masked[i] != sheet_[i], place) << "byte " << i;
    }
    EXPECT_NE(masked.substr(0, 2), "BM");
    UnmaskGraphicFile(path_);
    EXPECT_EQ(ReadAll(path_), sheet_);
    // Unmasking a plain sheet must change nothing, so it cannot simply toggle the bytes.
    UnmaskGraphicFile(path_);
    EXPECT_EQ(ReadAll(path_), sheet_);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(MaskingTest, MissingOrEmptySheetShowsFileErrorAndIsLeftAlone) {
    testsupport::ExpectBox("File Error!", pf::Answer::Ok, 2);
    std::string empty = (folder_.Path() / "Items.bmp").string();
    std::ofstream(empty, std::ios::binary).flush();
    UnmaskGraphicFile((folder_.Path() / "Missing.bmp").string());
    MaskGraphicFile(empty);
    ASSERT_EQ(boxes_.size(), 2u);
    for (const auto& box : boxes_) {
        EXPECT_EQ(box.text, "File Error!");
        EXPECT_EQ(box.title, "ERROR!");
        EXPECT_EQ(box.buttons, pf::Buttons::Ok);
        EXPECT_EQ(box.icon, pf::Icon::None);
    }
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "Missing.bmp"));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

TEST_F(MaskingTest, ASheetShorterThanTheHeaderKeepsItsLength) {
    // Of the four masked places only offsets 0 and 1 exist in these four bytes. Writing at 10 or
    // 14 would lengthen the file.
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << "BMxx";
    MaskGraphicFile(path_);
    EXPECT_EQ(std::filesystem::file_size(path_), 4u);
}

}  // namespace
