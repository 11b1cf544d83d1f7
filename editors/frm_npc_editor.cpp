// The NPC editor.
#include "editors/frm_npc_editor.h"

#include <utility>

#include "core/editor_messages.h"
#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "frontend/startup.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// Shows one NPC record in bars, lists and text boxes and writes it back when the user saves.
// FillFromRecord copies the row at EditRecordNum into opened_ and into the controls, the handlers
// set in the constructor keep the labels in step with the bars, and SaveNpcEditor checks the typed
// numbers before it writes the row and hands it on for sending. opened_ and changes_ together let
// a value that a bar or list cannot show survive a save. A fill must come before a save, with
// EditRecordNum naming the same row in both. A timer redraws the sprite preview.
constexpr int kBar = 17;
// Upper end of the six bars that pick an item; the name lookup in their handlers therefore asks
// for items 1 to 1500.
constexpr int kItemMax = 1500;
constexpr int kDropValueMax = 30000;
constexpr int kMagiMax = 750;
// This and the next value are compared with the list index of cmbBehavior, so they are positions
// in kNpcBehaviours and must move with it if that table is reordered.
constexpr int kCasting = 7;
constexpr int kHealer = 14;
// The standing frame facing down: the fourth 32-pixel cell of the sprite's row.
constexpr int kStandingDownX = 96;

void Range(pf::ScrollBar& bar, int lo, int hi) {
    bar.SetMin(lo);
    bar.SetMax(hi);
}

// Expects a real item number: the bar handlers call it only for values above 0.
std::string ItemName(int item) {
    return rt::Trim(Items(item).Name);
}

}  // namespace

