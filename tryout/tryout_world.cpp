// The try-out world and the server thread that answers the client from it.
#include "tryout/tryout_world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "core/content.h"
#include "platform/runtime.h"
#include "tryout/map_data.h"
#include "tryout/tryout_art.h"
#include "tryout/tryout_belongings.h"
#include "tryout/tryout_looks.h"
#include "tryout/tryout_storage.h"

namespace testsupport {

namespace {

using Fields = std::vector<std::string>;

// Builds a small meadow and answers a client's messages from it on a thread of its own.
// TryoutWorld turns its state into frames, while TryoutServer::Run takes messages in order of
// arrival and Answer gives each to the first branch that claims it, ending with the guild and the
// fight. Entering the game takes several messages: usechar sends the player's state and the map's
// version, needmap brings the map and starts the game, and fightmsg gets the welcome. The world
// and the position are changed on the server thread; other threads read a snapshot guarded by a
// mutex.
std::string Num(long long value) {
    return std::to_string(value);
}

// Fields after the name, split at the separators.
Fields SplitFields(const std::string& message) {
    Fields parts;
    std::size_t start = 0;
    // The comparison includes the end, so a trailing separator gives a last empty field and an
    // empty message gives one empty field. Answer relies on that when it takes the front of the
    // list.
    while (start <= message.size()) {
        std::size_t sep = message.find(ScriptedServer::kSep, start);
        // The last piece has no separator after it. Placing sep at the end makes start one past
        // it, which stops the loop.
        if (sep == std::string::npos) sep = message.size();
        parts.push_back(message.substr(start, sep - start));
        start = sep + 1;
    }
    return parts;
}

// One slot of the character list: name, class, level, defense, strength, charisma, dexterity,
// endurance, hit points, intelligence, magic, mana, sex, speed, alignment, sprite.
Fields SlotFields(const std::string& name, const TryoutFight& fight) {
    // An empty slot still fills its 16 fields, so the slots after it keep their positions in the
    // list.
    if (name.empty()) return Fields(16, "");
    // The message orders the stats differently from their numbers, which is why the calls below
    // jump about. All characters share the one fight, so they show the same values.
    auto stat = [&](int n) { return Num(fight.Stat(n)); };
    return {name,
            "Human",
            Num(TryoutFight::kLevel),
            stat(2),
            stat(1),
            stat(8),
            stat(5),
            stat(7),
            Num(TryoutFight::kMaxHp),
            stat(6),
            stat(3),
            Num(TryoutFight::kMaxMp),
            "0",
            stat(4),
            Num(TryoutFight::kAlignment),
            Num(sprite::kPlayer)};
}

// One class: the name, hit points, mana, stamina, the eight stats and twenty skills; the sprite
// row last in the new character list.
Fields ClassFields(const std::string& name, bool withSprite) {
    // Twelve fields here and twenty skills make 32 for each class, or 33 with the sprite.
    Fields fields = {name, "40", "20", "30", "7", "6", "5", "3", "5", "5", "6", "4"};
    for (int skill = 1; skill <= 20; ++skill) fields.push_back("1");
    if (withSprite) fields.push_back(Num(sprite::kPlayer));
    return fields;
}

std::string ClassList(const std::string& name, bool withSprite) {
    // Precedes the two classes, which makes 65 fields in all without sprites and 67 with them.
    Fields fields = {"1"};
    for (const char* className : {"Human", "Elf"}) {
        Fields own = ClassFields(className, withSprite);
        fields.insert(fields.end(), own.begin(), own.end());
    }
    return ScriptedServer::Frame(name, fields);
}

}  // namespace

std::int16_t TryoutWorld::GroundAt(int x, int y) {
    // Tested before the path, so the path's row also ends in a wall on both sides. The edges are
    // compared for equality, so this is meant for places on the map; a walker starting inside is
    // stopped at the border.
    if (x == 0 || y == 0 || x == MapWidth - 1 || y == MapHeight - 1) return kWall;
    if (y == kStartY) return kPath;
    return kGrass;
}

Map TryoutWorld::MakeMap() {
    Map map;
    map.Name = rt::FixedText("Tryout Meadow", kNameLength);
    map.Version = kMapVersion;
    map.Moral = kMoralSafeZone;
    map.BootMap = kMapNum;
    map.BootX = kStartX;
    map.BootY = kStartY;
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            Tile& tile = map.Tile(x, y);
            tile = Tile{};
            // Uses the function that also decides whether a step is allowed, so the picture and
            // the movement agree.
            tile.Ground = GroundAt(x, y);
            if (tile.Ground == kWall) tile.Type = 1;
        }
    }
    // The special places are set after the loop, because the loop resets each tile it passes and
    // would wipe them out.
    map.Tile(kGamesX, kGamesY).Type = kTileGamble;
    TryoutStorage::MarkPlaces(map);
    TryoutQuests::MarkPlace(map);
    // Each place that does something shows what it is on the mask layer over the ground.
    map.Tile(kGamesX, kGamesY).Mask = tile::kGamesMark;
    map.Tile(TryoutStorage::kBankX, TryoutStorage::kBankY).Mask = tile::kBankMark;
    map.Tile(TryoutStorage::kCombineX, TryoutStorage::kCombineY).Mask = tile::kCombineMark;
    map.Tile(TryoutQuests::kBoardX, TryoutQuests::kBoardY).Mask = tile::kQuestMark;
    const auto npcs = records::MeadowNpcs();
    // Map slots count from 1 and the list from 0, hence the added one. MapNpcData sends the same
    // list, so slot numbers match in both messages.
    for (std::size_t slot = 0; slot < npcs.size(); ++slot)
        map.Npc(static_cast<long>(slot + 1)) = static_cast<std::int16_t>(npcs[slot].num);
    return map;
}

