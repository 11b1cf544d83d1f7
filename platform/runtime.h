// The run time's primitives: its error type, blank trimming, fixed texts, number readings and
// checked narrowing, as the program's records and messages rely on them.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace rt {

// Error numbers of the original run time; handlers report some of them by number.
enum ErrorNumber : int {
    kInvalidArgument = 5,
    kOverflow = 6,
    kSubscript = 9,
    kTypeMismatch = 13,
    kFileNotFound = 53,
};

class Error : public std::exception {
public:
    explicit Error(int number);
    Error(int number, std::string description);
    int Number() const { return number_; }
    const std::string& Description() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string description_;
};

// The run time's own wording for an error number ("Overflow", "Subscript out of range", ...).
std::string DescribeError(int number);

[[noreturn]] void Raise(int number);

// Blanks only (character 32), as the run time's Trim: tabs and line breaks stay.
std::string Trim(std::string_view text);
// The same, as a view into the text: nothing is copied.
std::string_view TrimView(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// A fixed-length text: left-aligned, padded with blanks, cut when longer.
std::string FixedText(std::string_view text, std::size_t length);

// Lenient reading: the text's leading number, 0 when it has none. A number too large for a double
// ("1e999") raises the overflow error.
double Val(std::string_view text);

// Strict reading: the whole text (blanks around it allowed) must be a number, otherwise the type
// error is raised.
double StrictNumber(std::string_view text);

// The same two readings for a number a person typed (a chat command, a box of a window, an input
// box), except that a number too large to hold ("1e999", "-1e999") reads as an infinity of its sign
// instead of raising overflow: every place then limits or refuses it as any other number too large
// for it. A whole text that is not a number still raises the type error.
double TypedNumber(std::string_view text);
double TypedStrictNumber(std::string_view text);

// Rounding of the run time when a real number is stored into a whole-number field: to the nearest,
// halves to the even neighbour.
double RoundHalfEven(double value);

// Rounding down, where a number typed into an editor is taken that way: the whole number at or
// below it.
double RoundDown(double value);

// Checked narrowing: round as above, then the overflow error when the value does not fit.
std::uint8_t ToByte(double value);
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

// Decimal text of a number as the run time writes it: no blanks, "-" when negative, a whole number
// without a point, a fraction with a point.
std::string NumberText(double value);
std::string NumberText(long long value);
inline std::string NumberText(int value) {
    return NumberText(static_cast<long long>(value));
}

// The signed display form of the editors: as NumberText, with one blank in place of a plus sign
// when the number is 0 or more.
std::string SignedNumberText(double value);

// The run time's comparison without regard to letter case (ASCII letters).
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace rt
