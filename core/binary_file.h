// The program's own binary files: read whole, replaced whole, numbers little-endian without
// padding.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The file's bytes, or nothing when it cannot be read or is longer than `maxBytes`: the size is
// checked before anything is read, so a huge or endless file costs nothing.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

// Writes the bytes to a temporary file beside `file` and renames it over `file`, so a write cut
// short never takes the place of the old file. False when nothing was replaced.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

template <typename T>
void AppendLittleEndian(std::string& bytes, T value) {
    static_assert(std::is_integral_v<T>);
    auto raw = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<char>((raw >> (8 * i)) & 0xFF));
    }
}

// Reads numbers and fixed texts one after the other; the caller checks the length first.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - position_; }

    template <typename T>
    T Read() {
        static_assert(std::is_integral_v<T>);
        std::make_unsigned_t<T> raw = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            raw |= static_cast<std::make_unsigned_t<T>>(
                       static_cast<unsigned char>(bytes_[position_ + i]))
                   << (8 * i);
        }
        position_ += sizeof(T);
        return static_cast<T>(raw);
    }

    std::string ReadText(std::size_t length) {
        std::string text(bytes_.substr(position_, length));
        position_ += length;
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};
