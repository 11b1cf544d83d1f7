// The map editor's tool window and the painting on the play area it drives.
#include "editors/frm_map_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/editor_messages.h"
#include "core/link.h"
#include "core/maps.h"
#include "editors/editor_cycle.h"
#include "editors/frm_attribute_dialogs.h"
#include "editors/frm_map_properties.h"
#include "editors/map_editing.h"
#include "editors/map_fills.h"
#include "engine/chat_output.h"
#include "platform/msgbox.h"
#include "windows/frm_vx.h"
#include "windows/map_upload.h"

namespace forms {

namespace {

constexpr int kTileSize = 32;
constexpr int kSheetWidth = 224;
constexpr int kSheetHeight = 17000;
constexpr const char* kTileSheet = "\\graphics\\tiles.bmp";

}  // namespace

frmMapEditor::frmMapEditor(pf::FormKey)
    : pf::Form("frmMapEditor"),
      picMapEditor(this, "picMapEditor", 0, 0, 265, 544),
      picBack(&picMapEditor, "picBack", 8, 8, 224, 192),
      picBackSelect(&picBack, "picBackSelect", 0, 0, kSheetWidth, kSheetHeight),
      scrlPicture(&picMapEditor, "scrlPicture", Qt::Vertical, 236, 8, 17, 192),
      optLayers(&picMapEditor, "optLayers", 8, 206, 80, 17, "Layers"),
      optAttribs(&picMapEditor, "optAttribs", 8, 226, 80, 17, "Attributes"),
      cmdFillLayer(&picMapEditor, "cmdFillLayer", 92, 204, 50, 20, "Fill"),
      cmdFillAtt(&picMapEditor, "cmdFillAtt", 92, 226, 50, 20, "Fill"),
      picSelect(&picMapEditor, "picSelect", 150, 206, 32, 32),
      cmdClear(&picMapEditor, "cmdClear", 200, 204, 55, 20, "Clear"),
      cmdClear2(&picMapEditor, "cmdClear2", 200, 226, 55, 20, "Clear"),
      chkSize(&picMapEditor, "chkSize", 8, 248, 80, 17, "64 x 64"),
      lblXandY(&picMapEditor, "lblXandY", 150, 248, 105, 17, "X and Y"),
      fraLayers(&picMapEditor, "fraLayers", 8, 270, 249, 200, "Layers"),
      fraAttribs(&picMapEditor, "fraAttribs", 8, 270, 249, 230, "Attributes"),
      cmdCancel(&picMapEditor, "cmdCancel", 8, 512, 78, 24, "Cancel"),
      cmdProperties(&picMapEditor, "cmdProperties", 93, 512, 78, 24, "Properties"),
      cmdSend(&picMapEditor, "cmdSend", 178, 512, 78, 24, "&Save"),
      optGround(&fraLayers, "optGround", 8, 18, 110, 17, "Ground"),
      optMask(&fraLayers, "optMask", 8, 38, 110, 17, "Mask"),
      optAnim(&fraLayers, "optAnim", 8, 58, 110, 17, "Animation"),
      optMask2(&fraLayers, "optMask2", 8, 78, 110, 17, "Mask2"),
      optM2Anim(&fraLayers, "optM2Anim", 8, 98, 110, 17, "Mask Anim"),
      optFringe(&fraLayers, "optFringe", 8, 118, 110, 17, "Fringe"),
      optFAnim(&fraLayers, "optFAnim", 8, 138, 110, 17, "Fringe Anim"),
      optFringe2(&fraLayers, "optFringe2", 8, 158, 110, 17, "Lighting"),
      optF2Anim(&fraLayers, "optF2Anim", 8, 178, 110, 17, "Fringe 2"),
      optBlocked(&fraAttribs, "optBlocked", 8, 18, 110, 17, "Blocked"),
      optWarp(&fraAttribs, "optWarp", 8, 38, 110, 17, "Warp"),
      optItem(&fraAttribs, "optItem", 8, 58, 110, 17, "Item"),
      optNpcAvoid(&fraAttribs, "optNpcAvoid", 8, 78, 110, 17, "NPC Avoid"),
      optKey(&fraAttribs, "optKey", 8, 98, 110, 17, "Key"),
      optKeyOpen(&fraAttribs, "optKeyOpen", 8, 118, 110, 17, "Key Open"),
      optHeal(&fraAttribs, "optHeal", 8, 138, 110, 17, "Heal"),
      optFish(&fraAttribs, "optFish", 8, 158, 110, 17, "Fish"),
      optSmith(&fraAttribs, "optSmith", 8, 178, 110, 17, "Smith"),
      optFarm(&fraAttribs, "optFarm", 8, 198, 110, 17, "Farm"),
      optTalk9(&fraAttribs, "optTalk9", 128, 18, 110, 17, "School"),
      optMine(&fraAttribs, "optMine", 128, 38, 110, 17, "Mine"),
      optHurt(&fraAttribs, "optHurt", 128, 58, 110, 17, "Hurt"),
      optGamble(&fraAttribs, "optGamble", 128, 78, 110, 17, "Gamble"),
      optBank(&fraAttribs, "optBank", 128, 98, 110, 17, "Bank"),
      optQuest(&fraAttribs, "optQuest", 128, 118, 110, 17, "Quests"),
      optDestroy(&fraAttribs, "optDestroy", 128, 138, 110, 17, "Destroy"),
      optBind(&fraAttribs, "optBind", 128, 158, 110, 17, "Bind"),
      optSign(&fraAttribs, "optSign", 128, 178, 110, 17, "Sign"),
      optScTile(&fraAttribs, "optScTile", 128, 198, 110, 17, "Scripted"),
      layers_{{{&optGround, MapLayer::Ground},
               {&optMask, MapLayer::Mask},
               {&optAnim, MapLayer::Anim},
               {&optMask2, MapLayer::Mask2},
               {&optM2Anim, MapLayer::M2Anim},
               {&optFringe, MapLayer::Fringe},
               {&optFAnim, MapLayer::FAnim},
               {&optFringe2, MapLayer::Fringe2},
               {&optF2Anim, MapLayer::F2Anim}}},
      attribs_{{{&optBlocked, AttribKind::Blocked}, {&optWarp, AttribKind::Warp},
                {&optItem, AttribKind::Item},       {&optNpcAvoid, AttribKind::NpcAvoid},
                {&optKey, AttribKind::Key},         {&optKeyOpen, AttribKind::KeyOpen},
                {&optHeal, AttribKind::Heal},       {&optFish, AttribKind::Fish},
                {&optSmith, AttribKind::Smith},     {&optFarm, AttribKind::Farm},
                {&optTalk9, AttribKind::School},    {&optMine, AttribKind::Mine},
                {&optHurt, AttribKind::Hurt},       {&optGamble, AttribKind::Gamble},
                {&optBank, AttribKind::Bank},       {&optQuest, AttribKind::Quest},
                {&optDestroy, AttribKind::Destroy}, {&optBind, AttribKind::Bind},
                {&optSign, AttribKind::Sign},       {&optScTile, AttribKind::Scripted}}} {
    SetCaption("Map Editor");
    SetClientSize(265, 544);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    picMapEditor.SetBackColor(Qt::black);
    picMapEditor.hide();
    picBack.SetBackColor(QColor(64, 64, 64));
    picBackSelect.SetBackColor(Qt::black);
    picSelect.SetBackColor(QColor(128, 128, 128));
    scrlPicture.SetMin(0);
    scrlPicture.SetMax(700);
    optLayers.setChecked(true);
    optGround.setChecked(true);
    optBlocked.setChecked(true);
    optItem.hide();
    fraAttribs.hide();
    // Every caption stands on the black panel: drawn in the default black it could not be read.
    setStyleSheet("QRadioButton, QCheckBox, QGroupBox { color: white; }");
    lblXandY.SetForeColor(Qt::white);

    picBackSelect.MouseDown = [this](int button, int shift, int x, int y) {
        if (BlockBrush()) {
            SelectEditorTileBlock(button, shift, static_cast<float>(x), static_cast<float>(y));
        } else {
            SelectEditorTile(button, shift, static_cast<float>(x), static_cast<float>(y));
        }
    };
    picBackSelect.MouseMove = picBackSelect.MouseDown;
    scrlPicture.Change = [] { ScrollEditorTiles(); };
    optLayers.Click = [this] {
        if (!optLayers.Value()) return;
        fraLayers.show();
        fraAttribs.hide();
    };
    optAttribs.Click = [this] {
        if (!optAttribs.Value()) return;
        fraLayers.hide();
        fraAttribs.show();
    };
    chkSize.Click = [this] {
        const int side = BlockBrush() ? 2 * kTileSize : kTileSize;
        picSelect.resize(side, side);
    };
    cmdClear.Click = [] { ClearMapLayer(); };
    cmdFillLayer.Click = [] { FillMapLayer(); };
    cmdClear2.Click = [] { ClearMapAttributes(); };
    cmdFillAtt.Click = [] { FillMapAttributes(); };
    cmdProperties.Click = [] { ::frmMapProperties().ShowModal(); };
    cmdSend.Click = [] { SaveMapEditor(); };
    cmdCancel.Click = [] { CancelMapEditor(); };
    // Choosing a kind that carries data asks for it at once.
    for (const AttribChoice& choice : attribs_) {
        choice.option->Click = [kind = choice.kind] { ShowAttributeDialog(kind); };
    }
}

MapLayer frmMapEditor::SelectedLayer() const {
    for (const LayerChoice& choice : layers_) {
        if (choice.option->Value()) return choice.layer;
    }
    return MapLayer::Ground;
}

AttribKind frmMapEditor::SelectedAttrib() const {
    for (const AttribChoice& choice : attribs_) {
        if (choice.option->Value()) return choice.kind;
    }
    return AttribKind::Blocked;
}

void frmMapEditor::DrawPicked() {
    const int side = BlockBrush() ? 2 * kTileSize : kTileSize;
    picSelect.Cls();
    picSelect.BitBlt(0, 0, side, side, picBackSelect.Picture(),
                     static_cast<int>(PickedTileX) * kTileSize,
                     static_cast<int>(PickedTileY) * kTileSize);
}

void frmMapEditor::Form_QueryUnload(bool& cancel) {
    cancel = true;
    CancelMapEditor();
}

}  // namespace forms

