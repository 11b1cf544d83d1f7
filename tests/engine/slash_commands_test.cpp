// Every typed command, typed into the real game window's chat line and sent with Enter: what goes
// out on the wire, what the chat box shows in which colour, which windows and panels open, what
// the chat line keeps and what changes in the own player's row.
#include "engine/slash_commands.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "editors/frm_editor.h"
#include "engine/game_loop.h"
#include "engine/weather.h"
#include "frontend/frm_guide.h"
#include "frontend/startup.h"
#include "platform/form.h"
#include "platform/text_codec.h"
#include "support/play_fixture.h"
#include "windows/buddy_list.h"
#include "windows/frm_bank.h"
#include "windows/frm_buddy_list.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// A message compared by its name only, for the whole map that "/reloadmap" sends.
std::string NameOnly(const char* name) {
    // The result holds no null character, and Run takes that as the sign to compare just the part
    // of the sent packet before its first null.
    return name;
}

// The complete help in order, each line with its colour number. Both the "/help" row and the
// question mark test compare against it, so a change to the help text has to be made here once.
std::vector<ChatLine> HelpLines() {
    const std::string separator(38, '=');
    return {
        {separator, 10},
        {"On-Screen Commands:", 13},
        {"Right-Click on the Gamescreen to open the player ability menu", 5},
        {"Right-Click on the Chat text bar to open the chat text option menu", 5},
        {"Click on the Special ability checkboxes to enable/disable Item Scanning and Special "
         "Attack[Shift + Ctrl] ",
         5},
        {"Click on the Overhead buttons to open corrisponding menus", 5},
        {separator, 10},
        {"Social Commands:", 13},
        {"'YourTextHere = Broadcast/Global Message", 5},
        {"-YourTextHere = Emote Message", 5},
        {"\"YourTextHere = Auction Message", 5},
        {"!NameHere YourTextHere = Player Message", 5},
        {separator, 10},
        {"Available Hotkeys:", 13},
        {"F1: Assigned to last action done in the onscreen right-click menu", 5},
        {"F2-F4: Uses potions in inventory ordered Health, Mana, Stamina", 5},
        {"F5-F8: Casts memorized spells assigned in spellbook", 5},
        {separator, 10},
        {"Available Text Commands:", 13},
        {"/help, /info, /who, /fps, /inv, /inven, /stats, /train, /skills, /trade, /party, /join, "
         "/leave, /sleep, /killcount, /pkcount, /deathcount, /questcount, /cpun, /addbuddy "
         "(playername), /bank, /profile, /setprofile, /getprofile, /class, /afk, /guide, /spell, "
         "/option, /guilds, /wantguild, /train, /buddylist, /trade, /stuck, /willtrade, /time",
         5},
        {separator, 10},
    };
}

// One typed line and everything it may cause. Run compares packets, chat lines, open windows and
// the chat line itself in full, so an empty list means that nothing of that kind may happen.
struct CommandCase {
    // Typed key by key exactly as written, blanks and capitals included, since some commands
    // depend on both.
    std::string typed;
    // The access level in the player's row. The same line can be a command at one level and
    // ordinary speech below it.
    long access;
    // Packets this row alone sends, in order.
    std::vector<std::string> wire;
    std::vector<ChatLine> shown;
    // Names as Opened gives them. As a set it does not depend on the order in which the windows
    // opened.
    std::set<std::string> opened;
    // Whether the text stays in the chat line after Enter, as it does for several refused
    // commands, or is emptied.
    bool kept;
    // Sets the scene before the line is typed.
    std::function<void(Player&)> setup = nullptr;
    // Checks the own row and the like afterwards.
    std::function<void(const Player&)> check = nullptr;
};

