// The map editor's tool window: the tile sheet picker, layers or attributes, the 2 x 2 brush,
// Save and Cancel. The painting itself happens on the game window's play area.
#pragma once

#include <array>

#include "editors/map_edits.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace forms {

class frmMapEditor : public pf::Form {
public:
    explicit frmMapEditor(pf::FormKey);

    pf::PictureBox picMapEditor;
    pf::PictureBox picBack;
    pf::PictureBox picBackSelect;
    pf::ScrollBar scrlPicture;
    pf::OptionButton optLayers;
    pf::OptionButton optAttribs;
    pf::CommandButton cmdFillLayer;
    pf::CommandButton cmdFillAtt;
    pf::PictureBox picSelect;
    pf::CommandButton cmdClear;
    pf::CommandButton cmdClear2;
    pf::CheckBox chkSize;
    pf::Label lblXandY;
    pf::Frame fraLayers;
    pf::Frame fraAttribs;
    pf::CommandButton cmdCancel;
    pf::CommandButton cmdProperties;
    pf::CommandButton cmdSend;

    pf::OptionButton optGround, optMask, optAnim, optMask2, optM2Anim, optFringe, optFAnim,
        optFringe2, optF2Anim;
    pf::OptionButton optBlocked, optWarp, optItem, optNpcAvoid, optKey, optKeyOpen, optHeal,
        optFish, optSmith, optFarm, optTalk9, optMine, optHurt, optGamble, optBank, optQuest,
        optDestroy, optBind, optSign, optScTile;

    // The layer and attribute kind chosen now.
    MapLayer SelectedLayer() const;
    AttribKind SelectedAttrib() const;
    bool LayersMode() const { return optLayers.Value(); }
    bool BlockBrush() const { return chkSize.Value() == 1; }

    // Shows the picked tile, or the 2 x 2 block from it, in picSelect.
    void DrawPicked();

protected:
    // Closing by the close box ends the editing as Cancel does, so the play area is never left
    // painting with no window to save or leave it.
    void Form_QueryUnload(bool& cancel) override;

private:
    struct LayerChoice {
        pf::OptionButton* option;
        MapLayer layer;
    };
    struct AttribChoice {
        pf::OptionButton* option;
        AttribKind kind;
    };
    std::array<LayerChoice, 9> layers_;
    std::array<AttribChoice, 20> attribs_;
};

}  // namespace forms

forms::frmMapEditor& frmMapEditor();

void SelectEditorTile(int Button, int Shift, float X, float Y);
void SelectEditorTileBlock(int Button, int Shift, float X, float Y);
void ScrollEditorTiles();
void SaveMapEditor();
void CancelMapEditor();
