// The information popup messages: a player or an NPC looked at on the map, an inventory item, and
// the worn equipment's values.
#include "dispatch/info_popups.h"

#include <QCursor>
#include <QPoint>
#include <cmath>
#include <string>
#include <string_view>

#include "core/content.h"
#include "core/players.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_backpack.h"
#include "windows/frm_item_info.h"
#include "windows/frm_vx.h"
#include "windows/inventory_panel.h"

namespace {

// Turns four server messages into captions on item-information windows. The three popup handlers
// first test field 1, then open a fresh window through OpenPopup, fill its labels from numbered
// fields and hand the keyboard back to the chat input. For items, KindOf maps the type number to
// an ItemKind, whose line set decides which helper functions write to the popup. The
// worn-equipment handler writes to the one shared window instead. A bad field raises out of the
// handler, so captions set before it stay on a popup that is already open.
constexpr double kFullBarWidth = 131;
// Gloves are the one piece of armour that shows a proc.
constexpr int kGloves = 15;
// Where an item's popup stands while the inventory panel is open: beside the panel, whatever the
// cursor does.
const QPoint kBesideInventory(30, 175);
// Slots run from 1 to 25. A slot below 1 opens no popup, and one above 25 raises the subscript
// error before anything changes.
constexpr long kLastInventorySlot = 25;
// How much of a creature the own character's sixth statistic lets it see.
constexpr long kSeesFightFigures = 500;
// Both limits are exclusive: at exactly 800 the fight figures show but fields 11 and 12 do not; at
// 801 all of them do.
constexpr long kSeesNpcNotes = 800;

// A field read leniently and written back as the caption shows numbers.
std::string N(const Fields& fields, long long n) {
    // Text without a leading number shows as "0", while a field the message lacks raises the
    // subscript error.
    return rt::NumberText(fields.Number(n));
}

// Called last by each handler so that typing goes on in the chat input. Run as a step, so an
// ordinary failure to take the focus does not cost the message its chat tail.
void Focus(forms::frmVX& vx) {
    RunStep([&] { vx.txtSayMsg.SetFocus(); });
}

// The yield comes first, so further messages (further popups among them) may be handled before
// this popup exists. Each popup is a copy of its own, owned by the game window.
forms::frmItemInfo& OpenPopup(bool besideInventory) {
    // The caller goes on reading its fields after this yield, so the text behind a borrowed field
    // list must stay unchanged while nested messages are handled.
    pf::DoEvents();
    forms::frmVX& vx = frmVX();
    forms::frmItemInfo& popup = NewItemInfoWindow();
    popup.Show(vx);
    // The cursor is read after the yield, so the popup lands where the pointer is now, not where
    // it was when the message came. The map popups pass false and follow the cursor even with the
    // inventory open.
    popup.move(besideInventory && vx.VisInventory.VisibleFlag() ? kBesideInventory
                                                                : QCursor::pos());
    return popup;
}

// Shape 0 is the bar's background and shape 1 its filled part. Players and NPCs have no
// durability, so both go.
void HideBar(forms::frmItemInfo& popup) {
    popup.shpDur(0).SetVisible(false);
    popup.shpDur(1).SetVisible(false);
}

// The bounds are not symmetrical: 55 is already Lawful, but 45 is still Evil, so whole numbers
// from 46 to 54 are Neutral.
std::string PlayerAlignment(double alignment) {
    if (alignment >= 55) return "Lawful";
    if (alignment > 45) return "Neutral";
    return "Evil";
}

// An NPC sends a code here, not the graded figure a player has. Any other value, fractions
// included, gives an empty word.
std::string NpcAlignment(double code) {
    if (code == 0) return "Lawful";
    if (code == 1) return "Neutral";
    if (code == 2) return "Evil";
    return "";
}

// The whole-number and range tests come before the lookup, so an unknown behaviour leaves the type
// caption blank instead of raising an error.
std::string Behaviour(double value) {
    if (value != std::floor(value) || value < kNpcBehaviours.first || value > kNpcBehaviours.Last())
        return "";
    return std::string(kNpcBehaviours(static_cast<long>(value)).inPlay);
}

// The labels are shared with the item popups, so their names do not match these captions:
// IDurability carries the strength, for one. Both map messages send these figures in fields 4 to
// 7.
void FightFigures(forms::frmItemInfo& popup, const Fields& fields) {
    popup.IDurability.SetCaption("STRENGTH: " + N(fields, 4));
    popup.IStrength.SetCaption("DEFENSE: " + N(fields, 5));
    popup.ISTRBonus.SetCaption("MAGIC: " + N(fields, 6));
    popup.IDEFBonus.SetCaption("SPEED: " + N(fields, 7));
}

// --- Items ---

enum class Lines { None, Equipment, Weapon, Tool, Element, Backpack };

// The defaults describe an unknown item: no word, no bar, no lines. A kind with Weapon or
// Equipment lines must set wornSlot, because WornTest calls it without a null check.
struct ItemKind {
    std::string_view word;
    // The place compared by the worn test; null where the item is never worn.
    long (*wornSlot)(long) = nullptr;
    std::string_view wornWord = {};
    bool bar = false;
    Lines lines = Lines::None;
};

// Fractions are turned away first, since the cast would cut 1.5 down to a weapon. Numbers without
// a case, such as 0, 21 or 40, get the empty kind; the popup still opens with its name.
ItemKind KindOf(double type) {
    if (type != std::floor(type)) return {};
    switch (static_cast<long long>(type)) {
        case 1:
            return {"Weapon", GetPlayerWeaponSlot, "Weapon (worn)", true, Lines::Weapon};
        case 2:
            return {"Armor", GetPlayerArmorSlot, "Armor (worn)", true, Lines::Equipment};
        case 3:
            return {"Helmet", GetPlayerHelmetSlot, "Helmet (worn)", true, Lines::Equipment};
        case 4:
            return {"Shield", GetPlayerShieldSlot, "Shield (worn)", true, Lines::Equipment};
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return {"Potion"};
        case 11:
            return {"Key"};
        case 12:
            return {"Currency"};
        case 13:
            return {"Spell", nullptr, {}, false, Lines::Element};
        case 14:
            return {"Boots", GetPlayerBootsSlot, "Boots (worn)", true, Lines::Equipment};
        case 15:
            return {"Gloves", GetPlayerGlovesSlot, "Gloves (worn)", true, Lines::Equipment};
        case 16:
            return {"Ring", GetPlayerRringSlot, "Ring (worn)", true, Lines::Equipment};
        // Types 16 and 17 read the same to the player but are worn in different places, so each
        // must ask its own slot. The other paired kinds work likewise.
        case 17:
            return {"Ring", GetPlayerLringSlot, "Ring (worn)", true, Lines::Equipment};
        case 18:
            return {"Neck", GetPlayerNeckSlot, "Neck (worn)", true, Lines::Equipment};
        case 19:
            return {"Leggings", GetPlayerRlegSlot, "Leggings (worn)", true, Lines::Equipment};
        case 20:
            return {"Leggings", GetPlayerLlegSlot, "Leggings (worn)", true, Lines::Equipment};
        case 22:
            return {"Bracer", GetPlayerRwristSlot, "Bracer (worn)", true, Lines::Equipment};
        case 23:
            return {"Bracer", GetPlayerLwristSlot, "Bracer (worn)", true, Lines::Equipment};
        case 24:
            return {"Body", GetPlayerBodySlot, "Body (worn)", true, Lines::Equipment};
        case 25:
            return {"Eye", GetPlayerEyeSlot, "Eye (worn)", true, Lines::Equipment};
        case 26:
            return {"Earring", GetPlayerRearSlot, "Ear (worn)", true, Lines::Equipment};
        case 27:
            return {"Earring", GetPlayerLearSlot, "Ear (worn)", true, Lines::Equipment};
        case 28:
            return {"Face", GetPlayerFaceSlot, "Face (worn)", true, Lines::Equipment};
        case 29:
            return {"Pickaxe", nullptr, {}, true, Lines::Tool};
        case 30:
            return {"Gem"};
        case 31:
            return {"Rune"};
        case 32:
            return {"Fishing Tool", nullptr, {}, true, Lines::Tool};
        case 33:
            return {"PickPocket Tool"};
        case 36:
            return {"Smithing Tool", nullptr, {}, true, Lines::Tool};
        case 39:
            return {"Quest"};
        case 41:
            return {"Backpack", nullptr, {}, false, Lines::Backpack};
        case 42:
            return {"Digging Tool", nullptr, {}, true, Lines::Tool};
        case 43:
            return {"Book"};
        case 44:
            // A bow occupies the weapon's place, so it shares the getter and the lines of type 1.
            return {"Bow", GetPlayerWeaponSlot, "Bow (worn)", true, Lines::Weapon};
        default:
            return {};
    }
}

void ElementLine(forms::frmItemInfo& popup, const Fields& fields) {
    popup.IELEMENT.SetCaption("Element: " + std::string(kElementCaptions(fields.Long(8))));
}

// The bar is drawn as the slot's share of the item's full durability; a figure past the full
// durability is drawn past the background, as the server sent it.
void DurabilityBar(forms::frmItemInfo& popup, const Fields& fields) {
    double current = fields.Number(21);
    double most = fields.Number(5);
    // The full durability is taken as a whole number whatever the current one is, so a figure
    // beyond the 32-bit range is reported even for a worn-out item.
    bool hasMost = rt::ToInt32(most) != 0;
    // The rounded full durability guards the division: 0.4 rounds to 0 and draws nothing. With 30
    // of 120 the width is 0.3 / 1.2 * 131 = 32.75.
    if (current > 0 && hasMost) {
        popup.shpDur(1).SetWidth(static_cast<float>(current / 100 / (most / 100) * kFullBarWidth));
    }
}

void DurabilityLines(forms::frmItemInfo& popup, const Fields& fields) {
    popup.IDurability.SetCaption("Dur: " + N(fields, 21) + " / " + N(fields, 5));
    DurabilityBar(popup, fields);
}

void ToolLines(forms::frmItemInfo& popup, const Fields& fields) {
    popup.IStrength.SetCaption("Power: " + N(fields, 6));
    DurabilityLines(popup, fields);
}

// The bonus fields do not follow the order of the labels: 9 is strength, 10 magic and 11 defense.
void EquipmentLines(forms::frmItemInfo& popup, const Fields& fields) {
    popup.IStrength.SetCaption("Power: " + N(fields, 6));
    popup.ISTRBonus.SetCaption("Str Bonus: " + N(fields, 9));
    popup.IDEFBonus.SetCaption("Def Bonus: " + N(fields, 11));
    popup.IMAGIBonus.SetCaption("Magi Bonus: " + N(fields, 10));
    popup.IDEXBonus.SetCaption("Dex Bonus: " + N(fields, 12));
    popup.IINTBonus.SetCaption("Int Bonus: " + N(fields, 13));
    DurabilityLines(popup, fields);
    popup.IREQ.SetCaption("REQ: " + N(fields, 18));
    ElementLine(popup, fields);
}

void ProcLine(forms::frmItemInfo& popup, const Fields& fields) {
    // Read strictly, so text that is no number stops the message with the type error. The caption
    // repeats the field as sent, and a zero or negative proc leaves the label alone.
    if (fields.Strict(24) > 0) popup.IProc.SetCaption("PROC: +" + std::string(fields.Text(24)));
}

void WeaponLines(forms::frmItemInfo& popup, const Fields& fields) {
    // The mastery is an index read strictly and then rounded. An error here also keeps the proc
    // line from being written.
    popup.IClass.SetCaption(MasteryNames(rt::ToInt32(fields.Strict(15))));
    ProcLine(popup, fields);
}

// Compares inventory slot numbers, not item numbers, so of two identical items only the one
// actually worn is marked.
void WornTest(forms::frmItemInfo& popup, const ItemKind& kind, long slot) {
    if (kind.wornSlot(OwnIndex) == slot) popup.IType.SetCaption(kind.wornWord);
}

}  // namespace

