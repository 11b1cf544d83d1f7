// The editors' save messages.
#include "core/editor_messages.h"

#include <string>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/number_fields.h"
#include "core/players.h"
#include "platform/runtime.h"

// Flattens row n into the 23 fields of one SAVEITEM message: the number, then the whole record. No
// field carries a name, so position alone tells what a value is, and adding, dropping or moving
// one shifts the meaning of those behind it. A blank text still goes out as an empty field and
// keeps its place. When the link is down, SendToServer returns without sending and nothing here
// reports it.
void SendSaveItem(std::int32_t n) {
    const Item& item = Items(n);
    // ProcDamage goes before ProcText, the other way round from the record.
    SendToServer(BuildMessage("SAVEITEM", {Num(n),
                                           rt::Trim(item.Name),
                                           Num(item.Pic),
                                           Num(item.Type),
                                           Num(item.Data1),
                                           Num(item.Data2),
                                           Num(item.Data3),
                                           Num(item.Element),
                                           Num(item.StrBonus),
                                           Num(item.MagicBonus),
                                           Num(item.DefBonus),
                                           Num(item.DexBonus),
                                           Num(item.IntBonus),
                                           Num(item.Align),
                                           Num(item.ItemClass),
                                           Num(item.Spare),
                                           Num(item.SoulBound),
                                           Num(item.Requirement),
                                           Num(item.SellValue),
                                           Num(item.CanSell),
                                           Num(item.CanProc),
                                           Num(item.ProcDamage),
                                           rt::Trim(item.ProcText)}));
}

// Sends the record's 32 fields behind the row number, but not in the record's order: ActionSay
// follows ExpGiven and QuestSay follows GoldAmount. The two drops differ as well: the first goes
// chance, item, value, the second, much later, item, value, chance.
void SendSaveNpc(std::int32_t n) {
    const Npc& npc = Npcs(n);
    // The message is complete before SendToServer reaches pf::DoEvents, so npc is not read again
    // once events have run.
    SendToServer(BuildMessage("SAVENPC", {Num(n),
                                          rt::Trim(npc.Name),
                                          rt::Trim(npc.AttackSay),
                                          Num(npc.Sprite),
                                          Num(npc.SpawnSecs),
                                          Num(npc.Behavior),
                                          Num(npc.Range),
                                          Num(npc.DropChance),
                                          Num(npc.DropItem),
                                          Num(npc.DropItemValue),
                                          Num(npc.Str),
                                          Num(npc.Def),
                                          Num(npc.Speed),
                                          Num(npc.Magi),
                                          Num(npc.Align),
                                          Num(npc.Element),
                                          Num(npc.PosX),
                                          Num(npc.PosY),
                                          Num(npc.StartHP),
                                          Num(npc.ExpGiven),
                                          rt::Trim(npc.ActionSay),
                                          Num(npc.DropGold),
                                          Num(npc.GoldAmount),
                                          rt::Trim(npc.QuestSay),
                                          Num(npc.WeaponItem),
                                          Num(npc.DropItem2),
                                          Num(npc.DropItemValue2),
                                          Num(npc.DropChance2),
                                          Num(npc.Race),
                                          Num(npc.ShieldItem),
                                          Num(npc.ArmorItem),
                                          Num(npc.LoreItem),
                                          Num(npc.CriticalChance)}));
}

// LevelReq goes ahead of Type, though the record keeps it behind Element. ClassReq and Element
// keep the record's numbering: 0 means all classes in the one and fire in the other.
void SendSaveSpell(std::int32_t n) {
    const Spell& spell = Spells(n);
    SendToServer(BuildMessage(
        "SAVESPELL", {Num(n), rt::Trim(spell.Name), Num(spell.ClassReq), Num(spell.LevelReq),
                      Num(spell.Type), Num(spell.Data1), Num(spell.Data2), Num(spell.Data3),
                      Num(spell.Element), Num(spell.Pic), Num(spell.Num), Num(spell.Range),
                      Num(spell.Style), Num(spell.CastTime), Num(spell.Sound)}));
}

// Uses the vector form of BuildMessage because the trades are added in a loop. Five leading fields
// and eight trades of four make 37; trade k starts at field 6 + 4 * (k - 1), so trade 1 fills
// fields 6 to 9 and trade 8 fields 34 to 37.
void SendSaveShop(std::int32_t n) {
    const Shop& shop = Shops(n);
    std::vector<std::string> fields = {Num(n), rt::Trim(shop.Name), rt::Trim(shop.JoinSay),
                                       rt::Trim(shop.LeaveSay), Num(shop.FixesItems)};
    // Every trade goes out, the empty ones too, so the server can clear a removed trade.
    for (const ShopTrade& trade : shop.TradeItem) {
        // A trade carries no slot number: its slot is known only by its place, so these four stay
        // together in this order.
        fields.push_back(Num(trade.GiveItem));
        fields.push_back(Num(trade.GiveValue));
        fields.push_back(Num(trade.GetItem));
        fields.push_back(Num(trade.GetValue));
    }
    SendToServer(BuildMessage("SAVESHOP", fields));
}

// For row 3 with the text Inn the message is SAVESIGN, SEP, 3, SEP, Inn, SEP, END.
void SendSaveSign(std::int32_t n) {
    // The sign's Num is the editor's own; the row number is the sign's number on the server.
    SendToServer(BuildMessage("SAVESIGN", {Num(n), rt::Trim(Signs(n).Text)}));
}

void SendSaveQuest(std::int32_t n) {
    // What a quest save should carry is not settled with the server; until it is, the message
    // keeps the shape the server already takes: the NPC row of the same number.
    const Npc& npc = Npcs(n);
    // With Behavior 2 the message ends in 2 and END directly, where BuildMessage alone would leave
    // a SEP between them.
    SendToServer(BuildMessageWithoutFinalSep(
        "SAVEQUEST", {Num(n), rt::Trim(npc.Name), rt::Trim(npc.AttackSay), Num(npc.Sprite),
                      Num(npc.SpawnSecs), Num(npc.Behavior)}));
}
