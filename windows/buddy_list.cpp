// The buddy list and its file: each slot a 16-bit little-endian length followed by the text.
#include "windows/buddy_list.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/binary_file.h"
#include "engine/chat_output.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_buddy_list.h"

rt::Table<std::string, 0, BuddySlots - 1> Buddies;
bool BuddyListRead = false;

namespace {

constexpr const char* kBuddyFile = "buddy.bw";
constexpr std::size_t kMaxStoredLength = 0xFFFF;
// The longest file the list can make; a longer one is not ours.
constexpr std::size_t kMaxFileSize = BuddySlots * (2 + kMaxStoredLength);

void EmptyAllSlots() {
    for (std::string& buddy : Buddies) buddy.clear();
}

void ReadListOnce() {
    if (!BuddyListRead) LoadBuddyList();
}

}  // namespace

void SaveBuddyList() {
    std::string bytes;
    for (const std::string& buddy : Buddies) {
        // The length field is 16 bits wide; a longer text could not be read back in step.
        std::string_view text = std::string_view(buddy).substr(0, kMaxStoredLength);
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(text.size()));
        bytes += text;
    }
    ReplaceFile(pf::ResolvePath(kBuddyFile), bytes);
}

void LoadBuddyList() {
    BuddyListRead = true;
    EmptyAllSlots();
    std::optional<std::string> bytes = ReadWholeFile(pf::ResolvePath(kBuddyFile), kMaxFileSize);
    if (bytes) {
        ByteReader in(*bytes);
        for (std::string& buddy : Buddies) {
            if (in.Remaining() < 2) break;
            std::size_t length = in.Read<std::uint16_t>();
            // A slot cut off by the end of the file is left empty like the ones after it.
            if (in.Remaining() < length) break;
            buddy = in.ReadText(length);
        }
    }
    RefreshBuddyList();
}

void AddBuddy(std::string_view Name) {
    ReadListOnce();
    auto free = std::find_if(Buddies.begin(), Buddies.end(),
                             [](const std::string& buddy) { return buddy.empty(); });
    if (free == Buddies.end()) {
        AddChatText("You have maxed out your buddy list!", 9);
        return;
    }
    *free = rt::Trim(Name);
    SaveBuddyList();
    RefreshBuddyList();
}

void RemoveBuddy(std::string_view Name) {
    ReadListOnce();
    std::string wanted = rt::Trim(Name);
    auto match = std::find_if(Buddies.begin(), Buddies.end(), [&](const std::string& buddy) {
        return rt::EqualsNoCase(buddy, wanted);
    });
    if (match == Buddies.end()) return;
    match->clear();
    SaveBuddyList();
    LoadBuddyList();
}

void ClearBuddyList() {
    EmptyAllSlots();
    SaveBuddyList();
    RefreshBuddyList();
}

void RefreshBuddyList() {
    pf::ListBox& list = frmBuddyList().lstOnline;
    list.Clear();
    for (const std::string& buddy : Buddies) {
        if (!buddy.empty()) list.AddItem(buddy);
    }
    list.update();
}