std::string TryoutWorld::AllChars() const {
    Fields fields;
    // Each name adds 16 fields, so the second character starts at field 16, counting from 0.
    for (const std::string& name : characters) {
        Fields own = SlotFields(name, fight);
        fields.insert(fields.end(), own.begin(), own.end());
    }
    return ScriptedServer::Frame("allchars", fields);
}

std::string TryoutWorld::ClassesData() {
    return ClassList("classesdata", false);
}

std::string TryoutWorld::NewCharClasses() {
    return ClassList("newcharclasses", true);
}

// The front name is the character in play, since usechar moves the chosen one there. The rank is
// sent as 0 without a guild, because leaving one does not reset guildRank.
std::string TryoutWorld::PlayerData(int x, int y, int dir) const {
    // row, name, sprite, map, x, y, dir, access, pk, guild, guild access, title, class, afk,
    // weapon picture, sleeping
    return ScriptedServer::Frame(
        "playerdata", {Num(kOwnRow), characters.front(), Num(sprite::kPlayer), Num(kMapNum), Num(x),
                       Num(y), Num(dir), Num(kOwnAccess), "0", guild,
                       Num(guild.empty() ? 0 : guildRank), "", "0", "0", "0", "0"});
}

std::string TryoutWorld::CheckForMap() {
    // The client replies with needmap, saying whether it wants the map itself.
    return ScriptedServer::Frame("checkformap", {Num(kMapNum), Num(kMapVersion)});
}

std::string TryoutWorld::MapData() {
    // The map is built anew for each call, so changes made to an earlier copy do not show up here.
    return ScriptedServer::Frame("mapdata", dispatchtest::MapDataFields(kMapNum, MakeMap()));
}

