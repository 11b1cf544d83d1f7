// Profile files read and written whole: a file is opened, used and closed within one call.
#include "platform/profile.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/runtime.h"

namespace pf {

namespace {

// Reads and writes single values in text files of sections and key=value lines, going through the
// file afresh on each call and keeping nothing between calls. Both directions split the file into
// lines, follow section headers to know where they are, and compare names without letter case.
// Writing changes the list of lines in memory, then writes it to a new file beside the old one and
// renames that into place. Reading cuts a value to this constant's length.
constexpr std::size_t kMaxValue = 254;

std::string TrimSpace(std::string_view text) {
    std::size_t start = 0, end = text.size();
    while (start < end && (text[start] == ' ' || text[start] == '\t')) ++start;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'))
        --end;
    return std::string(text.substr(start, end - start));
}

// A file that cannot be opened gives no lines, which lets a write start a new file. Binary mode
// and dropping one trailing carriage return make both kinds of line ending read alike.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The section name of a "[name]" line, or false.
bool SectionOf(const std::string& line, std::string& name) {
    std::string trimmed = TrimSpace(line);
    if (trimmed.size() < 2 || trimmed.front() != '[') return false;
    std::size_t close = trimmed.find(']');
    if (close == std::string::npos) return false;
    name = TrimSpace(std::string_view(trimmed).substr(1, close - 1));
    return true;
}

// The key and value of a "key=value" line, or false.
bool EntryOf(const std::string& line, std::string& key, std::string& value) {
    // Only the first equals sign splits: path=a=b has the value a=b.
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    key = TrimSpace(std::string_view(line).substr(0, equals));
    value = TrimSpace(std::string_view(line).substr(equals + 1));
    return true;
}

}  // namespace

std::string ReadProfileString(std::string_view section, std::string_view key,
                              const std::filesystem::path& file) {
    bool inSection = false;
    for (const std::string& line : ReadLines(file)) {
        std::string name, entryKey, value;
        if (SectionOf(line, name)) {
            inSection = rt::EqualsNoCase(name, section);
        } else if (inSection && EntryOf(line, entryKey, value) && rt::EqualsNoCase(entryKey, key)) {
            // A value wrapped in quotes reads without them.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // The quotes are gone before the cut, so 254 characters inside quotes come back whole.
            if (value.size() > kMaxValue) value.resize(kMaxValue);
            return value;
        }
    }
    return "";
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::filesystem::path& file) {
    std::string clean;
    for (char c : value) {
        if (c != '\r' && c != '\n' && c != '\0') clean.push_back(c);
    }
    std::vector<std::string> lines = ReadLines(file);
    std::string newLine = std::string(key) + "=" + clean;

    // -1 means the section was not found. lastInSection stops at the last line that is not blank:
    // for [A], x=1, a blank line and [B] it is 1, so a new key goes in at 2, above the blank line.
    long sectionLine = -1, lastInSection = -1;
    bool inSection = false, written = false;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        std::string name, entryKey, entryValue;
        if (SectionOf(lines[i], name)) {
            // Only the first section of that name is changed. Reading meets it first too, so the
            // new value wins over the same key further down.
            if (inSection) break;
            inSection = rt::EqualsNoCase(name, section);
            if (inSection) sectionLine = lastInSection = static_cast<long>(i);
        } else if (inSection) {
            if (!TrimSpace(lines[i]).empty()) lastInSection = static_cast<long>(i);
            if (EntryOf(lines[i], entryKey, entryValue) && rt::EqualsNoCase(entryKey, key)) {
                lines[i] = newLine;
                written = true;
            }
        }
    }
    if (!written) {
        if (sectionLine >= 0) {
            lines.insert(lines.begin() + lastInSection + 1, newLine);
        } else {
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(newLine);
        }
    }

    // Written beside and renamed over, so a failed write never leaves half a settings file.
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const std::string& line : lines) out << line << "\r\n";
        // A write that failed earlier in the loop stays in the stream's state and shows here;
        // returning now leaves the old file untouched.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace pf
