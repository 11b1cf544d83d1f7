// The item editor.
#include "editors/frm_item_editor.h"

#include <optional>

#include "core/editor_messages.h"
#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "frontend/startup.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// Edits one item record, the one EditRecordNum selects in Items. FillFromRecord shows the record
// in the controls, keeps a copy in opened_ and starts the change tracking in changes_; it must run
// before SaveItemEditor, which relies on both. The item type decides which group of fields is
// visible and what Data1 and Data2 mean. Saving reads and checks the number boxes first, puts back
// the stored value for tracked controls the user left alone, then writes the record and hands it
// over for sending. Cancel leaves the record as it was.
constexpr int kBonusMax = 30000;
// Applies to the durability, stat and requirement boxes, through BoxChanged.
constexpr int kBoxMax = 32000;
constexpr int kHorizontalBar = 17;

// These types use Data1 as durability and Data2 as the stat. Loading, showing and saving all ask
// this one test, so a new equipment type has to be added here for the three to agree.
bool IsEquipment(long type) {
    return (type >= 1 && type <= 4) || (type >= 14 && type <= 28) || type == kItemBow;
}

// Both ends count: types 5 and 10 are potions. Their Data1 is the amount on the vital bar.
bool IsPotion(long type) {
    return type >= 5 && type <= 10;
}

// The stat a piece of equipment requires, named in the label of its second data box.
const char* StatCaption(long type) {
    // Case labels without a body share the next return, so type 2 runs down to "Defense" and type
    // 19 to "Dexterity".
    switch (type) {
        case 1:
            return "Strength";
        case 2:
        case 3:
        case 4:
        case 15:
        case 18:
        case 21:
        case 24:
            return "Defense";
        case 14:
        case 19:
        case 20:
        case 22:
        case 23:
        case 44:
            return "Dexterity";
        case 16:
        case 17:
            return "Intelligence";
        case 25:
        case 26:
        case 27:
        case 28:
            return "Charisma";
        case 40:
            return "GOLD VALUE";
        // Null tells ApplyTypeRule to leave the label alone: after type 14, choosing type 5 keeps
        // "Dexterity" there.
        default:
            return nullptr;
    }
}

void Bar(pf::ScrollBar& bar, int lo, int hi) {
    bar.SetMin(lo);
    bar.SetMax(hi);
}

}  // namespace

