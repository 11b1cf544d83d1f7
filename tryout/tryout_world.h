// A small game world served by the scripted server: one account with a character list, a class
// list, one map of generated tiles with a few items and NPCs; it answers the messages of the road
// from login into play, so a person (or an end-to-end test) can log in and walk about.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/maps.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_belongings.h"
#include "tryout/tryout_fight.h"
#include "tryout/tryout_maps.h"
#include "tryout/tryout_quests.h"
#include "tryout/tryout_records.h"
#include "tryout/tryout_social.h"
#include "tryout/tryout_storage.h"
#include "tryout/tryout_trade.h"

namespace testsupport {

// What the world holds; everything the server sends is built from it.
struct TryoutWorld {
    static constexpr long kOwnRow = 1;
    static constexpr long kMapNum = 1;
    // Raised whenever the meadow's tiles change, so a copy cached by an earlier try is replaced.
    static constexpr std::int32_t kMapVersion = 6;
    static constexpr int kStartX = 10;
    static constexpr int kStartY = 6;
    // The ground tile values: the meadow, the path through it, and the wall around it.
    static constexpr std::int16_t kGrass = 8;
    static constexpr std::int16_t kPath = 16;
    static constexpr std::int16_t kWall = 30;

    // The characters of the account, slot 1 to 3; an empty name is an empty slot.
    std::vector<std::string> characters = {"Wren", "", ""};

    // The games tile on the path east of the start, where the three money games open.
    static constexpr int kGamesX = 13;
    static constexpr int kGamesY = kStartY;
    // The gold the character carries: one stack of the currency item in the fifth slot, after
    // the other belongings (the games take the highest slot holding more than two as the gold),
    // topped up when the character enters play without any.
    static constexpr long kGoldItem = records::kGold;
    static constexpr long kGoldSlot = 5;
    static constexpr std::int32_t kStartingGold = 1000;
    std::int32_t gold = 0;

    // The one guild of the world, which the character in play belongs to at rank 6 (it may warn
    // and set ranks); leaving it empties the name, and a new guild can then be founded.
    std::string guild = "Oakhollow";
    int guildRank = 6;
    std::vector<std::string> guildMembers = {"Bram", "Tamsin"};

    // The rest of the inventory, the worn staff and the spells.
    TryoutBelongings belongings;
    // The character's level, bars and statistics, and the meadow's wolves.
    TryoutFight fight;

    // The map: grass, a path along row kStartY, blocked walls on the border.
    static Map MakeMap();
    // The ground value drawn at a place of the map.
    static std::int16_t GroundAt(int x, int y);

    std::string AllChars() const;
    static std::string ClassesData();
    static std::string NewCharClasses();
    std::string PlayerData(int x, int y, int dir) const;
    static std::string CheckForMap();
    static std::string MapData();
    static std::string MapItemData();
    static std::string MapNpcData();

    // The whole inventory, and the gold slot after a change.
    std::string PlayerInv() const;
    std::string GoldUpdate() const;
    // A game's report: the stake leaves the gold and the winnings join it. A stake the character
    // does not carry changes nothing, as a careful server would answer.
    void SettleGame(long long winnings, long long stake);
    // The line the player reads about a game's report before it is settled: what was won or
    // lost, or that the stake is not carried. The games themselves show no outcome in words.
    std::string GameVerdict(bool invest, long long winnings, long long stake) const;
    // The shop keeper's offer taken: its coins leave the gold and its item joins the belongings
    // (the updates and a line); refused without the coins or the room.
    std::string BuyFromShop(long offer);

    // The definitions of the world's records, which play starts from and the record chooser
    // lists.
    static std::string Definitions();
    // Staff tools: the try-out character is the world's owner (access 6), the editors open the
    // world's records, and the map list holds the one map.
    static constexpr long kOwnAccess = 6;
    static std::string RecordList(std::string_view request);
    static std::string RecordLoad(std::string_view choice, long n);
    static std::string MapList();

    // The name of the item lying on the meadow at (x, y); empty where nothing lies.
    static std::string ItemLyingAt(int x, int y);
};

// The scripted server on the game's port with the world behind it: a thread of its own reads
// what the client sent and answers it by name and fields.
class TryoutServer {
public:
    explicit TryoutServer(std::uint16_t port);
    ~TryoutServer();
    TryoutServer(const TryoutServer&) = delete;
    TryoutServer& operator=(const TryoutServer&) = delete;

    ScriptedServer& Server() { return server_; }

    // Where the world has the character in play, as of the last message it handled: the map and
    // the tile, and how many times the program asked for its location ("/loc"). The program's
    // question comes behind every step it sent before it, so once the question is counted here,
    // those steps are too. Read from any thread.
    struct Whereabouts {
        long map = TryoutWorld::kMapNum;
        int x = TryoutWorld::kStartX;
        int y = TryoutWorld::kStartY;
        std::size_t asked = 0;
    };
    Whereabouts Where() const;

    // Prints each message received and sent (names and fields) to standard error.
    void SetVerbose(bool verbose) { verbose_ = verbose; }

private:
    void Run();
    void Answer(const std::string& message);
    void Reply(const std::string& frames);
    // The guild commands, guild chat, warnings and look-ups; false for any other name.
    bool AnswerGuild(const std::string& name, const std::vector<std::string>& fields);

    ScriptedServer server_;
    TryoutWorld world_;
    // The map as staff last saved it; the transfer hands out this one.
    TryoutMaps maps_;
    TryoutStorage storage_;
    TryoutTrade trade_;
    TryoutQuests quests_;
    TryoutSocial social_;
    int x_ = TryoutWorld::kStartX;
    int y_ = TryoutWorld::kStartY;
    int dir_ = 0;
    // "ingame" starts play once per character: a later map request (a staff "Change Chr") only
    // gets the map.
    bool inGame_ = false;
    std::size_t locationsAsked_ = 0;
    mutable std::mutex whereMutex_;
    Whereabouts where_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> verbose_{false};
    std::thread thread_;
};

}  // namespace testsupport
