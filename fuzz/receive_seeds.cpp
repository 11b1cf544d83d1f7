// Valid server streams of every message family, made with the program's own message framing.
#include "fuzz/receive_seeds.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/link.h"
#include "platform/runtime.h"

namespace {

std::vector<std::string> Repeated(std::size_t count, const std::string& value) {
    return std::vector<std::string>(count, value);
}

// Field 1 and on; `texts` replaces the numbers at the places given (1 is the first field).
std::vector<std::string> Numbers(std::size_t count, const std::string& value,
                                 std::vector<std::pair<std::size_t, std::string>> texts = {}) {
    // Starts from `count` equal fields and then overwrites single places, so the number of fields
    // stays `count` whatever the texts are. Numbers(10, "2", {{1, "5"}, {2, "Short Sword"}}) gives
    // 5, Short Sword and eight times 2.
    std::vector<std::string> fields = Repeated(count, value);
    // Places count from 1 and the vector from 0. A place must lie between 1 and `count`, as
    // nothing here checks it; of two texts for one place the later stays. The texts are moved out
    // of this function's own copy of the list.
    for (auto& [at, text] : texts) fields[at - 1] = std::move(text);
    return fields;
}

// The own player's row and the account's character list, as every stream in play begins.
std::string LoggedIn() {
    // One character takes 16 fields, the name first.
    std::vector<std::string> slot = {"Aron", "Warrior", "12", "3",  "4", "5", "6",  "7",
                                     "80",   "9",       "10", "20", "0", "5", "60", "2"};
    std::vector<std::string> allchars;
    // Three equal characters make 3 * 16 = 48 fields. A field added to or taken from the slot
    // shifts the two characters after the first.
    for (int i = 0; i < 3; ++i) allchars.insert(allchars.end(), slot.begin(), slot.end());
    // The 3 of loginok comes back as the first field of PlayerData() and of messages such as
    // playermove, attack and asktrade in the streams below. Change them together if they are to go
    // on naming the same player.
    return BuildMessage("allchars", allchars) + BuildMessage("loginok", {"3"});
}

// Classes as the new-character window (with sprites) and the game (without) take them.
std::vector<std::string> ClassList(bool withSprite) {
    // One leading field, then a name and 31 numbers for each of two classes: 1 + 2 * 32 = 65
    // fields, or 1 + 2 * 33 = 67 with the sprites.
    std::vector<std::string> classes = {"1"};
    for (int c = 0; c < 2; ++c) {
        classes.push_back(c == 0 ? "Warrior" : "Mage");
        // The second class has each number one higher than the first (0 to 30, then 1 to 31), so
        // the two records differ in every field.
        for (int i = 0; i < 31; ++i) classes.push_back(std::to_string(i + c));
        // The sprite closes each class's record, so the second class starts one field later in
        // this form than in the other.
        if (withSprite) classes.push_back("3");
    }
    return classes;
}

// Builds 13 leading fields, 22 * 12 * 14 = 3696 numbers, 20 zeros, an empty field and 4 zeros,
// 3734 fields in all. The order and the counts are the format, as no field carries a label. The
// leading 1 and the 2 after the name are the same values that checkformap carries just before this
// message in the map_road stream.
std::vector<std::string> MapData() {
    std::vector<std::string> mapdata = {"1", "Seed Map", "2", "0", "0", "0", "0",
                                        "0", "1",        "1", "0", "0", "0"};
    // The values run from 0 to 6 and start over. As 14 is twice 7, each of the 22 * 12 = 264
    // groups of 14 holds the same numbers, 0 to 6 two times.
    for (int i = 0; i < 22 * 12 * 14; ++i) mapdata.push_back(std::to_string(i % 7));
    for (int i = 0; i < 20; ++i) mapdata.push_back("0");
    // An empty text still takes a place of its own; left out, the four zeros after it would move
    // up by one.
    mapdata.push_back("");
    for (int i = 0; i < 4; ++i) mapdata.push_back("0");
    return mapdata;
}

// These 16 fields go into the players, fight and exchange streams, each time after LoggedIn() and
// before the messages that name player 3.
std::vector<std::string> PlayerData() {
    return {"3", "Aron",  "2", "1",     "5", "6", "1", "0",
            "0", "Guild", "1", "Title", "0", "0", "4", "0"};
}

}  // namespace