// The three frames are the parents of the controls inside them, so each frame must be declared
// before its children in the class, and the children's positions count from the frame's corner.
frmItemEditor::frmItemEditor(pf::FormKey)
    : pf::Form("frmItemEditor"),
      Label1(this, "Label1", 8, 8, 60, 17, "Name"),
      txtName(this, "txtName", 72, 8, 200, 21),
      Label2(this, "Label2", 8, 36, 60, 17, "Pic"),
      scrlPic(this, "scrlPic", Qt::Horizontal, 72, 36, 160, kHorizontalBar),
      lblPic(this, "lblPic", 236, 36, 36, 17, "0"),
      picPic(this, "picPic", 280, 8, 32, 32),
      cmbType(this, "cmbType", 8, 64, 264, 21),
      cmbItemClass(this, "cmbItemClass", 8, 90, 264, 21),
      Label4(this, "Label4", 8, 118, 110, 17, "Strength Bonus"),
      cmbStat1(this, "cmbStat1", Qt::Horizontal, 120, 118, 112, kHorizontalBar),
      lblStrBon(this, "lblStrBon", 236, 118, 44, 17, "0"),
      Label5(this, "Label5", 8, 140, 110, 17, "Defense Bonus"),
      cmbStat2(this, "cmbStat2", Qt::Horizontal, 120, 140, 112, kHorizontalBar),
      lblDefBon(this, "lblDefBon", 236, 140, 44, 17, "0"),
      Label6(this, "Label6", 8, 162, 110, 17, "Magic Bonus"),
      cmbBonus1(this, "cmbBonus1", Qt::Horizontal, 120, 162, 112, kHorizontalBar),
      lblBonusVal(this, "lblBonusVal", 236, 162, 44, 17, "0"),
      Label7(this, "Label7", 8, 184, 110, 17, "Dexterity Bonus"),
      scrlDEXADD(this, "scrlDEXADD", Qt::Horizontal, 120, 184, 112, kHorizontalBar),
      lblDEXADD(this, "lblDEXADD", 236, 184, 44, 17, "0"),
      Label8(this, "Label8", 8, 206, 110, 17, "Intelligence Bonus"),
      scrlINTADD(this, "scrlINTADD", Qt::Horizontal, 120, 206, 112, kHorizontalBar),
      lblINTADD(this, "lblINTADD", 236, 206, 44, 17, "0"),
      Label9(this, "Label9", 8, 232, 110, 17, "Sellable"),
      txtCanSell(this, "txtCanSell", Qt::Horizontal, 120, 232, 60, kHorizontalBar),
      Label10(this, "Label10", 8, 256, 110, 17, "Sell Amount"),
      txtSellValue(this, "txtSellValue", 120, 256, 112, 21),
      Label11(this, "Label11", 8, 284, 110, 17, "Does Proc?"),
      scrlCanProc(this, "scrlCanProc", Qt::Horizontal, 120, 284, 60, kHorizontalBar),
      Label12(this, "Label12", 8, 308, 110, 17, "Proc Damage"),
      txtProcDamage(this, "txtProcDamage", 120, 308, 112, 21),
      Label13(this, "Label13", 8, 336, 110, 17, "Proc Text"),
      txtProcText(this, "txtProcText", 120, 336, 152, 21),
      fraEquipment(this, "fraEquipment", 320, 8, 260, 120, "Durability and Stat Requirement"),
      Label14(&fraEquipment, "Label14", 8, 20, 80, 17, "Durability"),
      txtDur(&fraEquipment, "txtDur", 90, 20, 60, 21),
      scrlDurability(&fraEquipment, "scrlDurability", Qt::Horizontal, 154, 20, 60, kHorizontalBar),
      lblDurability(&fraEquipment, "lblDurability", 218, 20, 40, 17, "1"),
      Label3(&fraEquipment, "Label3", 8, 50, 80, 17, "Stre/Def"),
      txtStr(&fraEquipment, "txtStr", 90, 50, 60, 21),
      scrlStrength(&fraEquipment, "scrlStrength", Qt::Horizontal, 154, 50, 60, kHorizontalBar),
      lblStrength(&fraEquipment, "lblStrength", 218, 50, 40, 17, "1"),
      Label15(&fraEquipment, "Label15", 8, 80, 80, 17, "Requirement"),
      txtREQ(&fraEquipment, "txtREQ", 90, 80, 60, 21),
      scrlREQ(&fraEquipment, "scrlREQ", Qt::Horizontal, 154, 80, 60, kHorizontalBar),
      REQlbl(&fraEquipment, "REQlbl", 218, 80, 40, 17, "1"),
      fraVitals(this, "fraVitals", 320, 132, 260, 50, "Vitals Data"),
      Label16(&fraVitals, "Label16", 8, 20, 70, 17, "Vital Mod"),
      scrlVitalMod(&fraVitals, "scrlVitalMod", Qt::Horizontal, 80, 20, 130, kHorizontalBar),
      lblVitalMod(&fraVitals, "lblVitalMod", 214, 20, 40, 17, "1"),
      fraSpell(this, "fraSpell", 320, 186, 260, 70, "Spell Data"),
      Label17(&fraSpell, "Label17", 8, 20, 40, 17, "Name"),
      lblSpellName(&fraSpell, "lblSpellName", 50, 20, 200, 17),
      Label18(&fraSpell, "Label18", 8, 44, 40, 17, "Num"),
      lblSpell(&fraSpell, "lblSpell", 50, 44, 40, 17),
      scrlSpell(&fraSpell, "scrlSpell", Qt::Horizontal, 94, 44, 150, kHorizontalBar),
      Label19(this, "Label19", 320, 262, 80, 17, "Soul Bound"),
      scrlSoul(this, "scrlSoul", Qt::Horizontal, 404, 262, 60, kHorizontalBar),
      fraElement(this, "fraElement", 320, 286, 126, 50, "Element"),
      cmbElement(&fraElement, "cmbElement", 8, 20, 110, 21),
      fraAlignment(this, "fraAlignment", 454, 286, 126, 50, "Alignment"),
      cmbItemAlign(&fraAlignment, "cmbItemAlign", 8, 20, 110, 21),
      cmdOk(this, "cmdOk", 320, 344, 126, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 454, 344, 126, 25, "Cancel"),
      tmrPic(this, "tmrPic", 50, true) {
    SetCaption("Item Editor");
    SetClientSize(588, 378);
    // A title bar without a close box leaves Ok and Cancel as the window's own ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);

    Bar(scrlPic, 0, 1199);
    for (pf::ScrollBar* bonus : {&cmbStat1, &cmbStat2, &cmbBonus1, &scrlDEXADD, &scrlINTADD})
        Bar(*bonus, 0, kBonusMax);
    // A bar from 0 to 1 serves as a no/yes switch, and its position is the stored flag.
    for (pf::ScrollBar* flag : {&txtCanSell, &scrlCanProc, &scrlSoul}) Bar(*flag, 0, 1);
    for (pf::ScrollBar* bar : {&scrlDurability, &scrlStrength, &scrlREQ}) Bar(*bar, 1, 32700);
    Bar(scrlVitalMod, 0, 255);
    // The range begins at 0, but the bar starts at 1 to agree with the "1" its label is created
    // with.
    scrlVitalMod.SetValue(1);
    // A provisional range: Form_Load extends it to the last spell.
    Bar(scrlSpell, 1, 1);

    // Captions go in from 0 upwards without gaps, so a line's index is the type number that gets
    // saved. Reordering or skipping one would change the meaning of stored records. The three
    // lists below depend on the same rule.
    for (long type = 0; type <= kItemTypeCaptions.Last(); ++type)
        cmbType.AddItem(kItemTypeCaptions(type));
    for (long i = 0; i <= kItemClassCaptions.Last(); ++i)
        cmbItemClass.AddItem(kItemClassCaptions(i));
    for (long i = 0; i <= kElementCaptions.Last(); ++i) cmbElement.AddItem(kElementCaptions(i));
    for (long i = 0; i <= kAlignmentCaptions.Last(); ++i)
        cmbItemAlign.AddItem(kAlignmentCaptions(i));

    txtSellValue.SetText("0");
    txtProcDamage.SetText("0");
    for (pf::TextBox* box : {&txtDur, &txtStr, &txtREQ}) box->SetText("1");
    // No type has been applied yet, so all three type-dependent frames start hidden.
    fraEquipment.SetVisible(false);
    fraVitals.SetVisible(false);
    fraSpell.SetVisible(false);

    cmdOk.Click = [this] { SaveItemEditor(); };
    cmdCancel.Click = [this] { CloseItemEditor(); };
    cmbType.Click = [this] { ApplyTypeRule(cmbType.ListIndex()); };
    // The timer keeps the preview in step with the picture bar, so the bar's own handler writes
    // only the number. A hidden form draws nothing.
    tmrPic.Tick = [this] {
        if (Visible()) PreviewItemPicture();
    };
    scrlPic.Change = [this] { lblPic.SetCaption(rt::NumberText(scrlPic.Value())); };
    const std::pair<pf::ScrollBar*, pf::Label*> valueLabels[] = {
        {&cmbStat1, &lblStrBon},   {&cmbStat2, &lblDefBon},   {&cmbBonus1, &lblBonusVal},
        {&scrlDEXADD, &lblDEXADD}, {&scrlINTADD, &lblINTADD}, {&scrlVitalMod, &lblVitalMod}};
    // The handlers outlive this loop, so each one copies the two pointers. The controls they point
    // to are members of the form and remain valid after valueLabels is gone.
    for (auto [bar, label] : valueLabels)
        bar->Change = [b = bar, l = label] { l->SetCaption(rt::NumberText(b->Value())); };
    // Spell numbers start at 1, like the bar, so the position indexes Spells directly.
    scrlSpell.Change = [this] {
        lblSpellName.SetCaption(rt::Trim(Spells(scrlSpell.Value()).Name));
        lblSpell.SetCaption(rt::NumberText(scrlSpell.Value()));
    };
    scrlDurability.Change = [this] { BarMoved(scrlDurability, txtDur, lblDurability); };
    scrlStrength.Change = [this] { BarMoved(scrlStrength, txtStr, lblStrength); };
    scrlREQ.Change = [this] { BarMoved(scrlREQ, txtREQ, REQlbl); };
    txtDur.Change = [this] { BoxChanged(txtDur, lblDurability); };
    txtStr.Change = [this] { BoxChanged(txtStr, lblStrength); };
    txtREQ.Change = [this] { BoxChanged(txtREQ, REQlbl); };
    // This filters single keys only; SaveItemEditor still parses the whole text and can refuse it.
    for (pf::TextBox* box : {&txtDur, &txtStr, &txtREQ, &txtSellValue})
        box->KeyPress = [](int& keyAscii) { editors::NumbersOnly(keyAscii); };
    // Watching lets the save tell a user's edit from a value that was merely displayed. Name, sell
    // amount, proc damage and proc text are not watched: the save takes them from their boxes
    // every time.
    for (pf::ScrollBar* bar : {&scrlPic, &cmbStat1, &cmbBonus1, &cmbStat2, &scrlDEXADD, &scrlINTADD,
                               &scrlSoul, &txtCanSell, &scrlCanProc, &scrlVitalMod, &scrlSpell})
        changes_.Watch(*bar);
    for (pf::ComboBox* list : {&cmbType, &cmbElement, &cmbItemAlign, &cmbItemClass})
        changes_.Watch(*list);
    for (pf::TextBox* box : {&txtREQ, &txtDur, &txtStr}) changes_.Watch(*box);
    // SaveItemEditor asks whether these three boxes changed and never asks about their bars, so
    // each bar is registered together with its box.
    changes_.Watch(scrlREQ, txtREQ);
    changes_.Watch(scrlDurability, txtDur);
    changes_.Watch(scrlStrength, txtStr);
}

