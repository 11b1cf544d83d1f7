// The chat line's typed commands.
#include "engine/slash_commands.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/editor_messages.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/rand.h"
#include "core/settings.h"
#include "core/social_messages.h"
#include "core/staff_messages.h"
#include "core/world_messages.h"
#include "editors/frm_editor.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "engine/sound.h"
#include "engine/weather.h"
#include "engine/world_actions.h"
#include "frontend/frm_guide.h"
#include "frontend/startup.h"
#include "platform/runtime.h"
#include "windows/buddy_list.h"
#include "windows/frm_buddy_list.h"
#include "windows/frm_guilds.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"
#include "windows/map_upload.h"

namespace {

using After = ChatLineAfter;

// These numbers go to AddChatText as its colour argument and are named by role. Some roles are
// shared: kColourUsage also marks an invalid map number, and kColourHelp also prints class names
// and tile data, so changing one value recolours several commands.
constexpr long kColourUsage = 4;
constexpr long kColourHelp = 5;
constexpr long kColourNotice = 9;
constexpr long kColourHint = 10;
constexpr long kColourConfirm = 11;
constexpr long kColourRefusal = 12;
constexpr long kColourHeading = 13;
constexpr long kColourPlain = 15;

// Upper bound of /warpto, inclusive: 5200 is sent and 5201 is answered as invalid.
constexpr long kLastMap = 5200;
// The 16-bit flags hold -1 for true.
constexpr std::int16_t kTrue = -1;
// AdvancePlayerWalk treats 3 as a start marker: it turns it into 1, a normal walk, without moving
// the figure in that frame.
constexpr std::uint8_t kPonyWalk = 3;

// The line as typed from position n (the first character is position 1); empty when it is
// shorter.
std::string From(std::string_view line, std::size_t n) {
    // The size test comes first because substr throws when its start lies beyond the end. For
    // "/ban Bob" and n = 6 the result is "Bob"; for "/ban " it is empty, since index 5 equals the
    // size.
    return n - 1 < line.size() ? std::string(line.substr(n - 1)) : std::string();
}

// A reference into the player table, so an assignment such as Own().Moving = 0 changes the row
// that the game loop's steps and walks read. OwnIndex must name a real row, which it does only
// once play has begun.
Player& Own() {
    return Players(OwnIndex);
}

std::string Number(long long value) {
    return rt::NumberText(value);
}

void SendBare(std::string_view name) {
    SendToServer(BuildMessage(name, {}));
}

void Say(std::string_view text, long colour) {
    AddChatText(text, colour);
}

// The reason the admin panel holds; reading it creates the panel, hidden, the first time.
std::string Reason() {
    // Called for the second argument of /kick and /ban, so the reason is whatever the panel's
    // field holds at the moment the command runs.
    return rt::Trim(frmEditor().txtReason.Text());
}

// The leading number of a text, rounded as a whole-number field would take it; one too large to
// hold is an infinity of its sign, out of every range as any number too large.
double LeadingNumber(std::string_view text) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The result stays a double so
    // that callers can test its range before they narrow it; converting an out-of-range double to
    // an integer is undefined.
    return rt::RoundHalfEven(rt::TypedNumber(text));
}

// Runs for both /getprofile and /profile.
After Profile(std::string_view) {
    SendGetPlayerProfile();
    return After::Emptied;
}

After SetProfile(std::string_view line) {
    // The command and its blank take 12 characters, so the text starts at 13. There is no length
    // test: a bare /setprofile sends an empty profile.
    std::string profile = rt::Trim(From(line, 13));
    SendPlayerProfile(static_cast<std::int32_t>(OwnIndex), profile);
    Say("Profile updated to " + profile + ".", kColourNotice);
    return After::Emptied;
}

After Bank(std::string_view) {
    ActionBank();
    return After::Emptied;
}

After Fart(std::string_view) {
    PlaySfx("fart.wav");
    Say(GetPlayerName(OwnIndex) + " let's one loose.", kColourPlain);
    return After::Emptied;
}

After Burp(std::string_view) {
    PlaySfx("burp.wav");
    Say(GetPlayerName(OwnIndex) + " burps.", kColourPlain);
    return After::Emptied;
}