forms::frmMapEditor& frmMapEditor() {
    return pf::Use<forms::frmMapEditor>();
}

namespace {

// A drag that leaves the sheet keeps reporting positions beyond its edges: the position is held to
// the sheet's pixels before the division, so a pick never wraps into the next row's tile or turns
// negative, and every pixel of the sheet, the part row below its last whole one included, picks
// the tile it lies in.
void SelectFromSheet(int Button, float X, float Y) {
    if (Button != 1) return;
    const float x = std::clamp(X, 0.0F, static_cast<float>(forms::kSheetWidth - 1));
    const float y = std::clamp(Y, 0.0F, static_cast<float>(forms::kSheetHeight - 1));
    PickedTileX = static_cast<long>(std::floor(x / forms::kTileSize));
    PickedTileY = static_cast<long>(std::floor(y / forms::kTileSize));
}

}  // namespace

void SelectEditorTile(int Button, int, float X, float Y) {
    SelectFromSheet(Button, X, Y);
    frmMapEditor().DrawPicked();
}

void SelectEditorTileBlock(int Button, int, float X, float Y) {
    SelectFromSheet(Button, X, Y);
    frmMapEditor().DrawPicked();
}

void ScrollEditorTiles() {
    forms::frmMapEditor& editor = frmMapEditor();
    editor.picBackSelect.move(0, -forms::kTileSize * editor.scrlPicture.Value());
}

