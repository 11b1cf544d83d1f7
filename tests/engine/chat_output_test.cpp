// Chat output: lines with their leading break, the tag parser's formats read back from the boxes.
#include "engine/chat_output.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/controls.h"
#include "platform/runtime.h"
#include "support/temp_folder.h"
#include "windows/frm_vx.h"

namespace {

// A stretch of text in one format, as a player sees it.
struct Styled {
    std::string text;
    // A console colour number from 0 to 15, or -1 for a colour outside that set.
    long colour;
    bool bold = false;
    bool italic = false;
    bool operator==(const Styled&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison of runs shows text and
// formats instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Styled& run) {
    return os << '"' << run.text << "\" colour " << run.colour << (run.bold ? " bold" : "")
              << (run.italic ? " italic" : "");
}

// Works backwards from colour to number by trying each one. The loop must stay within 0 to 15,
// because ConsoleColour raises an error beyond them.
long ColourNumber(const QColor& colour) {
    for (long n = 0; n <= 15; ++n) {
        if (ConsoleColour(n) == colour) return n;
    }
    return -1;
}

// The box's visible text in runs of one format; line breaks belong to no run.
std::vector<Styled> Runs(const pf::RichTextBox& box) {
    // Neighbouring fragments with equal colour, weight and slant are joined, even across line
    // breaks, so the expected runs do not depend on how Qt splits the text. An empty line has no
    // fragment and adds no run.
    std::vector<Styled> runs;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            Styled run{fragment.text().toStdString(), ColourNumber(format.foreground().color()),
                       format.fontWeight() >= QFont::Bold, format.fontItalic()};
            if (!runs.empty() && runs.back().colour == run.colour && runs.back().bold == run.bold &&
                runs.back().italic == run.italic) {
                runs.back().text += run.text;
            } else {
                runs.push_back(run);
            }
        }
    }
    return runs;
}

// Each fragment overwrites the one before, so the last one of the last line counts. If that line
// is empty, the result is a default format.
QTextCharFormat LastFormat(const pf::RichTextBox& box) {
    QTextBlock last = box.document()->lastBlock();
    QTextCharFormat format;
    for (auto it = last.begin(); !it.atEnd(); ++it) format = it.fragment().charFormat();
    return format;
}

// The caret stands one character before the end, in the document's own counting.
int CaretFromEnd(const pf::RichTextBox& box) {
    // Qt counts a closing paragraph mark, so the end position is the count less one. For "\r\none"
    // the count is 5, the end is 4, and a caret at 3 gives 1.
    return box.document()->characterCount() - 1 - box.textCursor().position();
}

class ChatOutputTest : public ::testing::Test {
protected:
    // Has to come before the first use of frmVX(), whose load reads the filter words from the
    // program folder.
    void SetUp() override { folder_.UseAsProgramFolder(); }
    testsupport::TempFolder folder_;
};

TEST_F(ChatOutputTest, ConsoleColoursAreTheSixteenOfTheConsole) {
    EXPECT_EQ(ConsoleColour(0), QColor(0, 0, 0));
    EXPECT_EQ(ConsoleColour(6), QColor(128, 128, 0));
    EXPECT_EQ(ConsoleColour(7), QColor(192, 192, 192));
    EXPECT_EQ(ConsoleColour(9), QColor(0, 0, 255));
    EXPECT_EQ(ConsoleColour(15), QColor(255, 255, 255));
    // The nearest numbers on either side of the valid range.
    for (long invalid : {-1L, 16L}) {
        try {
            ConsoleColour(invalid);
            ADD_FAILURE() << invalid;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.Number(), rt::kInvalidArgument);
        }
    }
}

TEST_F(ChatOutputTest, LinesBeginWithTheirLineBreakAndKeepTheCaretBeforeTheEnd) {
    AddChatText("one", 12);
    AddChatText("", 7);
    AddChatText("two", 10);
    // The break comes before each line and not after it, so the empty line shows as two breaks in
    // a row and nothing follows "two".
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\none\r\n\r\ntwo");
    EXPECT_EQ(Runs(frmVX().txtDefault), (std::vector<Styled>{{"one", 12}, {"two", 10}}));
    EXPECT_EQ(CaretFromEnd(frmVX().txtDefault), 1);

    AddFightText("hit", 4);
    EXPECT_EQ(frmVX().txtFight.Text(), "\r\nhit");
    EXPECT_EQ(Runs(frmVX().txtFight), (std::vector<Styled>{{"hit", 4, true}})) << "the log is bold";
}

// One line as passed to AddTaggedText, the colour of its untagged text, and the runs it must leave
// in the box.
struct TaggedCase {
    const char* line;
    long colour;
    std::vector<Styled> runs;
};