frmNpcEditor::frmNpcEditor(pf::FormKey)
    : pf::Form("frmNpcEditor"),
      Label1(this, "Label1", 8, 8, 90, 17, "Name"),
      txtName(this, "txtName", 100, 8, 210, 21),
      Label2(this, "Label2", 8, 34, 90, 17, "Say"),
      txtAttackSay(this, "txtAttackSay", 100, 34, 210, 40),
      Label3(this, "Label3", 8, 80, 90, 17, "Race"),
      scrlClass(this, "scrlClass", Qt::Horizontal, 100, 80, 100, kBar),
      lblClass(this, "lblClass", 204, 80, 110, 17, "No Race Selected"),
      Label4(this, "Label4", 8, 104, 90, 17, "Sprite"),
      scrlSprite(this, "scrlSprite", Qt::Horizontal, 100, 104, 130, kBar),
      lblSprite(this, "lblSprite", 234, 104, 40, 17, "0"),
      picSprite(this, "picSprite", 278, 100, 33, 33),
      Label5(this, "Label5", 8, 140, 90, 17, "Range"),
      scrlRange(this, "scrlRange", Qt::Horizontal, 100, 140, 130, kBar),
      lblRange(this, "lblRange", 234, 140, 40, 17, "0"),
      Label6(this, "Label6", 8, 164, 40, 17, "STR"),
      scrlStr(this, "scrlStr", 50, 164, 50, 21),
      Label7(this, "Label7", 106, 164, 40, 17, "DEF"),
      scrlDef(this, "scrlDef", 148, 164, 50, 21),
      Label8(this, "Label8", 204, 164, 40, 17, "SPD"),
      scrlSpeed(this, "scrlSpeed", 246, 164, 50, 21),
      Label9(this, "Label9", 8, 192, 90, 17, "MAGI"),
      scrlMAGI(this, "scrlMAGI", Qt::Horizontal, 100, 192, 130, kBar),
      lblMAGI(this, "lblMAGI", 234, 192, 40, 17, "0"),
      lblCasted(this, "lblCasted", 100, 212, 210, 17, "Casted Spell"),
      Label10(this, "Label10", 8, 234, 90, 17, "Weapon"),
      scrlWeaponPower(this, "scrlWeaponPower", Qt::Horizontal, 100, 234, 130, kBar),
      lblWP(this, "lblWP", 234, 234, 40, 17, "0"),
      lblItemName2(this, "lblItemName2", 100, 254, 210, 17, "NPC's Equipped Weapon"),
      Label11(this, "Label11", 8, 276, 90, 17, "Shield"),
      scrlShieldPower(this, "scrlShieldPower", Qt::Horizontal, 100, 276, 130, kBar),
      lblSP(this, "lblSP", 234, 276, 40, 17, "0"),
      lblItemName5(this, "lblItemName5", 100, 296, 210, 17, "NPC's Equipped Shield"),
      Label12(this, "Label12", 8, 318, 90, 17, "Armor"),
      scrlArmorPower(this, "scrlArmorPower", Qt::Horizontal, 100, 318, 130, kBar),
      lblAP(this, "lblAP", 234, 318, 40, 17, "0"),
      lblItemName7(this, "lblItemName7", 100, 338, 210, 17, "NPC's Equipped Armor"),
      Label13(this, "Label13", 8, 362, 90, 17, "Behavior"),
      cmbBehavior(this, "cmbBehavior", 100, 362, 210, 21),
      Label14(this, "Label14", 8, 388, 90, 17, "Alignment"),
      cmbAlign(this, "cmbAlign", 100, 388, 210, 21),
      Label15(this, "Label15", 8, 414, 90, 17, "Element"),
      cmbElement(this, "cmbElement", 100, 414, 210, 21),
      Label16(this, "Label16", 8, 440, 90, 17, "Position"),
      Label17(this, "Label17", 100, 440, 16, 17, "X"),
      txtnpcx(this, "txtnpcx", 118, 440, 60, 21),
      Label18(this, "Label18", 186, 440, 16, 17, "Y"),
      txtnpcy(this, "txtnpcy", 204, 440, 60, 21),
      Label19(this, "Label19", 8, 466, 160, 17, "Spawn Rate (in seconds)"),
      txtSpawnSecs(this, "txtSpawnSecs", 170, 466, 80, 21),
      Label20(this, "Label20", 330, 8, 90, 17, "Quest"),
      txtQuestSay(this, "txtQuestSay", 422, 8, 210, 21),
      Label21(this, "Label21", 330, 34, 90, 17, "Action"),
      txtActionSay(this, "txtActionSay", 422, 34, 210, 40),
      Label22(this, "Label22", 330, 80, 170, 17, "Drop Item Chance 1 out of"),
      txtChance(this, "txtChance", 502, 80, 60, 21),
      Label23(this, "Label23", 330, 104, 90, 17, "Num"),
      scrlNum(this, "scrlNum", Qt::Horizontal, 422, 104, 130, kBar),
      lblNum(this, "lblNum", 556, 104, 40, 17, "0"),
      lblItemName(this, "lblItemName", 422, 124, 210, 17),
      Label24(this, "Label24", 330, 146, 90, 17, "Value"),
      scrlValue(this, "scrlValue", Qt::Horizontal, 422, 146, 130, kBar),
      lblValue(this, "lblValue", 556, 146, 50, 17, "0"),
      Label25(this, "Label25", 330, 172, 170, 17, "Drop Item Chance 1 out of"),
      txtChance2(this, "txtChance2", 502, 172, 60, 21),
      Label26(this, "Label26", 330, 196, 90, 17, "Num"),
      scrlNum2(this, "scrlNum2", Qt::Horizontal, 422, 196, 130, kBar),
      lblNum2(this, "lblNum2", 556, 196, 40, 17, "0"),
      lblItemName4(this, "lblItemName4", 422, 216, 210, 17),
      Label27(this, "Label27", 330, 238, 90, 17, "Value"),
      scrlValue3(this, "scrlValue3", Qt::Horizontal, 422, 238, 130, kBar),
      lblValue3(this, "lblValue3", 556, 238, 50, 17, "0"),
      Label28(this, "Label28", 330, 262, 90, 17, "Lore Drop"),
      scrlLore(this, "scrlLore", Qt::Horizontal, 422, 262, 130, kBar),
      lblNumLore(this, "lblNumLore", 556, 262, 40, 17, "0"),
      lblItemNameLore(this, "lblItemNameLore", 422, 282, 210, 17),
      Label29(this, "Label29", 330, 304, 90, 17, "Drop Currency"),
      scrlGetGold(this, "scrlGetGold", Qt::Horizontal, 422, 304, 60, kBar),
      Label30(this, "Label30", 330, 328, 110, 17, "Amount Dropped"),
      txtGoldAmount(this, "txtGoldAmount", 442, 328, 90, 21),
      Label31(this, "Label31", 330, 354, 110, 17, "Dropped Weapon"),
      lblItemName3(this, "lblItemName3", 442, 354, 190, 17, "Equipped Weapon"),
      Label32(this, "Label32", 330, 374, 110, 17, "Dropped Shield"),
      lblItemName6(this, "lblItemName6", 442, 374, 190, 17, "Equipped Shield"),
      Label33(this, "Label33", 330, 394, 110, 17, "Dropped Armor"),
      lblItemName8(this, "lblItemName8", 442, 394, 190, 17, "Equipped Armor"),
      Label34(this, "Label34", 330, 418, 130, 17, "Critical Hit Chance"),
      scrlCriticalHit(this, "scrlCriticalHit", Qt::Horizontal, 462, 418, 110, kBar),
      lblCritical(this, "lblCritical", 576, 418, 40, 17, "0"),
      Label35(this, "Label35", 330, 442, 130, 17, "Starting Hitpoints"),
      lblStartHP(this, "lblStartHP", 462, 442, 90, 21),
      Label36(this, "Label36", 330, 466, 130, 17, "Experience Given"),
      lblExpGiven(this, "lblExpGiven", 462, 466, 90, 21),
      cmdOk(this, "cmdOk", 8, 496, 624, 33, "SAVE"),
      cmdCancel(this, "cmdCancel", 8, 532, 624, 19, "Cancel"),
      tmrSprite(this, "tmrSprite", 50, true) {
    // The flags ask for a title bar without a close box, which leaves Cancel as the way out
    // without saving.
    SetCaption("Npc Editor");
    SetClientSize(640, 558);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);
    setFont(QFont("Verdana"));
    picSprite.SetBackColor(Qt::black);
    // Works on a copy of the button's font, taken after the form's font is set, and gives the copy
    // back with only weight and size changed.
    QFont big = cmdOk.font();
    big.setBold(true);
    big.setPointSize(14);
    cmdOk.setFont(big);

    // The limits are set before the constructor gives the bars their Change handlers, so narrowing
    // or widening a range here cannot run one of those handlers on a half-built form.
    Range(scrlSprite, 0, 1000);
    Range(scrlRange, 0, 255);
    for (pf::ScrollBar* item :
         {&scrlNum, &scrlNum2, &scrlWeaponPower, &scrlShieldPower, &scrlArmorPower, &scrlLore})
        Range(*item, 0, kItemMax);
    Range(scrlValue, 0, kDropValueMax);
    Range(scrlValue3, 0, kDropValueMax);
    Range(scrlGetGold, 0, 1);
    Range(scrlMAGI, 0, kMagiMax);
    // The top of the bar is the last index of kRaceCaptions, because the Change handler below uses
    // the bar's value directly as an index into that table.
    Range(scrlClass, 0, static_cast<int>(kRaceCaptions.Last()));
    Range(scrlCriticalHit, 0, 100);

    // Entries are added in table order, so the position in the list is the behaviour number
    // itself: the save takes ListIndex as the value, with no lookup in between. The same holds for
    // the alignment and element lists below.
    for (long i = 0; i <= kNpcBehaviours.Last(); ++i) cmbBehavior.AddItem(kNpcBehaviours(i).editor);
    // The alignment and element boxes also take typed text, which leaves no entry chosen.
    for (pf::ComboBox* typed : {&cmbAlign, &cmbElement}) typed->setEditable(true);
    for (long i = 0; i <= kAlignmentCaptions.Last(); ++i) cmbAlign.AddItem(kAlignmentCaptions(i));
    for (long i = 0; i <= kElementCaptions.Last(); ++i) cmbElement.AddItem(kElementCaptions(i));

    cmdOk.Click = [this] { SaveNpcEditor(); };
    cmdCancel.Click = [this] { CloseNpcEditor(); };
    // The preview reads the bar on each tick, so the sprite bar's own handler only has to write
    // the number.
    tmrSprite.Tick = [this] { PreviewNpcSprite(); };

    const std::pair<pf::ScrollBar*, pf::Label*> values[] = {{&scrlSprite, &lblSprite},
                                                            {&scrlRange, &lblRange},
                                                            {&scrlValue, &lblValue},
                                                            {&scrlValue3, &lblValue3},
                                                            {&scrlCriticalHit, &lblCritical}};
    // The bindings are copied into named captures because a lambda cannot capture a structured
    // binding before C++20. What is copied are pointers to members of this form, which outlive the
    // local table.
    for (auto [bar, label] : values)
        bar->Change = [b = bar, l = label] { l->SetCaption(rt::SignedNumberText(b->Value())); };
    // A bar back at 0 leaves its name labels naming the last item shown.
    const std::pair<pf::ScrollBar*, std::pair<pf::Label*, std::pair<pf::Label*, pf::Label*>>>
        named[] = {{&scrlNum, {&lblNum, {&lblItemName, nullptr}}},
                   {&scrlNum2, {&lblNum2, {&lblItemName4, nullptr}}},
                   {&scrlLore, {&lblNumLore, {&lblItemNameLore, nullptr}}},
                   {&scrlWeaponPower, {&lblWP, {&lblItemName2, &lblItemName3}}},
                   {&scrlShieldPower, {&lblSP, {&lblItemName5, &lblItemName6}}},
                   {&scrlArmorPower, {&lblAP, {&lblItemName7, &lblItemName8}}}};
    for (const auto& [bar, labels] : named) {
        // Weapon, shield and armor each fill two name labels, one beside the bar and one in the
        // drop column; the other three rows carry a null second label. With scrlWeaponPower at 12,
        // lblWP gets the number and both lblItemName2 and lblItemName3 get the name of item 12.
        bar->Change = [b = bar, value = labels.first, first = labels.second.first,
                       second = labels.second.second] {
            value->SetCaption(rt::SignedNumberText(b->Value()));
            // The number is written before this test, so it follows the bar down to 0 while no
            // name is looked up for item 0.
            if (b->Value() <= 0) return;
            first->SetCaption(ItemName(b->Value()));
            if (second) second->SetCaption(ItemName(b->Value()));
        };
    }
    // The number label follows each change, but the spell name depends on the behaviour chosen at
    // that moment. With behaviour 7 or 14, value 500 looks up a name, while 0 or 501 changes only
    // the number. FillFromRecord sets cmbBehavior before this bar so that the test sees the
    // behaviour of the record being opened.
    scrlMAGI.Change = [this] {
        lblMAGI.SetCaption(rt::SignedNumberText(scrlMAGI.Value()));
        long behaviour = cmbBehavior.ListIndex();
        int spell = scrlMAGI.Value();
        if ((behaviour == kCasting || behaviour == kHealer) && spell >= 1 && spell <= 500)
            lblCasted.SetCaption(rt::Trim(Spells(spell).Name));
    };
    scrlClass.Change = [this] { lblClass.SetCaption(kRaceCaptions(scrlClass.Value())); };
    // These fourteen bars and the three lists below are the controls whose values SaveNpcEditor
    // passes through changes_.Kept. A bar or list added to the save has to be added here as well.
    // Text boxes are absent because their text is read afresh at each save.
    for (pf::ScrollBar* bar : {&scrlSprite, &scrlRange, &scrlNum, &scrlValue, &scrlNum2,
                               &scrlValue3, &scrlGetGold, &scrlMAGI, &scrlWeaponPower, &scrlClass,
                               &scrlShieldPower, &scrlArmorPower, &scrlLore, &scrlCriticalHit})
        changes_.Watch(*bar);
    for (pf::ComboBox* list : {&cmbBehavior, &cmbAlign, &cmbElement}) changes_.Watch(*list);
}