After Cpun(std::string_view) {
    // The name is read from the CPUN key in the SETUP section of the setup ini, and the same
    // trimmed text is both shown and sent.
    std::string name = rt::Trim(ReadIniValue("SETUP", "CPUN", SetupIniPath()));
    Say("Your computer's name has been recorded. (" + name + ")", kColourPlain);
    SendToServer(BuildMessage("CPUNREQUEST", {name}));
    return After::Emptied;
}

// The class and the time of day come from the server; one outside its table says nothing, and
// the line is emptied all the same so that the next Enter does not fail on it again.
After ClassName(std::string_view) {
    long playerClass = GetPlayerClass(OwnIndex);
    if (Classes.InRange(playerClass)) Say(rt::Trim(Classes(playerClass).Name), kColourHelp);
    return After::Emptied;
}

After Stuck(std::string_view) {
    // Both refusals return Kept, so the typed line stays in the box and can be entered again once
    // the player is awake or the mark is cleared.
    if (Own().Sleeping > 0) {
        Say("You cannot move while sleeping.", kColourRefusal);
        return After::Kept;
    }
    if (Own().StuckUsed > 0) {
        Say("You cannot do this right now.", kColourRefusal);
        return After::Kept;
    }
    // Marked before the send yields, so an Enter handled inside it cannot warp a second time.
    Own().StuckUsed = 1;
    // The same request as /warpmeto, with the player's own name as the target.
    SendWarpMeTo(GetPlayerName(OwnIndex));
    return After::Emptied;
}

After Time(std::string_view) {
    // The table's text is joined directly to "time.", so each entry has to read as the first half
    // of that word.
    if (DayNightNames.InRange(DayNight))
        Say("Its currently " + DayNightNames(DayNight) + "time.", kColourHint);
    return After::Emptied;
}

After Help(std::string_view) {
    ShowHelpText();
    return After::Emptied;
}

After Sit(std::string_view) {
    // Sets the flag in the own row only; this handler sends no message.
    Own().Sitting = 1;
    return After::Emptied;
}

After Sleep(std::string_view) {
    if (Own().Sleeping > 0) {
        Say("You are already sleeping!", kColourRefusal);
        return After::Kept;
    }
    if (Own().Attacking != 0) {
        Say("You cannot sleep while attacking!", kColourRefusal);
        return After::Kept;
    }
    // Set before the request is sent, because a send yields: another /sleep handled inside it
    // stops at the first test. The same flag makes /stuck and /afk refuse.
    Own().Sleeping = 1;
    Say("You have begun sleeping.", kColourPlain);
    // The whole program waits for the yawn before the request goes out.
    PlaySfxWait("yawn.wav");
    SendGetPlayerSleep(static_cast<std::int32_t>(OwnIndex));
    frmVX().tmrSleep.SetEnabled(true);
    return After::Emptied;
}

After AddBuddyCommand(std::string_view line) {
    // "/addbuddy" is nine characters and the blank is the tenth, so the name starts at 11. It is
    // passed on untrimmed.
    AddBuddy(From(line, 11));
    frmBuddyList().Show();
    return After::Emptied;
}

After Info(std::string_view line) {
    // No length test here: a bare /info still sends the request, with an empty name.
    SendToServer(BuildMessage("playerinforequest", {From(line, 7)}));
    return After::Emptied;
}

After Who(std::string_view) {
    SendWhosOnline();
    return After::Emptied;
}

After Fps(std::string_view) {
    // The figure covers the last full second, not the current one. With passes paced to 32 ms, a
    // loop that keeps up shows about 31, since 1000 / 32 = 31.25.
    Say("FPS: " + Number(FramesPerSecond), kColourHeading);
    return After::Emptied;
}

After Inventory(std::string_view) {
    frmVX().VisInventory.SetVisible(true);
    return After::Emptied;
}

After Stats(std::string_view) {
    frmVX().CharStats.SetVisible(true);
    // A different message from the "getstats" that /skills sends; the two are not interchangeable
    // here. The panel is already visible when the request goes out.
    SendBare("getstats2");
    return After::Emptied;
}