// Builds the whole list anew on each call. The family names serve as file names in the seed
// writer, which also adds "_bytewise" to them, so they must differ from each other and be valid as
// file names. The receive target plays the streams in this order at its start, with no return to
// the starting state between them, so a later stream meets what the earlier ones left.
std::vector<ReceiveSeed> ReceiveSeeds() {
    // Every stream but alertmsg begins with LoggedIn(), so each can be played by itself. The order
    // within a stream counts too: playerdata comes ahead of the attacks, itemeditor ahead of
    // edititem, and in stall and storage ingame comes first, so that the messages after it find
    // play begun. Counts written as a sum show the layout: editshop has 5 + 4 * 8 = 37 fields,
    // four of them replaced by texts.
    return {
        {"alertmsg", BuildMessage("alertmsg", {"Wrong password"})},
        {"login", LoggedIn() + BuildMessage("newcharclasses", ClassList(true)) +
                      BuildMessage("classesdata", ClassList(false)) + BuildMessage("ingame", {})},
        {"map_road",
         LoggedIn() + BuildMessage("checkformap", {"1", "2"}) + BuildMessage("mapdata", MapData()) +
             BuildMessage("mapitemdata", Repeated(100, "1")) +
             BuildMessage("mapnpcdata", Repeated(80, "2")) + BuildMessage("mapdone", {})},
        {"players", LoggedIn() + BuildMessage("playerdata", PlayerData()) +
                        BuildMessage("playermove", {"3", "6", "6", "3", "1"}) +
                        BuildMessage("playerdir", {"3", "2"}) +
                        BuildMessage("playerxy", {"4", "4"}) + BuildMessage("playerding", {"3"}) +
                        BuildMessage("playerlightning", {"3"}) + BuildMessage("playerswim", {}) +
                        BuildMessage("protectionstatus", {"3", "1"}) +
                        BuildMessage("onlinelist", {"2", "Aron", "Mira", "1", "2"})},
        {"npcs", LoggedIn() + BuildMessage("spawnnpc", {"1", "5", "2", "2", "1"}) +
                     BuildMessage("npcmove", {"1", "3", "2", "3", "1"}) +
                     BuildMessage("npcdir", {"1", "0"}) + BuildMessage("npcdead", {"1"}) +
                     BuildMessage("spawnitem", {"1", "7", "1", "5", "3", "3"})},
        {"world", LoggedIn() + BuildMessage("weather", {"2", "3"}) + BuildMessage("time", {"1"}) +
                      BuildMessage("dayswitch", {"0"}) + BuildMessage("mapkey", {"3", "3", "1"})},
        {"fight",
         LoggedIn() + BuildMessage("playerdata", PlayerData()) + BuildMessage("attack", {"3"}) +
             BuildMessage("bowstartattack", {"1"}) + BuildMessage("bowattack", {"3"}) +
             BuildMessage("spellattack", {"3", "2", "1", "1"}) +
             BuildMessage("npcattack", {"1", "3", "0", "4"}) +
             BuildMessage("getplayertarget", {"0", "Wolf", "45", "120", "1", "1"}) +
             BuildMessage("getallgold", {"1234"}) + BuildMessage("playerhp", {"120", "45"}) +
             BuildMessage("playermp", {"100", "46"}) +
             BuildMessage("playersp", {"100", "50", "84"})},
        {"sheet", LoggedIn() + BuildMessage("playerstats", Repeated(32, "7")) +
                      BuildMessage("picrstats", Repeated(54, "12")) +
                      BuildMessage("trade", Repeated(34, "1")) +
                      BuildMessage("selltrade", Repeated(34, "2"))},
        {"chat", LoggedIn() + BuildMessage("saymsg", {"<r>Hello <b>there", "7"}) +
                     BuildMessage("broadcastmsg", {"Market at noon", "11"}) +
                     BuildMessage("globalmsg", {"hi", "12"}) +
                     BuildMessage("newbiemsg", {"How do I fish?", "10"}) +
                     BuildMessage("playermsg", {"<bold>Mira waves", "13"}) +
                     BuildMessage("mapmsg", {"A wolf howls", "14"}) +
                     BuildMessage("adminmsg", {"Restart soon", "4"}) +
                     BuildMessage("godmsg", {"News", "15"}) +
                     BuildMessage("guildmsg", {"Meet at the keep", "9"}) +
                     BuildMessage("fightmsg", {"You hit the wolf", "12"}) +
                     BuildMessage("playerpmmsg", {"Mira: psst", "13"})},
        {"editor_lists",
         LoggedIn() + BuildMessage("itemeditor", {}) + BuildMessage("npceditor", {}) +
             BuildMessage("shopeditor", {}) + BuildMessage("signeditor", {}) +
             BuildMessage("spelleditor", {}) +
             BuildMessage("updateitem", Numbers(10, "2", {{1, "5"}, {2, "Short Sword"}})) +
             BuildMessage("updatenpc", {"9", "Wolf", "33", "2", "Bring me a pelt", "4"}) +
             BuildMessage("updateshop", {"4", "Smithy"}) +
             BuildMessage("updatesign", {"5", "Keep out"}) +
             BuildMessage("updatespell", {"9", "Frost", "6", "5", "2", "11", "1"}) +
             BuildMessage("maplistclear", {}) + BuildMessage("maplistadd", {"12", "Stone Bridge"}) +
             BuildMessage("maplistend", {})},
        {"editor_records",
         LoggedIn() + BuildMessage("itemeditor", {}) +
             BuildMessage("edititem",
                          Numbers(23, "1", {{1, "5"}, {2, "Short Sword"}, {23, "Burns"}})) +
             BuildMessage("editnpc", Numbers(33, "1",
                                             {{1, "9"},
                                              {2, "Wolf"},
                                              {3, "Grr"},
                                              {21, "It looks at you"},
                                              {24, "Bring me a pelt"}})) +
             BuildMessage(
                 "editshop",
                 Numbers(5 + 4 * 8, "2", {{1, "4"}, {2, "Smithy"}, {3, "Hello"}, {4, "Bye"}})) +
             BuildMessage("editspell", Numbers(15, "1", {{1, "9"}, {2, "Frost"}})) +
             BuildMessage("editsign", {"4", "Mind the step"}) + BuildMessage("editmap", {}) +
             BuildMessage("questeditor", Numbers(252, "line"))},
        {"inventory", LoggedIn() + BuildMessage("playerinv", Numbers(75, "1")) +
                          BuildMessage("playerinvupdate", {"25", "9", "300", "0"}) +
                          BuildMessage("playerworneq", Numbers(26, "1")) +
                          BuildMessage("spells", Numbers(25, "0", {{1, "3"}, {2, "7"}}))},
        {"exchange",
         LoggedIn() + BuildMessage("playerdata", PlayerData()) +
             BuildMessage("opennewtrade", Numbers(27, "0", {{1, "Rowan"}, {2, "3"}, {3, "5"}})) +
             BuildMessage("asktrade", {"3", "5", "0"}) + BuildMessage("playercombine", {"1"}) +
             BuildMessage("combinemessege", {"0", "Done", "65280"})},
        {"stall",
         LoggedIn() + BuildMessage("ingame", {}) +
             BuildMessage("sendplayershop",
                          {"3", "0", "0", "0", "0", "12", "0", "0", "0", "0", "3"}) +
             BuildMessage("sendplayershoptarget", {"3", "0", "0", "0", "0", "5", "0", "0", "0", "0",
                                                   "2", "0", "0", "0", "0", "3", "3"})},
        {"popups",
         LoggedIn() + BuildMessage("classesdata", ClassList(false)) +
             BuildMessage("playerinv", Numbers(75, "1")) +
             BuildMessage(
                 "playermapstats",
                 Numbers(13, "1",
                         {{2, "Aron"}, {3, "0"}, {9, "Knight"}, {11, "Guild"}, {12, "Title"}})) +
             BuildMessage("npcstats",
                          Numbers(12, "1", {{2, "Wolf"}, {11, "Pack"}, {12, "Beast"}})) +
             BuildMessage("itemstats", Numbers(24, "1", {{2, "Short Sword"}})) +
             BuildMessage("itemequipstats", Numbers(19, "1", {{2, "Short Sword"}, {19, "Fire"}}))},
        {"storage", LoggedIn() + BuildMessage("ingame", {}) +
                        BuildMessage("sendplayerbank", {"4", "0", "0", "0", "0", "0", "0", "90"}) +
                        BuildMessage("openbackpack", {}) +
                        BuildMessage("sendplayerbackpack", {"4", "0", "0", "0", "0", "15"})},
    };
}

// Walks the stream from terminator to terminator and keeps one name for each whole message,
// repeated names included. The names are copies, so they may outlive the stream; an empty stream
// gives an empty list.
std::vector<std::string> MessageNamesIn(std::string_view stream) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start < stream.size();) {
        std::size_t end = stream.find(END, start);
        // What follows the last terminator is not a whole message and gives no name. The loop has
        // to end here: npos plus the terminator's length would wrap around to a small number and
        // start the walk again near the beginning.
        if (end == std::string_view::npos) break;
        std::string_view message = stream.substr(start, end - start);
        // The name ends at the first NUL. Without one, find gives npos and substr takes the whole
        // message, as for a message with no fields behind its name. Two terminators in a row give
        // an empty name, which is kept. The receive target's message sink cuts and lowers names
        // the same way.
        names.push_back(rt::ToLower(std::string(message.substr(0, message.find('\0')))));
        // Steps over the whole terminator, however long it is, so that none of it ends up at the
        // front of the next name.
        start = end + END.size();
    }
    return names;
}