void frmItemEditor::Form_Load() {
    scrlSpell.SetMax(static_cast<int>(decltype(Spells)::kLast));
}

// Runs both on a click in the type list and while a record loads. A type outside every group hides
// all three frames. Hiding a frame does not clear its controls, which is why the save reads boxes
// according to type.
void frmItemEditor::ApplyTypeRule(long type) {
    fraEquipment.SetVisible(IsEquipment(type) || type == kItemTreasureChest);
    fraVitals.SetVisible(IsPotion(type));
    fraSpell.SetVisible(type == 13);
    if (const char* caption = StatCaption(type)) Label3.SetCaption(caption);
}

// A box holds at most 32000; its label mirrors what the box then holds.
void frmItemEditor::BoxChanged(pf::TextBox& box, pf::Label& label) {
    const std::optional<double> typed =
        editors::ReadNumber(box.Text(), editors::Reading::LeadingNumber);
    // Typing 32500 puts 32000 in the box. If that raises Change again, the second pass finds
    // 32000, which is not above the limit, and stops. The cap also hits loaded values, so the save
    // must not trust an untouched box. There is no lower limit here.
    if (typed && *typed > kBoxMax) box.SetText(rt::NumberText(kBoxMax));
    label.SetCaption(box.Text());
}

// The link runs one way: typing in the box never moves the bar. The bar can therefore lag behind,
// and the save reads the box.
void frmItemEditor::BarMoved(pf::ScrollBar& bar, pf::TextBox& box, pf::Label& label) {
    box.SetText(rt::NumberText(bar.Value()));
    label.SetCaption(rt::NumberText(bar.Value()));
}

