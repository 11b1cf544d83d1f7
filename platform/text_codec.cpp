// Windows-1252 to Unicode and back.
#include "platform/text_codec.h"

#include <algorithm>
#include <array>

namespace pf {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined, which
// pass through as the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A byte outside 0x80..0x9F is its own code point, as Windows-1252 and Latin-1 agree there. Byte
// 0x80 gives U+20AC from the table, while 0x81 finds a 0 and comes back as U+0081.
char16_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char16_t mapped = kHighTable[byte - 0x80];
        return mapped != 0 ? mapped : byte;
    }
    return byte;
}

}  // namespace

QString ToQt(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) result.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
    return result;
}

// Works on single UTF-16 units, so a character stored as a surrogate pair comes out as two
// question marks.
std::string FromQt(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        char16_t u = qc.unicode();
        // Units 0x80..0x9F must not take this short way: as bytes, most of those numbers mean
        // other characters.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            result.push_back(static_cast<char>(u));
            continue;
        }
        char out = '?';
        for (std::size_t i = 0; i < kHighTable.size(); ++i) {
            // Searching through ToUnicode instead of the raw table lets the undefined bytes
            // survive a round trip: U+0081 matches at i = 1 and gives byte 0x81. U+0080 matches no
            // entry and stays "?".
            if (ToUnicode(static_cast<unsigned char>(0x80 + i)) == u) {
                out = static_cast<char>(0x80 + i);
                break;
            }
        }
        result.push_back(out);
    }
    return result;
}

// The input must hold bare LFs: a CR goes in before each LF without a look at the character ahead
// of it, so CR LF would become CR CR LF.
std::string WithCrLf(std::string_view lfText) {
    std::string result;
    result.reserve(lfText.size());
    for (char c : lfText) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

// Drops each CR, also one with no LF after it.
std::string WithoutCr(std::string_view crlfText) {
    std::string result;
    result.reserve(crlfText.size());
    for (char c : crlfText) {
        if (c != '\r') result += c;
    }
    return result;
}

// Counts the characters before the position that are not CR. In "a\r\nb" position 3, before the b,
// gives 2; position 2, between CR and LF, gives 1, the same as position 1.
long LfPosition(std::string_view crlfText, long position) {
    long clamped = std::clamp(position, 0L, static_cast<long>(crlfText.size()));
    long lfPosition = 0;
    for (long i = 0; i < clamped; ++i) {
        if (crlfText[static_cast<std::size_t>(i)] != '\r') ++lfPosition;
    }
    return lfPosition;
}

}  // namespace pf