Next HandlePlayerMapStats(const Fields& fields) {
    if (!(fields.Number(1) > 0)) return Next::ChatTail;
    forms::frmItemInfo& popup = OpenPopup(false);
    HideBar(popup);
    popup.IName.SetCaption(fields.Trimmed(2));
    popup.IType.SetCaption(rt::Trim(Classes(fields.Long(3)).Name));
    // An empty field 9 leaves the label as the new window has it.
    if (!fields.Text(9).empty()) popup.IClass.SetCaption(fields.Trimmed(9));
    FightFigures(popup, fields);
    popup.IMAGIBonus.SetCaption("HITPOINTS: " + N(fields, 8));
    popup.IDEXBonus.SetCaption("MANA: " + N(fields, 13));
    popup.IINTBonus.SetCaption("ALIGNMENT: " + PlayerAlignment(fields.Number(10)));
    popup.IELEMENT.SetCaption(fields.Trimmed(11));
    popup.IREQ.SetCaption(fields.Trimmed(12));
    Focus(frmVX());
    return Next::ChatTail;
}

Next HandleNpcStats(const Fields& fields) {
    if (!(fields.Number(1) > 0)) return Next::ChatTail;
    forms::frmItemInfo& popup = OpenPopup(false);
    HideBar(popup);
    popup.IName.SetCaption(fields.Trimmed(2));
    popup.IType.SetCaption(Behaviour(fields.Number(3)));
    long sees = GetPlayerStat6(OwnIndex);
    // Hit points, element and alignment below are shown whatever the statistic is.
    if (sees > kSeesFightFigures) FightFigures(popup, fields);
    if (sees > kSeesNpcNotes) {
        popup.IELEMENT.SetCaption(fields.Trimmed(11));
        popup.IREQ.SetCaption(fields.Trimmed(12));
    }
    popup.IMAGIBonus.SetCaption("HITPOINTS: " + N(fields, 8));
    // Strict, then taken as an index: a fraction rounds as any index does.
    double element = fields.Strict(9);
    popup.IDEXBonus.SetCaption("ELEMENT: " + std::string(kElementCaptions(rt::ToInt32(element))));
    popup.IINTBonus.SetCaption("ALIGNMENT: " + NpcAlignment(fields.Number(10)));
    Focus(frmVX());
    return Next::ChatTail;
}

