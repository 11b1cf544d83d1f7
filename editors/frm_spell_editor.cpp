// The spell editor.
#include "editors/frm_spell_editor.h"

#include <QImage>
#include <utility>

#include "core/editor_messages.h"
#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "frontend/startup.h"
#include "platform/runtime.h"
#include "windows/frm_chat.h"

namespace forms {

namespace {

// Edits one spell whose Data1 to Data3 change meaning with its type. FillFromRecord keeps a copy
// of the row in opened_, sets the bars that suit the stored type and starts changes_, after which
// LayOutType shows the frame for the chosen type. SaveSpellEditor then works out for each watched
// control whether the stored value or the control's value goes back, packs the three data fields
// by the type being saved, and sends the row. A timer keeps the picture preview in step with its
// bar while the window is visible.
constexpr int kBar = 17;
// The Damage and MP Used bars stop short of the 16-bit limit.
constexpr int kVitalMax = 32667;
// These are entry positions in kSpellTypeCaptions as well as stored type values, because cmbType
// is filled from entry 0 and its index is saved as the type. Reordering the captions would break
// the match.
constexpr int kGiveItem = 6;
constexpr int kWarp = 7;
constexpr int kPolymorph = 24;
constexpr int kSummon = 25;
constexpr int kBuff = 28;

// The three types share scrlItemNum for Data1 and scrlItemValue for Data2. Polymorph and summon
// use the first bar for a sprite or summon number and hide the second.
bool UsesItemBars(long type) {
    return type == kGiveItem || type == kPolymorph || type == kSummon;
}

void Range(pf::ScrollBar& bar, int lo, int hi) {
    bar.SetMin(lo);
    bar.SetMax(hi);
}

// What goes back for a bar: the stored value it was opened with while the user leaves it alone,
// its own value otherwise (and always when the opening did not set it).
long long BarValue(const editors::UserChanges& changes, const pf::ScrollBar& bar,
                   bool openedWithRecord, long long stored) {
    // The Pic bar ends at 500, so a stored 620 cannot be shown, yet 620 goes back if the bar is
    // not touched. A bar that the opening did not set has no stored counterpart, so passing stored
    // on would put another field's meaning into it.
    if (!openedWithRecord) return bar.Value();
    return changes.Kept(bar, bar.Value(), stored);
}

}  // namespace

// fraGiveItem, fraWarp and fraVitals take up the same rectangle, so LayOutType has to show one and
// hide the other two. Controls inside a frame are placed relative to that frame. The timer is
// created switched off and Form_Load starts it.
frmSpellEditor::frmSpellEditor(pf::FormKey)
    : pf::Form("frmSpellEditor"),
      Label1(this, "Label1", 8, 8, 80, 17, "Name"),
      txtName(this, "txtName", 90, 8, 210, 21),
      Label3(this, "Label3", 8, 34, 80, 17, "Class Req"),
      cmbClassReq(this, "cmbClassReq", 90, 34, 210, 21),
      Label4(this, "Label4", 8, 60, 80, 17, "Spell Type"),
      cmbType(this, "cmbType", 90, 60, 210, 21),
      Label6(this, "Label6", 8, 88, 80, 17, "Level Req"),
      scrlLevelReq(this, "scrlLevelReq", Qt::Horizontal, 90, 88, 150, kBar),
      lblLevelReq(this, "lblLevelReq", 246, 88, 54, 17, " 0"),
      Label7(this, "Label7", 8, 112, 80, 17, "Pic"),
      scrlPic(this, "scrlPic", Qt::Horizontal, 90, 112, 150, kBar),
      lblPic(this, "lblPic", 246, 112, 54, 17, " 0"),
      picPic(this, "picPic", 90, 134, 32, 32),
      Label8(this, "Label8", 140, 142, 56, 17, "Spell #"),
      txtSpellNum(this, "txtSpellNum", 198, 142, 60, 17),
      Label10(this, "Label10", 8, 174, 80, 17, "Range"),
      scrlRange(this, "scrlRange", Qt::Horizontal, 90, 174, 150, kBar),
      lblRange(this, "lblRange", 246, 174, 54, 17, " 0"),
      Label11(this, "Label11", 8, 198, 80, 17, "Style"),
      cmbStyle(this, "cmbStyle", 90, 198, 210, 21),
      Label12(this, "Label12", 8, 226, 80, 17, "Cast Time"),
      scrlCastTime(this, "scrlCastTime", Qt::Horizontal, 90, 226, 150, kBar),
      lblCastTime(this, "lblCastTime", 246, 226, 54, 17, " 0"),
      Label13(this, "Label13", 8, 250, 80, 17, "Sound"),
      scrlSound(this, "scrlSound", Qt::Horizontal, 90, 250, 150, kBar),
      lblSound(this, "lblSound", 246, 250, 54, 17, " 0"),
      Label14(this, "Label14", 8, 274, 80, 17, "Damage"),
      scrlVitalMod(this, "scrlVitalMod", Qt::Horizontal, 90, 274, 150, kBar),
      lblVitalMod(this, "lblVitalMod", 246, 274, 54, 17, " 0"),
      Label15(this, "Label15", 8, 298, 80, 17, "MP Used"),
      scrlManaNeeded(this, "scrlManaNeeded", Qt::Horizontal, 90, 298, 150, kBar),
      lblMana(this, "lblMana", 246, 298, 54, 17, " 0"),
      fraGiveItem(this, "fraGiveItem", 312, 8, 290, 100, "Give Item"),
      Label9(&fraGiveItem, "Label9", 8, 0, 80, 17, "Polymorph"),
      Label2(&fraGiveItem, "Label2", 8, 26, 60, 17, "Item"),
      scrlItemNum(&fraGiveItem, "scrlItemNum", Qt::Horizontal, 70, 26, 150, kBar),
      lblItemNum(&fraGiveItem, "lblItemNum", 226, 26, 56, 17, " 1"),
      Label5(&fraGiveItem, "Label5", 8, 54, 60, 17, "Value"),
      scrlItemValue(&fraGiveItem, "scrlItemValue", Qt::Horizontal, 70, 54, 150, kBar),
      lblItemValue(&fraGiveItem, "lblItemValue", 226, 54, 56, 17, " 0"),
      fraWarp(this, "fraWarp", 312, 8, 290, 100, "Spell Warp"),
      Label16(&fraWarp, "Label16", 8, 24, 60, 17, "Map"),
      scrlMapnum(&fraWarp, "scrlMapnum", Qt::Horizontal, 70, 24, 150, kBar),
      Mapnum(&fraWarp, "Mapnum", 226, 24, 56, 17),
      Label17(&fraWarp, "Label17", 8, 48, 60, 17, "X"),
      scrlMapX(&fraWarp, "scrlMapX", Qt::Horizontal, 70, 48, 150, kBar),
      lblMapX(&fraWarp, "lblMapX", 226, 48, 56, 17),
      Label18(&fraWarp, "Label18", 8, 72, 60, 17, "Y"),
      scrlMapY(&fraWarp, "scrlMapY", Qt::Horizontal, 70, 72, 150, kBar),
      lblMapY(&fraWarp, "lblMapY", 226, 72, 56, 17),
      fraVitals(this, "fraVitals", 312, 8, 290, 100, "Vitals Data"),
      fraElement(this, "fraElement", 312, 116, 290, 52, "Element"),
      cmbElement(&fraElement, "cmbElement", 8, 20, 180, 21),
      cmdOk(this, "cmdOk", 312, 292, 140, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 462, 292, 140, 25, "Cancel"),
      tmrPic(this, "tmrPic", 50, false) {
    SetCaption("Spell Editor");
    SetClientSize(610, 326);
    // No close box: only Ok and Cancel end the edit, so the editing flag is always cleared.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);
    setStyleSheet(
        "QWidget#frmSpellEditor { background-color: #404040; } "
        "QLabel, QGroupBox { color: white; }");
    picPic.SetBackColor(Qt::black);
    txtSpellNum.SetLocked(true);
    txtSpellNum.setFrame(false);

    // The Cast Time and Sound ranges match the std::uint8_t that SaveSpellEditor casts them to.
    // Widening either one would make the larger values wrap at saving.
    Range(scrlLevelReq, 0, 1000);
    Range(scrlPic, 0, 500);
    Range(scrlRange, 0, 255);
    Range(scrlCastTime, 0, 255);
    Range(scrlSound, 0, 255);
    Range(scrlVitalMod, 0, kVitalMax);
    Range(scrlManaNeeded, 0, kVitalMax);
    Range(scrlItemNum, 1, 1000);
    Range(scrlItemValue, 0, 32767);
    // The frames for special types start hidden, which leaves the vitals frame in view until
    // LayOutType runs for a type.
    Label9.SetVisible(false);
    fraGiveItem.SetVisible(false);
    fraWarp.SetVisible(false);

    // Last() is itself a valid entry, hence the inclusive comparison.
    for (long type = 0; type <= kSpellTypeCaptions.Last(); ++type)
        cmbType.AddItem(kSpellTypeCaptions(type));
    cmbStyle.AddItem("Normal");
    cmbStyle.AddItem("Area Effect");
    // The element box also takes typed text, which leaves no entry chosen.
    cmbElement.setEditable(true);
    for (long i = 0; i <= kSpellElementCaptions.Last(); ++i)
        cmbElement.AddItem(kSpellElementCaptions(i));

    cmdOk.Click = [this] { SaveSpellEditor(); };
    cmdCancel.Click = [this] { CloseSpellEditor(); };
    cmbType.Click = [this] { LayOutType(cmbType.ListIndex()); };
    // Each tick redraws the preview from scrlPic, so the bar's own Change handler only has to
    // update the number. The first tick that finds the window hidden switches the timer off.
    tmrPic.Tick = [this] {
        if (Visible()) {
            PreviewSpellPicture();
        } else {
            tmrPic.SetEnabled(false);
        }
    };
    // These labels use the signed form, which keeps a leading blank for the sign, in line with the
    // initial " 0" captions. The warp labels below use plain numbers.
    const std::pair<pf::ScrollBar*, pf::Label*> signedLabels[] = {
        {&scrlLevelReq, &lblLevelReq}, {&scrlManaNeeded, &lblMana},
        {&scrlVitalMod, &lblVitalMod}, {&scrlPic, &lblPic},
        {&scrlRange, &lblRange},       {&scrlCastTime, &lblCastTime},
        {&scrlSound, &lblSound},       {&scrlItemValue, &lblItemValue}};
    // The pointers are copied into each handler because the loop variables and the array are gone
    // once the constructor returns, while the controls remain as members.
    for (auto [bar, label] : signedLabels)
        bar->Change = [b = bar, l = label] { l->SetCaption(rt::SignedNumberText(b->Value())); };
    const std::pair<pf::ScrollBar*, pf::Label*> plainLabels[] = {
        {&scrlMapnum, &Mapnum}, {&scrlMapX, &lblMapX}, {&scrlMapY, &lblMapY}};
    for (auto [bar, label] : plainLabels)
        bar->Change = [b = bar, l = label] { l->SetCaption(rt::NumberText(b->Value())); };
    // Looks the number up in Items on each change, so the bar's range of 1 to 1000 must stay
    // within that table.
    scrlItemNum.Change = [this] {
        fraGiveItem.SetCaption("Give Item " + rt::Trim(Items(scrlItemNum.Value()).Name));
        lblItemNum.SetCaption(rt::SignedNumberText(scrlItemNum.Value()));
    };
    // Cast Time and Sound are left out because SaveSpellEditor takes their values straight from
    // the bars. Another control whose stored value is to survive untouched has to be added to one
    // of these two lists.
    for (pf::ScrollBar* bar : {&scrlLevelReq, &scrlPic, &scrlRange, &scrlVitalMod, &scrlManaNeeded,
                               &scrlItemNum, &scrlItemValue, &scrlMapnum, &scrlMapX, &scrlMapY})
        changes_.Watch(*bar);
    for (pf::ComboBox* list : {&cmbClassReq, &cmbType, &cmbStyle, &cmbElement})
        changes_.Watch(*list);
}

// Gives the warp bars their limits and starts the preview. The warp labels were built without a
// caption, so the Change handlers are called by hand to fill them even if no bar has moved.
void frmSpellEditor::Form_Load() {
    Range(scrlMapnum, 1, 5200);
    Range(scrlMapX, 0, 21);
    Range(scrlMapY, 0, 11);
    for (pf::ScrollBar* bar : {&scrlMapnum, &scrlMapX, &scrlMapY}) bar->Change();
    tmrPic.SetEnabled(true);
}

// One frame of data at a time; the bars keep their values whatever the type.
void frmSpellEditor::LayOutType(long type) {
    // Switches visibility and captions only, so a user can go through several types and return
    // without losing what the bars held. A type of -1, with no entry chosen, falls to the vitals
    // frame.
    const bool giveItem = type == kGiveItem;
    const bool changesForm = type == kPolymorph || type == kSummon;
    fraGiveItem.SetVisible(giveItem || changesForm);
    fraWarp.SetVisible(type == kWarp);
    fraVitals.SetVisible(!UsesItemBars(type) && type != kWarp);
    // The two branches undo each other's captions and visibility, since give item, polymorph and
    // summon share one frame. For the remaining types that frame is hidden and its captions may
    // stay as they were.
    if (giveItem) {
        Label9.SetVisible(false);
        Label2.SetCaption("Item");
        Label5.SetCaption("Value");
        scrlItemValue.SetVisible(true);
        // The value label shows what the bar holds, which is what Ok saves.
        lblItemValue.SetCaption(rt::SignedNumberText(scrlItemValue.Value()));
    } else if (changesForm) {
        Label9.SetVisible(true);
        Label2.SetCaption(type == kPolymorph ? "Sprite" : "Summon");
        // The hidden bar still holds a value, and SaveSpellEditor writes it to Data2 for these
        // types too.
        scrlItemValue.SetVisible(false);
        Label5.SetCaption("");
        lblItemValue.SetCaption("");
    }
}

void frmSpellEditor::FillFromRecord() {
    // The sheet is read afresh at every opening, so a changed spells.bmp shows without a restart;
    // one that cannot be read leaves the sheet held, which the game's spell pictures also use.
    QImage sheet = pf::LoadPictureFile("graphics\\spells.bmp");
    if (!sheet.isNull()) ::frmChat().picSpells.SetPicture(sheet);

    // The list is rebuilt at each opening because the classes come from a table. "All Classes"
    // takes entry 0 and class k takes entry k + 1, so a ClassReq of 3 selects Classes(2).
    cmbClassReq.Clear();
    cmbClassReq.AddItem("All Classes");
    for (long k = 0; k <= ClassMax && Classes.InRange(k); ++k)
        cmbClassReq.AddItem(rt::Trim(Classes(k).Name));

    const Spell& spell = Spells(EditRecordNum);
    // This is a copy and not a reference: SaveSpellEditor overwrites the row while it still
    // compares against the values from the opening.
    opened_ = spell;
    txtName.SetText(rt::Trim(spell.Name));
    editors::ShowOnList(cmbClassReq, spell.ClassReq);
    // An element of -1 is none: the box opens with no entry chosen.
    if (spell.Element == -1) {
        cmbElement.SetListIndex(-1);
    } else {
        editors::ShowOnList(cmbElement, spell.Element);
    }
    editors::ShowOnBar(scrlLevelReq, spell.LevelReq);
    editors::ShowOnBar(scrlPic, spell.Pic);
    txtSpellNum.SetText(rt::NumberText(spell.Num));
    editors::ShowOnList(cmbType, spell.Type);
    editors::ShowOnBar(scrlRange, spell.Range);
    editors::ShowOnList(cmbStyle, spell.Style);
    editors::ShowOnBar(scrlCastTime, spell.CastTime);
    editors::ShowOnBar(scrlSound, spell.Sound);

    // Set for every type, because the MP Used bar stays visible. For a warp spell Data3 is the y
    // coordinate, so the same number lands here and in scrlMapY.
    editors::ShowOnBar(scrlManaNeeded, spell.Data3);
    // A give item spell keeps an item number in Data1, so the Damage bar is not set from it and
    // holds whatever it had. SaveSpellEditor mirrors this choice in damageOpened, and the two must
    // change together.
    if (spell.Type == kGiveItem) {
        editors::ShowOnBar(scrlItemNum, spell.Data1);
        editors::ShowOnBar(scrlItemValue, spell.Data2);
    } else {
        // Every type except give item sets the Damage bar from Data1. A warp to map 12 therefore
        // puts 12 in both the Damage bar and the map bar.
        editors::ShowOnBar(scrlVitalMod, spell.Data1);
        if (UsesItemBars(spell.Type)) {
            editors::ShowOnBar(scrlItemNum, spell.Data1);
            editors::ShowOnBar(scrlItemValue, spell.Data2);
        } else if (spell.Type == kWarp) {
            editors::ShowOnBar(scrlMapnum, spell.Data1);
            editors::ShowOnBar(scrlMapX, spell.Data2);
            editors::ShowOnBar(scrlMapY, spell.Data3);
        }
    }
    // A bar set to the value it already held fires no Change, so every label is written once
    // more from its bar, and the type's captions last of all.
    for (pf::ScrollBar* bar :
         {&scrlLevelReq, &scrlPic, &scrlRange, &scrlCastTime, &scrlSound, &scrlVitalMod,
          &scrlManaNeeded, &scrlItemNum, &scrlItemValue, &scrlMapnum, &scrlMapX, &scrlMapY})
        bar->Change();
    // The scrlItemValue handler has just written lblItemValue, which polymorph and summon need
    // blank, so this call cannot come before the loop.
    LayOutType(cmbType.ListIndex());
    // Started after the last control is set; otherwise the filling itself would count as the
    // user's changes and stored values that do not fit would be lost.
    changes_.Start();
}

void frmSpellEditor::SaveSpellEditor() {
    const Spell& was = opened_;
    // A stored type without an entry in the list goes back as it was if the user leaves the list
    // alone. The packing of the data fields below follows this type and not the list index.
    const long type = static_cast<long>(changes_.Kept(cmbType, cmbType.ListIndex(), was.Type));
    // Which bars the opening set from the record, by the type the record had.
    const bool damageOpened = was.Type != kGiveItem;
    const bool itemBarsOpened = UsesItemBars(was.Type);
    const bool warpBarsOpened = was.Type == kWarp;
    // If a give item spell with item 40 is turned into a damage spell, damageOpened is false and
    // the Damage bar's value is taken, so the 40 is not sent as damage.
    const long long damage = BarValue(changes_, scrlVitalMod, damageOpened, was.Data1);
    const long long mana = BarValue(changes_, scrlManaNeeded, true, was.Data3);
    const long long itemNum = BarValue(changes_, scrlItemNum, itemBarsOpened, was.Data1);
    const long long itemValue = BarValue(changes_, scrlItemValue, itemBarsOpened, was.Data2);

    Spell& spell = Spells(EditRecordNum);
    spell.Name = rt::FixedText(txtName.Text(), kNameLength);
    spell.ClassReq = static_cast<std::uint8_t>(
        changes_.Kept(cmbClassReq, cmbClassReq.ListIndex(), was.ClassReq));
    spell.LevelReq =
        static_cast<std::int32_t>(BarValue(changes_, scrlLevelReq, true, was.LevelReq));
    spell.Type = static_cast<std::uint8_t>(type);
    // A spell with element -1 opens with no entry chosen, and an untouched box sends that -1 back.
    spell.Element = static_cast<std::int32_t>(
        changes_.Kept(cmbElement, editors::ChosenEntry(cmbElement), was.Element));
    spell.Pic = static_cast<std::int16_t>(BarValue(changes_, scrlPic, true, was.Pic));
    spell.Range = static_cast<std::int16_t>(BarValue(changes_, scrlRange, true, was.Range));
    spell.Style =
        static_cast<std::uint8_t>(changes_.Kept(cmbStyle, cmbStyle.ListIndex(), was.Style));
    // Taken directly from the bar, whose range of 0 to 255 fits the field.
    spell.CastTime = static_cast<std::uint8_t>(scrlCastTime.Value());
    spell.Sound = static_cast<std::uint8_t>(scrlSound.Value());

    // A warp spell keeps its y coordinate where the others keep their mana cost.
    long long data1 = damage;
    // Types with no control for Data2 send back the value the record was opened with, also when
    // the type itself was changed.
    long long data2 = was.Data2;
    long long data3 = mana;
    // When another type becomes a warp, warpBarsOpened is false and the map, x and y come from the
    // bars as they stand. The MP Used bar is then ignored, because y takes its place in Data3.
    if (type == kWarp) {
        data1 = BarValue(changes_, scrlMapnum, warpBarsOpened, was.Data1);
        data2 = BarValue(changes_, scrlMapX, warpBarsOpened, was.Data2);
        data3 = BarValue(changes_, scrlMapY, warpBarsOpened, was.Data3);
    } else if (UsesItemBars(type)) {
        // Data3 is not touched here, so these types still carry the mana cost.
        data1 = itemNum;
        data2 = itemValue;
    } else if (type == kBuff) {
        // A buff stores the Damage value twice: with the bar at 15, Data1 and Data2 are both 15.
        data2 = damage;
    }
    spell.Data1 = static_cast<std::int32_t>(data1);
    spell.Data2 = static_cast<std::int32_t>(data2);
    spell.Data3 = static_cast<std::int32_t>(data3);

    // The row must be complete at this point, since the sending function is passed along with a
    // record number.
    editors::SaveRecordEditor(*this, SpellEditing, SendSaveSpell, EditRecordNum);
}

void frmSpellEditor::CloseSpellEditor() {
    editors::CloseRecordEditor(*this, SpellEditing);
}

// Draws from the bar and not from the record, so dragging scrlPic shows the new picture before
// anything is saved.
void frmSpellEditor::PreviewSpellPicture() {
    editors::PreviewSheetBlock(picPic, editors::Sheet::Spells, 0, scrlPic.Value());
}

}  // namespace forms

forms::frmSpellEditor& frmSpellEditor() {
    return pf::Use<forms::frmSpellEditor>();
}
