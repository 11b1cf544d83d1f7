// The map editor's bulk commands: a layer or the attributes of every tile filled or cleared at
// once, as changes to a map record and as the tool window's confirmed buttons.
#pragma once

#include <cstdint>
#include <string>

#include "core/maps.h"
#include "editors/map_edits.h"

// The layer as the confirmation questions name it ("mask 2 animation").
std::string LayerWord(MapLayer layer);

// The one layer of every tile; the other layers and the attributes stay as they were.
void FillLayer(Map& map, MapLayer layer, std::int16_t v);
void ClearLayer(Map& map, MapLayer layer);
// Every tile as placing the kind with these values makes it, the dialogs' values included. The
// item, key, key open, heal, fish, school, mine, gamble, bank, quests, destroy, bind and sign
// fills store their Type alone: each tile keeps its data values.
void FillAttributes(Map& map, AttribKind kind, const AttribValues& values);
void ClearAttributes(Map& map);

// The tool window's buttons, each on CurrentMap after a Yes. The layer Clear and the attribute
// Clear work in either mode; each Fill only in its own mode.
void ClearMapLayer();
void FillMapLayer();
void ClearMapAttributes();
void FillMapAttributes();
