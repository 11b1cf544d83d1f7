// The try-out world's fight, figures and shop: the meadow's wolves take blows and bite back, the
// player's bars, statistics and skills follow, points can be trained, and a trader offers wares.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace testsupport {

class TryoutFight {
public:
    // What the server sends along with the player's entry into the world: the bars, the
    // statistics and the gold in play.
    std::string OnEntry() const;

    // The answer to a message of the fight, the figures or the shop (fields after the name), with
    // the player at (x, y) facing dir; empty when the message is none of these.
    std::string Answer(const std::string& name, const std::vector<std::string>& fields,
                       const std::string& playerName, int x, int y, int dir);

    // Where the meadow's figures stand, by map NPC slot 1..2.
    static bool NpcAt(int x, int y);

    // A Meadow Herb eaten: hit points back, up to the most, and the bars that show them.
    std::string Heal();

    // The character's level, bars, statistics and alignment, here alone: every answer that shows
    // them (the character list, the panels, the bars, the look at the own figure, the own figure
    // as the target) reads them from here, so no two windows disagree.
    static constexpr int kLevel = 5;
    static constexpr int kMaxHp = 40;
    static constexpr int kMaxMp = 20;
    static constexpr int kAlignment = 50;
    int Hp() const { return hp_; }
    int Mp() const { return mp_; }
    // Strength, defense, magic, speed, dexterity, intelligence, endurance, charisma: 1 to 8.
    int Stat(int n) const { return stats_[static_cast<std::size_t>(n - 1)]; }

private:
    std::string Vitals() const;
    std::string Sheet(const std::string& playerName) const;
    std::string Attack(int x, int y, int dir);

    // The wolves' hit points; each starts with its record's.
    static long WolfHp();
    std::array<long, 2> wolfHp_{WolfHp(), WolfHp()};
    // The character comes in from the road a little hurt, so a herb has something to heal.
    int hp_ = kStartHp;
    int sp_ = kMaxSp;
    int mp_ = kMaxMp;
    int experience_ = 120;
    int points_ = 5;
    // Strength, defense, magic, speed, dexterity, intelligence, endurance, charisma.
    std::array<int, 8> stats_{7, 6, 5, 3, 5, 5, 6, 4};
    // Barter, pick lock, traps, hide, luck, dodge, parry, cure, lore, meditate, sanctity.
    std::array<int, 11> skills_{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    static constexpr int kStartHp = 28;
    static constexpr int kMaxSp = 30;
};

}  // namespace testsupport
