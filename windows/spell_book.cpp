// The spell book of the game window: casting, memorising the spells of F5 to F8, and forgetting.
// Every handler acts on the spell slot a row shows, which is the number its text begins with: the
// list skips empty slots, so a row's position is not its slot.
#include <cmath>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/link.h"
#include "core/number_fields.h"
#include "core/players.h"
#include "core/settings.h"
#include "engine/chat_output.h"
#include "engine/play_clock.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

namespace forms {

namespace {

constexpr long kMemorySlots = 4;
constexpr std::int64_t kCastWaitMs = 1000;
const QColor kWhite(255, 255, 255);

void WriteCharData(const std::string& key, const std::string& value) {
    WriteIniValue("CHARDATA", key, value, SetupIniPath());
}

// The spell slot that row shows; 0 for no row.
long RowSlot(const pf::ListBox& list, long row) {
    if (row < 0 || row >= list.ListCount()) return 0;
    return static_cast<long>(rt::Val(list.List(row)));
}

long SelectedSpellSlot(const pf::ListBox& list) {
    return RowSlot(list, list.ListIndex());
}

// The memory slot the next memorise fills: a missing, unreadable or out-of-range value starts
// again at 1, so no memorise writes a key that F5 to F8 do not read.
long NextMemorySlot() {
    std::string text = ReadIniValue("CHARDATA", "SpellNum", SetupIniPath());
    double value = 0;
    try {
        value = rt::RoundHalfEven(rt::StrictNumber(text));
    } catch (const rt::Error&) {
        return 1;
    }
    if (!std::isfinite(value) || value < 1 || value > kMemorySlots) return 1;
    return static_cast<long>(value);
}

std::string SpellName(long slot) {
    if (slot < 1 || slot > SpellSlots) return "";
    long spell = Players(OwnIndex).SpellSlot(slot);
    if (spell < 1 || spell > 500) return "";
    return rt::Trim(Spells(spell).Name);
}

std::vector<std::string> Rows(const pf::ListBox& list) {
    std::vector<std::string> rows;
    for (long i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
    return rows;
}

}  // namespace

void frmVX::CreateSpellBookControls() {
    pf::Label& title = Label8.Create(13, &picPlayerSpells, "Label8", 24, 24, 209, 17, "Spell Book");
    title.SetForeColor(kWhite);
    title.SetFont("Arial", 11.25, true);
    title.setAlignment(Qt::AlignCenter);
    QPalette palette = lstSpells.palette();
    palette.setColor(QPalette::Base, QColor(40, 40, 40));
    palette.setColor(QPalette::Text, kWhite);
    lstSpells.setPalette(palette);
    lstSpells.setFont(QFont("Verdana", 8));
    // The click areas lie over the book picture.
    for (pf::Label* area : {&lblMemorize, &lblForgetmem, &lblCast, &lblForgetSpell}) area->raise();
}

void frmVX::WireSpellBookEvents() {
    for (long i = 0; i <= 24; ++i) {
        picSpell(i).Click = [this, i] { picSpell_Click(i); };
        picSpell(i).DblClick = [this, i] { picSpell_DblClick(i); };
    }
    lstSpells.DblClick = [this] { lstSpells_DblClick(); };
    lblCast.Click = [this] { lblCast_Click(); };
    lblMemorize.Click = [this] { lblMemorize_Click(); };
    lblForgetmem.Click = [this] { lblForgetmem_Click(); };
    lblForgetSpell.Click = [this] { lblForgetSpell_Click(); };
}

// Selects the row of the icon's own slot; an empty slot has no row, and nothing is selected.
void frmVX::picSpell_Click(long index) {
    lstSpells.SetFocus();
    for (long row = 0; row < lstSpells.ListCount(); ++row) {
        if (RowSlot(lstSpells, row) == index + 1) {
            lstSpells.SetListIndex(row);
            return;
        }
    }
}

void frmVX::picSpell_DblClick(long index) {
    CastFromSpellSlot(index + 1);
}

void frmVX::lstSpells_DblClick() {
    if (lstSpells.ListIndex() < 0) return;
    CastFromSpellSlot(SelectedSpellSlot(lstSpells));
}

void frmVX::lblCast_Click() {
    if (lstSpells.ListIndex() < 0) return;
    CastFromSpellSlot(SelectedSpellSlot(lstSpells));
}

void frmVX::lblMemorize_Click() {
    if (lstSpells.ListIndex() < 0) return;
    long memory = NextMemorySlot();
    lstSpells.SetFocus();
    long slot = SelectedSpellSlot(lstSpells);
    WriteCharData("Spell" + Num(memory), Num(slot));
    AddChatText("The F5-F8 Keys are your hotkeys for memorized spells.", 9);
    AddChatText("You memorize " + SpellName(slot) + " in Memory slot " + Num(memory) + "!", 9);
    WriteCharData("SpellNum", Num(memory + 1));
}

void frmVX::lblForgetmem_Click() {
    for (long k = 0; k <= kMemorySlots; ++k) WriteCharData("Spell" + Num(k), "0");
    WriteCharData("SpellNum", "1");
}

// The slot is fixed before the box, and the request goes out only when the list is as it was:
// a spell list arriving while the box is open may have put another spell in that slot.
void frmVX::lblForgetSpell_Click() {
    if (lstSpells.ListIndex() < 0) return;
    long slot = SelectedSpellSlot(lstSpells);
    if (slot < 1 || slot > SpellSlots || Players(OwnIndex).SpellSlot(slot) < 1) {
        AddChatText("No spell here.", 12);
        return;
    }
    if (!MorePassedThan(Players(OwnIndex).AttackTimer, kCastWaitMs)) return;
    std::vector<std::string> before = Rows(lstSpells);
    if (pf::MsgBox("Are you sure you want to forget the spell \"" + SpellName(slot) + "\"?",
                   pf::Buttons::YesNo, pf::Icon::Question, "Forget Spell") != pf::Answer::Yes)
        return;
    if (Rows(lstSpells) != before) return;
    SendToServer(BuildMessage("forgetspell", {Num(slot)}));
    picPlayerSpells.SetVisible(false);
}

}  // namespace forms