// Carries one window, one connection and one prepared player through a whole table of commands.
// SetUp fixes the values the commands print or copy, Run plays a single row against them, and
// Opened and CloseEverything look after the windows between rows.
class SlashCommands : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because the lines below already use the player's row it
        // prepares.
        PlayFixture::SetUp();
        // Two different maxima, so that "/heal" must give 80 and "/mana" 70 and a mix-up of the
        // two would show.
        Own().MaxHP = 80;
        Own().MaxMP = 70;
        Own().Class = 1;
        // Classes 0 to 2 exist. Class 1 gives "/class" its answer, and the row that sets class 9
        // lies outside the table.
        Classes.Redim(0, 2);
        Classes(1).Name = rt::FixedText("Ranger", kNameLength);
        DayNightNames(0) = "Day";
        DayNightNames(1) = "Night";
        CurrentMap.Name = rt::FixedText("Oakvale", kNameLength);
        CurrentMap.Moral = 2;
        // Four different neighbours, so "/mapdata" cannot swap two sides unnoticed.
        CurrentMap.Up = 2;
        CurrentMap.Right = 3;
        CurrentMap.Down = 4;
        CurrentMap.Left = 5;
        ::Tile& tile = CurrentMap.Tile(10, 6);
        // The tile under the player's starting cell, which "/tiledata" lists. The values include a
        // negative number and a zero, and both must be printed.
        tile.Data1 = 7;
        tile.Data2 = -1;
        tile.Data3 = 0;
        tile.Data4 = 250;
        // The blanks around the name are there to be removed: the packet and the chat line of
        // "/cpun" both expect it without them.
        WriteIniValue("SETUP", "CPUN", " DESK-7 ", SetupIniPath());
        // Taken last, so the copy holds everything set above. Run puts it back before each row.
        baseline_ = Own();
    }

    // The windows and panels the commands open, by name, that are shown now.
    static std::set<std::string> Opened() {
        forms::frmVX& vx = frmVX();
        std::set<std::string> shown;
        auto form = [&](const char* name) {
            // A form that is not loaded gives null here and counts as closed.
            pf::Form* window = pf::FindLoadedForm(name);
            if (window && window->Visible()) shown.insert(name);
        };
        for (const char* name :
             {"frmBank", "frmBuddyList", "frmGuide", "frmGuilds", "frmOptions", "frmEditor"})
            form(name);
        // The panels belong to the game window, so they are reached through its members and paired
        // with the names the rows use.
        const std::pair<const char*, pf::PictureBox*> panels[] = {
            {"picLogout", &vx.picLogout},        {"VisInventory", &vx.VisInventory},
            {"CharStats", &vx.CharStats},        {"picPlayerSpells", &vx.picPlayerSpells},
            {"Training", &vx.Training},          {"ShopPicture", &vx.ShopPicture},
            {"SkillList", &vx.SkillList},        {"showskills", &vx.showskills},
            {"picChatScript", &vx.picChatScript}};
        for (const auto& [name, panel] : panels) {
            if (panel->Visible()) shown.insert(name);
        }
        return shown;
    }

    // Covers the same windows and panels as Opened. The two lists have to stay in step: a window
    // known to Opened alone would stay open and fail the rows that follow.
    static void CloseEverything() {
        for (const char* name :
             {"frmBank", "frmBuddyList", "frmGuide", "frmGuilds", "frmOptions", "frmEditor"}) {
            if (pf::Form* window = pf::FindLoadedForm(name)) window->Hide();
        }
        forms::frmVX& vx = frmVX();
        for (pf::PictureBox* panel :
             {&vx.picLogout, &vx.VisInventory, &vx.CharStats, &vx.picPlayerSpells, &vx.Training,
              &vx.ShopPicture, &vx.SkillList, &vx.showskills, &vx.picChatScript}) {
            panel->SetVisible(false);
        }
    }

    // Resets the state, lets the row change it, types the line, presses Enter and then compares
    // the results. A failed ASSERT leaves this function but not the caller's loop, so the
    // remaining rows still run.
    void Run(const CommandCase& row) {
        // Adds the typed line and its access level to each failure message below. Without it, a
        // failure would point at the same few lines whichever row caused it.
        SCOPED_TRACE("\"" + row.typed + "\" at access " + std::to_string(row.access));
        // The whole row is restored first and the access level set after it, since the copy would
        // overwrite the level.
        Own() = baseline_;
        Own().Access = static_cast<std::uint8_t>(row.access);
        // These values live outside the player's row, so restoring the baseline does not reach
        // them. The 31 is what "/fps" must report.
        DayNight = 0;
        FramesPerSecond = 31;
        frmVX().tmrSleep.SetEnabled(false);
        CloseEverything();
        // The setup follows all the resets so that they cannot undo it: the "/admin" row opens the
        // inventory here and expects the command to close it.
        if (row.setup) row.setup(Own());
        forms::frmVX& vx = frmVX();
        // Emptied after the setup, so the chat box will hold just what the command writes.
        vx.txtDefault.SetText("");
        vx.txtSayMsg.SetText("");
        // Packets pile up over all the rows, so the count before typing marks where this row's
        // begin.
        std::size_t before = server_.ReceivedCount();

        QTest::keyClicks(&vx.txtSayMsg, pf::ToQt(row.typed));
        // Stops the row if the keys did not arrive as typed. The later comparisons would otherwise
        // test some other line.
        ASSERT_EQ(vx.txtSayMsg.Text(), row.typed);
        Key(Qt::Key_Return);

        // The list runs from the first packet of the test. With 10 received before and 2 expected,
        // 12 are asked for and the first 10 are cut off in the next step.
        std::vector<std::string> all = Sent(before + row.wire.size());
        std::vector<std::string> sent(all.begin() + static_cast<long>(before), all.end());
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(sent.size(), row.wire.size()) << ::testing::PrintToString(sent);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            // An expected entry without a null character is a bare name, so the sent packet is cut
            // at its first null. Entries that contain one are compared whole.
            bool nameOnly = row.wire[i].find('\0') == std::string::npos;
            EXPECT_EQ(nameOnly ? sent[i].substr(0, sent[i].find('\0')) : sent[i], row.wire[i]);
        }
        EXPECT_EQ(ChatLines(), row.shown);
        EXPECT_EQ(Opened(), row.opened);
        EXPECT_EQ(vx.txtSayMsg.Text(), row.kept ? row.typed : "");
        // Runs last and sees the player's row as the command left it.
        if (row.check) row.check(Own());
    }

    // The player as SetUp prepared it, unaffected by what the rows do to the live one.
    Player baseline_;
};