// Slot by slot: the item, its amount and durability, the place.
std::string TryoutWorld::MapItemData() {
    const auto items = records::MeadowItems();
    Fields fields;
    // Runs over all the map's slots, not just the items there are; the rest are filled with zeros.
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(MapItemSlots); ++slot) {
        records::Placed item = slot < items.size() ? items[slot] : records::Placed{0, 0, 0};
        // Five fields for each slot. The amount is 1 for a real item and 0 for an empty slot.
        for (long value : {item.num, item.num ? 1L : 0L, 0L, static_cast<long>(item.x),
                           static_cast<long>(item.y)})
            fields.push_back(Num(value));
    }
    return ScriptedServer::Frame("mapitemdata", fields);
}

// Slot by slot: the NPC, its place, its direction.
std::string TryoutWorld::MapNpcData() {
    const auto npcs = records::MeadowNpcs();
    Fields fields;
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(MapNpcSlots); ++slot) {
        records::Placed npc = slot < npcs.size() ? npcs[slot] : records::Placed{0, 0, 0};
        // Four fields for each slot. An empty slot is all zeros except for the direction.
        for (long value : {npc.num, static_cast<long>(npc.x), static_cast<long>(npc.y),
                           static_cast<long>(kDirDown)})
            fields.push_back(Num(value));
    }
    return ScriptedServer::Frame("mapnpcdata", fields);
}

std::string TryoutWorld::PlayerInv() const {
    Fields fields;
    for (long slot = 1; slot <= 25; ++slot) {
        TryoutBelongings::Held held = belongings.Slot(slot);
        // Gold is kept as a number apart from the belongings and laid over its slot here. With 50
        // coins the slot shows the gold item with amount 50; with none it shows three zeros.
        if (slot == kGoldSlot) held = {gold > 0 ? kGoldItem : 0L, gold > 0 ? gold : 0L, 0L};
        for (long long value : {held.item, held.value, held.durability})
            fields.push_back(Num(value));
    }
    return ScriptedServer::Frame("playerinv", fields);
}

std::string TryoutWorld::GoldUpdate() const {
    // Renews the one slot that shows the gold, so a change of gold needs no full inventory. Item 0
    // empties the slot once the coins are gone.
    return ScriptedServer::Frame("playerinvupdate",
                                 {Num(kGoldSlot), Num(gold > 0 ? kGoldItem : 0), Num(gold), "0"});
}

std::string TryoutWorld::BuyFromShop(long offer) {
    auto says = [](const std::string& line, int colour) {
        return ScriptedServer::Frame("fightmsg", {line, Num(colour)});
    };
    // The result is used at once, so the records must contain this shop.
    const std::string trader(records::FindShop(records::kMeadowTrader)->name);
    const records::ShopOffer* wanted = records::FindOffer(records::kMeadowTrader, offer);
    if (!wanted) return says("The " + trader + " has no such offer.", 12);
    // Every offer of the shop is priced in gold.
    const std::string name = records::ItemName(wanted->getItem);
    // Having exactly the price is enough.
    if (gold < wanted->giveValue)
        return says("You cannot afford the " + name + " (" + Num(wanted->giveValue) + " coins).",
                    12);
    std::string frames;
    // The staff starts with durability 20 and any other purchase with 1.
    const long durability = wanted->getItem == TryoutBelongings::kStaff ? 20 : 1;
    // Gives the item before taking the coins, so a refusal for full pockets leaves the gold as it
    // was.
    if (!pockets::Give(*this, {wanted->getItem, wanted->getValue, durability}, frames))
        return says("Your pockets are full.", 12);
    // The price is at most gold at this point, so it fits the narrower type.
    gold -= static_cast<std::int32_t>(wanted->giveValue);
    return frames + GoldUpdate() +
           says("You buy the " + name + " for " + Num(wanted->giveValue) + " coins.", 11);
}