// Loads the row at EditRecordNum into the window. The order matters in two places: the behaviour
// list goes before the MAGI bar, whose handler reads it, and change tracking starts only after the
// last control is filled.
void frmNpcEditor::FillFromRecord() {
    const Npc& npc = Npcs(EditRecordNum);
    // A full copy, not a reference: the save writes into the same row of Npcs while it still needs
    // the values from the time of opening.
    opened_ = npc;
    txtName.SetText(rt::Trim(npc.Name));
    txtAttackSay.SetText(rt::Trim(npc.AttackSay));
    txtActionSay.SetText(rt::Trim(npc.ActionSay));
    editors::ShowOnBar(scrlSprite, npc.Sprite);
    txtSpawnSecs.SetText(rt::SignedNumberText(npc.SpawnSecs));
    editors::ShowOnList(cmbBehavior, npc.Behavior);
    editors::ShowOnList(cmbAlign, npc.Align);
    editors::ShowOnList(cmbElement, npc.Element);
    editors::ShowOnBar(scrlRange, npc.Range);
    txtChance.SetText(rt::SignedNumberText(npc.DropChance));
    txtChance2.SetText(rt::SignedNumberText(npc.DropChance2));
    editors::ShowOnBar(scrlNum, npc.DropItem);
    editors::ShowOnBar(scrlValue, npc.DropItemValue);
    editors::ShowOnBar(scrlNum2, npc.DropItem2);
    // The second drop's amount lives in scrlValue3; no scrlValue2 exists, so the pairing with
    // DropItemValue2 has to be kept by hand here and in the save.
    editors::ShowOnBar(scrlValue3, npc.DropItemValue2);
    // Despite their prefix, scrlStr, scrlDef and scrlSpeed are text boxes, as are lblStartHP and
    // lblExpGiven further down. They have no range of their own, so their limits are applied when
    // the save reads them.
    scrlStr.SetText(rt::NumberText(npc.Str));
    scrlDef.SetText(rt::NumberText(npc.Def));
    scrlSpeed.SetText(rt::NumberText(npc.Speed));
    editors::ShowOnBar(scrlMAGI, npc.Magi);
    txtnpcx.SetText(rt::NumberText(npc.PosX));
    txtnpcy.SetText(rt::NumberText(npc.PosY));
    editors::ShowOnBar(scrlWeaponPower, npc.WeaponItem);
    editors::ShowOnBar(scrlClass, npc.Race);
    lblStartHP.SetText(rt::NumberText(npc.StartHP));
    lblExpGiven.SetText(rt::NumberText(npc.ExpGiven));
    editors::ShowOnBar(scrlGetGold, npc.DropGold);
    txtGoldAmount.SetText(rt::NumberText(npc.GoldAmount));
    txtQuestSay.SetText(rt::Trim(npc.QuestSay));
    editors::ShowOnBar(scrlShieldPower, npc.ShieldItem);
    editors::ShowOnBar(scrlArmorPower, npc.ArmorItem);
    editors::ShowOnBar(scrlLore, npc.LoreItem);
    editors::ShowOnBar(scrlCriticalHit, npc.CriticalChance);
    RefreshLabels();
    // Comes last, after the fill and the label refresh have moved the bars and run their handlers,
    // so that tracking begins from the record as shown and not from the act of showing it.
    changes_.Start();
}

