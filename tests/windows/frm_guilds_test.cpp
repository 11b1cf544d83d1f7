// The guild panel driven as a player does: the guild commands on the wire, the warning and look-up
// with their refusals, the rank box, the guild chat out and back, and the refresh by rank.
#include "windows/frm_guilds.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "dispatch/dispatch_fixture.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "support/pump.h"

using testsupport::ChatLine;
using testsupport::LinesOf;
using testsupport::Wire;

namespace {

// Each test starts with the panel open and active for a player of the guild Oakhollow at rank 6.
// Tests then act through real clicks and keys, and read the results from the wire (Sent), the
// message boxes (boxes_) and the panel's own controls.
class GuildPanel : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        SetPlayerGuild(OwnIndex, "Oakhollow");
        SetPlayerGuildAccess(OwnIndex, 6);
        forms::frmGuilds& panel = frmGuilds();
        panel.Show();
        // Qt gives keyboard focus only inside the active window, so without this the typing
        // helpers below would not reach a box.
        QApplication::setActiveWindow(&panel);
        QApplication::processEvents();
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

    // Keys arrive one at a time at the cursor, so the box can refuse single keys. Text already in
    // the box is not cleared first.
    static void TypeInto(pf::TextBox& box, const char* keys) {
        box.setFocus();
        QApplication::processEvents();
        QTest::keyClicks(&box, keys);
    }

    static void PressEnter(pf::TextBox& box) {
        box.setFocus();
        QApplication::processEvents();
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Reads the boxes without clearing them; a test that checks several rows has to empty boxes_
    // itself between rows. The title check does not stop the test, so a wrong title is reported
    // along with the box's text.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const pf::MsgBoxCall& call : boxes_) {
            EXPECT_EQ(call.title, "Brindlewood") << call.text;
            texts.push_back(call.text);
        }
        return texts;
    }

    // Being a member, this exists before SetUp loads the panel, so the panel's timers start under
    // it and run on only through Advance.
    testsupport::HeldClock clock_;
};

// The rows run in order on one panel and build on each other: " Bram ", typed in the third row, is
// still what the trainee and rank rows send. Names go out with their blanks, and an empty box goes
// out as an empty field.
TEST_F(GuildPanel, EachCommandSendsTheBoxesAsTheyStand) {
    forms::frmGuilds& w = frmGuilds();
    struct Case {
        const char* what;
        // Null when the row uses the boxes just as the row before left them.
        std::function<void()> before;
        pf::CommandButton* button;
        std::string wire;
    };
    const Case cases[] = {
        {"untouched boxes", nullptr, &w.cmdMember, Wire("GUILDMEMBER", {"Player Name"})},
        {"placeholders", nullptr, &w.Command1, Wire("MAKEGUILD", {"Player Name", "Guild Name"})},
        {"typed with blanks", [&] { w.txtName.SetText(" Bram "); }, &w.cmdDisown,
         Wire("GUILDDISOWN", {" Bram "})},
        {"hidden trainee button", nullptr, &w.cmdTrainee, Wire("GUILDTRAINEE", {" Bram "})},
        {"rank from the box", nullptr, &w.cmdAccess, Wire("GUILDCHANGEACCESS", {" Bram ", "6"})},
        {"empty rank box", [&] { w.txtAccess.SetText(""); }, &w.cmdAccess,
         Wire("GUILDCHANGEACCESS", {" Bram ", ""})},
        {"leaving", nullptr, &w.cmdLeave, Wire("GUILDLEAVE", {})},
        {"new guild", [&] { w.txtName.SetText(""), w.txtGuild.SetText("Reeds"); }, &w.Command1,
         Wire("MAKEGUILD", {"", "Reeds"})},
    };
    std::vector<std::string> expected;
    for (const Case& row : cases) {
        if (row.before) row.before();
        // A hidden button cannot be clicked with the mouse, so its click is raised directly; the
        // command behind it is still checked.
        if (row.button->VisibleFlag()) {
            Click(*row.button);
        } else {
            row.button->PerformClick();
        }
        expected.push_back(row.wire);
        // Sent gives everything since the start of the test, so the whole list is compared and a
        // stray extra command fails too. The test stops at the first mismatch because later rows
        // depend on the count and on the box text.
        ASSERT_EQ(Sent(expected.size()), expected) << row.what;
    }
    // The other rows build their expectation with Wire, so this one pins its raw bytes: ten
    // letters, a zero byte and 0xED make 12. The length must be given, or the string would end at
    // the zero byte.
    EXPECT_EQ(std::string(Wire("GUILDLEAVE", {})), std::string("GUILDLEAVE\0\xED", 12));
    EXPECT_TRUE(boxes_.empty());
}

