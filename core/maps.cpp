// The map records, the open doors and the tile type and map kind tables.
#include "core/maps.h"

Map CurrentMap;
Map StagingMap;
rt::Table<MapItem, 1, MapItemSlots> MapItems;
rt::Table<MapItem, 1, MapItemSlots> StagingMapItems;
rt::Table<MapNpc, 1, MapNpcSlots> MapNpcs;
rt::Table<MapNpc, 1, MapNpcSlots> StagingMapNpcs;
MapGrid<std::uint8_t> OpenDoors;

void ClearOpenDoors() {
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) OpenDoors(x, y) = 0;
    }
}

// Caption, overlay and its colour, by type number.
// clang-format off
const ValueTable<TileTypeInfo, 28> kTileTypes = {0, {{
    /*  0 */ {"", "", 0},
    /*  1 */ {"Blocked", "B", 12},
    /*  2 */ {"Warp", "W", 9},
    /*  3 */ {"Item", "I", 15},
    /*  4 */ {"NPC Avoid", "A", 15},
    /*  5 */ {"Key", "KEY", 15},
    /*  6 */ {"Key Open", "KO", 15},
    /*  7 */ {"Heal", "HEAL", 11},
    /*  8 */ {"Fish", "FISH", 3},
    /*  9 */ {"Smith", "SMITH", 14},
    /* 10 */ {"Farm", "FARM", 3},  // the "Lumber" option sets this type too
    /* 11 */ {"Alchemy", "ALCH", 10},
    /* 12 */ {"", "L", 3},
    /* 13 */ {"", "C", 3},
    /* 14 */ {"", "B", 3},
    /* 15 */ {"", "W", 3},
    /* 16 */ {"School", "S", 11},
    /* 17 */ {"", "SIGN", 3},
    /* 18 */ {"Mine", "MINE", 14},
    /* 19 */ {"", "", 0},
    /* 20 */ {"Hurt", "HURT", 12},
    /* 21 */ {"Gamble", "GAM", 3},
    /* 22 */ {"Bank", "BANK", 10},
    /* 23 */ {"Quests", "QST", 14},
    /* 24 */ {"Destroy", "DEST", 4},
    /* 25 */ {"Bind", "BIND", 11},
    /* 26 */ {"Sign", "SIGN", 14},
    /* 27 */ {"Scripted", "Sc", 10},
}}};

const ValueTable<std::string_view, 11> kMoralCaptions = {0, {
    /*  0 */ "None", "Safe Zone", "Savage", "War", "Light",
    /*  5 */ "Dark", "Inside", "Outside", "Arena", "Combat",
    /* 10 */ "Spells",
}};
// clang-format on
