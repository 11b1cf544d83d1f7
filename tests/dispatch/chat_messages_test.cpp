// The server's chat and announcement lines: each in its box, colour and markup, shown as plain
// text, or not at all when the player's chat view turns its channel off; the fight log and the
// private message pager lines with their colour rules.
#include "dispatch/chat_messages.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "engine/chat_output.h"
#include "platform/sound.h"
#include "support/temp_folder.h"
#include "windows/frm_chat_menu.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

using dispatchtest::Msg;

namespace {

// One run of text in one format.
struct Piece {
    std::string text;
    long colour;
    bool bold = false;
    bool italic = false;
    std::string font = "Verdana";
    int size = 9;
    bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Piece& p) {
    return os << '"' << p.text << "\" colour " << p.colour << (p.bold ? " bold" : "")
              << (p.italic ? " italic" : "") << ' ' << p.font << ' ' << p.size;
}

long ColourNumber(const QColor& colour) {
    for (long n = 0; n <= 15; ++n) {
        if (ConsoleColour(n) == colour) return n;
    }
    return -1;
}

// The pieces of every line of the box after the first (empty) one, line by line.
std::vector<std::vector<Piece>> Lines(const pf::RichTextBox& box) {
    std::vector<std::vector<Piece>> lines;
    for (QTextBlock block = box.document()->begin().next(); block.isValid(); block = block.next()) {
        std::vector<Piece> pieces;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat format = it.fragment().charFormat();
            pieces.push_back({it.fragment().text().toStdString(),
                              ColourNumber(format.foreground().color()),
                              format.fontWeight() >= QFont::Bold, format.fontItalic(),
                              format.fontFamilies().toStringList().value(0).toStdString(),
                              static_cast<int>(format.fontPointSize())});
        }
        lines.push_back(pieces);
    }
    return lines;
}

class IncomingChat : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        frmVX().txtDefault.SetText("");
        frmVX().txtFight.SetText("");
        frmVX().txtPmChat.SetText("");
    }

    testsupport::TempFolder folder_;
    dispatchtest::Boxes boxes_;
};

TEST_F(IncomingChat, EachLineInItsColourAndMarkup) {
    const struct {
        std::string message;
        std::vector<Piece> shown;  // empty: nothing is shown
    } cases[] = {
        {Msg("saymsg", {"Ann: hello", "15"}), {{"Ann: hello", 15}}},
        {Msg("SAYMSG", {"Ann: shouting", "14"}), {{"Ann: shouting", 14}}},
        {Msg("globalmsg", {"Sale <r>today<r> only", "7"}), {{"Sale ", 7}, {"today only", 4}}},
        {Msg("broadcastmsg", {"<g>green <b>blue", "15"}), {{"<g>green ", 15}, {"blue", 1}}},
        {Msg("newbiemsg", {"Hi <bold>all", "10", "3"}), {{"Hi ", 10}, {"all", 10, true}}},
        {Msg("playermsg", {"psst <italic>quiet", "8"}), {{"psst ", 8}, {"quiet", 8, false, true}}},
        {Msg("mapmsg", {"<R>not a tag", "2"}), {{"<R>not a tag", 2}}},
        // Outside text is shown as it is, never read as markup of the box.
        {Msg("adminmsg", {"<a href='x'>link</a> &amp; <html>", "12"}),
         {{"<a href='x'>link</a> &amp; <html>", 12}}},
        {Msg("godmsg", {"Server restart", "12"}),
         {{"Server restart", 12, true, true, "Arial", 14}}},
        // Junk reads as colour 0.
        {Msg("saymsg", {"dark", "junk"}), {{"dark", 0}}},
        // A colour outside the console's sixteen shows nothing.
        {Msg("saymsg", {"lost", "16"}), {}},
        {Msg("godmsg", {"lost", "-1"}), {}},
    };
    for (const auto& row : cases) {
        frmVX().txtDefault.SetText("");
        HandleServerMessage(row.message);
        std::vector<std::vector<Piece>> expected;
        if (!row.shown.empty()) expected.push_back(row.shown);
        EXPECT_EQ(Lines(frmVX().txtDefault), expected) << row.message.substr(0, 10);
    }
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

// Beyond 16 bits the colour is the overflow error, reported with both boxes; such a line was once
// dropped without a word.
TEST_F(IncomingChat, ChatColourBeyondSixteenBitsIsReportedAsOverflow) {
    for (const std::string& message :
         {Msg("saymsg", {"lost", "40000"}), Msg("newbiemsg", {"lost", "-32769", "1"}),
          Msg("godmsg", {"lost", "32768"})}) {
        boxes_.Clear();
        dispatchtest::ExpectErrorReports({6});
        HandleServerMessage(message);
        EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{6}) << message.substr(0, 8);
        EXPECT_EQ(boxes_.Calls().size(), 2u);
    }
    EXPECT_EQ(frmVX().txtDefault.Text(), "");
}

