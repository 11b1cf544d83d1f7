// The editors' record loads.
#include "dispatch/editor_record_messages.h"

#include <string>
#include <vector>

#include "core/content.h"
#include "dispatch/record_rows.h"
#include "editors/editor_cycle.h"
#include "editors/frm_quest_editor.h"
#include "windows/frm_vx.h"

namespace {

std::string Fixed(std::string_view text, std::size_t length) {
    return rt::FixedText(text, length);
}

constexpr long kFirstQuestLine = 2;
constexpr long kLastQuestLine = 250;
// Each line's response text lies this many fields after its keyword text.
constexpr long kResponseOffset = 2;

}  // namespace

// Every field is stored as it is read: a fault part-way leaves the fields before it stored and
// opens no editor.
Next HandleEditItem(const Fields& fields) {
    Item& item = Items(RecordRow(Items, fields.Long(1)));
    item.Name = Fixed(fields.Text(2), kNameLength);
    item.Pic = fields.Int16(3);
    item.Type = fields.Byte(4);
    item.Data1 = fields.Long(5);
    item.Data2 = fields.Long(6);
    item.Data3 = fields.Long(7);
    item.Element = fields.Long(8);
    item.StrBonus = fields.Long(9);
    item.MagicBonus = fields.Long(10);
    item.DefBonus = fields.Long(11);
    item.DexBonus = fields.Long(12);
    item.IntBonus = fields.Long(13);
    item.Align = fields.Long(14);
    item.ItemClass = fields.Long(15);
    item.Spare = fields.Long(16);
    item.SoulBound = fields.Long(17);
    item.Requirement = fields.Long(18);
    item.SellValue = fields.Long(19);
    item.CanSell = fields.Byte(20);
    item.CanProc = fields.Byte(21);
    item.ProcDamage = fields.Long(22);
    item.ProcText = fields.Trimmed(23);
    OpenItemEditor();
    return Next::End;
}

Next HandleEditNpc(const Fields& fields) {
    Npc& npc = Npcs(RecordRow(Npcs, fields.Long(1)));
    npc.Name = Fixed(fields.Text(2), kNameLength);
    npc.AttackSay = Fixed(fields.Text(3), kLongTextLength);
    npc.Sprite = fields.Long(4);
    npc.SpawnSecs = fields.Long(5);
    npc.Behavior = fields.Byte(6);
    npc.Range = fields.Byte(7);
    npc.DropChance = fields.Int16(8);
    npc.DropItem = fields.Int16(9);
    npc.DropItemValue = fields.Long(10);
    npc.Str = fields.Long(11);
    npc.Def = fields.Long(12);
    npc.Speed = fields.Long(13);
    npc.Magi = fields.Long(14);
    npc.Align = fields.Long(15);
    npc.Element = fields.Long(16);
    npc.PosX = fields.Long(17);
    npc.PosY = fields.Long(18);
    npc.StartHP = fields.Long(19);
    npc.ExpGiven = fields.Long(20);
    npc.ActionSay = Fixed(fields.Text(21), kLongTextLength);
    npc.DropGold = fields.Byte(22);
    npc.GoldAmount = fields.Long(23);
    npc.QuestSay = Fixed(fields.Text(24), kLongTextLength);
    npc.WeaponItem = fields.Int16(25);
    npc.DropItem2 = fields.Int16(26);
    npc.DropItemValue2 = fields.Long(27);
    npc.DropChance2 = fields.Int16(28);
    npc.Race = fields.Int16(29);
    npc.ShieldItem = fields.Int16(30);
    npc.ArmorItem = fields.Int16(31);
    npc.LoreItem = fields.Int16(32);
    npc.CriticalChance = fields.Int16(33);
    OpenNpcEditor();
    return Next::End;
}

// The shop number is a 16-bit number, unlike the other records'. A trade is read whole before it
// is stored, so a fault inside one leaves it as it was.
Next HandleEditShop(const Fields& fields) {
    Shop& shop = Shops(RecordRow(Shops, fields.Int16(1)));
    shop.Name = Fixed(fields.Text(2), kNameLength);
    shop.JoinSay = Fixed(fields.Text(3), kLongTextLength);
    shop.LeaveSay = Fixed(fields.Text(4), kLongTextLength);
    shop.FixesItems = fields.Int16(5);
    for (long k = 1; k <= ShopTradeSlots; ++k) {
        const long first = 6 + 4 * (k - 1);
        ShopTrade trade;
        trade.GiveItem = fields.Int16(first);
        trade.GiveValue = fields.Long(first + 1);
        trade.GetItem = fields.Int16(first + 2);
        trade.GetValue = fields.Long(first + 3);
        shop.TradeItem(k) = trade;
    }
    OpenShopEditor();
    return Next::End;
}

Next HandleEditSpell(const Fields& fields) {
    Spell& spell = Spells(RecordRow(Spells, fields.Long(1)));
    spell.Name = Fixed(fields.Text(2), kNameLength);
    spell.ClassReq = fields.Byte(3);
    spell.LevelReq = fields.Long(4);
    spell.Type = fields.Byte(5);
    spell.Data1 = fields.Long(6);
    spell.Data2 = fields.Long(7);
    spell.Data3 = fields.Long(8);
    spell.Element = fields.Long(9);
    spell.Pic = fields.Int16(10);
    spell.Num = fields.Int16(11);
    spell.Range = fields.Int16(12);
    spell.Style = fields.Byte(13);
    spell.CastTime = fields.Byte(14);
    spell.Sound = fields.Byte(15);
    OpenSpellEditor();
    return Next::End;
}

Next HandleEditSign(const Fields& fields) {
    const std::int16_t n = fields.Int16(1);
    Sign& sign = Signs(RecordRow(Signs, n));
    sign.Num = n;
    sign.Text = Fixed(fields.Trimmed(2), kLongTextLength);
    OpenSignEditor();
    return Next::End;
}

// A second "editmap" takes a fresh backup of the map as it then is.
Next HandleEditMap(const Fields&) {
    OpenMapEditor();
    return Next::End;
}

// Nothing reads the two lists back: they only show what the server holds. The window is shown
// before the lists are filled, so a short message leaves the lines added so far.
Next HandleQuestEditor(const Fields& fields) {
    forms::frmQuestEditor& editor = frmQuestEditor();
    editor.Show(frmVX());
    pf::ListBox& keywords = editor.lstKeyword;
    pf::ListBox& responses = editor.lstResponse;
    // The lists are refilled in place, with the lines made so far however the reading ends.
    std::vector<std::string> keywordLines;
    std::vector<std::string> responseLines;
    const auto show = [&] {
        keywords.ReplaceItems(keywordLines);
        responses.ReplaceItems(responseLines);
    };
    try {
        for (long line = kFirstQuestLine; line <= kLastQuestLine; ++line) {
            const std::string number = rt::NumberText(static_cast<long long>(line)) + ": ";
            keywordLines.push_back(number + fields.Trimmed(line));
            responseLines.push_back(number + fields.Trimmed(line + kResponseOffset));
        }
    } catch (...) {
        show();
        throw;
    }
    show();
    keywords.SetListIndex(0);
    return Next::End;
}
