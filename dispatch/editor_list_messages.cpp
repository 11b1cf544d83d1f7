// The editors' record lists, the short record updates and the map list.
#include "dispatch/editor_list_messages.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/content.h"
#include "dispatch/record_rows.h"
#include "editors/frm_index.h"
#include "editors/frm_map_list.h"
#include "frontend/startup.h"
#include "windows/frm_vx.h"

namespace {

// Line k of the list stands for record k + 1: every record is listed, an empty one by its number.
// A server may send the list message again and again; each line is made in one piece.
template <typename Table, typename Record>
Next FillChooser(bool& flag, const Table& table, std::string Record::*text) {
    flag = true;
    forms::frmIndex& chooser = frmIndex();
    chooser.Show(frmVX());
    pf::ListBox& list = chooser.lstIndex;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(table.kLast - table.kFirst + 1));
    for (long n = table.kFirst; n <= table.kLast; ++n) {
        const std::string number = rt::NumberText(static_cast<long long>(n));
        const std::string_view shown = rt::TrimView(table(n).*text);
        std::string& line = lines.emplace_back();
        line.reserve(number.size() + 2 + shown.size());
        line.append(number).append(": ").append(shown);
    }
    list.setUpdatesEnabled(false);
    list.ReplaceItems(lines);
    list.setUpdatesEnabled(true);
    list.SetListIndex(0);
    return Next::End;
}

}  // namespace

Next HandleItemEditor(const Fields&) {
    return FillChooser(ItemEditing, Items, &Item::Name);
}

Next HandleNpcEditor(const Fields&) {
    return FillChooser(NpcEditing, Npcs, &Npc::Name);
}

Next HandleShopEditor(const Fields&) {
    return FillChooser(ShopEditing, Shops, &Shop::Name);
}

Next HandleSignEditor(const Fields&) {
    return FillChooser(SignEditing, Signs, &Sign::Text);
}

Next HandleSpellEditor(const Fields&) {
    return FillChooser(SpellEditing, Spells, &Spell::Name);
}

Next HandleUpdateItem(const Fields& fields) {
    Item& item = Items(RecordRow(Items, fields.Long(1)));
    item.Name = rt::FixedText(fields.Text(2), kNameLength);
    item.Pic = fields.Int16(3);
    item.Type = fields.Byte(4);
    item.Data1 = item.Data2 = item.Data3 = item.Element = 0;
    item.StrBonus = fields.Long(5);
    item.MagicBonus = fields.Long(6);
    item.DefBonus = fields.Long(7);
    item.DexBonus = fields.Long(8);
    item.IntBonus = fields.Long(9);
    item.Align = 0;
    item.ItemClass = fields.Long(10);
    item.Spare = item.SoulBound = item.Requirement = item.SellValue = 0;
    item.CanSell = item.CanProc = 0;
    item.ProcDamage = 0;
    item.ProcText.clear();
    return Next::End;
}

// The magic number (field 6) is stored before the quest text (field 5).
Next HandleUpdateNpc(const Fields& fields) {
    Npc& npc = Npcs(RecordRow(Npcs, fields.Long(1)));
    npc.Name = rt::FixedText(fields.Text(2), kNameLength);
    npc.AttackSay = npc.ActionSay = std::string(kLongTextLength, ' ');
    npc.Sprite = fields.Long(3);
    npc.SpawnSecs = 0;
    npc.Behavior = fields.Byte(4);
    npc.Range = 0;
    npc.DropChance = npc.DropChance2 = npc.DropItem = npc.DropItem2 = 0;
    npc.DropItemValue = npc.DropItemValue2 = 0;
    npc.Str = npc.Def = npc.Speed = 0;
    npc.Magi = fields.Long(6);
    npc.Align = npc.Element = npc.PosX = npc.PosY = npc.StartHP = npc.ExpGiven = 0;
    npc.DropGold = 0;
    npc.GoldAmount = 0;
    npc.QuestSay = rt::FixedText(fields.Trimmed(5), kLongTextLength);
    npc.WeaponItem = npc.Race = npc.ShieldItem = npc.ArmorItem = npc.LoreItem = 0;
    npc.CriticalChance = 0;
    return Next::End;
}

Next HandleUpdateShop(const Fields& fields) {
    Shop& shop = Shops(RecordRow(Shops, fields.Long(1)));
    shop.Name = rt::FixedText(fields.Text(2), kNameLength);
    return Next::End;
}

// The sign number is a 16-bit number: one that does not fit stops the message before anything is
// stored.
Next HandleUpdateSign(const Fields& fields) {
    const std::int16_t n = fields.Int16(1);
    Sign& sign = Signs(RecordRow(Signs, n));
    sign.Num = n;
    sign.Text = rt::FixedText(fields.Trimmed(2), kLongTextLength);
    return Next::End;
}

// The class, type, effect values, element and level of the spell stay as they were.
Next HandleUpdateSpell(const Fields& fields) {
    const long n = RecordRow(Spells, fields.Long(1));
    Spell& spell = Spells(n);
    spell.Name = rt::FixedText(fields.Text(2), kNameLength);
    spell.Pic = fields.Int16(3);
    spell.Num = static_cast<std::int16_t>(n);
    spell.Range = fields.Int16(4);
    spell.CastTime = fields.Byte(5);
    spell.Sound = fields.Byte(6);
    spell.Style = fields.Byte(7);
    return Next::End;
}

// The list stays disabled while it is refilled, so no line can be chosen half-way; a list already
// on screen stays shown.
Next HandleMapListClear(const Fields&) {
    forms::frmMapList& mapList = frmMapList();
    mapList.lstMaps.Clear();
    mapList.lstMaps.SetEnabled(false);
    return Next::ChatTail;
}

Next HandleMapListAdd(const Fields& fields) {
    std::string line = std::string(fields.Text(1)) + ": ";
    line += fields.Text(2);
    frmMapList().lstMaps.AddItem(line);
    return Next::ChatTail;
}

Next HandleMapListEnd(const Fields&) {
    forms::frmMapList& mapList = frmMapList();
    mapList.lstMaps.SetEnabled(true);
    mapList.Show(frmVX());
    return Next::ChatTail;
}