void EditMapTile(int Button, int, float X, float Y) {
    if (!MapEditing) return;
    forms::frmMapEditor& editor = frmMapEditor();
    // Floor, not truncation: a pixel left of or above the play area is off the map.
    const long x = static_cast<long>(std::floor(X / forms::kTileSize));
    const long y = static_cast<long>(std::floor(Y / forms::kTileSize));
    editor.lblXandY.SetCaption("X:" + std::to_string(x) + " Y:" + std::to_string(y));
    if ((Button != 1 && Button != 2) || !OnMap(x, y)) return;
    if (editor.LayersMode()) {
        if (Button == 1) {
            PaintLayer(CurrentMap, editor.SelectedLayer(), x, y, PickedTileValue(),
                       editor.BlockBrush());
        } else {
            PaintLayer(CurrentMap, editor.SelectedLayer(), x, y, 0, false);
        }
    } else if (Button == 1) {
        PlaceAttribute(CurrentMap.Tile(x, y), editor.SelectedAttrib(), Attr);
    } else {
        EraseAttribute(CurrentMap.Tile(x, y));
    }
}

// With the link down the map would be dropped unsent and the edits lost with the backup put
// back, so the editing goes on and the player is told.
void SaveMapEditor() {
    if (!IsConnected()) {
        AddChatText("The map was not saved: there is no link to the server. Editing goes on.", 12);
        return;
    }
    SendMapData();
    CancelMapEditor();
    frmVX().txtSayMsg.SetFocus();
}

void CancelMapEditor() {
    CurrentMap = StagingMap;
    MapEditing = false;
    frmMapEditor().Hide();
}

// Without its tile sheet the editor cannot pick tiles: the opening stops before anything changes.
// An editing already under way goes on with the sheet it has, so the play area never paints
// without a window to save or leave it.
void OpenMapEditor() {
    forms::frmMapEditor& editor = frmMapEditor();
    const QImage sheet = pf::LoadPictureFile(forms::kTileSheet);
    if (sheet.isNull()) {
        pf::MsgBox("The map editor cannot open: the tile sheet graphics\\tiles.bmp is missing.",
                   pf::Buttons::Ok, pf::Icon::Exclamation, "Map Editor");
        if (!MapEditing) editor.Hide();
        return;
    }
    editor.picBackSelect.resize(forms::kSheetWidth, forms::kSheetHeight);
    editor.picBackSelect.SetPicture(sheet);
    StagingMap = CurrentMap;
    MapEditing = true;
    editor.picMapEditor.show();
    // Asked for from the map list or the chat line the window is not up yet: shown here, Save
    // and Cancel are always within reach while clicks paint. Owned by the game window, as the
    // admin panel shows it, so the clicks that paint do not bury it.
    editor.Show(::frmVX());
}
