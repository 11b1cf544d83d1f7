// The content tables and the value tables, with the captions the editors and windows show.
#include "core/content.h"

// The one table here declared without bounds; the content tables below fix theirs in the type.
rt::DynamicTable<CharClass> Classes;
std::uint8_t ClassMax = 0;
// Rows of this table and the four after it count from 1, so 0 is no valid row number.
rt::Table<Item, 1, 1500> Items;
rt::Table<Npc, 1, 800> Npcs;
rt::Table<Spell, 1, 500> Spells;
rt::Table<Shop, 1, 300> Shops;
rt::Table<Sign, 1, 100> Signs;

// Each row of the lists below starts with the number in its comment.
// clang-format off
const ValueTable<std::string_view, 45> kItemTypeCaptions = {0, {
    /*  0 */ "None", "Weapon", "Armor", "Helmet", "Shield",
    /*  5 */ "Potion Add HP", "Potion Add MP", "Potion Add SP", "Potion Sub HP", "Potion Sub MP",
    /* 10 */ "Potion Sub SP", "Key", "Currency", "Spell", "Boots",
    /* 15 */ "Gloves", "RRing", "LRing", "Neck", "RLeg",
    /* 20 */ "LLegDNU", "WaistDNU", "RWrist", "LWrist", "Body",
    /* 25 */ "EyesDNU", "REar", "LEar", "Face", "Pickaxe",
    /* 30 */ "Gem", "Rune", "Fishing Pole", "PickPocket", "LumberJack",
    /* 35 */ "Farm", "Smithing", "Alchemy", "Food", "Quest",
    /* 40 */ "Treasure Chest", "Backpack", "Digging Tool", "Book", "Bow",
}};

// A row's position is its behaviour number and holds two captions: 4 gives "Guard" and
// "Protective". A row inserted in the middle would rename every behaviour after it.
const ValueTable<NpcBehaviour, 15> kNpcBehaviours = {0, {{
    /*  0 */ {"Attack on sight", "Aggressive"},
    /*  1 */ {"Attack when attacked", "Neutral"},
    /*  2 */ {"Friendly", "Friendly"},
    /*  3 */ {"Shop keeper", "Shopkeep"},
    /*  4 */ {"Guard", "Protective"},
    /*  5 */ {"Quest", "Quest"},
    /*  6 */ {"Pushable", "Movable"},
    /*  7 */ {"Casting", "Magical"},
    /*  8 */ {"Underground", "Underground"},
    /*  9 */ {"Teleporting", "Telekinetic"},
    /* 10 */ {"Stand Still", "Standing"},
    /* 11 */ {"Pet NPC", "Pet"},
    /* 12 */ {"Flying", "Inflight"},
    /* 13 */ {"Boss", "Boss"},
    /* 14 */ {"Healer", "Clerical"},
}}};

// Row 0 is "None" here, so these numbers run one ahead of kSpellElementCaptions: Fire is 1 here
// and 0 there, Light 6 and 5. An element number must be looked up in the table it was chosen from.
const ValueTable<std::string_view, 7> kElementCaptions = {0, {
    /*  0 */ "None", "Fire", "Water", "Earth", "Air", "Dark", "Light",
}};

const ValueTable<std::string_view, 6> kSpellElementCaptions = {0, {
    /*  0 */ "Fire", "Water", "Earth", "Air", "Dark", "Light",
}};

// Item classes are numbered apart from item types: "Bow" is 8 here but 44 in kItemTypeCaptions.
const ValueTable<std::string_view, 10> kItemClassCaptions = {0, {
    /*  0 */ "None", "Sword", "Mace", "Axe", "Polearm",
    /*  5 */ "Spear", "Staff", "Dagger", "Bow", "Armor",
}};

// Row 0 is an alignment of its own, not a "None" entry.
const ValueTable<std::string_view, 3> kAlignmentCaptions = {0, {
    /*  0 */ "Neutral", "Lawful", "Evil",
}};

// Add and Sub rows run in the same order: HP, MP and SP lie 3 apart (Add MP 1, Sub MP 4), the
// attributes 8 apart (Add SPEED 11, Sub SPEED 19).
const ValueTable<std::string_view, 29> kSpellTypeCaptions = {0, {
    /*  0 */ "Add HP", "Add MP", "Add SP", "Sub HP", "Sub MP",
    /*  5 */ "Sub SP", "Give Item", "Warp", "Add STRENGTH", "Add DEFENSE",
    /* 10 */ "Add MAGIC", "Add SPEED", "Add DEXTERITY", "Add INTELLIGENCE", "Add ENDURANCE",
    /* 15 */ "Add CHARISMA", "Sub STRENGTH", "Sub DEFENSE", "Sub MAGIC", "Sub SPEED",
    /* 20 */ "Sub DEXTERITY", "Sub INTELLIGENCE", "Sub ENDURANCE", "Sub CHARISMA", "Polymorth",
    /* 25 */ "Summon", "Poison", "Bind", "Buff",
}};

const ValueTable<std::string_view, 21> kRaceCaptions = {0, {
    /*  0 */ "No Race Selected", "Human", "Elf", "Dwarf", "Halfling",
    /*  5 */ "Faerie", "Undead", "Orc", "Troll", "Vampire",
    /* 10 */ "Ogre", "Angel", "Shapeshifter", "Jigal Tribe", "Haskaj Tribe",
    /* 15 */ "Tarnis Tribe", "Zoogs", "Revolts", "Forgotten", "Warlord",
    /* 20 */ "New Dawn",
}};

// Numbers start at 1 here, so the first caption is skill 1. The blank rows 13 to 19 hold their
// places: dropping one would move "Alignment" from 20 to 19.
const ValueTable<std::string_view, 20> kClassSkillCaptions = {1, {
    /*  1 */ "Barter", "Steal", "Pick Lock", "Lay Trap", "Hide",
    /*  6 */ "Peek", "Dodge", "Parry", "Cure", "Lore",
    /* 11 */ "Meditate", "Swordsmanship", "", "", "",
    /* 16 */ "", "", "", "", "Alignment",
}};
// clang-format on
