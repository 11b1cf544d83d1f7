// The try-out world's fight, figures and shop.
#include "tryout/tryout_fight.h"

#include <algorithm>

#include "core/maps.h"
#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_belongings.h"
#include "tryout/tryout_storage.h"
#include "tryout/tryout_wire.h"

namespace testsupport {

namespace {

using tryout::Fields;
using tryout::Frame;
using tryout::Num;

constexpr long kOwnRow = 1;
constexpr long kWolfNpc = 1;
constexpr long kShop = 1;
constexpr int kExperienceToLevel = 1000;
// The world's gold item, which the shop's prices are paid in.
constexpr long kCoinItem = 10;

struct Wolf {
    int slot;
    int x;
    int y;
};
// The same places the world's map NPC data gives.
constexpr Wolf kWolves[] = {{1, 6, 9}, {2, 16, 2}};

std::string Fight(const std::string& line, int colour) {
    return Frame("fightmsg", {line, Num(colour)});
}

}  // namespace

bool TryoutFight::NpcAt(int x, int y) {
    return std::any_of(std::begin(kWolves), std::end(kWolves),
                       [&](const Wolf& wolf) { return wolf.x == x && wolf.y == y; });
}

std::string TryoutFight::OnEntry(const std::string& name) const {
    // updateitem: number, name, picture, type, five bonuses, item class.
    std::string frames =
        Frame("updateitem", {"1", "Gold", "0", "12", "0", "0", "0", "0", "0", "0"}) +
        pockets::Definition(TryoutBelongings::kHerb) +
        pockets::Definition(TryoutBelongings::kStaff) +
        Frame("updatenpc", {Num(kWolfNpc), "Meadow Wolf", "2", "0", "", "0"}) +
        Frame("updateshop", {Num(kShop), "Meadow Trader"});
    Fields stats;
    for (int n = 1; n <= 27; ++n) stats.push_back(Num(n <= 8 ? stats_[n - 1] : 1));
    for (const char* rest : {"50", "", "Wayfarer", "", "0"}) stats.push_back(rest);
    return frames + Frame("playerstats", stats) + Vitals() + Frame("getallgold", {"125000"});
}

const TryoutFight::ShopOffer* TryoutFight::Offer(long n) {
    // A Meadow Herb and an Oak Staff.
    static constexpr ShopOffer kOffers[] = {{15, 2}, {250, 3}};
    return n >= 1 && n <= static_cast<long>(std::size(kOffers)) ? &kOffers[n - 1] : nullptr;
}

std::string TryoutFight::Heal() {
    hp_ = std::min(kMaxHp, hp_ + kHerbHeals);
    return Vitals();
}

std::string TryoutFight::Vitals() const {
    return Frame("playerhp", {Num(kMaxHp), Num(hp_)}) + Frame("playermp", {Num(kMaxMp), Num(mp_)}) +
           Frame("playersp", {Num(kMaxSp), Num(sp_), "50"});
}

// The character sheet: level, experience for the level and so far, the statistics, skills,
// names, alignment, the rest of the skills, regeneration, protection, masteries and rating.
std::string TryoutFight::Sheet(const std::string& playerName) const {
    Fields fields = {"5", Num(kExperienceToLevel), Num(experience_)};
    for (int i = 0; i < 4; ++i) fields.push_back(Num(stats_[i]));
    fields.push_back("5");  // critical chance
    fields.push_back("8");  // block chance
    for (int i = 4; i < 8; ++i) fields.push_back(Num(stats_[i]));
    // Barter, stealing, pick lock, traps, hide, luck.
    for (int value : {skills_[0], 1, skills_[1], skills_[2], skills_[3], skills_[4]})
        fields.push_back(Num(value));
    fields.push_back(Num(skills_[5]));  // dodge
    for (int i = 6; i < 11; ++i) fields.push_back(Num(skills_[i]));
    for (const std::string& text : {playerName, std::string("Wayfarer"), std::string("50")})
        fields.push_back(text);
    for (const char* text : {"2", "1", "3", "1", "", "", ""}) fields.push_back(text);
    for (int value : {2, 1, 3, 4, 1, 1, 1, 1}) fields.push_back(Num(value));
    fields.push_back(Num(stats_[1] * 2));  // protection
    for (int value : {3, 1, 1, 1, 1, 4, 2, 1, 2}) fields.push_back(Num(value));
    int rating = 0;
    for (int stat : stats_) rating += stat * 4;
    fields.push_back(Num(rating + experience_ / 10));
    return Frame("picrstats", fields);
}

// A blow at the tile ahead: a wolf standing there is hit, shows its health as the target and
// bites back.
std::string TryoutFight::Attack(int x, int y, int dir) {
    int tx = x + (dir == kDirLeft ? -1 : dir == kDirRight ? 1 : 0);
    int ty = y + (dir == kDirUp ? -1 : dir == kDirDown ? 1 : 0);
    sp_ = std::max(0, sp_ - 2);
    std::string frames = Frame("attack", {Num(kOwnRow)});
    for (const Wolf& wolf : kWolves) {
        if (wolf.x != tx || wolf.y != ty) continue;
        int& hp = wolfHp_[static_cast<std::size_t>(wolf.slot - 1)];
        int damage = 4 + stats_[0] / 2;
        hp = std::max(0, hp - damage);
        experience_ = std::min(kExperienceToLevel, experience_ + 15);
        frames += Fight("You hit the Meadow Wolf for " + Num(damage) + " damage.", 15);
        frames += Frame("getplayertarget",
                        {"0", "Meadow Wolf", Num(hp), Num(kWolfHp), Num(wolf.slot), "1"});
        if (hp == 0) {
            frames += Fight("The Meadow Wolf limps off and licks its wounds.", 11);
            hp = kWolfHp;
        } else {
            hp_ = std::max(1, hp_ - 3);
            frames += Frame("npcattack", {Num(wolf.slot), Num(kOwnRow), "0", "0"});
            frames += Fight("The Meadow Wolf bites you for 3 damage.", 12);
        }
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
    auto number = [&](std::size_t i) {
        return i < fields.size() ? static_cast<long>(rt::Val(fields[i])) : 0L;
    };
    if (name == "attack") return Attack(x, y, dir);
    if (name == "getstats" || name == "getstats2") return Sheet(playerName);
    if (name == "usestatpoint" || name == "useskillpoint") {
        long index = number(0);
        bool stat = name == "usestatpoint";
        long count = stat ? static_cast<long>(stats_.size()) : static_cast<long>(skills_.size());
        if (points_ < 1 || index < 0 || index >= count)
            return Fight("You have no training points left.", 12);
        --points_;
        ++(stat ? stats_[static_cast<std::size_t>(index)]
                : skills_[static_cast<std::size_t>(index)]);
        return Fight("Trained. Points left: " + Num(points_), 11);
    }
    if (name == "trade") {
        // Shop, repairs, then eight offers: give item, amount, get item, amount.
        Fields offers = {Num(kShop), "1"};
        for (long n = 1; n <= 8; ++n) {
            const ShopOffer* offer = Offer(n);
            for (long value : {offer ? kCoinItem : 0L, offer ? offer->coins : 0L,
                               offer ? offer->item : 0L, offer ? 1L : 0L})
                offers.push_back(Num(value));
        }
        return Frame("trade", offers);
    }
    if (name == "fixitem")
        return Fight("The Meadow Trader mends the item in slot " + Num(number(0)) + ".", 11);
    return {};
}

}  // namespace testsupport