std::string TryoutWorld::GameVerdict(bool invest, long long winnings, long long stake) const {
    auto says = [](const std::string& line, int colour) {
        return ScriptedServer::Frame("playermsg", {line, Num(colour)});
    };
    // The same test as in SettleGame, and the two must stay alike, or the text would tell of a
    // result that was not booked. It compares with the gold before settling, so this has to be
    // called first.
    if (stake < 1 || stake > gold || winnings < 0)
        return says("You do not carry the " + Num(stake) + " coins you staked.", 12);
    if (invest) {
        return winnings > 0 ? says("Your caravans bring back " + Num(winnings) + " coins for the " +
                                       Num(stake) + " you invested.",
                                   14)
                            : says("Your caravans are lost, and the " + Num(stake) +
                                       " coins you invested with them.",
                                   12);
    }
    // Winnings of 0 mean the stake is lost.
    return winnings > 0
               ? says("You win " + Num(winnings) + " coins on your stake of " + Num(stake) + ".",
                      14)
               : says("You lose your stake of " + Num(stake) + " coins.", 12);
}

void TryoutWorld::SettleGame(long long winnings, long long stake) {
    if (stake < 1 || stake > gold || winnings < 0) return;
    // The stake is taken off and the full winnings added: from 100 coins, a stake of 30 that wins
    // 60 leaves 130, and one that wins nothing leaves 70. The sum is done in 64 bits so that it
    // can pass the 32-bit limit before being capped.
    long long after = static_cast<long long>(gold) - stake + winnings;
    // Holds the purse at the largest 32-bit value rather than letting it wrap to a negative
    // number.
    gold = static_cast<std::int32_t>(std::min<long long>(after, 2147483647LL));
}

std::string TryoutWorld::ItemLyingAt(int x, int y) {
    for (const records::Placed& item : records::MeadowItems()) {
        if (item.x == x && item.y == y) return records::ItemName(item.num);
    }
    // An empty name means that nothing lies on that tile.
    return "";
}

std::string TryoutWorld::Definitions() {
    return records::Definitions();
}

std::string TryoutWorld::RecordList(std::string_view request) {
    // Pairs each request with the name of its reply frame. The comparison goes through a
    // string_view, so it compares the text and not the pointers.
    for (auto [asked, list] : {std::pair{"requestedititem", "itemeditor"},
                               {"requesteditnpc", "npceditor"},
                               {"requesteditshop", "shopeditor"},
                               {"requesteditspell", "spelleditor"},
                               {"requesteditsign", "signeditor"}}) {
        if (request == asked) return ScriptedServer::Frame(list);
    }
    // The empty string tells Answer that this is no list request and that it should try the next
    // branch.
    return "";
}

// The whole record, as the editors will show it.
std::string TryoutWorld::RecordLoad(std::string_view choice, long n) {
    return records::EditorRecord(choice, n);
}

std::string TryoutWorld::MapList() {
    // The client's list is cleared before the entry is added, so asking twice does not show the
    // map twice.
    return ScriptedServer::Frame("maplistclear") +
           ScriptedServer::Frame("maplistadd", {Num(kMapNum), "Tryout Meadow"}) +
           ScriptedServer::Frame("maplistend");
}

// The thread may enter Run while the constructor is still at work, so members used there have to
// be declared before thread_ to be ready in time.
TryoutServer::TryoutServer(std::uint16_t port) : server_(port), thread_([this] { Run(); }) {}

TryoutServer::~TryoutServer() {
    // The order matters: the flag lets Run leave its loop, the join waits for that, and only then
    // is the server stopped, since the thread uses it until its end.
    stopping_ = true;
    thread_.join();
    server_.Stop();
}

void TryoutServer::Run() {
    // Counts the messages answered so far and serves as the index of the next one in the received
    // list.
    std::size_t handled = 0;
    while (!stopping_) {
        // Waits for one message more than were handled. The limit of 100 milliseconds lets the
        // loop look at stopping_ even when the client is silent.
        if (!server_.WaitForMessages(handled + 1, std::chrono::milliseconds(100))) continue;
        std::vector<std::string> received = server_.Received();
        for (; handled < received.size(); ++handled) {
            // Runs without the lock, so a slow answer does not hold up a caller of Where.
            Answer(received[handled]);
            std::lock_guard<std::mutex> lock(whereMutex_);
            // Position and question count are stored together, so a reader never sees a new count
            // with an old place.
            where_ = {TryoutWorld::kMapNum, x_, y_, locationsAsked_};
        }
    }
}