// Rank 5 is refused and ranks 6 and 7 pass. The name is trimmed here, unlike in the guild
// commands, and a name of blanks is still sent, as an empty field.
TEST_F(GuildPanel, WarningsNeedARankAboveFive) {
    testsupport::ExpectBox("You need a higher rank to issue warnings...");
    forms::frmGuilds& w = frmGuilds();
    const std::string warning = "You have been issued a Guild Warning!";
    struct Case {
        int rank;
        const char* name;
        std::vector<std::string> sent;
        std::vector<std::string> refusals;
    };
    const Case cases[] = {
        {5, " Bram ", {}, {"You need a higher rank to issue warnings..."}},
        {6, " Bram ", {Wire("playermsg", {"Bram", warning})}, {}},
        {7, "   ", {Wire("playermsg", {"", warning})}, {}},
    };
    // Sent returns the full history, so each row looks only at what lies past this mark. Row 7
    // asks for two messages and compares just the second.
    std::size_t sentSoFar = 0;
    for (const Case& row : cases) {
        SetPlayerGuildAccess(OwnIndex, row.rank);
        w.txtName.SetText(row.name);
        boxes_.clear();
        Click(w.cmdIssueWarning);
        std::vector<std::string> sent = Sent(sentSoFar + row.sent.size());
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(sentSoFar), sent.end()),
                  row.sent)
            << row.rank;
        sentSoFar = sent.size();
        EXPECT_EQ(Boxes(), row.refusals) << row.rank;
    }
}

TEST_F(GuildPanel, GuildStatusLooksUpTheTrimmedLowerCaseNameButNeverTheLord) {
    testsupport::ExpectBox("Please enter a name...");
    // The 2 matches the two spellings of the lord's name tried below, "tHORNE" and " THORNE ".
    testsupport::ExpectBox("You cannot search your lord.", pf::Answer::Ok, 2);
    forms::frmGuilds& w = frmGuilds();
    // Written with the panel already open, and the clicks below must still obey it. The blanks
    // round " Thorne " must not keep it from matching.
    WriteIniValue("SETUP", "ProtectedNames", " Thorne , Admin", SetupIniPath());
    for (const char* refused : {"   ", "tHORNE", " THORNE "}) {
        w.txtName.SetText(refused);
        Click(w.cmdGuildStatus);
    }
    // Outer blanks go and the inner one stays, so "bram oak" is looked up.
    w.txtName.SetText("  BraM Oak ");
    Click(w.cmdGuildStatus);
    w.txtName.SetText("admin");
    Click(w.cmdGuildStatus);
    // Exactly two requests also proves that the three refused names sent nothing.
    EXPECT_EQ(Sent(2), (std::vector<std::string>{Wire("playerinforequest", {"bram oak"}),
                                                 Wire("playerinforequest", {"admin"})}))
        << "only the first protected name is the lord";
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"Please enter a name...", "You cannot search your lord.",
                                        "You cannot search your lord."}));
}

TEST_F(GuildPanel, ProtectedNamesAreASettingWithTheDeliveredNamesAsDefault) {
    EXPECT_EQ(ProtectedNames(), (std::vector<std::string>{"Brindlewood", "Admin"}));
    // Splitting at the commas gives a blank, Thorne, an empty piece and Ivo. Blank pieces are
    // dropped and the rest trimmed, which matters because the look-up treats the first name as the
    // lord.
    WriteIniValue("SETUP", "ProtectedNames", " , Thorne,, Ivo ", SetupIniPath());
    EXPECT_EQ(ProtectedNames(), (std::vector<std::string>{"Thorne", "Ivo"}));
}