// The counts the server answers with a line of its own.
template <const char* kName>
After Count(std::string_view) {
    SendBare(kName);
    return After::Emptied;
}
// Named arrays are needed because a string literal cannot be a template argument. Each one turns
// Count into a separate plain function that fits the run pointer of the command table.
constexpr char kKillCount[] = "getkillcount";
constexpr char kQuestCount[] = "getquestcount";
constexpr char kPkCount[] = "getpkcount";
constexpr char kDeathCount[] = "getdeathcount";

After Afk(std::string_view) {
    // Holds the state before the toggle, and everything below follows from it. With AFK at 0, away
    // is false: the row becomes 1, "1" is sent and the text is "Away From Keyboard." The next /afk
    // does the reverse.
    bool away = Own().AFK == 1;
    if (Own().Sleeping != 0) {
        Say(away ? "You cannot return from AFK while sleeping!"
                 : "You cannot go AFK while sleeping!",
            kColourRefusal);
        return After::Kept;
    }
    Own().AFK = away ? 0 : 1;
    SendToServer(BuildMessage("setplayerafk", {away ? "0" : "1"}));
    Say(away ? "Returned to Keyboard." : "Away From Keyboard.", kColourNotice);
    return After::Emptied;
}

After WillTrade(std::string_view) {
    SendToServer(BuildMessage("setplayertrade", {Number(OwnIndex)}));
    return After::Emptied;
}

After Guide(std::string_view) {
    frmGuide().Show();
    return After::Emptied;
}

After Spellbook(std::string_view) {
    frmVX().picPlayerSpells.SetVisible(true);
    return After::Emptied;
}

After Options(std::string_view) {
    frmOptions().Show();
    return After::Emptied;
}

After Guilds(std::string_view) {
    frmGuilds().Show();
    return After::Emptied;
}

After BuddyList(std::string_view) {
    frmBuddyList().Show();
    return After::Emptied;
}

After Train(std::string_view) {
    frmVX().Training.SetVisible(true);
    frmVX().CharStats.SetVisible(true);
    return After::Emptied;
}

After Trade(std::string_view) {
    // The panel closes by itself when the player moves: TryMove hides it at the start of a step,
    // and CanMove hides it when a step off the map asks for the neighbouring one.
    frmVX().ShopPicture.SetVisible(true);
    SendBare("trade");
    return After::Emptied;
}

After Skills(std::string_view) {
    frmVX().SkillList.SetVisible(true);
    frmVX().showskills.SetVisible(true);
    SendBare("getstats");
    return After::Emptied;
}

After Party(std::string_view line) {
    // "/party " is seven characters, so eight is the shortest line with a name in it. The usage
    // hint does not keep the line; it is emptied in both cases.
    if (line.size() < 8) {
        Say("Usage: /party playernamehere", kColourUsage);
    } else {
        SendParty(From(line, 8));
    }
    return After::Emptied;
}

After Join(std::string_view) {
    SendJoinParty();
    return After::Emptied;
}

After Leave(std::string_view) {
    SendLeaveParty();
    return After::Emptied;
}

After WantGuild(std::string_view) {
    SendJoinAskGuild();
    return After::Emptied;
}

// A bug report whose text starts at position n; a line too short sends nothing.
template <std::size_t n>
After BugReport(std::string_view line) {
    // n is both the start of the text and the least length that leaves one character of it: 6
    // after "/bug " and 9 after "/report ".
    if (line.size() >= n) SendBugReport(From(line, n));
    return After::Emptied;
}

After Admin(std::string_view) {
    Say("Social Commands:", kColourHelp);
    frmVX().VisInventory.SetVisible(false);
    // ShowAdminPanel does not test the access level; the band of this command's table row is what
    // guards it. The panel is modeless, so the lines below are printed while it is open.
    ShowAdminPanel();
    Say("\"msghere = Global Admin Message", kColourHelp);
    Say("=msghere = Private Admin Message", kColourHelp);
    Say("Available Commands: /admin, /loc, /mapeditor, /warpmeto, /warptome, /warpto, /setsprite, "
        "/mapreport, /kick, /ban, /edititem, /respawn, /editnpc, /motd, /editshop, /ban, "
        "/editspell",
        kColourHelp);
    return After::Emptied;
}

After Kick(std::string_view line) {
    // Reason() is evaluated only when a name follows, so a bare /kick does not create the panel.
    if (line.size() >= 7) SendKickPlayer(From(line, 7), Reason());
    return After::Emptied;
}

