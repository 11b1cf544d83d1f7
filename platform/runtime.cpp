// The run time's primitives.
#include "platform/runtime.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace rt {

Error::Error(int number) : Error(number, DescribeError(number)) {}

Error::Error(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

std::string DescribeError(int number) {
    switch (number) {
        case kInvalidArgument:
            return "Invalid procedure call or argument";
        case kOverflow:
            return "Overflow";
        case kSubscript:
            return "Subscript out of range";
        case kTypeMismatch:
            return "Type mismatch";
        case kFileNotFound:
            return "File not found";
        default:
            return "Application-defined or object-defined error";
    }
}

void Raise(int number) {
    throw Error(number);
}

std::string LTrim(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    return std::string(text.substr(start));
}

std::string RTrim(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return std::string(text.substr(0, end));
}

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string FixedText(std::string_view text, std::size_t length) {
    std::string result(text.substr(0, length));
    result.resize(length, ' ');
    return result;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The run time takes D as well as E as the exponent letter: "1d2" is 100.
bool IsExponentLetter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Length of the longest number at the start of text (sign, digits, point, exponent); 0 when none.
std::size_t NumberPrefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && IsExponentLetter(text[i])) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

// The program's numbers are its own and the server's, never the desktop's language: the toolkit
// sets the C library's locale from the environment at start-up, and a desktop that writes a
// decimal comma would stop every reading at the point.
locale_t NumberLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// number is exactly what NumberPrefix took, so its only letter is the exponent's.
double Parse(std::string_view number) {
    std::string copy(number);
    for (char& c : copy) {
        if (c == 'd' || c == 'D') c = 'e';  // strtod knows only E
    }
    return strtod_l(copy.c_str(), nullptr, NumberLocale());
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A whole number of at most 15 digits, not followed by a fraction or an exponent, is exact as a
// double: summed digit by digit it is the value strtod would give, without its copy and its
// general conversion. Almost every field the server sends is one.
std::optional<double> ShortWholeNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t first = i;
    std::int64_t value = 0;
    while (i < text.size() && IsDigit(text[i]) && i - first < 16) {
        value = value * 10 + (text[i++] - '0');
    }
    std::size_t digits = i - first;
    if (digits == 0 || digits > 15) return std::nullopt;
    if (i < text.size() && (text[i] == '.' || IsExponentLetter(text[i]))) return std::nullopt;
    double result = static_cast<double>(value);
    return negative ? -result : result;
}

// The leading number; a number too large to hold comes back as an infinity of its sign.
double LeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    text.remove_prefix(start);
    if (std::optional<double> whole = ShortWholeNumber(text)) return *whole;
    std::size_t length = NumberPrefix(text);
    if (length == 0) return 0;
    return Parse(text.substr(0, length));
}

// The whole text as a number, or the type error; too large to hold is an infinity of its sign.
double WholeTextNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::size_t length = NumberPrefix(text);
    if (length == 0 || length != text.size()) Raise(kTypeMismatch);
    return Parse(text);
}

double Held(double value) {
    // A number too large to hold is not 0: read as 0 it would pass for a valid value.
    if (!std::isfinite(value)) Raise(kOverflow);
    return value;
}

}  // namespace

double Val(std::string_view text) {
    return Held(LeadingNumber(text));
}

double StrictNumber(std::string_view text) {
    return Held(WholeTextNumber(text));
}

double TypedNumber(std::string_view text) {
    return LeadingNumber(text);
}

double TypedStrictNumber(std::string_view text) {
    return WholeTextNumber(text);
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

double RoundDown(double value) {
    return std::floor(value);
}

namespace {

template <typename T>
T Narrow(double value, double low, double high) {
    if (std::isnan(value)) Raise(kOverflow);
    // Nearly every value is whole already (a field read as a number): those skip the library's
    // rounding call, which rounds a whole number to itself.
    double rounded = value;
    if (!(value > -9e15 && value < 9e15) ||
        static_cast<double>(static_cast<std::int64_t>(value)) != value) {
        rounded = RoundHalfEven(value);
    }
    if (rounded < low || rounded > high) Raise(kOverflow);
    return static_cast<T>(rounded);
}

}  // namespace

std::uint8_t ToByte(double value) {
    return Narrow<std::uint8_t>(value, 0, 255);
}
std::int16_t ToInt16(double value) {
    return Narrow<std::int16_t>(value, -32768, 32767);
}
std::int32_t ToInt32(double value) {
    return Narrow<std::int32_t>(value, -2147483648.0, 2147483647.0);
}

std::string NumberText(long long value) {
    return std::to_string(value);
}

std::string NumberText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    // As "%.15g" writes it, with the point whatever the desktop's language.
    char buffer[40];
    std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, written.ptr);
}

std::string SignedNumberText(double value) {
    return value >= 0 ? " " + NumberText(value) : NumberText(value);
}

namespace {
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerAscii(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpperAscii(c);
    return result;
}

}  // namespace rt