TEST_F(GuildPanel, TheRankBoxTakesOneDigitAndRefusesEveryOtherKey) {
    testsupport::ExpectBox("Guild Rank Levels can ONLY be set to Numbers!", pf::Answer::Ok, 2);
    forms::frmGuilds& w = frmGuilds();
    TypeInto(w.txtAccess, "x");
    EXPECT_EQ(w.txtAccess.Text(), "6");
    // The box holds a single character, so the 6 has to go before 3 can be taken; 4 then finds the
    // place filled and the text stays "3".
    QTest::keyClick(&w.txtAccess, Qt::Key_Backspace);
    QTest::keyClicks(&w.txtAccess, "34");
    QTest::keyClick(&w.txtAccess, Qt::Key_Return);
    EXPECT_EQ(w.txtAccess.Text(), "3");
    // Five keys were pressed, yet only two boxes may appear.
    ASSERT_EQ(boxes_.size(), 2u);
    for (const pf::MsgBoxCall& box : boxes_) {
        EXPECT_EQ(box.text, "Guild Rank Levels can ONLY be set to Numbers!");
        EXPECT_EQ(box.icon, pf::Icon::Critical);
        EXPECT_EQ(box.title, "Brindlewood");
    }
}

TEST_F(GuildPanel, GuildChatGoesOutAsTypedAndShowsOnlyWhatTheServerSendsBack) {
    forms::frmGuilds& w = frmGuilds();
    TypeInto(w.txtsayguildmsg, "   ");
    // A line of blanks clears the box but sends nothing: the single message expected below is the
    // second line, with its leading blanks kept.
    PressEnter(w.txtsayguildmsg);
    EXPECT_EQ(w.txtsayguildmsg.Text(), "");
    TypeInto(w.txtsayguildmsg, "  rally at the mill");
    PressEnter(w.txtsayguildmsg);
    EXPECT_EQ(w.txtsayguildmsg.Text(), "");
    EXPECT_EQ(Sent(1), std::vector<std::string>{Wire("guildmsg", {"  rally at the mill"})});
    // The player's own line is not shown locally; it appears once the server sends it back, with
    // the second field as its colour.
    EXPECT_EQ(w.txtGuildChat.Text(), "");

    HandleServerMessage(dispatchtest::Msg("guildmsg", {"Player1:   rally at the mill", "10"}));
    EXPECT_EQ(LinesOf(w.txtGuildChat),
              (std::vector<ChatLine>{{"Player1:   rally at the mill", 10}}));
    EXPECT_TRUE(ChatLines().empty()) << "guild chat stays out of the chat box";

    w.Hide();
    HandleServerMessage(dispatchtest::Msg("guildmsg", {"while hidden", "10"}));
    w.Show();
    EXPECT_EQ(LinesOf(w.txtGuildChat).size(), 1u) << "a hidden panel's line is not kept";
}

TEST_F(GuildPanel, TheChatHistoryHandsTheFocusToTheChatLine) {
    forms::frmGuilds& w = frmGuilds();
    // A scroll area takes its mouse clicks on the viewport, not on the widget itself. The setFocus
    // after it covers focus arriving without the mouse.
    QTest::mouseClick(w.txtGuildChat.viewport(), Qt::LeftButton);
    w.txtGuildChat.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &w.txtsayguildmsg);
}

