// Protection of a secret for the current user: sealed with a key that only this user can read,
// kept in the user's configuration folder and never beside the program, so a settings file copied
// or shared with the program's folder gives nothing away.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// Where the user's key lies: $XDG_CONFIG_HOME/brindlewood (when that is an absolute path), else
// ~/.config/brindlewood. Empty when the user has no home folder.
std::filesystem::path ProtectionKeyPath();

// Whether the text is in the protected form: it starts with a recognisable prefix.
bool IsProtectedText(std::string_view text);

// The protected form of `text`, printable text that fits a settings value. Creates the user's key
// on first use. Nothing when no key can be had (no home folder, a key place below the program's
// folder, a key that cannot be written).
std::optional<std::string> ProtectText(std::string_view text);

// The text back from its protected form. Nothing when `text` is not in the protected form or does
// not open: damaged, protected by another user or under a key that has since been replaced.
std::optional<std::string> UnprotectText(std::string_view text);

}  // namespace pf
