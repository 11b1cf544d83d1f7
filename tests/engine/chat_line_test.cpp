// The chat line typed into the real game window: Enter sends the message each prefix and channel
// calls for, Escape opens the logout box and keeps the text, the NPC being talked to hears the
// ordinary lines, and "Last Said" remembers the line.
#include "engine/chat_line.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/players.h"
#include "engine/movement.h"
#include "platform/text_codec.h"
#include "support/play_fixture.h"
#include "windows/frm_vx.h"

using testsupport::ChatLine;
using testsupport::kEnd;
using testsupport::kSep;
using testsupport::Wire;

namespace {

// Drives the chat line of the game window with key events and compares the messages that reach the
// test server, the feedback lines, the text left in the box and LastSaid. Type turns a string into
// key presses, and Enter wraps it: it empties the boxes, notes how many messages the server
// already has, types, presses Return and hands back just the newer messages. The table test sets
// the player's access, level and talk state before each row, because the rows share one window,
// one player and one connection.
class ChatLineTest : public testsupport::PlayFixture {
protected:
    // Types as a keyboard does, letters beyond ASCII included.
    static void Type(const std::string& text) {
        // QTest's char overload takes ASCII only, so other letters go out as a key event that
        // carries the typed text itself.
        for (QChar c : pf::ToQt(text)) {
            QString typed(c);
            Qt::Key key = static_cast<Qt::Key>(c.toUpper().unicode());
            if (c.unicode() < 128) {
                QTest::keyClick(&frmVX().txtSayMsg, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, &frmVX().txtSayMsg, key, typed, Qt::NoModifier);
            }
        }
    }

