// The guild panel's hit list and war board: stored in the settings, read back, their counters
// wrapping, the protected names, and the look-up from a hit list line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/settings.h"
#include "support/link_fixture.h"
#include "windows/frm_guilds.h"

namespace {

// These tests drive the guild window by mouse and check three things: what its lists show, which
// keys it writes to the settings, and what it sends. An add takes its slot from a counter stored
// beside the names, writes the name there, then stores the counter plus one. Adds, refusals and
// look-ups replace the lines on show with a message, so a test that needs the slots again must
// click Reload first. The hit list and the war board have separate counters and keys in one
// settings section, so many checks look at both.
class HitLists : public testsupport::LinkFixture {
protected:
    // The base set-up has to come first, since showing the window already reads the settings,
    // which the first test relies on when it checks the lists without clicking anything.
    void SetUp() override {
        LinkFixture::SetUp();
        frmGuilds().Show();
        QApplication::processEvents();
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

    // A key that is missing and a key with an empty value both read as "", so a check against ""
    // cannot tell them apart.
    static std::string Stored(const std::string& key) {
        return ReadIniValue("GUILDDATA", key, SetupIniPath());
    }

    static std::vector<std::string> Lines(const pf::ListBox& list) {
        std::vector<std::string> lines;
        for (long i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
        return lines;
    }

    // The slots run from 0 to 25, which makes 26 lines. An empty slot keeps its number, colon and
    // trailing space, as in "7: ", whereas an empty war board line is wholly blank.
    static std::vector<std::string> EmptyHitList() {
        std::vector<std::string> lines;
        for (int n = 0; n <= 25; ++n) lines.push_back(std::to_string(n) + ": ");
        return lines;
    }

    // Double-clicks a line of the hit list as a player does: a click selects it first.
    static void DoubleClickLine(long index) {
        // The click position comes from the entry's own rectangle, in the coordinates of the
        // list's viewport, so the events go to the viewport and not to the list itself.
        pf::ListBox& list = frmGuilds().HitListList;
        QPoint at = list.visualRect(list.Entry(index)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Reads the file raw, past the settings reader, so a test can see how keys are spelled and
    // where lines begin. Binary mode keeps the line ends as written.
    std::string SetupText() const {
        std::ifstream in(folder_.Path() / "Setup.ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(HitLists, TheLoadShowsEverySlotFromTheSettings) {
    EXPECT_EQ(Lines(frmGuilds().HitListList), EmptyHitList()) << "no GUILDDATA section";
    EXPECT_EQ(Lines(frmGuilds().GuildHitListList), std::vector<std::string>(26));

    // The key is in capitals here, while other tests use "Hitlist": the look-up must ignore case.
    WriteIniValue("GUILDDATA", "HITLIST7", "Bram", SetupIniPath());
    WriteIniValue("GUILDDATA", "GuildHitlist25", "Oak VS Reed @ (spring)", SetupIniPath());
    // The values were written after the window had loaded. Unloading it makes the next frmGuilds()
    // call load it afresh, so a reference taken before this line must not be used after it.
    pf::Unload(frmGuilds());
    std::vector<std::string> hits = EmptyHitList();
    hits[7] = "7: Bram";
    std::vector<std::string> wars(26);
    wars[25] = "Oak VS Reed @ (spring)";
    EXPECT_EQ(Lines(frmGuilds().HitListList), hits);
    EXPECT_EQ(Lines(frmGuilds().GuildHitListList), wars);
}

TEST_F(HitLists, PersonalAddStoresTheTrimmedNameInTheCountersSlot) {
    forms::frmGuilds& w = frmGuilds();
    w.HitListPlayer.SetText("  Bram ");
    Click(w.EnterPlayerToHitListBtn);
    // The message replaces the slot lines instead of joining them, so the list holds exactly one
    // line until the Reload below.
    EXPECT_EQ(Lines(w.HitListList), std::vector<std::string>{"Bram is now #0 on your hitlist...."});
    EXPECT_EQ(Stored("Members"), "1");
    EXPECT_EQ(Stored("Hitlist0"), "Bram");
    EXPECT_EQ(w.HitListPlayer.Text(), "  Bram ") << "the box is not cleared";
    EXPECT_EQ(SentMessages(0).size(), 0u) << "the lists are private notes";

    Click(w.loadhitlist);
    EXPECT_EQ(w.HitListList.List(0), "0: Bram");
    EXPECT_EQ(w.HitListList.List(1), "1: ");
}

TEST_F(HitLists, TheCounterWrapsAndUnreadableCountersStartAtSlotZero) {
    forms::frmGuilds& w = frmGuilds();
    struct Case {
        const char* counter;
        long slot;
    };
    // A counter gives a slot only if the whole text is a number that rounds into 0 to 25. " 3.5 "
    // becomes 4, "12ab" is not read as 12, and 26, -3 and the oversized number all fall back to 0.
    for (Case row : {Case{"", 0}, Case{"abc", 0}, Case{"12ab", 0}, Case{"25", 25}, Case{"26", 0},
                     Case{" 3.5 ", 4}, Case{"-3", 0}, Case{"99999999999", 0}}) {
        // Both counters get the same text, so one row proves the same rule for both lists.
        WriteIniValue("GUILDDATA", "Members", row.counter, SetupIniPath());
        WriteIniValue("GUILDDATA", "GuildMembers", row.counter, SetupIniPath());
        w.HitListPlayer.SetText("Ivo");
        Click(w.EnterPlayerToHitListBtn);
        w.GuildHitListPlayer.SetText("Ivo");
        Click(w.Command4);
        std::string slot = std::to_string(row.slot);
        EXPECT_EQ(w.HitListList.List(0), "Ivo is now #" + slot + " on your hitlist....")
            << row.counter;
        EXPECT_EQ(Stored("Hitlist" + slot), "Ivo") << row.counter;
        // The stored counter is the used slot plus one: "25" fills slot 25 and leaves 26, while
        // "26" fills slot 0 and leaves 1.
        EXPECT_EQ(Stored("Members"), std::to_string(row.slot + 1)) << row.counter;
        // The enemy and date boxes were never filled, which leaves two spaces after VS and empty
        // brackets.
        EXPECT_EQ(Stored("GuildHitlist" + slot), "Ivo VS  @ ()") << row.counter;
        EXPECT_EQ(Stored("GuildMembers"), std::to_string(row.slot + 1)) << row.counter;
    }
    // Twenty-seven adds in a row: the last overwrites slot 0.
    Click(w.hitlistreset);
    for (int n = 0; n < 27; ++n) {
        w.HitListPlayer.SetText("P" + std::to_string(n));
        Click(w.EnterPlayerToHitListBtn);
        // After P25 the counter stands at 26, one past the last slot. The wrap comes when the next
        // add reads it, so P26 lands in slot 0 and P25 stays in slot 25.
        if (n == 25) {
            EXPECT_EQ(Stored("Members"), "26");
        }
    }
    EXPECT_EQ(Stored("Members"), "1");
    EXPECT_EQ(Stored("Hitlist0"), "P26");
    EXPECT_EQ(Stored("Hitlist25"), "P25");
}

TEST_F(HitLists, AddRefusesNoNameAndProtectedNamesOnTheHitListOnly) {
    forms::frmGuilds& w = frmGuilds();
    WriteIniValue("SETUP", "ProtectedNames", "Thorne,Ivo", SetupIniPath());
    struct Case {
        const char* typed;
        const char* line;
    };
    // Names are compared trimmed and without regard to case, so " tHORNE " matches Thorne.
    for (Case row : {Case{"", "You need to enter a name........."},
                     Case{" ", "You need to enter a name........."},
                     Case{" tHORNE ", "You actually think you could kill him?"},
                     Case{"IVO", "You actually think you could kill him?"}}) {
        w.HitListPlayer.SetText(row.typed);
        Click(w.EnterPlayerToHitListBtn);
        EXPECT_EQ(Lines(w.HitListList), std::vector<std::string>{row.line}) << row.typed;
    }
    EXPECT_EQ(Stored("Members"), "") << "no refusal stores anything";

    w.HitListPlayer.SetText("  ");
    Click(w.EnterPlayerToHitListBtn);
    EXPECT_EQ(Lines(w.HitListList), std::vector<std::string>{" is now #0 on your hitlist...."});
    EXPECT_EQ(Stored("Members"), "1");

    for (const char* blank : {"", " "}) {
        w.GuildHitListPlayer.SetText(blank);
        Click(w.Command4);
        EXPECT_EQ(Lines(w.GuildHitListList),
                  std::vector<std::string>{"You need to enter a name........."});
    }
    // The protected list holds Thorne, yet the war board takes the name. Each of the three parts
    // is trimmed before the line is put together.
    w.GuildHitListPlayer.SetText(" Thorne ");
    w.GuildHitListEnemy.SetText(" Reed Clan");
    w.GuildHitListDate.SetText("midsummer ");
    Click(w.Command4);
    EXPECT_EQ(Lines(w.GuildHitListList),
              std::vector<std::string>{"Thorne VS Reed Clan @ (midsummer) added..."});
    EXPECT_EQ(Stored("GuildHitlist0"), "Thorne VS Reed Clan @ (midsummer)");
}

// The settings writer keeps every value on its own line, so a name cannot add a setting.
TEST_F(HitLists, ANameWithLineBreaksCannotAddASetting) {
    forms::frmGuilds& w = frmGuilds();
    w.HitListPlayer.SetText("Bram\r\nMembers=20");
    Click(w.EnterPlayerToHitListBtn);
    // The second add shows that the counter was not changed by the typed text: it reads 1, fills
    // slot 1 and leaves 2. With Members at 20 it would have gone elsewhere.
    Click(w.EnterPlayerToHitListBtn);
    EXPECT_EQ(Stored("Members"), "2");
    EXPECT_EQ(Stored("Hitlist1"), "BramMembers=20");
    w.GuildHitListPlayer.SetText("Oak\nGuildMembers=9");
    Click(w.Command4);
    EXPECT_EQ(Stored("GuildMembers"), "1");
}

TEST_F(HitLists, ResetAndReloadEachTouchOnlyTheirOwnList) {
    forms::frmGuilds& w = frmGuilds();
    w.HitListPlayer.SetText("Bram");
    Click(w.EnterPlayerToHitListBtn);
    w.GuildHitListPlayer.SetText("Oak");
    Click(w.Command4);

    // Both lists hold an entry by now, so a reset that reached too far would show in the other
    // list's keys.
    Click(w.hitlistreset);
    EXPECT_EQ(w.HitListList.ListCount(), 0);
    EXPECT_EQ(Stored("Members"), "0");
    EXPECT_EQ(Stored("Hitlist0"), "");
    EXPECT_EQ(Stored("GuildHitlist0"), "Oak VS  @ ()");
    Click(w.loadhitlist);
    EXPECT_EQ(Lines(w.HitListList), EmptyHitList());

    Click(w.Command2);
    EXPECT_EQ(w.GuildHitListList.ListCount(), 0);
    EXPECT_EQ(Stored("GuildMembers"), "0");
    Click(w.Command3);
    EXPECT_EQ(Lines(w.GuildHitListList), std::vector<std::string>(26));

    // Without a settings file, a Reload writes its own list's keys only, creating the file.
    std::filesystem::remove(folder_.Path() / "Setup.ini");
    Click(w.Command3);
    EXPECT_EQ(w.GuildHitListList.ListCount(), 0);
    EXPECT_EQ(Stored("GuildMembers"), "0");
    std::string file = SetupText();
    EXPECT_NE(file.find("[GUILDDATA]"), std::string::npos);
    EXPECT_NE(file.find("GuildHitList25="), std::string::npos);
    // The leading line break ties the match to the start of a line; without it "HitList" would
    // also be found inside "GuildHitList25". The Members check below works the same way.
    EXPECT_EQ(file.find("\nHitList"), std::string::npos);
    EXPECT_EQ(file.find("\nMembers"), std::string::npos);
    EXPECT_EQ(Lines(w.HitListList), EmptyHitList()) << "the other list is left as it was";
}

TEST_F(HitLists, DoubleClickLooksTheLinesNameUpUnlessItIsTheLord) {
    forms::frmGuilds& w = frmGuilds();
    WriteIniValue("SETUP", "ProtectedNames", "Thorne,Ivo", SetupIniPath());
    WriteIniValue("GUILDDATA", "Hitlist3", "Bram Oak", SetupIniPath());
    WriteIniValue("GUILDDATA", "Hitlist12", "Thorne", SetupIniPath());
    WriteIniValue("GUILDDATA", "Hitlist13", "THORNE", SetupIniPath());
    Click(w.loadhitlist);

    // The name is the line from its fourth character on, trimmed. "3: Bram Oak" gives "Bram Oak"
    // directly, and "12: Thorne" gives " Thorne", whose space the trim removes.
    DoubleClickLine(12);
    EXPECT_EQ(Lines(w.HitListList), std::vector<std::string>{"You cannot haunt your lord..."});
    Click(w.loadhitlist);
    DoubleClickLine(4);
    EXPECT_EQ(Lines(w.HitListList), std::vector<std::string>{"Please select a name."});
    // A message line is read like any other: from its fourth character on.
    DoubleClickLine(0);
    Click(w.loadhitlist);
    DoubleClickLine(3);
    Click(w.loadhitlist);
    // Unlike the check on adding, the lord's name is compared with its case here, so THORNE is
    // looked up while Thorne in slot 12 is refused.
    DoubleClickLine(13);
    EXPECT_EQ(Lines(w.HitListList), (std::vector<std::string>{"", "Searching for THORNE....", "",
                                                              "Search for THORNE complete.", "",
                                                              "Check main chat for results."}));
    // Five lines were double-clicked but three requests are expected: the lord's line and the
    // empty slot 4 send nothing.
    EXPECT_EQ(SentMessages(3),
              (std::vector<std::string>{BuildMessage("playerinforequest", {"ase select a name."}),
                                        BuildMessage("playerinforequest", {"Bram Oak"}),
                                        BuildMessage("playerinforequest", {"THORNE"})}));

    // A mouse double-click would select a line first, so the case with no selection calls the
    // handler directly.
    w.HitListList.SetListIndex(-1);
    w.HitListList_DblClick();
    EXPECT_EQ(Lines(w.HitListList), std::vector<std::string>{"Please select a name."});
}

}  // namespace
