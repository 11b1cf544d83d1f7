// The try-out world's fight, figures and shop.
#include "tryout/tryout_fight.h"

#include <algorithm>

#include "core/maps.h"
#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_records.h"
#include "tryout/tryout_wire.h"
#include "tryout/tryout_world.h"

namespace testsupport {

namespace {

using tryout::Fields;
using tryout::Frame;
using tryout::Num;

// Row number of the player's own character: the "attack" frame names it as the striker, the
// "npcattack" frame as the one bitten.
constexpr long kOwnRow = 1;
// Experience stops at this cap: Attack clamps to it and the level stays kLevel, so the sheet can
// show a full 1000 but no more.
constexpr int kExperienceToLevel = 1000;

// The result of FindNpc is dereferenced at once, so the records must hold an entry for kWolf.
const records::NpcRecord& Wolf() {
    return *records::FindNpc(records::kWolf);
}

std::string Fight(const std::string& line, int colour) {
    return Frame("fightmsg", {line, Num(colour)});
}

}  // namespace

long TryoutFight::WolfHp() {
    return Wolf().hitPoints;
}

bool TryoutFight::NpcAt(int x, int y) {
    const auto npcs = records::MeadowNpcs();
    return std::any_of(npcs.begin(), npcs.end(),
                       [&](const records::Placed& npc) { return npc.x == x && npc.y == y; });
}

std::string TryoutFight::OnEntry() const {
    Fields stats;
    // The first eight of the 27 numbers are the trained statistics, the other 19 are plain 1s. n
    // counts from 1, hence the n - 1 into the array.
    for (int n = 1; n <= 27; ++n) stats.push_back(Num(n <= 8 ? stats_[n - 1] : 1));
    stats.push_back(Num(kAlignment));
    for (const char* rest : {"", "Human", "", "0"}) stats.push_back(rest);
    return Frame("playerstats", stats) + Vitals() + Frame("getallgold", {"125000"});
}

std::string TryoutFight::Heal() {
    // Capped at kMaxHp: at 39 points, a herb worth more than 1 still ends at 40.
    hp_ = std::min(kMaxHp, hp_ + static_cast<int>(records::FindItem(records::kHerb)->data1));
    return Vitals();
}

std::string TryoutFight::Vitals() const {
    return Frame("playerhp", {Num(kMaxHp), Num(hp_)}) + Frame("playermp", {Num(kMaxMp), Num(mp_)}) +
           Frame("playersp", {Num(kMaxSp), Num(sp_), "50"});
}

// The character sheet: level, experience for the level and so far, the statistics, skills,
// names, alignment, the rest of the skills, regeneration, protection, masteries and rating.
std::string TryoutFight::Sheet(const std::string& playerName) const {
    // The fields are read by position, so the order of the pushes below is the format: 54 fields
    // in all. Adding or dropping one shifts everything after it.
    Fields fields = {Num(kLevel), Num(kExperienceToLevel), Num(experience_)};
    for (int i = 0; i < 4; ++i) fields.push_back(Num(stats_[i]));
    fields.push_back("5");  // critical chance
    fields.push_back("8");  // block chance
    for (int i = 4; i < 8; ++i) fields.push_back(Num(stats_[i]));
    // Barter, stealing, pick lock, traps, hide, luck.
    for (int value : {skills_[0], 1, skills_[1], skills_[2], skills_[3], skills_[4]})
        fields.push_back(Num(value));
    fields.push_back(Num(skills_[5]));  // dodge
    // Parry, cure, lore, meditate and sanctity, indices 6 to 10 of skills_.
    for (int i = 6; i < 11; ++i) fields.push_back(Num(skills_[i]));
    for (const std::string& text : {playerName, std::string("Human"), Num(kAlignment)})
        fields.push_back(text);
    for (const char* text : {"2", "1", "3", "1", "", "", ""}) fields.push_back(text);
    for (int value : {2, 1, 3, 4, 1, 1, 1, 1}) fields.push_back(Num(value));
    fields.push_back(Num(stats_[1] * 2));  // protection
    for (int value : {3, 1, 1, 1, 1, 4, 2, 1, 2}) fields.push_back(Num(value));
    int rating = 0;
    // With the starting figures the statistics add up to 41, which gives 164, and 120 experience
    // adds 12: a rating of 176.
    for (int stat : stats_) rating += stat * 4;
    fields.push_back(Num(rating + experience_ / 10));
    return Frame("picrstats", fields);
}

// A blow at the tile ahead: a wolf standing there is hit, shows its health as the target and
// bites back.
std::string TryoutFight::Attack(int x, int y, int dir) {
    // Rows grow downwards, so up is -1. A dir that is none of the four leaves the target on the
    // player's own tile.
    int tx = x + (dir == kDirLeft ? -1 : dir == kDirRight ? 1 : 0);
    int ty = y + (dir == kDirUp ? -1 : dir == kDirDown ? 1 : 0);
    // A blow costs 2 stamina even when it meets nothing. From 30, the fifteenth blow reaches 0,
    // and the refill near the end puts it back to 30 before the bars are sent.
    sp_ = std::max(0, sp_ - 2);
    std::string frames = Frame("attack", {Num(kOwnRow)});
    const std::string name(Wolf().name);
    const auto npcs = records::MeadowNpcs();
    // Bounded by both lists, since wolfHp_ has room for two wolves whatever number the records
    // place.
    for (std::size_t slot = 0; slot < npcs.size() && slot < wolfHp_.size(); ++slot) {
        if (npcs[slot].x != tx || npcs[slot].y != ty) continue;
        // A reference, so that both the damage and the refill after a defeat stay in wolfHp_ for
        // the next blow.
        long& hp = wolfHp_[slot];
        // Integer division: strength 7 gives 4 + 3 = 7 damage, strength 8 gives 8.
        int damage = 4 + stats_[0] / 2;
        hp = std::max(0L, hp - damage);
        // Experience comes with every hit, not just with the one that brings the wolf to 0.
        experience_ =
            std::min(kExperienceToLevel, experience_ + static_cast<int>(Wolf().experience));
        frames += Fight("You hit the " + name + " for " + Num(damage) + " damage.", 15);
        // Sent before the refill below, so the target display gets to show 0 hit points. Slots go
        // out counted from 1.
        frames += Frame("getplayertarget", {"0", name, Num(hp), Num(Wolf().hitPoints),
                                            Num(static_cast<long>(slot + 1)), "1"});
        if (hp == 0) {
            frames += Fight("The " + name + " limps off and licks its wounds.", 11);
            // A beaten wolf is back at full health for the next blow and does not bite in this
            // round.
            hp = Wolf().hitPoints;
        } else {
            hp_ = std::max(1, hp_ - 3);
            frames +=
                Frame("npcattack", {Num(static_cast<long>(slot + 1)), Num(kOwnRow), "0", "0"});
            frames += Fight("The " + name + " bites you for 3 damage.", 12);
        }
        // From the starting 28, six bites lead to 10 and so to a full 40; the character cannot die
        // here.
        if (hp_ <= 10) {
            hp_ = kMaxHp;
            frames += Fight("The meadow's air restores you.", 11);
        }
    }
    if (sp_ == 0) sp_ = kMaxSp;
    return frames + Vitals();
}

std::string TryoutFight::Answer(const std::string& name, const Fields& fields,
                                const std::string& playerName, int x, int y, int dir) {
    // A missing field reads as 0, so a short message needs no check of its own.
    auto number = [&](std::size_t i) {
        return i < fields.size() ? static_cast<long>(rt::Val(fields[i])) : 0L;
    };
    if (name == "attack") return Attack(x, y, dir);
    if (name == "getstats" || name == "getstats2") return Sheet(playerName);
    if (name == "usestatpoint" || name == "useskillpoint") {
        long index = number(0);
        bool stat = name == "usestatpoint";
        long count = stat ? static_cast<long>(stats_.size()) : static_cast<long>(skills_.size());
        // A bad index gets the same refusal as having no points, and costs nothing. Indices count
        // from 0, so "usestatpoint" 0 trains strength.
        if (points_ < 1 || index < 0 || index >= count)
            return Fight("You have no training points left.", 12);
        --points_;
        // Both branches yield a reference to an int in its array, so the increment changes the
        // stored value.
        ++(stat ? stats_[static_cast<std::size_t>(index)]
                : skills_[static_cast<std::size_t>(index)]);
        return Fight("Trained. Points left: " + Num(points_), 11);
    }
    if (name == "trade") return records::ShopPanel(records::kMeadowTrader);
    if (name == "fixitem")
        return Fight("The " + std::string(records::FindShop(records::kMeadowTrader)->name) +
                         " mends the item in slot " + Num(number(0)) + ".",
                     11);
    return {};
}

}  // namespace testsupport