// Names for the `kept` field, which would be a bare true or false at the end of each row.
constexpr bool kKept = true;
constexpr bool kEmptied = false;

// The rows go from commands open to all players up to access 6, and end with staff commands typed
// below their level. Most commands are tried in their plain form, and many also with a missing
// argument, in a refused state or at a limit.
TEST_F(SlashCommands, EveryCommandAgainstTheWireTheChatBoxAndTheWindows) {
    // The packet of an ordinary spoken line. It is what a staff command turns into when the access
    // level is too low, or when its capitals do not match, as with "/MOTD" and "/Respawn".
    auto say = [](const std::string& text) { return Wire("saymsg", {text}); };
    // Sleeping makes "/stuck", "/sleep" and "/afk" refuse, each with a line of its own and the
    // text kept.
    auto asleep = [](Player& p) { p.Sleeping = 1; };
    // Already away, so that "/afk" takes the way back and sends 0 instead of 1.
    auto away = [](Player& p) { p.AFK = 1; };
    // Some commands match by their beginning: "/whois" acts as "/who", and "/bugreport fell" as
    // "/bug", which drops five characters and sends "eport fell". "/warpto" accepts numbers up to
    // 5200 and refuses 0 and 5201 with a message, and 7.5 is rounded to 8. "/ban" without a name
    // keeps the line, whereas "/kick" without one empties it.
    const std::vector<CommandCase> cases = {
        // Open to every player.
        {"/getprofile", 0, {Wire("GETPLAYERPROFILE", {})}, {}, {}, kEmptied},
        {"/Profile", 0, {Wire("GETPLAYERPROFILE", {})}, {}, {}, kEmptied},
        {"/setprofile  Likes fishing  ",
         0,
         {Wire("SENDPLAYERPROFILE", {"1", "Likes fishing"})},
         {{"Profile updated to Likes fishing.", 9}},
         {},
         kEmptied},
        {"/bank", 0, {}, {{"No place to bank here...", 12}}, {}, kEmptied},
        {"/fart", 0, {}, {{"Player1 let's one loose.", 15}}, {}, kEmptied},
        {"/burp", 0, {}, {{"Player1 burps.", 15}}, {}, kEmptied},
        {"/cpun",
         0,
         {Wire("CPUNREQUEST", {"DESK-7"})},
         {{"Your computer's name has been recorded. (DESK-7)", 15}},
         {},
         kEmptied},
        {"/class", 0, {}, {{"Ranger", 5}}, {}, kEmptied},
        // A class outside the table once raised an error and kept the line, so every Enter
        // failed again.
        {"/class", 0, {}, {}, {}, kEmptied, [](Player& p) { p.Class = 9; }},
        {"/stuck",
         0,
         {Wire("WARPMETO", {"Player1"})},
         {},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) { EXPECT_EQ(p.StuckUsed, 1); }},
        {"/stuck", 0, {}, {{"You cannot move while sleeping.", 12}}, {}, kKept, asleep},
        {"/stuck",
         0,
         {},
         {{"You cannot do this right now.", 12}},
         {},
         kKept,
         [](Player& p) { p.StuckUsed = 1; }},
        {"/time", 0, {}, {{"Its currently Daytime.", 10}}, {}, kEmptied},
        {"/time",
         0,
         {},
         {{"Its currently Nighttime.", 10}},
         {},
         kEmptied,
         [](Player&) { DayNight = 1; }},
        {"/time", 0, {}, {}, {}, kEmptied, [](Player&) { DayNight = 2; }},
        {"/help", 0, {}, HelpLines(), {}, kEmptied},
        {"/sit",
         0,
         {},
         {},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) { EXPECT_EQ(p.Sitting, 1); }},
        {"/sleep",
         0,
         {Wire("GETPLAYERSLEEP", {"1"})},
         {{"You have begun sleeping.", 15}},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) {
             // The flag is set at once by the command itself, without waiting for an answer to its
             // packet.
             EXPECT_EQ(p.Sleeping, 1);
             // Run switched the timer off before the row, so it is this command that started it.
             EXPECT_TRUE(frmVX().tmrSleep.Enabled());
         }},
        {"/sleep", 0, {}, {{"You are already sleeping!", 12}}, {}, kKept, asleep},
        {"/sleep",
         0,
         {},
         {{"You cannot sleep while attacking!", 12}},
         {},
         kKept,
         [](Player& p) { p.Attacking = 1; },
         [](const Player& p) {
             // A refused sleep must leave both the flag and the timer alone. A timer started here
             // would act on a player who is awake.
             EXPECT_EQ(p.Sleeping, 0);
             EXPECT_FALSE(frmVX().tmrSleep.Enabled());
         }},
        {"/addbuddy Ann",
         0,
         {},
         {},
         {"frmBuddyList"},
         kEmptied,
         nullptr,
         [](const Player&) { EXPECT_EQ(Buddies(0), "Ann"); }},
        {"/info Bob", 0, {Wire("playerinforequest", {"Bob"})}, {}, {}, kEmptied},
        {"/whois", 0, {Wire("WHOSONLINE", {})}, {}, {}, kEmptied},
        {"/WHO", 0, {Wire("WHOSONLINE", {})}, {}, {}, kEmptied},
        {"/fps", 0, {}, {{"FPS: 31", 13}}, {}, kEmptied},
        {"/inven", 0, {}, {}, {"VisInventory"}, kEmptied},
        {"/stats", 0, {Wire("getstats2", {})}, {}, {"CharStats"}, kEmptied},
        {"/killcount", 0, {Wire("getkillcount", {})}, {}, {}, kEmptied},
        {"/questcount", 0, {Wire("getquestcount", {})}, {}, {}, kEmptied},
        {"/pkcount", 0, {Wire("getpkcount", {})}, {}, {}, kEmptied},
        {"/deathcount", 0, {Wire("getdeathcount", {})}, {}, {}, kEmptied},
        {"/afk",
         0,
         {Wire("setplayerafk", {"1"})},
         {{"Away From Keyboard.", 9}},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) { EXPECT_EQ(p.AFK, 1); }},
        {"/afk",
         0,
         {Wire("setplayerafk", {"0"})},
         {{"Returned to Keyboard.", 9}},
         {},
         kEmptied,
         away,
         [](const Player& p) { EXPECT_EQ(p.AFK, 0); }},
        {"/afk",
         0,
         {},
         {{"You cannot go AFK while sleeping!", 12}},
         {},
         kKept,
         asleep,
         [](const Player& p) { EXPECT_EQ(p.AFK, 0); }},
        {"/afk",
         0,
         {},
         {{"You cannot return from AFK while sleeping!", 12}},
         {},
         kKept,
         [](Player& p) { p.AFK = 1, p.Sleeping = 1; },
         [](const Player& p) { EXPECT_EQ(p.AFK, 1); }},
        {"/willtrade", 0, {Wire("setplayertrade", {"1"})}, {}, {}, kEmptied},
        {"/guide", 0, {}, {}, {"frmGuide"}, kEmptied},
        {"/spell", 0, {}, {}, {"picPlayerSpells"}, kEmptied},
        {"/option", 0, {}, {}, {"frmOptions"}, kEmptied},
        {"/guilds", 0, {}, {}, {"frmGuilds"}, kEmptied},
        {"/buddylist", 0, {}, {}, {"frmBuddyList"}, kEmptied},
        {"/train", 0, {}, {}, {"Training", "CharStats"}, kEmptied},
        {"/trade", 0, {Wire("trade", {})}, {}, {"ShopPicture"}, kEmptied},
        {"/skills", 0, {Wire("getstats", {})}, {}, {"SkillList", "showskills"}, kEmptied},
        {"/party", 0, {}, {{"Usage: /party playernamehere", 4}}, {}, kEmptied},
        {"/party Bob", 0, {Wire("PARTY", {"Bob"})}, {}, {}, kEmptied},
        {"/join", 0, {Wire("JOINPARTY", {})}, {}, {}, kEmptied},
        {"/leave", 0, {Wire("LEAVEPARTY", {})}, {}, {}, kEmptied},
        {"/wantguild", 0, {Wire("JOINASKGUILD", {})}, {}, {}, kEmptied},
        {"/bug x", 0, {Wire("BUGREPORT", {"x"})}, {}, {}, kEmptied},
        {"/bug", 0, {}, {}, {}, kEmptied},
        {"/bugs", 0, {}, {}, {}, kEmptied},
        {"/bugreport fell", 0, {Wire("BUGREPORT", {"eport fell"})}, {}, {}, kEmptied},
        {"/report  lag ", 0, {Wire("BUGREPORT", {"lag"})}, {}, {}, kEmptied},
        // Access 1.
        {"/admin",
         1,
         {},
         {{"Social Commands:", 5},
          {"\"msghere = Global Admin Message", 5},
          {"=msghere = Private Admin Message", 5},
          {"Available Commands: /admin, /loc, /mapeditor, /warpmeto, /warptome, /warpto, "
           "/setsprite, /mapreport, /kick, /ban, /edititem, /respawn, /editnpc, /motd, /editshop, "
           "/ban, /editspell",
           5}},
         {"frmEditor"},
         kEmptied,
         [](Player&) { frmVX().VisInventory.SetVisible(true); }},
        {"/kick Bob", 1, {Wire("KICKPLAYER", {"Bob", "Reason"})}, {}, {}, kEmptied},
        {"/kick", 1, {}, {}, {}, kEmptied},
        {"/jail Bob", 1, {Wire("JAILPLAYER", {"Bob"})}, {}, {}, kEmptied},
        // Access 2.
        {"/loc", 2, {Wire("REQUESTLOCATION", {})}, {}, {}, kEmptied},
        {"/maplist", 2, {Wire("requestmaplist", {})}, {}, {}, kEmptied},
        {"/mapeditor", 2, {Wire("REQUESTEDITMAP", {})}, {}, {}, kEmptied},
        {"/warpmeto Bob", 2, {Wire("WARPMETO", {"Bob"})}, {}, {}, kEmptied},
        {"/warptome Bob", 2, {Wire("WARPTOME", {"Bob"})}, {}, {}, kEmptied},
        {"/warpto 5200", 2, {Wire("WARPTO", {"5200"})}, {}, {}, kEmptied},
        {"/warpto 7.5", 2, {Wire("WARPTO", {"8"})}, {}, {}, kEmptied},
        {"/warpto 0", 2, {}, {{"Invalid map number.", 4}}, {}, kEmptied},
        {"/warpto 5201", 2, {}, {{"Invalid map number.", 4}}, {}, kEmptied},
        {"/warpto north", 2, {}, {{"Invalid map number.", 4}}, {}, kEmptied},
        {"/warpto 99999999999", 2, {}, {{"Invalid map number.", 4}}, {}, kEmptied},
        {"/warpto", 2, {}, {}, {}, kEmptied},
        {"/mapreport", 2, {Wire("mapreport", {})}, {}, {}, kEmptied},
        {"/motd Welcome all", 2, {Wire("SETMOTD", {"Welcome all"})}, {}, {}, kEmptied},
        {"/motd   ", 2, {}, {}, {}, kEmptied},
        {"/MOTD hi", 2, {say("/MOTD hi")}, {}, {}, kEmptied},
        {"/banlist", 2, {Wire("BANLIST", {})}, {}, {}, kEmptied},
        // Access 3 and 4.
        {"/smotd Staff only", 3, {Wire("SETSMOTD", {"Staff only"})}, {}, {}, kEmptied},
        {"/setsprite 12", 3, {Wire("SETSPRITE", {"12"})}, {}, {}, kEmptied},
        {"/setsprite 99999999999", 3, {}, {}, {}, kEmptied},
        {"/ban Bob", 3, {Wire("BANPLAYER", {"Bob", "Reason"})}, {}, {}, kEmptied},
        {"/ban", 3, {}, {}, {}, kKept},
        {"/bank", 3, {}, {{"No place to bank here...", 12}}, {}, kEmptied},
        {"/editshop", 3, {Wire("REQUESTEDITSHOP", {})}, {}, {}, kEmptied},
        {"/editnpc", 3, {Wire("REQUESTEDITNPC", {})}, {}, {}, kEmptied},
        {"/edititem", 4, {Wire("REQUESTEDITITEM", {})}, {}, {}, kEmptied},
        // Access 6.
        {"/god Hear ye", 6, {}, {{"Hear ye", 15}}, {}, kEmptied},
        {"/god", 6, {}, {}, {}, kKept},
        {"/bind",
         6,
         {Wire("PLAYERBIND", {"1", "10", "6"})},
         {{"You have bound yourself.", 11}},
         {},
         kEmptied},
        {"/mapdata",
         6,
         {},
         {{"Map: 1 | MapUp: 2 | MapRight: 3 | MapDown: 4 | MapLeft: 5", 11}},
         {},
         kEmptied},
        {"/givepony",
         6,
         {},
         {},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) {
             // Moving 3 is the value AdvancePlayerWalk turns into a plain walk when there is no
             // offset to walk.
             EXPECT_EQ(p.Moving, 3);
             // The pony flag is held as -1 for yes and 0 for no, so a comparison with 1 would miss
             // it.
             EXPECT_EQ(p.Pony, -1);
         }},
        {"/takepony",
         6,
         {},
         {},
         {},
         kEmptied,
         [](Player& p) { p.Pony = -1, p.Moving = 3, p.Dir = 2; },
         [](const Player& p) {
             EXPECT_EQ(p.Pony, 0);
             EXPECT_EQ(p.Moving, 0);
             // The setup faced the player in direction 2, so the 0 shows that the command resets
             // the direction along with the pony and the movement.
             EXPECT_EQ(p.Dir, 0);
         }},
        {"/lastcast", 6, {}, {{"17", 11}}, {}, kEmptied, [](Player& p) { p.LastCastSpell = 17; }},
        {"/heal",
         6,
         {},
         {{"Hitpoints refilled.", 11}},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) { EXPECT_EQ(p.HP, 80); }},
        {"/kill",
         6,
         {},
         {{"Hitpoints reduced to zero.", 11}},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) { EXPECT_EQ(p.HP, 0); }},
        {"/mana",
         6,
         {},
         {{"Mana refilled.", 11}},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) { EXPECT_EQ(p.MP, 70); }},
        {"/level",
         6,
         {},
         {{"You have gained one level.", 11}},
         {},
         kEmptied,
         nullptr,
         [](const Player& p) { EXPECT_EQ(p.Level, 11); }},
        {"/sendonline", 6, {Wire("WHOSONLINE", {})}, {{"Online list sent.", 11}}, {}, kEmptied},
        {"/reloadmap", 6, {NameOnly("MAPDATA")}, {{"Map Reloaded.", 11}}, {}, kEmptied},
        {"/tiledata",
         6,
         {},
         {{"Data1: 7", 5},
          {"Data2: -1", 5},
          {"Data3: 0", 5},
          {"Data4: 250", 5},
          {"Name: " + rt::FixedText("Oakvale", kNameLength), 5},
          {"Moral: 2", 5},
          {"Player1 is on Map: 1, X: 10, Y: 6", 5}},
         {},
         kEmptied},
        {"/daynight",
         6,
         {},
         {},
         {},
         kKept,
         [](Player&) { DayNight = 5; },
         [](const Player&) { EXPECT_TRUE(DayNight == 0 || DayNight == 1) << DayNight; }},
        {"/respawn", 6, {Wire("MAPRESPAWN", {})}, {}, {}, kEmptied},
        {"/Respawn", 6, {say("/Respawn")}, {}, {}, kEmptied},
        {"/setaccess 4 Bob", 6, {Wire("SETACCESS", {"Bob", "4"})}, {}, {}, kEmptied},
        {"/setaccess x Bob", 6, {Wire("SETACCESS", {"Bob", "0"})}, {}, {}, kEmptied},
        {"/setaccess 4", 6, {}, {}, {}, kEmptied},
        {"/mute Bob", 6, {Wire("MUTEPACKET", {"Bob", "1"})}, {}, {}, kEmptied},
        {"/mute", 6, {}, {}, {}, kEmptied},
        {"/unmute Bob", 6, {Wire("MUTEPACKET", {"Bob", "0"})}, {}, {}, kEmptied},
        {"/destroybanlist", 6, {Wire("BANDESTROY", {})}, {}, {}, kEmptied},
        // Below its level a staff command is an ordinary line, said through the filter.
        {"/kick Bob", 0, {say("/kick Bob")}, {}, {}, kEmptied},
        {"/Kick shit", 0, {say("/kick @!#$%")}, {}, {}, kEmptied},
        {"/banlist", 1, {say("/banlist")}, {}, {}, kEmptied},
        {"/smotd hi", 2, {say("/smotd hi")}, {}, {}, kEmptied},
        {"/ban Bob", 2, {say("/ban Bob")}, {}, {}, kEmptied},
        {"/edititem", 3, {say("/edititem")}, {}, {}, kEmptied},
        {"/heal", 5, {say("/heal")}, {}, {}, kEmptied},
    };
    // One window and one connection serve all the rows in turn. Run sets the scene afresh each
    // time, so a new row can go anywhere in the table, provided that any further state it changes
    // is reset there too.
    for (const CommandCase& row : cases) Run(row);
}

