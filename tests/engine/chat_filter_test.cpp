// The chat word filter: the built-in words and the player's words from filter.ini, what a line
// becomes, and how the options window stores a word.
#include "engine/chat_filter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/settings.h"
#include "support/temp_folder.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace {

// Checks the word filter through what it leaves behind: the FilterWords table, the text of
// filter.ini and the chat box of the game window. A test may first write words into the file, and
// they count only once LoadFilterWords has run, so seeding comes before loading. Slots 0 to 7 hold
// the built-in words and slots 8 to 16 the player's nine, so the file's key WordN lands in slot N
// + 7: Word3 is slot 10.
class ChatFilter : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }

    std::filesystem::path FilterFile() const { return folder_.Path() / "filter.ini"; }
    std::string Word(int k) const {
        return ReadIniValue("FILTER", "Word" + std::to_string(k), FilterFile().string());
    }
    void SetWord(int k, const char* word) const {
        WriteIniValue("FILTER", "Word" + std::to_string(k), word, FilterFile().string());
    }
    std::string FileText() const {
        std::ifstream in(FilterFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // FilterChatText puts its result into the chat box instead of returning it. The box starts as
    // "before", so a call that left it alone would be noticed, even for the empty line, whose
    // result is empty too.
    static std::string Filtered(const std::string& line) {
        frmVX().txtSayMsg.SetText("before");
        FilterChatText(line);
        return frmVX().txtSayMsg.Text();
    }

    testsupport::TempFolder folder_;
};

TEST_F(ChatFilter, AMissingFileIsCreatedWithNineEmptyWords) {
    LoadFilterWords();
    ASSERT_TRUE(std::filesystem::exists(FilterFile()));
    std::string text = FileText();
    // The raw text is searched as well, because an empty value read back does not by itself show
    // that the key was written.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_NE(text.find("Word" + std::to_string(k) + "="), std::string::npos) << k;
        EXPECT_EQ(Word(k), "") << k;
    }
    // A hit needs the stored word in lower case, as lines are lower-cased before the comparison; a
    // built-in word with a capital would match nothing.
    for (long slot = 0; slot <= 7; ++slot) {
        EXPECT_FALSE(FilterWords(slot).empty()) << slot;
        EXPECT_EQ(FilterWords(slot), rt::ToLower(FilterWords(slot))) << slot;
    }
    for (long slot = 8; slot <= 16; ++slot) EXPECT_EQ(FilterWords(slot), "") << slot;
}

// A hit lower-cases the whole line and masks just the matched letters, even inside a longer word:
// "BullShitter" becomes "bull@!#$%ter". A line without a hit keeps its letter case.
TEST_F(ChatFilter, LinesAndWhatTheyBecome) {
    SetWord(1, "darn");
    SetWord(2, "Heck");
    SetWord(9, "drat");
    LoadFilterWords();
    EXPECT_EQ(FilterWords(8), "darn");
    EXPECT_EQ(FilterWords(16), "drat");
    const struct {
        std::string line;
        std::string result;
    } cases[] = {
        {"Hello There, Friend", "Hello There, Friend"},
        {"What the SHIT", "what the @!#$%"},
        {"Shit and shit again", "@!#$% and @!#$% again"},
        {"BullShitter", "bull@!#$%ter"},
        {"Darn It", "@!#$% it"},
        {"drat, darn", "@!#$%, @!#$%"},
        // A word stored with a capital letter never matches a lower-cased line.
        {"Heck no", "Heck no"},
        {"heck no", "heck no"},
        {"", ""},
    };
    for (const auto& row : cases) EXPECT_EQ(Filtered(row.line), row.result) << row.line;
}

TEST_F(ChatFilter, AFilteredLineIsKeptWholeBeyondTheChatLinesLength) {
    LoadFilterWords();
    std::string line;
    // 39 times five characters is 195, within the 199 checked below. Each four-letter word grows
    // to a five-character mask, so the result has 39 * 6 = 234.
    for (int i = 0; i < 39; ++i) line += "shit ";
    ASSERT_LE(line.size(), 199u);
    std::string result = Filtered(line);
    EXPECT_EQ(result.size(), 39u * 6);
    EXPECT_EQ(result.substr(0, 12), "@!#$% @!#$% ");
}

TEST_F(ChatFilter, ASavedWordTakesItsSlotAtOnceAndAfterTheNextStart) {
    LoadFilterWords();
    SaveFilterWord(3, "blah");
    EXPECT_EQ(FilterWords(10), "blah");
    EXPECT_EQ(Word(3), "blah");
    EXPECT_EQ(Filtered("Blah Blah"), "@!#$% @!#$%");
    // Emptying the slot in memory first means the word can come back only from the file.
    FilterWords(10) = "";
    LoadFilterWords();
    EXPECT_EQ(FilterWords(10), "blah");
}

TEST_F(ChatFilter, SlotNumbersOutsideThePlayersNineCannotReplaceABuiltInWord) {
    LoadFilterWords();
    const auto words = FilterWords;
    const std::string file = FileText();
    // By the N + 7 rule, 0 and -1 would land on the built-in slots 7 and 6, and 10 on slot 17,
    // past the last one.
    for (long n : {0L, -1L, 10L, 255L}) SaveFilterWord(n, "nice");
    EXPECT_TRUE(FilterWords == words);
    EXPECT_EQ(FileText(), file);
    EXPECT_EQ(Filtered("shit happens, nice"), "@!#$% happens, nice");
}

TEST_F(ChatFilter, SavingAfterTheFileWentMissingWritesEveryWordAgain) {
    SetWord(1, "darn");
    LoadFilterWords();
    std::filesystem::remove(FilterFile());
    // Word1 can only come from memory here, since its file is gone: saving one word into a missing
    // file has to write all nine.
    SaveFilterWord(2, "drat");
    EXPECT_EQ(FilterWords(9), "drat");
    EXPECT_EQ(Word(1), "darn");
    EXPECT_EQ(Word(2), "drat");
    EXPECT_EQ(Word(9), "");
}

// The options window's "Update Filter" passes the slot digit and the trimmed word.
TEST_F(ChatFilter, UpdateFilterInTheOptionsWindow) {
    frmVX();  // its load reads the words
    forms::frmOptions& options = frmOptions();
    options.Show();
    const struct {
        const char* slot;
        const char* word;
        long changedSlot;  // -1: nothing changes
    } cases[] = {{"3", " gosh ", 10}, {"9", "drat", 16}, {"0", "nice", -1}, {"", "nice", -1}};
    for (const auto& row : cases) {
        const auto before = FilterWords;
        options.txtFiltNum.SetText(row.slot);
        options.txtFiltEdit.SetText(row.word);
        QTest::mouseClick(&options.lblFiltUp, Qt::LeftButton);
        // The expected table is the state before the click with at most one slot changed, so a
        // click that touched another slot fails too.
        auto expected = before;
        if (row.changedSlot >= 0) expected(row.changedSlot) = rt::Trim(row.word);
        EXPECT_TRUE(FilterWords == expected) << "slot box \"" << row.slot << '"';
    }
    EXPECT_EQ(Word(3), "gosh");
    EXPECT_EQ(Word(9), "drat");
}

}  // namespace