After Jail(std::string_view line) {
    if (line.size() >= 7) SendJailPlayer(From(line, 7));
    return After::Emptied;
}

After Location(std::string_view) {
    SendRequestLocation();
    return After::Emptied;
}

After MapList(std::string_view) {
    SendBare("requestmaplist");
    return After::Emptied;
}

After MapEditor(std::string_view) {
    SendRequestEditMap();
    return After::Emptied;
}

After WarpMeTo(std::string_view line) {
    // "/warpmeto" and "/warptome" are both nine characters, so both names start at 11.
    if (line.size() >= 11) SendWarpMeTo(From(line, 11));
    return After::Emptied;
}

After WarpToMe(std::string_view line) {
    if (line.size() >= 11) SendWarpToMe(From(line, 11));
    return After::Emptied;
}

// A number too large for any map, however large, is just another invalid map.
After WarpTo(std::string_view line) {
    if (line.size() < 9) return After::Emptied;
    double map = LeadingNumber(From(line, 9));
    // Tested on the rounded double, ahead of the cast. 0.5 rounds to 0 and is refused; 5200.5
    // rounds to the even 5200 and passes; an infinity fails one of the two bounds.
    if (map >= 1 && map <= kLastMap) {
        SendWarpTo(static_cast<std::int32_t>(map));
    } else {
        Say("Invalid map number.", kColourUsage);
    }
    return After::Emptied;
}

After MapReport(std::string_view) {
    SendBare("mapreport");
    return After::Emptied;
}

After Motd(std::string_view line) {
    std::string text = From(line, 7);
    // The trimmed copy only decides whether there is anything to send. The text itself goes out as
    // typed, blanks included, and a blank one leaves the present message alone.
    if (line.size() >= 7 && !rt::Trim(text).empty()) SendSetMOTD(text);
    return After::Emptied;
}

After BanList(std::string_view) {
    SendBanList();
    return After::Emptied;
}

After StaffMotd(std::string_view line) {
    std::string text = From(line, 8);
    if (line.size() >= 8 && !rt::Trim(text).empty()) SendSetSMOTD(text);
    return After::Emptied;
}

// A sprite number that no 32-bit field can hold names no sprite: nothing is sent.
After SetSprite(std::string_view line) {
    if (line.size() < 12) return After::Emptied;
    double sprite = LeadingNumber(From(line, 12));
    // The test covers only what the field can hold. A negative number passes and is sent; whether
    // such a sprite exists is not judged here.
    if (sprite >= INT32_MIN && sprite <= INT32_MAX) {
        SendSetSprite(static_cast<std::int32_t>(sprite));
    }
    return After::Emptied;
}

After Ban(std::string_view line) {
    // Unlike /kick, a line without a name stays in the box, so the name can be added to it.
    if (line.size() < 6) return After::Kept;
    SendBanPlayer(From(line, 6), Reason());
    return After::Emptied;
}

After EditShop(std::string_view) {
    // Only a request goes out, as with the map, NPC and item editors; no editor window is opened
    // by these handlers.
    SendRequestEditShop();
    return After::Emptied;
}

After EditNpc(std::string_view) {
    SendRequestEditNpc();
    return After::Emptied;
}

After EditItem(std::string_view) {
    SendRequestEditItem();
    return After::Emptied;
}

// An announcement in this chat box only.
After God(std::string_view line) {
    if (line.size() < 6) return After::Kept;
    // The line break in front puts the announcement on a line of its own.
    AddBigText("\r\n" + From(line, 6), kColourPlain);
    return After::Emptied;
}

After Bind(std::string_view) {
    SendPlayerBind(static_cast<std::int32_t>(GetPlayerMap(OwnIndex)),
                   static_cast<std::int32_t>(GetPlayerX(OwnIndex)),
                   static_cast<std::int32_t>(GetPlayerY(OwnIndex)));
    // Printed as soon as the request has been handed over; no answer from the server is checked.
    Say("You have bound yourself.", kColourConfirm);
    return After::Emptied;
}