// A bar set to the value it already held fires no Change, so the labels are written once more
// from every bar: they show the record, not the design captions.
void frmNpcEditor::RefreshLabels() {
    // Calls the handlers directly. scrlGetGold is left out because it has no label to write and
    // the constructor gives it no handler. The MAGI handler can run here because cmbBehavior is
    // already filled.
    for (pf::ScrollBar* bar :
         {&scrlSprite, &scrlRange, &scrlValue, &scrlValue3, &scrlCriticalHit, &scrlNum, &scrlNum2,
          &scrlLore, &scrlWeaponPower, &scrlShieldPower, &scrlArmorPower, &scrlMAGI, &scrlClass})
        bar->Change();
}

// Works in two stages: first all typed numbers are read into locals, then the row is written. A
// bad number therefore stops the save before the first field of the record changes.
void frmNpcEditor::SaveNpcEditor() {
    const Npc& was = opened_;
    editors::NumberReader read;
    // The limits given to the reader are those of the type being cast to, so a number within them
    // survives the cast unchanged.
    auto leading32 = [&](const pf::TextBox& box, const char* field) {
        return static_cast<std::int32_t>(
            read.LeadingNumber(box.Text(), field, editors::kInt32Min, editors::kInt32Max));
    };
    // For record fields of 16 bits: 32767 fits, while 40000 lies outside the limits given to the
    // reader.
    auto leading16 = [&](const pf::TextBox& box, const char* field) {
        return static_cast<std::int16_t>(
            read.LeadingNumber(box.Text(), field, INT16_MIN, INT16_MAX));
    };
    auto whole32 = [&](const pf::TextBox& box, const char* field) {
        return static_cast<std::int32_t>(
            read.WholeText(box.Text(), field, editors::kInt32Min, editors::kInt32Max));
    };
    std::int32_t spawnSecs = leading32(txtSpawnSecs, "Spawn Rate (in seconds)");
    std::int16_t chance = leading16(txtChance, "Drop Item Chance 1 out of");
    // Both chance boxes carry the same caption in the window, so the name given here adds "Second"
    // to tell them apart.
    std::int16_t chance2 = leading16(txtChance2, "Second Drop Item Chance 1 out of");
    std::int32_t gold = whole32(txtGoldAmount, "Amount Dropped");
    std::int32_t str = whole32(scrlStr, "STR");
    std::int32_t def = whole32(scrlDef, "DEF");
    std::int32_t speed = whole32(scrlSpeed, "SPD");
    std::int32_t posX = leading32(txtnpcx, "Position X");
    std::int32_t posY = leading32(txtnpcy, "Position Y");
    std::int32_t startHP = whole32(lblStartHP, "Starting Hitpoints");
    std::int32_t expGiven = whole32(lblExpGiven, "Experience Given");
    // One check covers all eleven fields read above, because they share one reader. On failure the
    // window stays open with the typed text in place, and neither the row nor the server is
    // touched.
    if (read.Failed()) {
        read.Report();
        return;
    }

    // Gives the stored value back unless the user moved the bar. A record with sprite 1200, for
    // example, is beyond the bar's top of 1000; with the bar untouched 1200 is saved again, and
    // after a move the bar's own value is saved.
    auto bar = [this](const pf::ScrollBar& control, long long stored) {
        return changes_.Kept(control, control.Value(), stored);
    };
    // Takes the chosen entry as a separate argument because the lists find it in different ways:
    // the behaviour list by ListIndex, the two lists that accept typed text by ChosenEntry.
    auto list = [this](long chosen, const pf::ComboBox& control, long long stored) {
        return changes_.Kept(control, chosen, stored);
    };
    // Must be the row that FillFromRecord opened, since the stored values in opened_ are mixed
    // into it below.
    Npc& npc = Npcs(EditRecordNum);
    // Texts go back through FixedText at the record's own lengths, the counterpart of the Trim
    // applied when they were shown.
    npc.Name = rt::FixedText(txtName.Text(), kNameLength);
    npc.AttackSay = rt::FixedText(txtAttackSay.Text(), kLongTextLength);
    npc.ActionSay = rt::FixedText(txtActionSay.Text(), kLongTextLength);
    npc.QuestSay = rt::FixedText(txtQuestSay.Text(), kLongTextLength);
    npc.Sprite = static_cast<std::int32_t>(bar(scrlSprite, was.Sprite));
    npc.SpawnSecs = spawnSecs;
    npc.Behavior =
        static_cast<std::uint8_t>(list(cmbBehavior.ListIndex(), cmbBehavior, was.Behavior));
    npc.Range = static_cast<std::uint8_t>(bar(scrlRange, was.Range));
    npc.DropChance = chance;
    npc.DropChance2 = chance2;
    npc.DropItem = static_cast<std::int16_t>(bar(scrlNum, was.DropItem));
    npc.DropItemValue = static_cast<std::int32_t>(bar(scrlValue, was.DropItemValue));
    npc.DropItem2 = static_cast<std::int16_t>(bar(scrlNum2, was.DropItem2));
    npc.DropItemValue2 = static_cast<std::int32_t>(bar(scrlValue3, was.DropItemValue2));
    npc.DropGold = static_cast<std::uint8_t>(bar(scrlGetGold, was.DropGold));
    npc.GoldAmount = gold;
    npc.Str = str;
    npc.Def = def;
    npc.Speed = speed;
    npc.Magi = static_cast<std::int32_t>(bar(scrlMAGI, was.Magi));
    // This list is editable, so its text may match no chosen entry; ChosenEntry settles what
    // counts as chosen before Kept weighs it against the stored alignment.
    npc.Align =
        static_cast<std::int32_t>(list(editors::ChosenEntry(cmbAlign), cmbAlign, was.Align));
    npc.Element =
        static_cast<std::int32_t>(list(editors::ChosenEntry(cmbElement), cmbElement, was.Element));
    npc.PosX = posX;
    npc.PosY = posY;
    npc.WeaponItem = static_cast<std::int16_t>(bar(scrlWeaponPower, was.WeaponItem));
    npc.Race = static_cast<std::int16_t>(bar(scrlClass, was.Race));
    npc.ShieldItem = static_cast<std::int16_t>(bar(scrlShieldPower, was.ShieldItem));
    npc.ArmorItem = static_cast<std::int16_t>(bar(scrlArmorPower, was.ArmorItem));
    npc.LoreItem = static_cast<std::int16_t>(bar(scrlLore, was.LoreItem));
    npc.CriticalChance = static_cast<std::int16_t>(bar(scrlCriticalHit, was.CriticalChance));
    npc.StartHP = startHP;
    npc.ExpGiven = expGiven;

    // Comes after the last field is written, because the record is sent by number and has to be
    // complete in Npcs by then.
    editors::SaveRecordEditor(*this, NpcEditing, SendSaveNpc, EditRecordNum);
}

// Nothing has to be undone on Cancel: the edits live in the controls alone until SaveNpcEditor
// writes them to the row.
void frmNpcEditor::CloseNpcEditor() {
    editors::CloseRecordEditor(*this, NpcEditing);
}

// Takes the sprite number from the bar, not from the record, so the picture follows a choice that
// is not saved yet. The column is fixed at 96, that is 3 cells of 32 pixels to the left of the one
// shown.
void frmNpcEditor::PreviewNpcSprite() {
    editors::PreviewSheetBlock(picSprite, editors::Sheet::Sprites, kStandingDownX,
                               scrlSprite.Value());
}

}  // namespace forms

forms::frmNpcEditor& frmNpcEditor() {
    // Function and class share one name, so the forms:: prefix is needed here to name the class.
    return pf::Use<forms::frmNpcEditor>();
}
