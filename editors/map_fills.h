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
// Only the Type of every tile: the data values stay, and the dialogs' values are not used.
void FillAttributes(Map& map, AttribKind kind);
void ClearAttributes(Map& map);

// The tool window's buttons, each on CurrentMap after a Yes. The layer Clear and the attribute
// Clear work in either mode; each Fill only in its own mode.
void ClearMapLayer();
void FillMapLayer();
void ClearMapAttributes();
void FillMapAttributes();