// The kinds of tag are tried in a fixed order and the first one found in the line is the only one
// applied. In "A<r>B<r>C" each "<r>" is cut out and colours what follows, so B and C both get 4
// and join into one run. "<bold>" and "<italic>" keep the line's own colour, and "<R>" is no tag
// because letter case counts.
TEST_F(ChatOutputTest, TaggedLinesTakeTheFirstTagKindFromEachOfItsPlacesToTheEnd) {
    const TaggedCase cases[] = {
        {"\r\nA<b>B", 7, {{"A", 7}, {"B", 1}}},
        {"\r\nA<g>B", 7, {{"A", 7}, {"B", 2}}},
        {"\r\nA<r>B<r>C", 7, {{"A", 7}, {"BC", 4}}},
        {"\r\nA<y>B", 7, {{"A", 7}, {"B", 14}}},
        {"\r\nA<br>B", 7, {{"A", 7}, {"B", 6}}},
        {"\r\nA<c>B", 7, {{"A", 7}, {"B", 11}}},
        {"\r\nA<m>B", 7, {{"A", 7}, {"B", 5}}},
        {"\r\nA<bb>B", 7, {{"A", 7}, {"B", 9}}},
        {"\r\nA<rb>B", 7, {{"A", 7}, {"B", 12}}},
        {"\r\nA<bold>B", 10, {{"A", 10}, {"B", 10, true, false}}},
        {"\r\nA<italic>B", 3, {{"A", 3}, {"B", 3, false, true}}},
        // "<b>" is looked for first, so "<g>" stays as text.
        {"\r\n<g>A<b>B", 15, {{"<g>A", 15}, {"B", 1}}},
        // Only the first kind is cut: "<rb>" stays inside the red pieces.
        {"\r\nA<r>B<rb>C", 7, {{"A", 7}, {"B<rb>C", 4}}},
        {"\r\nA<g>", 12, {{"A", 12}}},
        {"\r\nA<R>B", 7, {{"A<R>B", 7}}},
        {"\r\nplain", 13, {{"plain", 13}}},
        // Outside text is text: markup of any other kind shows as it was sent.
        {"\r\n<i>x</i> &amp; <font color=red>y", 7, {{"<i>x</i> &amp; <font color=red>y", 7}}},
    };
    for (const TaggedCase& c : cases) {
        // Each row must start from an empty box, as the whole text is compared.
        frmVX().txtDefault.clear();
        AddTaggedText(c.line, c.colour);
        EXPECT_EQ(Runs(frmVX().txtDefault), c.runs) << c.line;
        std::string shown;
        for (const Styled& run : c.runs) shown += run.text;
        // The expected text is built from the runs, so a tag that was not cut out fails here as
        // well. The single break is the one in the line itself: unlike AddChatText, AddTaggedText
        // adds none.
        EXPECT_EQ(frmVX().txtDefault.Text(), "\r\n" + shown) << c.line;
        EXPECT_EQ(CaretFromEnd(frmVX().txtDefault), 1) << c.line;
    }
}

TEST_F(ChatOutputTest, AnInvalidColourAppendsNothingAndRaisesInvalidArgument) {
    AddChatText("kept", 7);
    for (long colour : {16L, -1L}) {
        // The three functions share one signature, so a single loop can check that each raises the
        // error.
        for (auto add : {&AddTaggedText, &AddBigText, &AddChatText}) {
            try {
                add("\r\nA<r>B", colour);
                ADD_FAILURE() << colour;
            } catch (const rt::Error& error) {
                EXPECT_EQ(error.Number(), rt::kInvalidArgument);
            }
        }
    }
    // The colour has to be rejected before any text goes in; a late error would leave part of a
    // line behind "kept".
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\nkept");
}

TEST_F(ChatOutputTest, AnnouncementsAreLargeBoldItalicAndDoNotCarryOver) {
    AddBigText("\r\nHear ye", 14);
    QTextCharFormat big = LastFormat(frmVX().txtDefault);
    // value(0) gives an empty string for an empty list, so a missing family fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(big.fontFamilies().toStringList().value(0), "Arial");
    EXPECT_EQ(big.fontPointSize(), 14);
    EXPECT_TRUE(big.fontItalic());
    EXPECT_EQ(big.fontWeight(), QFont::Bold);
    EXPECT_EQ(CaretFromEnd(frmVX().txtDefault), 1);

    AddTaggedText("\r\nafter", 7);
    QTextCharFormat tagged = LastFormat(frmVX().txtDefault);
    EXPECT_EQ(tagged.fontFamilies().toStringList().value(0), "Verdana");
    EXPECT_EQ(tagged.fontPointSize(), 9);
    EXPECT_FALSE(tagged.fontItalic());
    EXPECT_NE(tagged.fontWeight(), QFont::Bold);

    // A second announcement is needed because the tagged line above has already gone back to the
    // normal font; now AddChatText follows large text directly.
    AddBigText("\r\nAgain", 14);
    AddChatText("plain", 7);
    QTextCharFormat plain = LastFormat(frmVX().txtDefault);
    EXPECT_EQ(plain.fontPointSize(), 9) << "a chat line after an announcement is in the box's font";
    EXPECT_FALSE(plain.fontItalic());
}

TEST_F(ChatOutputTest, AppendToTextBoxAddsTheTextAndOptionallyALineBreak) {
    // The window is declared first so that it is destroyed last. The box is its child, and a
    // parent destroyed earlier would try to delete an object on the stack.
    QWidget window;
    pf::MultiLineTextBox box(&window, "txtDebug", 0, 0, 200, 100);
    AppendToTextBox(box, "[GAME LOOP] (Processing Game Loop Done)", true);
    AppendToTextBox(box, "tail", false);
    // The break follows the text it was asked for, so there is none before the first line and none
    // after "tail".
    EXPECT_EQ(box.Text(), "[GAME LOOP] (Processing Game Loop Done)\r\ntail");
}

TEST_F(ChatOutputTest, TheComputerNameIsTheSystemsWithoutTrailingNul) {
    std::string name = GetComputerNameString();
    EXPECT_FALSE(name.empty());
    // The search covers the whole name, so a zero byte in the middle fails as well as one at the
    // end.
    EXPECT_EQ(name.find('\0'), std::string::npos);
}

}  // namespace