// A number typed after a staff command is read as every typed number is: one too large to hold is
// any number too large (no run-time error, the line emptied), the rest by their leading number.
TEST_F(SlashCommands, TypedNumbersOfEverySizeAfterTheStaffCommands) {
    const ChatLine invalidMap{"Invalid map number.", 4};
    // Each number is tried after both commands, because they answer bad input differently:
    // "/warpto" reports an invalid map, while "/setsprite" stays silent.
    struct Case {
        const char* number;
        // Empty where the number is refused. "12abc" is read as 12 and goes out.
        std::vector<std::string> warpto;
        std::vector<ChatLine> warptoShown;
        // "&HFFFF" reads as 0 here. That is no valid map, so "/warpto" refuses it, but
        // "/setsprite" sends the 0 on.
        std::vector<std::string> setsprite;
    } cases[] = {
        {"1e999", {}, {invalidMap}, {}},
        {"-1e999", {}, {invalidMap}, {}},
        // "d" is an exponent letter as "e" is.
        {"1d999", {}, {invalidMap}, {}},
        // The reading knows no "&H" prefix: what comes before it counts.
        {"&HFFFF", {}, {invalidMap}, {Wire("SETSPRITE", {"0"})}},
        {"12abc", {Wire("WARPTO", {"12"})}, {}, {Wire("SETSPRITE", {"12"})}},
        // A blank alone is too short to hold a number: nothing is read.
        {"", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Access 2 is enough for "/warpto" and the next line needs 3. The row leaves out setup and
        // check, so both stay empty and Run skips them.
        Run({std::string("/warpto ") + c.number, 2, c.warpto, c.warptoShown, {}, kEmptied});
        Run({std::string("/setsprite ") + c.number, 3, c.setsprite, {}, {}, kEmptied});
    }
}

// The help is also the question mark's: the same lines, in the same colours.
TEST_F(SlashCommands, HelpTextIsTheSameFromTheQuestionMark) {
    // The box is emptied first because the comparison covers all its lines, not just the last
    // ones.
    frmVX().txtDefault.SetText("");
    // Called directly, without typing or Enter, so this checks the text apart from the command.
    ShowHelpText();
    EXPECT_EQ(ChatLines(), HelpLines());
}

TEST_F(SlashCommands, StuckWorksOncePerStatusPeriod) {
    // The first round sends the packet, marks the player as having used it and empties the line.
    // The second is typed into that empty line, refused and therefore left standing, which the
    // last check relies on.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClicks(&frmVX().txtSayMsg, "/stuck");
        Key(Qt::Key_Return);
    }
    // One name for two attempts: the refused one sends nothing.
    EXPECT_EQ(SentNames(1), std::vector<std::string>{"WARPMETO"});
    // Must stop the test when it fails, since calling back() on an empty vector is undefined.
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines().back(), (ChatLine{"You cannot do this right now.", 12}));
    EXPECT_EQ(frmVX().txtSayMsg.Text(), "/stuck");
}

// The line stays after "/daynight", so a second Enter draws again.
TEST_F(SlashCommands, DayNightDrawsAgainOnEveryEnter) {
    // Below this level the line would be spoken and emptied, and the later Enters would have
    // nothing to send.
    Own().Access = 6;
    QTest::keyClicks(&frmVX().txtSayMsg, "/daynight");
    std::set<int> drawn;
    // Stops as soon as both values have come up. If the two are equally likely, 40 draws all come
    // out the same about once in 2 to the power of 39 runs, so the limit ends a stuck draw without
    // failing a sound one.
    for (int i = 0; i < 40 && drawn.size() < 2; ++i) {
        Key(Qt::Key_Return);
        // A set, so repeated values do not count and a size of 2 means that both were drawn.
        drawn.insert(DayNight);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
    // The change stays on this side: none of the Enters sends a packet.
    EXPECT_TRUE(SentNames().empty());
}

}  // namespace
