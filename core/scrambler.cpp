// Login scrambling and sheet masking.
#include "core/scrambler.h"

#include <cstdio>
#include <filesystem>

#include "core/settings.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace {

constexpr const char* kDefaultLoginKey = "kqw2604t81";

// Written over the four header bytes while the program is not running; with it the sheet is no
// recognisable bitmap.
constexpr unsigned char kMaskByte = 0xA7;

// Byte offsets: the two signature bytes, the low byte of the pixel offset, the low byte of the
// information header's size.
constexpr long kMaskedPlaces[] = {0, 1, 10, 14};

void WriteHeaderBytes(const std::string& path, const unsigned char (&values)[4]) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error || size == 0 || !std::filesystem::is_regular_file(path, error)) {
        pf::MsgBox("File Error!", pf::Buttons::Ok, pf::Icon::None, "ERROR!");
        return;
    }
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file) {
        pf::MsgBox("File Error!", pf::Buttons::Ok, pf::Icon::None, "ERROR!");
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (static_cast<std::uintmax_t>(kMaskedPlaces[i]) >= size) break;
        std::fseek(file, kMaskedPlaces[i], SEEK_SET);
        std::fputc(values[i], file);
    }
    std::fclose(file);
}

}  // namespace

std::string LoginKey() {
    std::string key = rt::Trim(ReadIniValue("SETUP", "LoginKey", SetupIniPath()));
    return key.empty() ? kDefaultLoginKey : key;
}

std::string ScrambleText(std::string_view text, std::string_view key) {
    if (key.empty()) key = kDefaultLoginKey;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned c = static_cast<unsigned char>(text[i]);
        unsigned k = static_cast<unsigned char>(key[i % key.size()]);
        result += std::to_string(c ^ k);
        result += ' ';
    }
    return rt::Trim(result);
}

void UnmaskGraphicFile(const std::string& path) {
    static constexpr unsigned char kBitmap[4] = {'B', 'M', 54, 40};
    WriteHeaderBytes(path, kBitmap);
}

void MaskGraphicFile(const std::string& path) {
    static constexpr unsigned char kMasked[4] = {kMaskByte, kMaskByte, kMaskByte, kMaskByte};
    WriteHeaderBytes(path, kMasked);
}
