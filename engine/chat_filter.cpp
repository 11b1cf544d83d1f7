// The chat word filter.
#include "engine/chat_filter.h"

#include <string>

#include "core/settings.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

rt::Table<std::string, 0, 16> FilterWords;

namespace {

constexpr const char* kFilterFile = "filter.ini";
constexpr const char* kSection = "FILTER";
constexpr const char* kMask = "@!#$%";
constexpr long kPlayerWords = 9;
// Player word k lives in slot k + 7, after the built-in ones.
constexpr long kPlayerSlotOffset = 7;

// Stored in lower case: the filter compares them against the lower-cased line.
constexpr const char* kBuiltInWords[] = {"fuck", "shit",    "cunt",    "bitch",
                                         "slut", "bastard", "asshole", "whore"};

std::string FilterFilePath() {
    return pf::ResolvePath(kFilterFile).string();
}

std::string WordKey(long k) {
    return "Word" + std::to_string(k);
}

// Every occurrence from the left, without overlaps.
std::string ReplaceAll(std::string text, std::string_view word, std::string_view with) {
    std::size_t at = 0;
    while ((at = text.find(word, at)) != std::string::npos) {
        text.replace(at, word.size(), with);
        at += with.size();
    }
    return text;
}

}  // namespace

void LoadFilterWords() {
    long slot = 0;
    for (const char* word : kBuiltInWords) FilterWords(slot++) = word;
    if (FileExists(kFilterFile)) {
        for (long k = 1; k <= kPlayerWords; ++k) {
            FilterWords(k + kPlayerSlotOffset) =
                ReadIniValue(kSection, WordKey(k), FilterFilePath());
        }
        return;
    }
    for (long k = 1; k <= kPlayerWords; ++k) {
        WriteIniValue(kSection, WordKey(k), "", FilterFilePath());
    }
}

void SaveFilterWord(long n, std::string_view word) {
    if (n < 1 || n > kPlayerWords) return;
    FilterWords(n + kPlayerSlotOffset) = std::string(word);
    if (FileExists(kFilterFile)) {
        WriteIniValue(kSection, WordKey(n), word, FilterFilePath());
        return;
    }
    // The file went missing during play: it is written afresh with every word in memory, so the
    // player's other words survive the next start too.
    for (long k = 1; k <= kPlayerWords; ++k) {
        WriteIniValue(kSection, WordKey(k), FilterWords(k + kPlayerSlotOffset), FilterFilePath());
    }
}

void FilterChatText(std::string_view text) {
    std::string filtered(text);
    bool found = false;
    for (long slot = 0; slot <= 16; ++slot) {
        const std::string& word = FilterWords(slot);
        if (word.empty()) continue;
        std::string lower = rt::ToLower(filtered);
        if (lower.find(word) == std::string::npos) continue;
        filtered = ReplaceAll(lower, word, kMask);
        found = true;
    }
    frmVX().txtSayMsg.SetText(found ? filtered : std::string(text));
}