After MapData(std::string_view) {
    // A neighbour of 0 means that side leads nowhere: CanMove asks for a new map only when the
    // number is above 0.
    Say("Map: " + Number(GetPlayerMap(OwnIndex)) + " | MapUp: " + Number(CurrentMap.Up) +
            " | MapRight: " + Number(CurrentMap.Right) + " | MapDown: " + Number(CurrentMap.Down) +
            " | MapLeft: " + Number(CurrentMap.Left),
        kColourConfirm);
    return After::Emptied;
}

After GivePonyCommand(std::string_view) {
    GivePony();
    return After::Emptied;
}

After TakePony(std::string_view) {
    Own().Dir = 0;
    Own().Pony = 0;
    // Without this a pony walk still under way would hold the player, as CanMove refuses every
    // step while Moving is not 0.
    Own().Moving = 0;
    return After::Emptied;
}

After LastCast(std::string_view) {
    Say(Number(Own().LastCastSpell), kColourConfirm);
    return After::Emptied;
}

After Heal(std::string_view) {
    // This handler, like /kill, /mana and /level, goes through the player record's setters and
    // builds no message itself.
    SetPlayerHP(OwnIndex, GetPlayerMaxHP(OwnIndex));
    Say("Hitpoints refilled.", kColourConfirm);
    return After::Emptied;
}

After Kill(std::string_view) {
    SetPlayerHP(OwnIndex, 0);
    Say("Hitpoints reduced to zero.", kColourConfirm);
    return After::Emptied;
}

After Mana(std::string_view) {
    SetPlayerMP(OwnIndex, GetPlayerMaxMP(OwnIndex));
    Say("Mana refilled.", kColourConfirm);
    return After::Emptied;
}

After Level(std::string_view) {
    SetPlayerLevel(OwnIndex, GetPlayerLevel(OwnIndex) + 1);
    Say("You have gained one level.", kColourConfirm);
    return After::Emptied;
}

After SendOnline(std::string_view) {
    // The same request as /who, with a confirmation added.
    SendWhosOnline();
    Say("Online list sent.", kColourConfirm);
    return After::Emptied;
}

After ReloadMap(std::string_view) {
    SendMapData();
    Say("Map Reloaded.", kColourConfirm);
    return After::Emptied;
}

After TileData(std::string_view) {
    // Read once, so the position in the last line is that of the tile whose data is shown. What
    // the data numbers mean depends on the tile's type: TryMove takes Data1 as the script of a
    // scripted tile, Data3 as the number of a sign, and compares Data4 of a warp tile with the
    // player's level.
    long x = GetPlayerX(OwnIndex), y = GetPlayerY(OwnIndex);
    const Tile& tile = CurrentMap.Tile(x, y);
    Say("Data1: " + Number(tile.Data1), kColourHelp);
    Say("Data2: " + Number(tile.Data2), kColourHelp);
    Say("Data3: " + Number(tile.Data3), kColourHelp);
    Say("Data4: " + Number(tile.Data4), kColourHelp);
    // The name as stored, blanks and all.
    Say("Name: " + CurrentMap.Name, kColourHelp);
    Say("Moral: " + Number(CurrentMap.Moral), kColourHelp);
    Say(GetPlayerName(OwnIndex) + " is on Map: " + Number(GetPlayerMap(OwnIndex)) +
            ", X: " + Number(x) + ", Y: " + Number(y),
        kColourHelp);
    return After::Emptied;
}

// The line stays, so another Enter draws again.
After DayNightCommand(std::string_view) {
    // The draw ignores the present time of day, so it can come out the same and change nothing.
    SetGameTime(static_cast<std::uint8_t>(Rand(0, 1)));
    return After::Kept;
}

After Respawn(std::string_view) {
    SendMapRespawn();
    return After::Emptied;
}

// "/setaccess L name": the level is the one character at position 12, the name starts at 14. A
// line too short to reach the level sends nothing.
After SetAccess(std::string_view line) {
    if (line.size() < 13) return After::Emptied;
    // Index 11 is position 12, which the length test guarantees. "/setaccess 3 Bob" gives level 3
    // and the name "Bob". A single character can hold no more than 9, so the cast to 8 bits loses
    // nothing.
    double level = LeadingNumber(line.substr(11, 1));
    SendSetAccess(From(line, 14), static_cast<std::uint8_t>(level));
    return After::Emptied;
}

