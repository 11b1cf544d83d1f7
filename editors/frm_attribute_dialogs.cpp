// The map editor's attribute dialogs for warps, items, keys, doors, destroyable tiles, scripts and
// signs: each OK or Save stores its choice in the editor's attribute values, Cancel nothing.
#include "editors/frm_attribute_dialogs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/content.h"
#include "editors/editor_fields.h"
#include "editors/frm_gathering_dialogs.h"
#include "editors/frm_quest_editor.h"
#include "editors/map_editing.h"
#include "frontend/front_window.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// The highest map number a warp may name. Maps count from 1, while the tile limits below count
// from 0, giving 22 columns and 12 rows to choose from.
constexpr long kLastMap = 5200;
constexpr int kLastX = 21;
constexpr int kLastY = 11;

// A number typed into a value box, read and rounded, when it fits the 32-bit value; otherwise the
// box is named in a message and nothing is stored, so the dialog stays open for a fix.
std::optional<std::int32_t> Fitting(std::string_view text, editors::Reading reading,
                                    std::string_view field) {
    // Rounding happens before the range test, so 2147483647.4 still fits, while 2147483647.5 goes
    // to the even 2147483648 and is refused. Both ends are exact as doubles, so a number that
    // passes can be cast without overflow.
    const std::optional<double> typed = editors::ReadNumber(text, reading);
    if (typed && editors::InRange(*typed, INT32_MIN, INT32_MAX))
        return static_cast<std::int32_t>(*typed);
    pf::MsgBox(std::string(field) + " must be a whole number from " + std::to_string(INT32_MIN) +
                   " to " + std::to_string(INT32_MAX) + ".",
               pf::Buttons::Ok, pf::Icon::Exclamation, "Brindlewood");
    return std::nullopt;
}

// The map number the warp's box holds, rounded.
double WarpMapIn(const pf::TextBox& box) {
    // Dereferenced without a test because a leading-number read gives 0, not nullopt, when the
    // text begins with no number.
    return *editors::ReadNumber(box.Text(), editors::Reading::LeadingNumber);
}

// The limits go in before the start value, because a Qt scroll bar pulls a value into the range it
// has at that moment. The constructors call this before they attach Change, so the start value
// runs none of their handlers.
void Range(pf::ScrollBar& bar, int min, int max, int start) {
    bar.SetMin(min);
    bar.SetMax(max);
    bar.SetValue(start);
}

// Shows the window modeless, or brings it forward when it is open already.
void BringForward(pf::Form& window) {
    // Show alone does not bring up a window that is already visible behind others, hence the raise
    // and the activation.
    window.Show();
    window.raise();
    window.activateWindow();
}

}  // namespace

// CustomizeWindowHint switches off the default title bar buttons and leaves the title alone. Call
// this before the dialog is shown, as Qt hides a visible window whose flags change. The size is
// set first because centring depends on it.
void DialogFrame(pf::Form& dialog, int width, int height) {
    dialog.SetClientSize(width, height);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint);
    CentreOnScreen(dialog);
}

// Takes the item number straight from the bar and checks nothing itself, so the bar's range has to
// stay within the items table.
void ShowPickedItem(const pf::ScrollBar& bar, pf::Label& number, pf::Label& name) {
    number.SetCaption(rt::NumberText(bar.Value()));
    name.SetCaption(rt::Trim(Items(bar.Value()).Name));
}