TryoutServer::Whereabouts TryoutServer::Where() const {
    // The lock is held while the snapshot is copied out, so the caller gets values from a single
    // message.
    std::lock_guard<std::mutex> lock(whereMutex_);
    return where_;
}

void TryoutServer::Reply(const std::string& frames) {
    if (verbose_) std::fprintf(stderr, "  sent %zu bytes\n", frames.size());
    // Each call is one send, even when the string holds several frames joined together.
    server_.Send(frames);
}

void TryoutServer::Answer(const std::string& message) {
    // The name stays at index 0 here, so field(1) is the first argument. The helpers get a copy
    // without the name, and their indexes are one lower.
    Fields fields = SplitFields(message);
    // The branches compare lower-case names, so the spelling the client uses does not matter.
    std::string name = rt::ToLower(fields.front());
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    if (verbose_) {
        std::string shown = name;
        for (std::size_t i = 1; i < fields.size(); ++i) shown += " | " + fields[i];
        std::fprintf(stderr, "received %s\n", shown.c_str());
    }
    if (name == "login") {
        Reply(world_.AllChars());
    } else if (name == "getclasses") {
        Reply(TryoutWorld::NewCharClasses());
    } else if (name == "addchar") {
        // The program asks for the slot selected in its list, empty or not: a character already
        // there would be lost without a word.
        long slot = static_cast<long>(rt::Val(field(4)));
        // Null for a slot outside 1 to 3; nothing is stored then, and the list is sent unchanged.
        std::string* held = slot >= 1 && slot <= 3
                                ? &world_.characters[static_cast<std::size_t>(slot - 1)]
                                : nullptr;
        if (held && !held->empty()) {
            Reply(ScriptedServer::Frame("alertmsg", {"That slot already holds a character. Select "
                                                     "an empty slot for a new character."}));
        } else {
            if (held) *held = field(1);
            Reply(world_.AllChars());
        }
    } else if (name == "delchar") {
        long slot = static_cast<long>(rt::Val(field(1)));
        // The name is blanked in place, so the other characters keep their slots.
        if (slot >= 1 && slot <= 3) world_.characters[static_cast<std::size_t>(slot - 1)].clear();
        Reply(world_.AllChars());
    } else if (name == "usechar") {
        long slot = static_cast<long>(rt::Val(field(1)));
        // Moves the chosen character to the front, where the rest of the code looks for the one in
        // play. Choosing slot 2 of A, B and an empty place gives B, A and the empty place. A bad
        // or empty slot leaves the order alone.
        if (slot >= 1 && slot <= 3 &&
            !world_.characters[static_cast<std::size_t>(slot - 1)].empty())
            std::swap(world_.characters.front(),
                      world_.characters[static_cast<std::size_t>(slot - 1)]);
        x_ = TryoutWorld::kStartX;
        y_ = TryoutWorld::kStartY;
        dir_ = kDirDown;
        // Reset so that the next needmap starts the game again for this entry.
        inGame_ = false;
        // Coins left from an earlier entry are kept; the starting sum is handed out only when the
        // purse is empty.
        if (world_.gold <= 0) world_.gold = TryoutWorld::kStartingGold;
        // The map check goes last because the client's reply to it begins the next step, after the
        // player's own data has been sent.
        Reply(ScriptedServer::Frame("loginok", {Num(TryoutWorld::kOwnRow)}) +
              TryoutWorld::ClassesData() + TryoutWorld::Definitions() +
              world_.PlayerData(x_, y_, dir_) + world_.fight.OnEntry() +
              world_.belongings.OnEntry() + world_.PlayerInv() + maps_.CheckForMap());
    } else if (name == "needmap") {
        // Without a yes, the client keeps the map it has, but it still gets the items, the NPCs
        // and the closing mapdone.
        std::string frames = rt::EqualsNoCase(field(1), "yes") ? maps_.MapData() : "";
        Reply(frames + TryoutWorld::MapItemData() + TryoutWorld::MapNpcData() +
              ScriptedServer::Frame("mapdone") + TryoutTrade::OnMap() +
              (inGame_ ? std::string() : ScriptedServer::Frame("ingame")));
        // Set after the reply was built from the old value, so a later needmap does not start the
        // game a second time.
        inGame_ = true;
    } else if (name == "fightmsg") {
        // The greeting the program sends once its game screen is up: echoed to the fight log, and
        // answered with a welcome and the player list. Sent along with "ingame" they would wait
        // unread behind the game loop that "ingame" starts.
        const std::string& own = world_.characters.front();
        Reply(ScriptedServer::Frame("fightmsg", {field(1), field(2)}) +
              ScriptedServer::Frame("playermsg",
                                    {"Welcome to the Tryout Meadow, " + own + "!", "14"}) +
              TryoutSocial::OnlineList(own));
    } else if (name == "traderequest") {
        Reply(world_.BuyFromShop(static_cast<long>(rt::Val(field(1)))));
    } else if (name == "gamblepacket" || name == "investpacket") {
        const long long winnings = static_cast<long long>(rt::Val(field(1)));
        const long long stake = static_cast<long long>(rt::Val(field(2)));
        // The verdict must come before the settling: someone who stakes all of 100 coins and loses
        // has 0 afterwards, and the check would then say the stake was never carried.
        const std::string verdict = world_.GameVerdict(name == "investpacket", winnings, stake);
        world_.SettleGame(winnings, stake);
        // The gold is sent even when the game was refused, so the client shows the amount held
        // here.
        Reply(world_.GoldUpdate() + verdict);
    } else if (!TryoutWorld::RecordList(name).empty()) {
        Reply(TryoutWorld::RecordList(name));
    } else if (name.rfind("edit", 0) == 0 && name != "editmap") {
        // Any name starting with edit is taken for a record to load. The exception for editmap
        // lets that one go on to the branches below.
        Reply(TryoutWorld::RecordLoad(name, static_cast<long>(rt::Val(field(1)))));
    } else if (name == "requestmaplist") {
        Reply(TryoutWorld::MapList());
    } else if (TryoutMaps::Handles(name)) {
        Reply(
            maps_.Answer(name, Fields(fields.begin() + 1, fields.end()), TryoutWorld::kOwnAccess));
    } else if (name == "saymsg") {
        // Said aloud on the map: everyone there, the speaker too, reads it.
        Reply(ScriptedServer::Frame("saymsg", {world_.characters.front() + ": " + field(1), "15"}));
    } else if (name == "requestlocation") {
        // Counted, so that a road knows every step sent before the question is taken.
        ++locationsAsked_;
    } else if (name == "playermove" || name == "playerdir") {
        // Followed only so that a blow lands on the tile the player faces.
        dir_ = static_cast<int>(rt::Val(field(1)));
        if (name == "playermove") {
            // A step changes one coordinate by one: facing left from x 5 tries x 4 and leaves y
            // alone. The line below does the same for up and down.
            int x = x_ + (dir_ == kDirLeft ? -1 : dir_ == kDirRight ? 1 : 0);
            int y = y_ + (dir_ == kDirUp ? -1 : dir_ == kDirDown ? 1 : 0);
            // A wall, an NPC or Bram stops the step without a reply, and the stored place stays as
            // it was.
            if (TryoutWorld::GroundAt(x, y) != TryoutWorld::kWall && !TryoutFight::NpcAt(x, y) &&
                !TryoutTrade::StandsAt(x, y)) {
                x_ = x;
                y_ = y;
                // Tells the storage about the new place only after a step that worked; an empty
                // result means there is nothing to send.
                if (std::string bank = storage_.OnStep(x_, y_); !bank.empty()) Reply(bank);
            }
        }
    } else if (TryoutQuests::Handles(name)) {
        Reply(quests_.Answer(name, Fields(fields.begin() + 1, fields.end()), world_));
    } else if (TryoutSocial::Handles(name, Fields(fields.begin() + 1, fields.end()))) {
        // Asked before the trader, so a message both would claim ends here. It is also told
        // whether the player's last click was on their own character.
        std::string answer =
            social_.Answer(name, Fields(fields.begin() + 1, fields.end()),
                           world_.characters.front(), trade_.Target() == TryoutWorld::kOwnRow);
        if (!answer.empty()) Reply(answer);
    } else if (TryoutTrade::Handles(name, Fields(fields.begin() + 1, fields.end()), x_, y_)) {
        Reply(trade_.Answer(name, Fields(fields.begin() + 1, fields.end()), world_, x_, y_));
    } else if (storage_.Handles(name, Fields(fields.begin() + 1, fields.end()), world_)) {
        Reply(storage_.Answer(name, Fields(fields.begin() + 1, fields.end()), world_));
    } else if (TryoutLooks::Handles(name)) {
        Reply(TryoutLooks::Answer(name, Fields(fields.begin() + 1, fields.end()), world_, x_, y_));
    } else if (TryoutBelongings::Handles(name)) {
        // Remembered so that the gold slot is sent again only if the answer changed the amount.
        std::int32_t goldBefore = world_.gold;
        long slot = static_cast<long>(rt::Val(field(1)));
        // Looked up before the belongings answer, because using the herb may empty the slot and
        // leave nothing to recognise.
        bool herb = name == "useitem" && slot >= 1 && slot <= 25 &&
                    slot != TryoutWorld::kGoldSlot &&
                    world_.belongings.Slot(slot).item == TryoutBelongings::kHerb;
        std::string answer = world_.belongings.Answer(
            name, Fields(fields.begin() + 1, fields.end()), TryoutWorld::kGoldSlot, world_.gold);
        if (world_.gold != goldBefore) answer += world_.GoldUpdate();
        if (herb) answer += world_.fight.Heal();
        Reply(answer);
    } else if (!AnswerGuild(name, fields)) {
        // The last resort, reached once AnswerGuild has returned false. The fight may have nothing
        // to say, and then nothing is sent.
        std::string answer = world_.fight.Answer(name, Fields(fields.begin() + 1, fields.end()),
                                                 world_.characters.front(), x_, y_, dir_);
        if (!answer.empty()) Reply(answer);
    }
}