After Mute(std::string_view line) {
    // Muting and unmuting share one packet; the last argument is 1 here and 0 in Unmute.
    if (line.size() >= 6) SendMutePacket(From(line, 7), 1);
    return After::Emptied;
}

After Unmute(std::string_view line) {
    if (line.size() >= 8) SendMutePacket(From(line, 9), 0);
    return After::Emptied;
}

After DestroyBanList(std::string_view) {
    SendBanDestroy();
    return After::Emptied;
}

// One row of the command table. The handler is a plain function pointer, which lets the whole
// table be constexpr; a new command needs a handler of this signature and a row.
struct SlashCommand {
    // Must be written in lower case when exactCase is false: only the typed line is lower-cased,
    // so a capital here would never match.
    std::string_view command;
    // The access level that opens the command's band.
    int band;
    // Compared as typed, not lower-cased.
    bool exactCase;
    // Receives the whole line with the command still in front, which is why the handlers count
    // their positions from the slash. Handlers without arguments leave the parameter unnamed.
    After (*run)(std::string_view line);
};

// In the order they are tried: a line is the first command whose letters it begins with.
constexpr SlashCommand kCommands[] = {
    {"/getprofile", 0, false, Profile},
    {"/profile", 0, false, Profile},
    {"/setprofile", 0, false, SetProfile},
    {"/bank", 0, false, Bank},
    {"/fart", 0, false, Fart},
    {"/burp", 0, false, Burp},
    {"/cpun", 0, false, Cpun},
    {"/class", 0, false, ClassName},
    {"/stuck", 0, false, Stuck},
    {"/time", 0, false, Time},
    {"/help", 0, false, Help},
    {"/sit", 0, false, Sit},
    {"/sleep", 0, false, Sleep},
    {"/addbuddy", 0, false, AddBuddyCommand},
    {"/info", 0, false, Info},
    {"/who", 0, false, Who},
    {"/fps", 0, false, Fps},
    {"/inv", 0, false, Inventory},
    {"/stats", 0, false, Stats},
    {"/killcount", 0, false, Count<kKillCount>},
    {"/questcount", 0, false, Count<kQuestCount>},
    {"/pkcount", 0, false, Count<kPkCount>},
    {"/deathcount", 0, false, Count<kDeathCount>},
    {"/afk", 0, false, Afk},
    {"/willtrade", 0, false, WillTrade},
    {"/guide", 0, false, Guide},
    {"/spell", 0, false, Spellbook},
    {"/option", 0, false, Options},
    {"/guilds", 0, false, Guilds},
    {"/buddylist", 0, false, BuddyList},
    {"/train", 0, false, Train},
    {"/trade", 0, false, Trade},
    {"/skills", 0, false, Skills},
    {"/party", 0, false, Party},
    {"/join", 0, false, Join},
    {"/leave", 0, false, Leave},
    {"/wantguild", 0, false, WantGuild},
    {"/bug", 0, false, BugReport<6>},
    {"/report", 0, false, BugReport<9>},
    {"/admin", 1, false, Admin},
    {"/kick", 1, false, Kick},
    {"/jail", 1, false, Jail},
    {"/loc", 2, false, Location},
    {"/maplist", 2, false, MapList},
    {"/mapeditor", 2, false, MapEditor},
    {"/warpmeto", 2, false, WarpMeTo},
    {"/warptome", 2, false, WarpToMe},
    {"/warpto", 2, false, WarpTo},
    {"/mapreport", 2, false, MapReport},
    {"/motd", 2, true, Motd},
    {"/banlist", 2, true, BanList},
    {"/smotd", 3, true, StaffMotd},
    {"/setsprite", 3, false, SetSprite},
    {"/ban", 3, false, Ban},
    {"/editshop", 3, true, EditShop},
    {"/editnpc", 3, true, EditNpc},
    {"/edititem", 4, true, EditItem},
    {"/god", 6, false, God},
    {"/bind", 6, false, Bind},
    {"/mapdata", 6, false, MapData},
    {"/givepony", 6, false, GivePonyCommand},
    {"/takepony", 6, false, TakePony},
    {"/lastcast", 6, false, LastCast},
    {"/heal", 6, false, Heal},
    {"/kill", 6, false, Kill},
    {"/mana", 6, false, Mana},
    {"/level", 6, false, Level},
    {"/sendonline", 6, false, SendOnline},
    {"/reloadmap", 6, false, ReloadMap},
    {"/tiledata", 6, false, TileData},
    {"/daynight", 6, false, DayNightCommand},
    {"/respawn", 6, true, Respawn},
    {"/setaccess", 6, false, SetAccess},
    {"/mute", 6, false, Mute},
    {"/unmute", 6, false, Unmute},
    {"/destroybanlist", 6, false, DestroyBanList},
};