void frmItemEditor::FillFromRecord() {
    const Item& item = Items(EditRecordNum);
    // A copy, because the save overwrites the live record field by field while still comparing
    // with the old values.
    opened_ = item;
    txtName.SetText(rt::Trim(item.Name));
    editors::ShowOnBar(scrlPic, item.Pic);
    editors::ShowOnList(cmbType, item.Type);
    // Called directly, so the frames are right even if setting the list raises no Click.
    ApplyTypeRule(cmbType.ListIndex());
    editors::ShowOnList(cmbElement, item.Element);
    editors::ShowOnList(cmbItemAlign, item.Align);
    editors::ShowOnBar(cmbStat1, item.StrBonus);
    editors::ShowOnBar(cmbBonus1, item.MagicBonus);
    editors::ShowOnBar(cmbStat2, item.DefBonus);
    editors::ShowOnBar(scrlDEXADD, item.DexBonus);
    editors::ShowOnBar(scrlINTADD, item.IntBonus);
    editors::ShowOnList(cmbItemClass, item.ItemClass);
    txtREQ.SetText(rt::NumberText(item.Requirement));
    txtSellValue.SetText(rt::NumberText(item.SellValue));
    editors::ShowOnBar(txtCanSell, item.CanSell);
    editors::ShowOnBar(scrlCanProc, item.CanProc);
    txtProcDamage.SetText(rt::NumberText(item.ProcDamage));
    txtProcText.SetText(rt::Trim(item.ProcText));
    editors::ShowOnBar(scrlSoul, item.SoulBound);
    // The stored type decides how the data fields are read, since their meaning belongs to the
    // record and not to what the list can show.
    long type = item.Type;
    if (IsEquipment(type)) {
        txtDur.SetText(rt::NumberText(item.Data1));
        txtStr.SetText(rt::NumberText(item.Data2));
    } else if (type == kItemTreasureChest) {
        // A treasure chest keeps its gold value in Data2 and has no durability to show.
        txtStr.SetText(rt::NumberText(item.Data2));
    } else if (IsPotion(type)) {
        editors::ShowOnBar(scrlVitalMod, item.Data1);
    } else if (type == 13) {
        editors::ShowOnBar(scrlSpell, item.Data1);
    }
    // Setting a bar to the value it already holds changes nothing, so the labels are written
    // here as well: they show the loaded values whatever the design values were.
    scrlPic.Change();
    for (pf::ScrollBar* bar :
         {&cmbStat1, &cmbStat2, &cmbBonus1, &scrlDEXADD, &scrlINTADD, &scrlVitalMod, &scrlSpell})
        bar->Change();
    // Must stay last: tracking begins only once the controls are filled, so that loading does not
    // count as editing.
    changes_.Start();
}

