// The guild panel's personal hit list and guild war board: private notes kept in the settings,
// slots used in turn through a counter that lives only in the settings file.
#include <string>
#include <string_view>

#include "core/link.h"
#include "core/settings.h"
#include "platform/runtime.h"
#include "windows/frm_guilds.h"

namespace forms {

namespace {

constexpr std::string_view kSection = "GUILDDATA";
constexpr long kLastSlot = 25;

struct HitListKeys {
    // The entry keys as the adding and reading name them, and as the reset writes them (the same
    // keys, the settings ignoring letter case).
    std::string_view entry;
    std::string_view resetEntry;
    std::string_view counter;
};

constexpr HitListKeys kPersonal{"Hitlist", "HitList", "Members"};
constexpr HitListKeys kWarBoard{"GuildHitlist", "GuildHitList", "GuildMembers"};

std::string Read(std::string_view key) {
    return ReadIniValue(kSection, key, SetupIniPath());
}

void Write(std::string_view key, std::string_view value) {
    WriteIniValue(kSection, key, value, SetupIniPath());
}

std::string EntryKey(std::string_view prefix, long slot) {
    return std::string(prefix) + std::to_string(slot);
}

// Missing, not a number or past the last slot: the list starts again at slot 0. A negative count
// (only a hand-edited file holds one) starts at 0 too, rather than writing a slot no list shows.
long NextSlot(const HitListKeys& keys) {
    double stored = 0;
    try {
        stored = rt::RoundHalfEven(rt::StrictNumber(Read(keys.counter)));
    } catch (const rt::Error&) {
        return 0;
    }
    if (stored < 0 || stored > kLastSlot) return 0;
    return static_cast<long>(stored);
}

void EmptyTheList(const HitListKeys& keys) {
    for (long slot = 0; slot <= kLastSlot; ++slot) Write(EntryKey(keys.resetEntry, slot), "");
    Write(keys.counter, "0");
}

void ShowOneLine(pf::ListBox& list, std::string_view line) {
    list.Clear();
    list.AddItem(line);
}

// Empty or a single blank counts as no name; two blanks pass, as they always have.
bool NoNameTyped(const std::string& text) {
    return text.empty() || text == " ";
}

}  // namespace

void frmGuilds::FillHitList() {
    HitListList.Clear();
    for (long slot = 0; slot <= kLastSlot; ++slot)
        HitListList.AddItem(std::to_string(slot) + ": " + Read(EntryKey(kPersonal.entry, slot)));
}

void frmGuilds::FillWarBoard() {
    GuildHitListList.Clear();
    for (long slot = 0; slot <= kLastSlot; ++slot)
        GuildHitListList.AddItem(Read(EntryKey(kWarBoard.entry, slot)));
}

void frmGuilds::EnterPlayerToHitListBtn_Click() {
    std::string typed = HitListPlayer.Text();
    if (NoNameTyped(typed)) {
        ShowOneLine(HitListList, "You need to enter a name.........");
        return;
    }
    std::string wanted = rt::ToLower(rt::Trim(typed));
    for (const std::string& protectedName : ProtectedNames()) {
        if (wanted == rt::ToLower(protectedName)) {
            ShowOneLine(HitListList, "You actually think you could kill him?");
            return;
        }
    }
    long slot = NextSlot(kPersonal);
    std::string name = rt::Trim(typed);
    ShowOneLine(HitListList, name + " is now #" + std::to_string(slot) + " on your hitlist....");
    Write(kPersonal.counter, std::to_string(slot + 1));
    Write(EntryKey(kPersonal.entry, slot), name);
}

void frmGuilds::Command4_Click() {
    if (NoNameTyped(GuildHitListPlayer.Text())) {
        ShowOneLine(GuildHitListList, "You need to enter a name.........");
        return;
    }
    long slot = NextSlot(kWarBoard);
    std::string entry = rt::Trim(GuildHitListPlayer.Text()) + " VS " +
                        rt::Trim(GuildHitListEnemy.Text()) + " @ (" +
                        rt::Trim(GuildHitListDate.Text()) + ")";
    ShowOneLine(GuildHitListList, entry + " added...");
    Write(kWarBoard.counter, std::to_string(slot + 1));
    Write(EntryKey(kWarBoard.entry, slot), entry);
}

void frmGuilds::loadhitlist_Click() {
    if (FileExists("Setup.ini")) {
        FillHitList();
        return;
    }
    EmptyTheList(kPersonal);
    HitListList.Clear();
}

void frmGuilds::Command3_Click() {
    if (FileExists("Setup.ini")) {
        FillWarBoard();
        return;
    }
    EmptyTheList(kWarBoard);
    GuildHitListList.Clear();
}

void frmGuilds::hitlistreset_Click() {
    EmptyTheList(kPersonal);
    HitListList.Clear();
}

void frmGuilds::Command2_Click() {
    EmptyTheList(kWarBoard);
    GuildHitListList.Clear();
}

// Every line is read alike, message lines included: the slot number and ": " fall away with the
// first three characters.
void frmGuilds::HitListList_DblClick() {
    long index = HitListList.ListIndex();
    std::string line = index >= 0 ? HitListList.List(index) : std::string();
    std::string name = rt::Trim(line.size() > 3 ? std::string_view(line).substr(3) : "");
    if (name.empty()) {
        ShowOneLine(HitListList, "Please select a name.");
        return;
    }
    if (name == ProtectedNames().front()) {
        ShowOneLine(HitListList, "You cannot haunt your lord...");
        return;
    }
    HitListList.Clear();
    HitListList.AddItem("");
    HitListList.AddItem("Searching for " + name + "....");
    SendToServer(BuildMessage("playerinforequest", {name}));
    for (const std::string& after : {std::string(), "Search for " + name + " complete.",
                                     std::string(), std::string("Check main chat for results.")})
        HitListList.AddItem(after);
}

}  // namespace forms