// The rank controls hide only for a guild member below rank 5. The last row has no guild, so rank
// 1 leaves them showing.
TEST_F(GuildPanel, TheRefreshNamesThePanelAndHidesTheRankControlsFromLowRanks) {
    struct Case {
        const char* guild;
        int rank;
        bool rankControls;
    };
    for (Case row : {Case{"Oakhollow", 4, false}, Case{"Oakhollow", 0, false},
                     Case{"Oakhollow", 5, true}, Case{"", 1, true}}) {
        SetPlayerGuild(OwnIndex, row.guild);
        SetPlayerGuildAccess(OwnIndex, row.rank);
        // Unloading makes the next frmGuilds() load a fresh panel, with its design captions and a
        // newly started timer. The reference must be taken again after it.
        pf::Unload(frmGuilds());
        forms::frmGuilds& w = frmGuilds();
        w.Show();
        ASSERT_TRUE(w.tmrGuild.Enabled()) << "started by the load";
        EXPECT_EQ(w.lblGuildstuff(3).Caption(), "Guild Panel");
        // 999 and then 1 pin the delay at exactly 1000 milliseconds.
        clock_.Advance(999);
        EXPECT_EQ(w.lblGuildstuff(3).Caption(), "Guild Panel") << "a second after the load";
        clock_.Advance(1);
        // The two timers hand over to each other: the first refreshes the panel, stops and starts
        // the second, and the second starts the first again.
        ASSERT_TRUE(w.tmrGuild2.Enabled());
        EXPECT_FALSE(w.tmrGuild.Enabled());
        EXPECT_EQ(w.lblGuildstuff(3).Caption(), "Player1's Guild Book");
        EXPECT_EQ(w.lblGuildstuff(12).Caption(), "Player1's Personal HitList");
        EXPECT_EQ(w.lblGuildstuff(13).Caption(), "Player1's Guild War Board");
        EXPECT_EQ(w.cmdAccess.VisibleFlag(), row.rankControls) << row.guild << row.rank;
        EXPECT_EQ(w.txtAccess.VisibleFlag(), row.rankControls) << row.guild << row.rank;
        w.tmrGuild2_Timer();
        EXPECT_TRUE(w.tmrGuild.Enabled());
        EXPECT_FALSE(w.tmrGuild2.Enabled());
    }
}

TEST_F(GuildPanel, APanelLeftHiddenPastItsFirstRefreshKeepsItsDesign) {
    SetPlayerGuildAccess(OwnIndex, 2);
    pf::Unload(frmGuilds());
    forms::frmGuilds& w = frmGuilds();
    // Called directly while the panel has not been shown. The timer stops and does not start its
    // partner, so no later refresh comes.
    w.tmrGuild_Timer();
    EXPECT_FALSE(w.tmrGuild.Enabled());
    EXPECT_FALSE(w.tmrGuild2.Enabled());
    w.Show();
    clock_.Advance(1000);
    EXPECT_EQ(w.lblGuildstuff(3).Caption(), "Guild Panel");
    EXPECT_EQ(w.lblGuildstuff(12).Caption(), "Your HitList");
    EXPECT_EQ(w.lblGuildstuff(13).Caption(), "Guild War Book");
    // Rank 2 would hide this button in a refresh, so its showing proves that none took place.
    EXPECT_TRUE(w.cmdAccess.VisibleFlag());
}

TEST_F(GuildPanel, TheCloseBoxUnloadsThePanelAndItsChat) {
    testsupport::ExpectBox(
        "The Help Section is not currently done, for now, refer to the Game guide.");
    forms::frmGuilds& w = frmGuilds();
    EXPECT_EQ(w.Caption(), "Brindlewood Guild Panel");
    EXPECT_EQ(w.width(), 543);
    EXPECT_EQ(w.height(), 526);
    // Leaves a line in the chat, so that the empty chat after the reload means something.
    HandleServerMessage(dispatchtest::Msg("guildmsg", {"hello", "10"}));
    w.close();
    // Checked before frmGuilds() is called again, since that call loads a new panel. From here on
    // w refers to the closed one and must not be used.
    EXPECT_FALSE(pf::IsLoaded<forms::frmGuilds>());
    EXPECT_EQ(frmGuilds().txtGuildChat.Text(), "");
    EXPECT_FALSE(frmGuilds().Visible());
    EXPECT_EQ(frmGuilds().lstMembers.ListCount(), 3);
    EXPECT_FALSE(frmGuilds().cmdHelp.VisibleFlag());
    // The help button is hidden, so its handler is called directly.
    frmGuilds().cmdHelp_Click();
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "The Help Section is not currently done, for now, refer to the Game "
                           "guide."});
}

}  // namespace