// Works in two stages. Everything that can fail is read into locals first, and the record is
// touched only after all of it has passed, so a refused save never leaves a half-written item.
void frmItemEditor::SaveItemEditor() {
    const Item& was = opened_;
    // The reader remembers failures, so the remaining boxes are still read after a bad one and a
    // single check below covers them all.
    editors::NumberReader read;
    // Gives the control's value if the user changed it, otherwise the stored one. A stored picture
    // of 1500 shows as 1199, the end of the bar; saving without touching the bar writes 1500 back.
    auto kept = [this](const QWidget& control, long long shown, long long stored) {
        return changes_.Kept(control, shown, stored);
    };
    // Settled first, because the type decides which boxes are read at all.
    long type = static_cast<long>(kept(cmbType, cmbType.ListIndex(), was.Type));
    std::int32_t requirement = static_cast<std::int32_t>(
        read.WholeText(txtREQ.Text(), "Requirement", editors::kInt32Min, editors::kInt32Max));
    std::int32_t sellValue = static_cast<std::int32_t>(
        read.WholeText(txtSellValue.Text(), "Sell Amount", editors::kInt32Min, editors::kInt32Max));
    std::int32_t procDamage = static_cast<std::int32_t>(read.WholeText(
        txtProcDamage.Text(), "Proc Damage", editors::kInt32Min, editors::kInt32Max));
    std::int32_t durability = 0;
    std::int32_t stat = 0;
    // Durability is read only for types that use it, so unusable text left in a hidden box cannot
    // block the save.
    if (IsEquipment(type))
        durability = static_cast<std::int32_t>(
            read.WholeText(txtDur.Text(), "Durability", editors::kInt32Min, editors::kInt32Max));
    // The stat box serves two purposes, and a refusal names the field as the user sees it: the
    // label's current caption for equipment, "GOLD VALUE" for a chest.
    if (IsEquipment(type) || type == kItemTreasureChest)
        stat = static_cast<std::int32_t>(read.WholeText(
            txtStr.Text(), type == kItemTreasureChest ? "GOLD VALUE" : Label3.Caption(),
            editors::kInt32Min, editors::kInt32Max));
    // A box the user left alone gives back the stored value (one above 32000 shows as 32000).
    if (!changes_.Changed(txtREQ)) requirement = was.Requirement;
    // The stored value may return only if the type is unchanged. When a potion with Data1 50
    // becomes type 1, that 50 was a vital amount, so the durability box is used instead.
    if (was.Type == type && IsEquipment(type) && !changes_.Changed(txtDur)) durability = was.Data1;
    if (was.Type == type && !changes_.Changed(txtStr) &&
        (IsEquipment(type) || type == kItemTreasureChest))
        stat = was.Data2;
    // Returns with the form open and both Items and opened_ unchanged, so the user can correct the
    // text and press Ok again.
    if (read.Failed()) {
        read.Report();
        return;
    }

    // EditRecordNum must still be the number FillFromRecord loaded, since opened_ holds that
    // record's old values. From here on nothing returns early.
    Item& item = Items(EditRecordNum);
    // Names are stored at a fixed length, so they are trimmed wherever they are shown.
    item.Name = rt::FixedText(txtName.Text(), kNameLength);
    item.Pic = static_cast<std::int16_t>(kept(scrlPic, scrlPic.Value(), was.Pic));
    // The field is one byte, so the type list must not grow past index 255.
    item.Type = static_cast<std::uint8_t>(type);
    item.Element = static_cast<std::int32_t>(kept(cmbElement, cmbElement.ListIndex(), was.Element));
    item.StrBonus = static_cast<std::int32_t>(kept(cmbStat1, cmbStat1.Value(), was.StrBonus));
    item.MagicBonus = static_cast<std::int32_t>(kept(cmbBonus1, cmbBonus1.Value(), was.MagicBonus));
    item.DefBonus = static_cast<std::int32_t>(kept(cmbStat2, cmbStat2.Value(), was.DefBonus));
    item.DexBonus = static_cast<std::int32_t>(kept(scrlDEXADD, scrlDEXADD.Value(), was.DexBonus));
    item.IntBonus = static_cast<std::int32_t>(kept(scrlINTADD, scrlINTADD.Value(), was.IntBonus));
    item.Align = static_cast<std::int32_t>(kept(cmbItemAlign, cmbItemAlign.ListIndex(), was.Align));
    item.ItemClass =
        static_cast<std::int32_t>(kept(cmbItemClass, cmbItemClass.ListIndex(), was.ItemClass));
    item.SoulBound = static_cast<std::int32_t>(kept(scrlSoul, scrlSoul.Value(), was.SoulBound));
    item.Requirement = requirement;
    item.SellValue = sellValue;
    item.CanSell = static_cast<std::uint8_t>(kept(txtCanSell, txtCanSell.Value(), was.CanSell));
    item.CanProc = static_cast<std::uint8_t>(kept(scrlCanProc, scrlCanProc.Value(), was.CanProc));
    item.ProcDamage = procDamage;
    item.ProcText = txtProcText.Text();

    // Each branch writes only the data fields its type uses or resets. A chest changes Data2
    // alone, and a type in none of the groups keeps all its stored data.
    if (type == kItemTreasureChest) {
        item.Data2 = stat;
    } else if (IsEquipment(type)) {
        item.Data1 = durability;
        item.Data2 = stat;
        // Equipment has no use for a third value, so one left from an earlier type is cleared.
        item.Data3 = 0;
    } else if (IsPotion(type)) {
        // The bar showed the stored amount clamped; the stored one stays while the bar is
        // untouched and the record was a potion already.
        item.Data1 = static_cast<std::int32_t>(
            IsPotion(was.Type) ? kept(scrlVitalMod, scrlVitalMod.Value(), was.Data1)
                               : scrlVitalMod.Value());
        item.Data2 = 0;
        item.Data3 = 0;
    } else if (type == 13) {
        // The stored number counts only if the item already held a spell. A potion with Data1 120
        // turned into type 13 with the bar left at 1 saves spell 1, not 120.
        item.Data1 = static_cast<std::int32_t>(
            was.Type == 13 ? kept(scrlSpell, scrlSpell.Value(), was.Data1) : scrlSpell.Value());
        item.Data2 = 0;
    }

    // The record must be complete in Items by now, because SendSaveItem is handed over with just
    // the record number.
    editors::SaveRecordEditor(*this, ItemEditing, SendSaveItem, EditRecordNum);
}

// Nothing needs undoing, since only SaveItemEditor writes to the record. ItemEditing is shared
// with the record chooser, which requests an item for as long as the flag is set.
void frmItemEditor::CloseItemEditor() {
    editors::CloseRecordEditor(*this, ItemEditing);
}

// Draws from the bar and not from the record, so the user sees a picture before saving it.
void frmItemEditor::PreviewItemPicture() {
    editors::PreviewSheetBlock(picPic, editors::Sheet::Items, 0, scrlPic.Value());
}

}  // namespace forms

forms::frmItemEditor& frmItemEditor() {
    return pf::Use<forms::frmItemEditor>();
}
