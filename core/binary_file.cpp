// Whole-file reading and replacing.
#include "core/binary_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > maxBytes) return std::nullopt;
    std::string bytes;
    if (!error) bytes.reserve(static_cast<std::size_t>(size));
    // A file that is not a regular one has no size to trust: it is read up to the limit only.
    char chunk[8192];
    while (in) {
        in.read(chunk, sizeof chunk);
        std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got > maxBytes - bytes.size()) return std::nullopt;
        bytes.append(chunk, got);
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    // A leading dot keeps the half-written file out of the program's file tests.
    std::filesystem::path temporary =
        file.parent_path() / ("." + file.filename().string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