    // Types the line into the empty chat line and presses Enter; returns what went out for it.
    std::vector<std::string> Enter(const std::string& typed, std::size_t expected) {
        // Emptying the output box as well leaves only this line's feedback to compare with the
        // row.
        forms::frmVX& vx = frmVX();
        vx.txtSayMsg.SetText("");
        vx.txtDefault.SetText("");
        // The server keeps the messages of earlier rows, so the count is taken before typing. With
        // 7 messages already there and 2 expected, Sent is asked for 9 and the first 7 are
        // skipped.
        std::size_t before = server_.ReceivedCount();
        Type(typed);
        // Checked before Return, so that a lost or altered key press is told apart from a wrong
        // message.
        EXPECT_EQ(vx.txtSayMsg.Text(), typed);
        Key(Qt::Key_Return);
        std::vector<std::string> all = Sent(before + expected);
        return {all.begin() + static_cast<long>(before), all.end()};
    }
};

// After an apostrophe, access and level choose the channel: with access 0 or 1, level 14 still
// gives newbiemsg and level 15 gives broadcastmsg, while access 2 broadcasts even at level 3.
// Ordinary and newbie lines are trimmed and filtered; the staff broadcast, emote and global rows
// go out unfiltered.
TEST_F(ChatLineTest, EnterSendsWhatEachPrefixAndChannelCallsFor) {
    const std::string pickUp = Wire("mapgetitem", {});
    const struct {
        const char* what;
        std::string typed;
        long access;
        long level;
        bool npcTalk;
        // Compared as a list, so order counts: with an NPC listening, saymsg comes before
        // npcsaymsg.
        std::vector<std::string> wire;
        // Text and colour number of each feedback line; most rows expect none.
        std::vector<ChatLine> shown;
        // Empty except after a single blank, which stays in the box.
        std::string lineAfter;
        // The trimmed line as typed, prefix, capitals and unfiltered words included: "  Oh SHIT  "
        // is sent as "oh @!#$%" but remembered as "Oh SHIT". A single blank leaves the old value,
        // two blanks clear it.
        std::string lastSaid;
    } cases[] = {
        // A blank line is the pick-up key's: the chat line itself sends nothing.
        {"empty", "", 0, 10, false, {pickUp}, {}, "", ""},
        {"one blank",
         " ",
         0,
         10,
         false,
         {pickUp},
         {{"Please enter text before you speak....", 4}},
         " ",
         "earlier"},
        {"two blanks", "  ", 0, 10, false, {pickUp}, {}, "", ""},
        {"say",
         "Hello there",
         0,
         10,
         false,
         {Wire("saymsg", {"Hello there"})},
         {},
         "",
         "Hello there"},
        {"say trimmed and filtered",
         "  Oh SHIT  ",
         0,
         10,
         false,
         {Wire("saymsg", {"oh @!#$%"})},
         {},
         "",
         "Oh SHIT"},
        {"blank before the apostrophe",
         " 'quoted",
         0,
         10,
         false,
         {Wire("saymsg", {"'quoted"})},
         {},
         "",
         "'quoted"},
        {"apostrophe alone", "'", 0, 10, false, {}, {}, "", "'"},
        {"apostrophe and blanks", "'   ", 0, 10, false, {}, {}, "", "'"},
        {"newbie channel below level 15",
         "'Hi shit ",
         0,
         3,
         false,
         {Wire("newbiemsg", {"hi @!#$%"})},
         {},
         "",
         "'Hi shit"},
        {"newbie channel keeps the letter case without a filtered word",
         "'Hello All",
         1,
         14,
         false,
         {Wire("newbiemsg", {"Hello All"})},
         {},
         "",
         "'Hello All"},
        {"broadcast from level 15",
         "'Hi all",
         0,
         15,
         false,
         {Wire("broadcastmsg", {"Hi all"})},
         {},
         "",
         "'Hi all"},
        {"staff broadcast as typed",
         "' Hi shit ",
         2,
         3,
         false,
         {Wire("broadcastmsg", {" Hi shit "})},
         {},
         "",
         "' Hi shit"},
        {"emote as typed",
         "- waves shit ",
         0,
         10,
         false,
         {Wire("emotemsg", {" waves shit "})},
         {},
         "",
         "- waves shit"},
        {"minus and blanks", "-  ", 0, 10, false, {}, {}, "", "-"},
        {"private message",
         "!Bob hi there",
         0,
         10,
         false,
         {Wire("playerpmmsg", {"Bob", "hi there"})},
         {},
         "",
         "!Bob hi there"},
        {"private message with two blanks",
         "!Bob  hi",
         0,
         10,
         false,
         {Wire("playerpmmsg", {"Bob", " hi"})},
         {},
         "",
         "!Bob  hi"},
        {"private message to nobody",
         "! hi",
         0,
         10,
         false,
         {Wire("playerpmmsg", {"", "hi"})},
         {},
         "",
         "! hi"},
        {"private message without text",
         "!Bob",
         0,
         10,
         false,
         {},
         {{"Usage: !playername msghere", 4}},
         "",
         "!Bob"},
        {"private message with a trailing blank",
         "!Bob ",
         0,
         10,
         false,
         {},
         {{"Usage: !playername msghere", 4}},
         "",
         "!Bob"},
        {"global as typed",
         "\"Selling a shit sword",
         0,
         10,
         false,
         {Wire("globalmsg", {"Selling a shit sword"})},
         {},
         "",
         "\"Selling a shit sword"},
        {"double quote alone", "\"", 0, 10, false, {}, {}, "", "\""},
        {"equals sign below staff",
         "=hello",
         0,
         10,
         false,
         {Wire("saymsg", {"=hello"})},
         {},
         "",
         "=hello"},
        {"admin message",
         "=hello all",
         1,
         10,
         false,
         {Wire("adminmsg", {"hello all"})},
         {},
         "",
         "=hello all"},
        {"equals sign alone", "= ", 1, 10, false, {}, {}, "", "="},
        {"unknown command", "/dance", 0, 10, false, {Wire("saymsg", {"/dance"})}, {}, "", "/dance"},
        {"the NPC hears the filtered line",
         "Hello shit",
         0,
         10,
         true,
         {Wire("saymsg", {"hello @!#$%"}), Wire("npcsaymsg", {"hello @!#$%", "42"})},
         {},
         "",
         "Hello shit"},
        {"channels never reach the NPC",
         "-waves",
         0,
         10,
         true,
         {Wire("emotemsg", {"waves"})},
         {},
         "",
         "-waves"},
        {"commands never reach the NPC",
         "/who",
         0,
         10,
         true,
         {Wire("WHOSONLINE", {})},
         {},
         "",
         "/who"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Own().Access = static_cast<std::uint8_t>(row.access);
        Own().Level = row.level;
        // The first three rows each expect a pick-up message, so the tick of the row before must
        // not carry over.
        Own().PickupTick = 0;
        NpcTalkActive = row.npcTalk;
        // Set for every row, so that NpcTalkActive alone decides whether the NPC is told; 42 is
        // the number its message must carry.
        NpcTalkNum = 42;
        // A known earlier value shows whether a row replaced, cleared or kept it.
        LastSaid = "earlier";
        std::vector<std::string> sent = Enter(row.typed, row.wire.size());
        EXPECT_EQ(sent, row.wire);
        EXPECT_EQ(ChatLines(), row.shown);
        EXPECT_EQ(frmVX().txtSayMsg.Text(), row.lineAfter);
        EXPECT_EQ(LastSaid, row.lastSaid);
        // Enter never reaches the box as a character.
        EXPECT_EQ(frmVX().txtSayMsg.Text().find('\r'), std::string::npos);
    }
}

TEST_F(ChatLineTest, EscapeOpensTheLogoutBoxAndKeepsTheText) {
    forms::frmVX& vx = frmVX();
    QTest::keyClicks(&vx.txtSayMsg, "half a line");
    Key(Qt::Key_Escape);
    EXPECT_TRUE(vx.picLogout.Visible());
    EXPECT_EQ(vx.txtSayMsg.Text(), "half a line");
    // The whole list is compared, so Escape must add exactly this one line.
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"You are logging out of Brindlewood!", 12}}));

    // From any control of the window: the player list keeps the focus it is given.
    vx.picLogout.SetVisible(false);
    vx.treeUsers.setFocus();
    // Lets the focus change take effect before the key is sent.
    QApplication::processEvents();
    QTest::keyClick(&vx.treeUsers, Qt::Key_Escape);
    EXPECT_TRUE(vx.picLogout.Visible());
    EXPECT_EQ(vx.txtSayMsg.Text(), "half a line");
    // Neither Escape may have sent anything: opening the box is not yet a logout.
    EXPECT_TRUE(SentNames().empty());
}

