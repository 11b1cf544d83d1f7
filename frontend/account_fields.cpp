// The saved password and the account boxes' key filter.
#include "frontend/account_fields.h"

#include <optional>

#include "core/settings.h"
#include "platform/key_filters.h"
#include "platform/protection.h"
#include "platform/runtime.h"

namespace {

// A setting reads back at most this long; a protected value cut there would never open.
constexpr std::size_t kLongestSetting = 254;

}  // namespace

std::string ReadSavedPassword() {
    std::string stored = ReadIniValue("SETUP", "Pass", SetupIniPath());
    if (!pf::IsProtectedText(stored)) return stored;
    return pf::UnprotectText(stored).value_or("");
}

void WriteSavedPassword(std::string_view password) {
    // An empty password skips protection, so clearing it logs no failure.
    if (password.empty()) {
        WriteIniValue("SETUP", "Pass", "", SetupIniPath());
        return;
    }
    std::optional<std::string> sealed = pf::ProtectText(password);
    if (sealed && sealed->size() > kLongestSetting) sealed.reset();
    // The key is written even when sealing failed, so a password saved earlier does not stay
    // behind.
    WriteIniValue("SETUP", "Pass", sealed.value_or(""), SetupIniPath());
    if (!sealed)
        WriteDebugLog("The password could not be protected for this user; it was not saved.");
}

void RefuseFramingBytes(int& keyAscii) {
    pf::RefuseCharacters(keyAscii, {0, 237});
}

bool ReadsAsNumber(std::string_view text) {
    try {
        // The value is dropped; only whether the conversion throws rt::Error matters.
        rt::TypedStrictNumber(text);
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

bool NameCharactersValid(const QString& typed) {
    // The loop sees UTF-16 units, so a character beyond the basic plane arrives as two surrogates,
    // both above 126, and is refused. An empty name passes.
    for (QChar c : typed) {
        if (c.unicode() < 32 || c.unicode() > 126) return false;
    }
    return true;
}