TEST_F(IncomingChat, AChannelTurnedOffShowsNothingButAnnouncementsStillShow) {
    frmChatMenu().chkDefault(0).SetValue(0);
    frmChatMenu().chkDefault(1).SetValue(1);
    for (const char* name : {"saymsg", "globalmsg", "newbiemsg", "mapmsg", "godmsg"}) {
        HandleServerMessage(Msg(name, {name, "15", "1"}));
    }
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\nmapmsg\r\ngodmsg");
    for (long box = 0; box <= 5; ++box) frmChatMenu().chkDefault(box).SetValue(0);
    HandleServerMessage(Msg("playermsg", {"unseen", "15"}));
    HandleServerMessage(Msg("godmsg", {"seen", "15"}));
    EXPECT_EQ(frmVX().txtDefault.Text(), "\r\nmapmsg\r\ngodmsg\r\nseen");
}

// Each line starts with its break, in its own colour, also while the fight log is hidden.
TEST_F(IncomingChat, FightLinesGoToTheFightLogEachInItsColour) {
    frmVX().lblChatBarRight_Click();
    ASSERT_FALSE(frmVX().txtFight.isVisibleTo(&frmVX()));
    EXPECT_EQ(HandleFightMsg(Fields(Msg("fightmsg", {"You hit", "10"}))), Next::ChatTail);
    HandleFightMsg(Fields(Msg("fightmsg", {"It bites", "12"})));
    EXPECT_EQ(frmVX().txtFight.Text(), "\r\nYou hit\r\nIt bites");
    std::vector<std::vector<Piece>> lines = Lines(frmVX().txtFight);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].back().colour, 10);
    EXPECT_EQ(lines[1].back().colour, 12);
    EXPECT_EQ(frmVX().txtDefault.Text(), "");
}

// Outside the console's colours the colour is given up but the line still goes in, in the colour
// the box has at its end; beyond 16 bits the message stops before anything goes in.
TEST_F(IncomingChat, FightLineColourOutsideTheConsole) {
    HandleFightMsg(Fields(Msg("fightmsg", {"green", "10"})));
    HandleFightMsg(Fields(Msg("fightmsg", {"still green", "99"})));
    std::vector<std::vector<Piece>> lines = Lines(frmVX().txtFight);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].back().text, "still green");
    EXPECT_EQ(lines[1].back().colour, 10);
    try {
        HandleFightMsg(Fields(Msg("fightmsg", {"too large", "40000"})));
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.Number(), rt::kOverflow);
    }
    EXPECT_EQ(frmVX().txtFight.Text(), "\r\ngreen\r\nstill green");
}

TEST_F(IncomingChat, PrivateMessagesGoToThePagerWithABeepWhileSoundsAreAllowed) {
    std::vector<pf::SoundRequest::Kind> sounds;
    pf::SetSoundListener([&](const pf::SoundRequest& request) { sounds.push_back(request.kind); });
    frmOptions().chkOption7.SetValue(1);
    EXPECT_EQ(HandlePlayerPmMsg(Fields(Msg("playerpmmsg", {"Ann: psst", "13"}))), Next::ChatTail);
    frmOptions().chkOption7.SetValue(0);
    HandlePlayerPmMsg(Fields(Msg("playerpmmsg", {"Bob: hey", "11"})));
    pf::SetSoundListener(nullptr);
    EXPECT_EQ(frmVX().txtPmChat.Text(), "\r\nAnn: psst\r\nBob: hey");
    std::vector<std::vector<Piece>> lines = Lines(frmVX().txtPmChat);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].back().colour, 13);
    EXPECT_EQ(lines[1].back().colour, 11);
    EXPECT_EQ(sounds, std::vector<pf::SoundRequest::Kind>{pf::SoundRequest::Kind::Beep});
    EXPECT_EQ(frmVX().txtDefault.Text(), "");
}

}  // namespace
