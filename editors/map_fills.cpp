// The map editor's bulk commands on a map record, and the buttons that ask before running them.
#include "editors/map_fills.h"

#include "editors/frm_map_editor.h"
#include "platform/msgbox.h"

std::string LayerWord(MapLayer layer) {
    switch (layer) {
        case MapLayer::Ground:
            return "ground";
        case MapLayer::Mask:
            return "mask";
        case MapLayer::Anim:
            return "animation";
        case MapLayer::Mask2:
            return "mask 2";
        case MapLayer::M2Anim:
            return "mask 2 animation";
        case MapLayer::Fringe:
            return "fringe";
        case MapLayer::FAnim:
            return "fringe animation";
        case MapLayer::Fringe2:
            return "fringe 2";
        case MapLayer::F2Anim:
            return "fringe 2 animation";
    }
    return "ground";
}

namespace {

template <typename Change>
void EveryTile(Map& map, Change change) {
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) change(map.Tile(x, y));
    }
}

// The kinds whose fill stores only the Type, each tile keeping its data values.
bool FillsTypeOnly(AttribKind kind) {
    switch (kind) {
        case AttribKind::Item:
        case AttribKind::Key:
        case AttribKind::KeyOpen:
        case AttribKind::Heal:
        case AttribKind::Fish:
        case AttribKind::School:
        case AttribKind::Mine:
        case AttribKind::Gamble:
        case AttribKind::Bank:
        case AttribKind::Quest:
        case AttribKind::Destroy:
        case AttribKind::Bind:
        case AttribKind::Sign:
            return true;
        default:
            return false;
    }
}

bool Confirmed(const std::string& question) {
    return pf::MsgBox(question, pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") ==
           pf::Answer::Yes;
}

}  // namespace

void FillLayer(Map& map, MapLayer layer, std::int16_t v) {
    EveryTile(map, [&](Tile& tile) { LayerOf(tile, layer) = v; });
}

void ClearLayer(Map& map, MapLayer layer) {
    FillLayer(map, layer, 0);
}

// Every kind fills: a fill that asked and then did nothing would tell the staff member it had
// worked. The kinds that keep the data store the Type that placing them stores, so the fill and
// the brush never disagree; the others store what placing them stores (a warp fill warps where
// the warp dialog said, not to each tile's old map 0).
void FillAttributes(Map& map, AttribKind kind, const AttribValues& values) {
    if (FillsTypeOnly(kind)) {
        Tile placed;
        PlaceAttribute(placed, kind, values);
        EveryTile(map, [&](Tile& tile) { tile.Type = placed.Type; });
        return;
    }
    EveryTile(map, [&](Tile& tile) { PlaceAttribute(tile, kind, values); });
}

void ClearAttributes(Map& map) {
    EveryTile(map, [](Tile& tile) { tile.Type = 0; });
}

// The layer changed is the one the question named.
void ClearMapLayer() {
    forms::frmMapEditor& editor = frmMapEditor();
    const MapLayer layer = editor.SelectedLayer();
    if (!Confirmed("Are you sure you wish to clear the " + LayerWord(layer) + " layer?")) return;
    ClearLayer(CurrentMap, layer);
}

void FillMapLayer() {
    forms::frmMapEditor& editor = frmMapEditor();
    if (!editor.LayersMode()) return;
    const MapLayer layer = editor.SelectedLayer();
    if (!Confirmed("Are you sure you want to fill the " + LayerWord(layer) +
                   " layer with this tile?"))
        return;
    FillLayer(CurrentMap, layer, PickedTileValue());
}

void ClearMapAttributes() {
    if (!Confirmed("Are you sure you wish to clear the attributes on this map?")) return;
    ClearAttributes(CurrentMap);
}

void FillMapAttributes() {
    forms::frmMapEditor& editor = frmMapEditor();
    if (!editor.optAttribs.Value()) return;
    const AttribKind kind = editor.SelectedAttrib();
    if (!Confirmed("Are you sure you want to fill the attribute layer with this attribute?"))
        return;
    FillAttributes(CurrentMap, kind, Attr);
}