frmMapWarp::frmMapWarp(pf::FormKey)
    : pf::Form("frmMapWarp"),
      Label1(this, "Label1", 8, 12, 64, 17, "Map"),
      txtMap(this, "txtMap", 96, 8, 80, 21),
      Label2(this, "Label2", 8, 40, 64, 17, "X"),
      scrlX(this, "scrlX", Qt::Horizontal, 96, 40, 120, 17),
      lblX(this, "lblX", 224, 40, 32, 17, "0"),
      Label3(this, "Label3", 8, 64, 64, 17, "Y"),
      scrlY(this, "scrlY", Qt::Horizontal, 96, 64, 120, 17),
      lblY(this, "lblY", 224, 64, 32, 17, "0"),
      levelrequired(this, "levelrequired", 8, 92, 88, 17, "Level Required"),
      txtMinLVL(this, "txtMinLVL", 96, 88, 80, 21),
      cmdOk(this, "cmdOk", 8, 124, 120, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 136, 124, 120, 25, "Cancel") {
    SetCaption("Map Warp");
    DialogFrame(*this, 264, 157);
    pf::SetFormBackColor(*this, QColor(64, 64, 64));
    for (pf::Label* label : {&Label1, &Label2, &lblX, &Label3, &lblY, &levelrequired}) {
        label->SetForeColor(Qt::white);
    }
    // Both boxes get their text before txtMap.Change is attached, so the check on the map number
    // first runs on a later edit.
    txtMap.SetText("1");
    txtMinLVL.SetText("0");
    Range(scrlX, 0, kLastX, 0);
    Range(scrlY, 0, kLastY, 0);
    txtMap.Change = [this] { txtMap_Change(); };
    scrlX.Change = [this] { lblX.SetCaption(rt::NumberText(scrlX.Value())); };
    scrlY.Change = [this] { lblY.SetCaption(rt::NumberText(scrlY.Value())); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { pf::Unload(*this); };
}

// The box always holds a map that exists. The check is on the number as OK rounds it, so a
// fraction below one half cannot slip through as map 0.
void frmMapWarp::txtMap_Change() {
    // Runs at every change, so emptying the box, which reads as 0, puts 1 back at once. 5200.5
    // rounds to the even 5200 and stays, while 5201 is replaced. The replacement is itself in
    // range, so a further Change it causes stops there.
    if (!editors::InRange(WarpMapIn(txtMap), 1, kLastMap)) txtMap.SetText("1");
}

// The level is read first: a refusal returns before Attr is touched and leaves the window open. An
// empty level box reads as 0 and is accepted.
void frmMapWarp::cmdOk_Click() {
    const std::optional<std::int32_t> minLevel =
        Fitting(txtMinLVL.Text(), editors::Reading::LeadingNumber, levelrequired.Caption());
    if (!minLevel) return;
    // Needs no range check or message of its own, since txtMap_Change has already held the box to
    // 1..5200.
    Attr.WarpMap = static_cast<std::int32_t>(WarpMapIn(txtMap));
    Attr.WarpX = scrlX.Value();
    Attr.WarpY = scrlY.Value();
    Attr.WarpMinLevel = *minLevel;
    pf::Unload(*this);
}

frmMapItem::frmMapItem(pf::FormKey)
    : pf::Form("frmMapItem"),
      Label1(this, "Label1", 8, 8, 72, 17, "Item"),
      lblName(this, "lblName", 88, 8, 168, 17),
      Label2(this, "Label2", 8, 32, 72, 17, "Item"),
      scrlItem(this, "scrlItem", Qt::Horizontal, 88, 32, 128, 17),
      lblItem(this, "lblItem", 224, 32, 40, 17, "0"),
      Label3(this, "Label3", 8, 58, 72, 17, "Value"),
      scrlValue(this, "scrlValue", 88, 56, 128, 21),
      Label5(this, "Label5", 8, 86, 72, 17, "SpawnTime"),
      scrlItemSpawn(this, "scrlItemSpawn", Qt::Horizontal, 88, 86, 128, 17),
      lblSpawnTick(this, "lblSpawnTick", 224, 86, 40, 17, "0"),
      cmdOk(this, "cmdOk", 8, 116, 124, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 140, 116, 124, 25, "Cancel") {
    SetCaption("Map Item");
    DialogFrame(*this, 272, 149);
    Range(scrlItem, 1, 1500, 1);
    // This is a text box in spite of its prefix, so it has no range, and cmdOk_Click checks what
    // was typed.
    scrlValue.SetText("1");
    Range(scrlItemSpawn, 0, 2500, 1);
    scrlItem.Change = [this] { ShowPickedItem(scrlItem, lblItem, lblName); };
    scrlItemSpawn.Change = [this] {
        lblSpawnTick.SetCaption(rt::NumberText(scrlItemSpawn.Value()));
    };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { pf::Unload(*this); };
}

// The constructor sets the bar before its Change is attached, so the first item's name is filled
// in here. Later moves go through ShowPickedItem.
void frmMapItem::Form_Load() {
    lblName.SetCaption(rt::Trim(Items(scrlItem.Value()).Name));
}

void frmMapItem::cmdOk_Click() {
    // The whole text must be a number here, so an empty box or 12a is refused, where the warp's
    // level box would read 0 and 12. Negative amounts that fit 32 bits pass.
    const std::optional<std::int32_t> amount =
        Fitting(scrlValue.Text(), editors::Reading::WholeText, Label3.Caption());
    if (!amount) return;
    Attr.ItemNum = scrlItem.Value();
    Attr.ItemValue = *amount;
    Attr.ItemSpawn = scrlItemSpawn.Value();
    pf::Unload(*this);
}

frmMapKey::frmMapKey(pf::FormKey)
    : pf::Form("frmMapKey"),
      Label1(this, "Label1", 8, 8, 72, 17, "Item"),
      lblName(this, "lblName", 88, 8, 168, 17),
      Label2(this, "Label2", 8, 32, 72, 17, "Item"),
      scrlItem(this, "scrlItem", Qt::Horizontal, 88, 32, 128, 17),
      lblItem(this, "lblItem", 224, 32, 40, 17, "1"),
      chkTake(this, "chkTake", 8, 58, 248, 17, "Take key away upon use"),
      cmdOk(this, "cmdOk", 8, 86, 124, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 140, 86, 124, 25, "Cancel") {
    SetCaption("Map Key");
    DialogFrame(*this, 272, 119);
    Range(scrlItem, 1, 1200, 1);
    chkTake.SetValue(1);
    scrlItem.Change = [this] { ShowPickedItem(scrlItem, lblItem, lblName); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { pf::Unload(*this); };
}

void frmMapKey::Form_Load() {
    // Row 1 matches the bar's start value in the constructor, so change the two together.
    lblName.SetCaption(rt::Trim(Items(1).Name));
}

void frmMapKey::cmdOk_Click() {
    Attr.KeyItem = scrlItem.Value();
    // Stored as a strict 1 or 0: a box value other than 1 counts as not taking the key.
    Attr.KeyTake = chkTake.Value() == 1 ? 1 : 0;
    pf::Unload(*this);
}

frmKeyOpen::frmKeyOpen(pf::FormKey)
    : pf::Form("frmKeyOpen"),
      Label1(this, "Label1", 8, 8, 24, 17, "X"),
      scrlX(this, "scrlX", Qt::Horizontal, 40, 8, 160, 17),
      lblX(this, "lblX", 208, 8, 40, 17, "0"),
      Label2(this, "Label2", 8, 32, 24, 17, "Y"),
      scrlY(this, "scrlY", Qt::Horizontal, 40, 32, 160, 17),
      lblY(this, "lblY", 208, 32, 40, 17, "0"),
      cmdOk(this, "cmdOk", 8, 60, 116, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 132, 60, 116, 25, "Cancel") {
    SetCaption("Key Open");
    DialogFrame(*this, 256, 93);
    Range(scrlX, 0, kLastX, 0);
    Range(scrlY, 0, kLastY, 0);
    scrlX.Change = [this] { lblX.SetCaption(rt::NumberText(scrlX.Value())); };
    scrlY.Change = [this] { lblY.SetCaption(rt::NumberText(scrlY.Value())); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { pf::Unload(*this); };
}

// The bars hold only 0..21 and 0..11, so the position is stored without a check.
void frmKeyOpen::cmdOk_Click() {
    Attr.KeyOpenX = scrlX.Value();
    Attr.KeyOpenY = scrlY.Value();
    pf::Unload(*this);
}

frmMapHp::frmMapHp(pf::FormKey)
    : pf::Form("frmMapHp"),
      lblHp(this, "lblHp", 8, 8, 200, 17, "0"),
      scrlHp(this, "scrlHp", Qt::Horizontal, 8, 32, 200, 17),
      Command1(this, "Command1", 8, 58, 200, 25, "Ok") {
    SetCaption("Map Hp");
    DialogFrame(*this, 216, 91);
    Range(scrlHp, 0, 255, 2);
    scrlHp.Change = [this] { lblHp.SetCaption(rt::NumberText(scrlHp.Value())); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmMapHp::Command1_Click() {
    Attr.DestroyHP = scrlHp.Value();
    pf::Unload(*this);
}

frmScript::frmScript(pf::FormKey)
    : pf::Form("frmScript"),
      lblScriptNum(this, "lblScriptNum", 8, 8, 232, 21),
      scrlScriptNum(this, "scrlScriptNum", Qt::Horizontal, 8, 36, 232, 17),
      Command1(this, "Command1", 8, 62, 232, 25, "Save") {
    SetCaption("Tile Script");
    DialogFrame(*this, 248, 95);
    lblScriptNum.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblScriptNum.SetFont("MS Sans Serif", 8, true);
    Range(scrlScriptNum, 0, 25, 0);
    scrlScriptNum.Change = [this] {
        lblScriptNum.SetCaption(GetScriptTileName(scrlScriptNum.Value()));
    };
    Command1.Click = [this] { Command1_Click(); };
}

// Puts a prompt in the empty label, which stays until the bar first moves and a script's name
// replaces it. Saving without a move stores 0, the bar's start value.
void frmScript::Form_Load() {
    lblScriptNum.SetCaption("Scripted Tile Selection");
}

void frmScript::Command1_Click() {
    Attr.ScriptNum = scrlScriptNum.Value();
    pf::Unload(*this);
}

frmSign::frmSign(pf::FormKey)
    : pf::Form("frmSign"),
      lblSignNum(this, "lblSignNum", 8, 8, 320, 34, "0"),
      SignNum(this, "SignNum", Qt::Horizontal, 8, 48, 320, 17),
      Command1(this, "Command1", 8, 74, 320, 25, "Save") {
    SetCaption("Signs");
    DialogFrame(*this, 336, 107);
    lblSignNum.setAlignment(Qt::AlignRight | Qt::AlignTop);
    Range(SignNum, 1, 100, 1);
    // The bar's range of 1 to 100 bounds the rows of Signs asked for here, so widen it only as far
    // as that table reaches.
    SignNum.Change = [this] { lblSignNum.SetCaption("Sign: " + Signs(SignNum.Value()).Text); };
    Command1.Click = [this] { Command1_Click(); };
}

void frmSign::Command1_Click() {
    Attr.SignNum = SignNum.Value();
    pf::Unload(*this);
}

}  // namespace forms

// These accessors are global and share the names of the classes in forms. Inside that namespace
// the plain name means the class, so code there has to write ::frmMapWarp() to reach the window.
forms::frmMapWarp& frmMapWarp() {
    return pf::Use<forms::frmMapWarp>();
}
forms::frmMapItem& frmMapItem() {
    return pf::Use<forms::frmMapItem>();
}
forms::frmMapKey& frmMapKey() {
    return pf::Use<forms::frmMapKey>();
}
forms::frmKeyOpen& frmKeyOpen() {
    return pf::Use<forms::frmKeyOpen>();
}
forms::frmMapHp& frmMapHp() {
    return pf::Use<forms::frmMapHp>();
}
forms::frmScript& frmScript() {
    return pf::Use<forms::frmScript>();
}
forms::frmSign& frmSign() {
    return pf::Use<forms::frmSign>();
}

// A modal dialog returns only once it is closed, so after the warp dialog Attr holds either the
// new choice or, on Cancel, the earlier one. The script and sign windows return at once, and Attr
// keeps its earlier values until their Save.
void ShowAttributeDialog(AttribKind kind) {
    switch (kind) {
        case AttribKind::Warp:
            frmMapWarp().ShowModal();
            break;
        case AttribKind::Item:
            frmMapItem().ShowModal();
            break;
        case AttribKind::Key:
            frmMapKey().ShowModal();
            break;
        case AttribKind::KeyOpen:
            frmKeyOpen().ShowModal();
            break;
        case AttribKind::Fish:
            frmMapFish().ShowModal();
            break;
        case AttribKind::Farm:
            frmMapFarm().ShowModal();
            break;
        case AttribKind::Mine:
            frmMapMine().ShowModal();
            break;
        case AttribKind::Destroy:
            frmMapHp().ShowModal();
            break;
        case AttribKind::Smith:
            // The helper sits in the unnamed namespace inside forms, so this global function has
            // to qualify it.
            forms::BringForward(frmMapSmith());
            break;
        case AttribKind::Scripted:
            forms::BringForward(frmScript());
            break;
        case AttribKind::Sign:
            forms::BringForward(frmSign());
            break;
        case AttribKind::Quest:
            forms::BringForward(frmQuestEditor());
            break;
        default:
            break;
    }
}