bool TryoutServer::AnswerGuild(const std::string& name, const std::vector<std::string>& fields) {
    // Unlike its namesake in Answer, this one trims the field, so a name of blanks counts as
    // empty.
    auto field = [&](std::size_t i) { return i < fields.size() ? rt::Trim(fields[i]) : ""; };
    const std::string own = world_.characters.front();
    auto notice = [](const std::string& text, int colour) {
        return ScriptedServer::Frame("playermsg", {text, Num(colour)});
    };
    auto guildLine = [](const std::string& text) {
        return ScriptedServer::Frame("guildmsg", {text, "10"});
    };
    // Finds a member whatever the case of the letters and returns the end of the list when there
    // is none, so callers compare with that before using the result.
    auto member = [&](const std::string& who) {
        for (auto it = world_.guildMembers.begin(); it != world_.guildMembers.end(); ++it) {
            if (rt::EqualsNoCase(*it, who)) return it;
        }
        return world_.guildMembers.end();
    };
    const std::string target = field(1);
    if (name == "makeguild") {
        if (!world_.guild.empty()) {
            Reply(notice("You are already in the guild " + world_.guild + ".", 12));
        } else if (field(2).empty() || field(2) == "Guild Name") {
            // The text Guild Name is treated like a blank field and cannot become a guild's name.
            Reply(notice("Type the name of your new guild first.", 12));
        } else {
            world_.guild = field(2);
            world_.guildRank = 7;
            // The founder is not put on the list; the own character is recognised by comparing
            // names instead.
            world_.guildMembers.clear();
            // The guild and the rank travel in the player data, so it is sent again whenever one
            // of them changes.
            Reply(world_.PlayerData(x_, y_, dir_) +
                  notice("You have founded the guild " + world_.guild + ".", 11));
        }
    } else if (name == "guildleave") {
        if (world_.guild.empty()) {
            Reply(notice("You are not in a guild.", 12));
        } else {
            // Copied before the name is cleared, since the notice still needs it.
            std::string left = world_.guild;
            world_.guild.clear();
            Reply(world_.PlayerData(x_, y_, dir_) + notice("You have left " + left + ".", 11));
        }
    } else if (name == "guildmember" || name == "guildtrainee" || name == "guilddisown" ||
               name == "guildchangeaccess") {
        // All four messages need a guild and a player's name, so both are checked once before they
        // part ways.
        if (world_.guild.empty()) {
            Reply(notice("You are not in a guild.", 12));
        } else if (target.empty() || target == "Player Name") {
            Reply(notice("Type the player's name first.", 12));
        } else if (name == "guilddisown") {
            auto found = member(target);
            if (found == world_.guildMembers.end()) {
                Reply(notice(target + " is not in your guild.", 12));
            } else {
                world_.guildMembers.erase(found);
                Reply(guildLine(target + " has been disowned from " + world_.guild + "."));
            }
        } else if (name == "guildchangeaccess") {
            // A missing rank counts as 0.
            std::string rank = field(2).empty() ? "0" : field(2);
            if (rt::EqualsNoCase(target, own)) {
                // Only the own rank is stored, and the player data follows to show it; for anyone
                // else the change is just announced.
                world_.guildRank = static_cast<int>(rt::Val(rank));
                Reply(world_.PlayerData(x_, y_, dir_));
            }
            Reply(guildLine(target + " is now of rank " + rank + "."));
        } else {
            // A name already on the list is not added twice, but the announcement is made either
            // way. Trainees are stored like other members and differ only in the wording.
            if (member(target) == world_.guildMembers.end()) world_.guildMembers.push_back(target);
            Reply(guildLine(target + " has joined " + world_.guild +
                            (name == "guildtrainee" ? " as a trainee." : ".")));
        }
    } else if (name == "guildmsg") {
        // Takes the raw field instead of the trimmed one, so the line keeps its spaces as typed.
        Reply(world_.guild.empty() ? notice("You are not in a guild.", 12)
                                   : guildLine(own + ": " + (fields.size() > 1 ? fields[1] : "")));
    } else if (name == "playerinforequest") {
        // The own name is tested before the list, as the player is not on it.
        if (rt::EqualsNoCase(target, own)) {
            Reply(notice(own + ": level " + Num(TryoutFight::kLevel) + ", guild " +
                             (world_.guild.empty() ? std::string("none") : world_.guild) + ".",
                         14));
        } else if (member(target) != world_.guildMembers.end()) {
            Reply(notice(target + ": a member of " + world_.guild + ", not online.", 14));
        } else {
            Reply(notice(target + " is not known here.", 12));
        }
    } else if (name == "playermsg") {
        // Warnings and private lines: only the character in play is online.
        std::string text = fields.size() > 2 ? fields[2] : "";
        Reply(rt::EqualsNoCase(target, own) ? notice(own + " tells you: " + text, 13)
                                            : notice(target + " is not online.", 12));
    } else {
        // Nothing was sent in this case, so Answer can pass the message to the fight.
        return false;
    }
    return true;
}

}  // namespace testsupport