Next HandleItemStats(const Fields& fields) {
    // Unlike the two map messages, an item message without a positive field 1 ends here and skips
    // the chat tail.
    if (!(fields.Number(1) > 0)) return Next::End;
    long slot = fields.Long(22);
    if (slot < 1) return Next::ChatTail;
    if (slot > kLastInventorySlot) rt::Raise(rt::kSubscript);

    forms::frmVX& vx = frmVX();
    // The list counts from 0 and the message from 1, so slot 1 selects entry 0. The index is also
    // stored directly, so it is right even if the list refuses the selection, and both are done
    // before OpenPopup yields.
    RunStep([&] { vx.lstInv.SetListIndex(slot - 1); });
    SelectedInvIndex = slot - 1;

    forms::frmItemInfo& popup = OpenPopup(true);
    popup.IName.SetCaption(fields.Trimmed(2));
    // Kept as a double so that KindOf can see a fraction; a rounded reading would turn 1.5 into a
    // real type.
    double type = fields.Number(4);
    ItemKind kind = KindOf(type);
    popup.shpDur(0).SetVisible(kind.bar);
    popup.shpDur(1).SetVisible(kind.bar);
    if (type == static_cast<double>(kItemCurrency)) {
        popup.IType.SetCaption("Currency (" + N(fields, 23) + ")");
    } else {
        popup.IType.SetCaption(kind.word);
    }

    switch (kind.lines) {
        case Lines::Weapon:
            WornTest(popup, kind, slot);
            EquipmentLines(popup, fields);
            WeaponLines(popup, fields);
            break;
        case Lines::Equipment:
            EquipmentLines(popup, fields);
            // Comes after the lines here, so a bad field among them leaves the plain word, whereas
            // a weapon is marked before its lines are read.
            WornTest(popup, kind, slot);
            if (type == kGloves) ProcLine(popup, fields);
            break;
        case Lines::Tool:
            ToolLines(popup, fields);
            break;
        case Lines::Element:
            ElementLine(popup, fields);
            break;
        case Lines::Backpack:
            // The window is asked for its visibility only once it is known to be loaded.
            if (pf::IsLoaded<forms::frmBackpack>() && frmBackpack().Visible())
                popup.IType.SetCaption("Backpack (open)");
            break;
        case Lines::None:
            break;
    }
    Focus(vx);
    return Next::ChatTail;
}

// The shared window is never shown: the values wait there for whoever reads them.
Next HandleItemEquipStats(const Fields& fields) {
    // The field numbers match the item message except for the element, which comes as ready text
    // in field 19 instead of an index in field 8. There is no yield, so no other message is
    // handled between these captions.
    forms::frmItemInfo& info = frmItemInfo();
    info.IStrength.SetCaption("Power: " + N(fields, 6));
    info.IDurability.SetCaption("Durability: " + N(fields, 5));
    info.ISTRBonus.SetCaption("Strength Bonus: " + N(fields, 9));
    info.IDEFBonus.SetCaption("Defense Bonus: " + N(fields, 11));
    info.IMAGIBonus.SetCaption("Magic Bonus: " + N(fields, 10));
    info.IDEXBonus.SetCaption("Dexterity Bonus: " + N(fields, 12));
    info.IINTBonus.SetCaption("Intelligence Bonus: " + N(fields, 13));
    info.IREQ.SetCaption("REQ: " + N(fields, 18));
    info.IELEMENT.SetCaption("Element: " + fields.Trimmed(19));
    Focus(frmVX());
    return Next::ChatTail;
}