// Characters that choose a channel or command at the start of a line have no effect of their own
// while typing; the line is interpreted only on Enter.
TEST_F(ChatLineTest, OtherKeysOnlyType) {
    QTest::keyClicks(&frmVX().txtSayMsg, "a/b'c!");
    EXPECT_EQ(frmVX().txtSayMsg.Text(), "a/b'c!");
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_TRUE(SentNames().empty());
}

// The separator and the terminator are taken out of the text, so a line holding them still goes
// out as exactly one message, without them.
TEST_F(ChatLineTest, FramingBytesInTheLineNeverSplitAMessage) {
    // Enter also checks that the box held the typed text unchanged, so the separator byte is
    // removed on the way out and not while typing. The other byte beyond ASCII, \xF1, must
    // survive.
    std::vector<std::string> sent = Enter("s\xED se\xF1or", 1);
    EXPECT_EQ(sent, (std::vector<std::string>{"saymsg" + kSep + "s se\xF1or" + kSep + kEnd}));

    forms::frmVX& vx = frmVX();
    std::size_t before = server_.ReceivedCount();
    // The explicit length 5 keeps the zero byte, which would otherwise end the string after "a".
    // The literal is split because "c" is a hex digit and would be read as part of \xED.
    vx.txtSayMsg.SetText(
        std::string("a\0b\xED"
                    "c",
                    5));
    // Confirms that both framing bytes reached the box; otherwise "abc" below would prove nothing
    // about their removal.
    ASSERT_EQ(vx.txtSayMsg.Text().size(), 5u);
    Key(Qt::Key_Return);
    std::vector<std::string> all = Sent(before + 1);
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              (std::vector<std::string>{"saymsg" + kSep + "abc" + kSep + kEnd}));
}

// With the link down the lines are dropped, but the chat line and the feedback go on as usual.
TEST_F(ChatLineTest, WithTheLinkDownTheLineIsStillDealtWith) {
    // The keys are sent directly from here on, as Enter works by counting messages that arrive at
    // the server.
    Disconnect();
    QTest::keyClicks(&frmVX().txtSayMsg, "hello");
    Key(Qt::Key_Return);
    EXPECT_EQ(frmVX().txtSayMsg.Text(), "");
    EXPECT_EQ(LastSaid, "hello");
    QTest::keyClicks(&frmVX().txtSayMsg, "/party");
    Key(Qt::Key_Return);
    // The only line shown, so the dropped "hello" produced no feedback of its own.
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"Usage: /party playernamehere", 4}}));
    EXPECT_TRUE(SentNames().empty());
}

}  // namespace