// Compares only the beginning, so "/inventory" and "/inven" both run /inv, and whatever follows
// the letters is left to the handler. Case is ignored unless the row says otherwise: "/KICK Bob"
// matches /kick, but "/MOTD hi" does not match /motd.
bool Matches(const SlashCommand& row, std::string_view line) {
    if (line.size() < row.command.size()) return false;
    std::string_view start = line.substr(0, row.command.size());
    return row.exactCase ? start == row.command : rt::ToLower(start) == row.command;
}

}  // namespace

// Runs the first matching row of exactly this band, not of the bands below it, so the caller has
// to ask for each band the player may use. The order of asking matters: "/killcount" is found in
// band 0, but in band 6 the same line begins with /kill. An empty result means no row matched,
// which differs from Kept, where a command ran.
std::optional<ChatLineAfter> RunSlashCommand(std::string_view line, int band) {
    for (const SlashCommand& row : kCommands) {
        // The first match ends the search, so within a band a longer command must stand before one
        // it begins with. If /warpto came before /warptome, "/warptome Bob" would be read as a map
        // number.
        if (row.band == band && Matches(row, line)) return row.run(line);
    }
    return std::nullopt;
}

void ShowHelpText() {
    // The parentheses matter: with braces the string would hold two characters, the one with code
    // 38 and '=', instead of 38 equals signs.
    const std::string separator(38, '=');
    auto heading = [](const char* text) { Say(text, kColourHeading); };
    auto help = [](const char* text) { Say(text, kColourHelp); };
    Say(separator, kColourHint);
    heading("On-Screen Commands:");
    help("Right-Click on the Gamescreen to open the player ability menu");
    help("Right-Click on the Chat text bar to open the chat text option menu");
    help(
        "Click on the Special ability checkboxes to enable/disable Item Scanning and Special "
        "Attack[Shift + Ctrl] ");
    help("Click on the Overhead buttons to open corrisponding menus");
    Say(separator, kColourHint);
    heading("Social Commands:");
    help("'YourTextHere = Broadcast/Global Message");
    help("-YourTextHere = Emote Message");
    help("\"YourTextHere = Auction Message");
    help("!NameHere YourTextHere = Player Message");
    Say(separator, kColourHint);
    heading("Available Hotkeys:");
    help("F1: Assigned to last action done in the onscreen right-click menu");
    help("F2-F4: Uses potions in inventory ordered Health, Mana, Stamina");
    help("F5-F8: Casts memorized spells assigned in spellbook");
    Say(separator, kColourHint);
    heading("Available Text Commands:");
    // Written by hand and not built from the command table, so a new command has to be added here
    // as well. "/inven" has no row of its own; it works because it begins with /inv. The staff
    // commands are listed by Admin instead.
    help(
        "/help, /info, /who, /fps, /inv, /inven, /stats, /train, /skills, /trade, /party, /join, "
        "/leave, /sleep, /killcount, /pkcount, /deathcount, /questcount, /cpun, /addbuddy "
        "(playername), /bank, /profile, /setprofile, /getprofile, /class, /afk, /guide, /spell, "
        "/option, /guilds, /wantguild, /train, /buddylist, /trade, /stuck, /willtrade, /time");
    Say(separator, kColourHint);
}

void GivePony() {
    // Starts a walk without an offset. The first AdvancePlayerWalk turns 3 into 1; from offset 0,
    // each later one adds 4 pixels in the facing direction up to 32, and the ninth reaches 36,
    // past a whole tile, so WalkFrame sets the offsets and Moving back to 0. The player's tile
    // does not change, and CanMove refuses steps until then.
    Own().Moving = kPonyWalk;
    Own().Pony = kTrue;
}
