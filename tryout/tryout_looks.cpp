// The try-out world's looks: the popups describing the own character, a wolf and an inventory
// item, and a line naming an item that lies on the meadow.
#include "tryout/tryout_looks.h"

#include <array>

#include "core/content.h"
#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_fight.h"
#include "tryout/tryout_records.h"

namespace testsupport {

namespace {

using Fields = std::vector<std::string>;

std::string Num(long long value) {
    return rt::NumberText(value);
}

// playermapstats: shown, name, class, strength, defense, magic, speed, hit points, title,
// alignment, two lines, mana.
std::string OwnFigure(const TryoutWorld& world) {
    std::string guild = world.guild.empty() ? "No guild" : "Guild: " + world.guild;
    const TryoutFight& own = world.fight;
    return ScriptedServer::Frame(
        "playermapstats",
        {"1", world.characters.front(), "0", Num(own.Stat(1)), Num(own.Stat(2)), Num(own.Stat(3)),
         Num(own.Stat(4)), Num(own.Hp()), "Newcomer", Num(TryoutFight::kAlignment), guild,
         "Level " + Num(TryoutFight::kLevel), Num(own.Mp())});
}

// npcstats: shown, name, behaviour, strength, defense, magic, speed, hit points, element,
// alignment, two lines.
std::string Wolf() {
    const records::NpcRecord& wolf = *records::FindNpc(records::kWolf);
    return ScriptedServer::Frame(
        "npcstats",
        {"1", std::string(wolf.name), Num(wolf.behaviour), Num(wolf.strength), Num(wolf.defense),
         Num(wolf.magic), Num(wolf.speed), Num(wolf.hitPoints), Num(wolf.element),
         Num(wolf.alignment), std::string(wolf.notes[0]), std::string(wolf.notes[1])});
}

// itemstats: the item's record in the places of an item load, then the slot's durability, the
// slot, the amount and the proc; an empty slot answers with record 0, which opens nothing.
std::string InventoryItem(const TryoutWorld& world, long slot) {
    if (slot < 1 || slot > 25) return "";
    TryoutBelongings::Held held = world.belongings.Slot(slot);
    if (slot == TryoutWorld::kGoldSlot) held = {TryoutWorld::kGoldItem, world.gold, 0};
    if (held.item == 0) return "";
    const std::array<std::string, 20> record = records::ItemFields(held.item);
    Fields fields(record.begin(), record.end());
    for (long value : {held.durability, slot, held.value, 0L}) fields.push_back(Num(value));
    return ScriptedServer::Frame("itemstats", fields);
}

}  // namespace

bool TryoutLooks::Handles(const std::string& name) {
    return name == "search_right" || name == "requestitemstat";
}

std::string TryoutLooks::Answer(const std::string& name, const std::vector<std::string>& fields,
                                const TryoutWorld& world, int x, int y) {
    auto number = [&](std::size_t i) {
        return i < fields.size() ? static_cast<long>(rt::Val(fields[i])) : 0L;
    };
    if (name == "requestitemstat") return InventoryItem(world, number(0));

    int column = static_cast<int>(number(0));
    int row = static_cast<int>(number(1));
    if (column == x && row == y) return OwnFigure(world);
    if (TryoutFight::NpcAt(column, row)) return Wolf();
    std::string lying = TryoutWorld::ItemLyingAt(column, row);
    if (!lying.empty()) return ScriptedServer::Frame("playermsg", {"You see " + lying + ".", "15"});
    return "";
}

}  // namespace testsupport
