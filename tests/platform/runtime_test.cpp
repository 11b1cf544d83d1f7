// The run time's primitives: trimming, fixed texts, number readings, narrowing and tables.
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/table.h"

namespace {

// Gives the number of the rt::Error that body raises, or 0 when it returns normally. An exception
// of another type passes through and fails the calling test.
int ErrorOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const rt::Error& error) {
        return error.Number();
    }
    return 0;
}

TEST(Trim, RemovesBlanksOnlyFromBothEnds) {
    EXPECT_EQ(rt::Trim("  Aron  "), "Aron");
    // Tabs and line ends are not blanks here, and the blank before the carriage return stays
    // because it is not at the end.
    EXPECT_EQ(rt::Trim("\tAron \r\n"), "\tAron \r\n");
    EXPECT_EQ(rt::Trim("    "), "");
    EXPECT_EQ(rt::LTrim("  a b "), "a b ");
    EXPECT_EQ(rt::RTrim("  a b "), "  a b");
}

TEST(FixedText, PadsAndCutsToLength) {
    EXPECT_EQ(rt::FixedText("Aron", 6), "Aron  ");
    // The 25 letters lose their last five, so the text ends at t.
    EXPECT_EQ(rt::FixedText("abcdefghijklmnopqrstuvwxy", 20), "abcdefghijklmnopqrst");
    EXPECT_EQ(rt::FixedText("", 3), "   ");
}

// Reading stops at the first character that cannot go on with the number: "1.2.3" gives 1.2, and
// "3e" gives 3 because an exponent without digits is left out.
TEST(Val, ReadsTheLeadingNumberAndZeroForJunk) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"42", 42}, {"  -7abc", -7}, {"12.5", 12.5}, {"007", 7}, {"junk", 0}, {"", 0},
        {"-", 0},   {".5", 0.5},     {"1e3x", 1000}, {"3e", 3},  {"+8", 8},   {"1.2.3", 1.2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(rt::Val(c.text), c.value) << c.text;
}

// Read as 0, such a number would pass every range check as a valid value.
TEST(Val, RaisesOverflowForANumberTooLargeToHold) {
    // D marks an exponent as E does, and the junk after "1e400" does not hide the overflow of the
    // number before it.
    for (const char* text : {"1e999", "-1e999", "  1e400abc", "1.5e309", "1D999", "-1d999"}) {
        EXPECT_EQ(ErrorOf([&] { rt::Val(text); }), rt::kOverflow) << text;
    }
    EXPECT_DOUBLE_EQ(rt::Val("1e99"), 1e99);
    EXPECT_DOUBLE_EQ(rt::Val("1e-999"), 0) << "too small is 0, not an overflow";
}

TEST(StrictNumber, AcceptsWholeNumbersOnlyAndRaisesTypeMismatch) {
    EXPECT_DOUBLE_EQ(rt::StrictNumber(" 12 "), 12);
    EXPECT_DOUBLE_EQ(rt::StrictNumber("-3.5"), -3.5);
    // Val reads "7abc" as 7 and an empty text as 0; the strict reading refuses both, as it does a
    // blank between digits.
    for (const char* junk : {"", "abc", "7abc", "1 2", "-"}) {
        EXPECT_EQ(ErrorOf([&] { rt::StrictNumber(junk); }), rt::kTypeMismatch) << junk;
    }
}

// What a person types: too large to hold is an infinity of its sign, so the place limits or
// refuses it as any number too large; everything else reads as the run time's own readings do.
TEST(TypedNumber, ReadsANumberTooLargeToHoldAsAnInfinityOfItsSign) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        // What TypedNumber makes of the start of the text, whatever follows it.
        double leading;
        std::optional<double> whole;  // nullopt: the type error
    } cases[] = {
        {"1e999", kInf, kInf},        {"-1e999", -kInf, -kInf},
        {"  1.5e309 ", kInf, kInf},   {"1e400abc", kInf, std::nullopt},
        {"1d999", kInf, kInf},        {"1D999", kInf, kInf},
        {"-1d999", -kInf, -kInf},     {"1d2", 100, 100},
        {"12d3", 12000, 12000},       {"1d", 1, std::nullopt},
        {"1d+", 1, std::nullopt},     {" -2.5D-1 ", -0.25, -0.25},
        {"2d1abc", 20, std::nullopt}, {"&HFFFF", 0, std::nullopt},
        {"12abc", 12, std::nullopt},  {"", 0, std::nullopt},
        {"1e308", 1e308, 1e308},      {"1e-999", 0, 0},
    };
    for (const auto& c : cases) {
        // Compared exactly, since EXPECT_DOUBLE_EQ allows a few units in the last place and would
        // take the largest finite double for an infinity.
        EXPECT_EQ(rt::TypedNumber(c.text), c.leading) << c.text;
        if (c.whole) {
            EXPECT_EQ(rt::TypedStrictNumber(c.text), *c.whole) << c.text;
        } else {
            // Junk after the number wins over its size: "1e400abc" is a type mismatch here, though
            // its leading number is an infinity.
            EXPECT_EQ(ErrorOf([&] { rt::TypedStrictNumber(c.text); }), rt::kTypeMismatch) << c.text;
        }
        // Val raises overflow where TypedNumber gives an infinity, so the two can be compared for
        // finite readings alone.
        if (std::isfinite(c.leading)) {
            EXPECT_EQ(rt::Val(c.text), c.leading) << c.text;
        }
    }
}

// The width is checked after rounding: 255.5 lies between 255 and 256, goes to the even 256 and so
// overflows a byte. A NaN counts as an overflow too.
TEST(Narrowing, RoundsHalvesToEvenAndRaisesOverflowOutsideTheWidth) {
    EXPECT_EQ(rt::ToByte(2.5), 2);
    EXPECT_EQ(rt::ToByte(3.5), 4);
    EXPECT_EQ(rt::ToByte(255), 255);
    EXPECT_EQ(rt::ToInt16(-32768), -32768);
    EXPECT_EQ(rt::ToInt16(-0.5), 0);
    EXPECT_EQ(rt::ToInt32(2147483647.0), 2147483647);
    struct Case {
        // Each lambda has a type of its own; std::function lets them share one array.
        std::function<void()> body;
    } overflows[] = {
        {[] { rt::ToByte(256); }},           {[] { rt::ToByte(-1); }},
        {[] { rt::ToByte(255.5); }},         {[] { rt::ToInt16(32768); }},
        {[] { rt::ToInt16(-32769); }},       {[] { rt::ToInt32(2147483648.0); }},
        {[] { rt::ToInt32(std::nan("")); }},
    };
    for (const auto& c : overflows) EXPECT_EQ(ErrorOf(c.body), rt::kOverflow);
}

TEST(NumberText, WritesWholeNumbersWithoutPointAndFractionsWithOne) {
    EXPECT_EQ(rt::NumberText(12.5), "12.5");
    EXPECT_EQ(rt::NumberText(7.0), "7");
    EXPECT_EQ(rt::NumberText(-3.0), "-3");
    EXPECT_EQ(rt::NumberText(0.0), "0");
    EXPECT_EQ(rt::NumberText(-12), "-12");
}

TEST(SignedNumberText, PutsABlankWherePlusWouldStand) {
    EXPECT_EQ(rt::SignedNumberText(5), " 5");
    EXPECT_EQ(rt::SignedNumberText(0), " 0");
    EXPECT_EQ(rt::SignedNumberText(-3), "-3");
    EXPECT_EQ(rt::SignedNumberText(12.5), " 12.5");
}

// The C library's locale switched to one that writes a decimal comma, as the toolkit sets it from
// a German or French desktop at start-up; put back when the test ends.
class DecimalCommaLocale {
public:
    // A null name asks for the current locale without changing it. The answer is copied because a
    // later setlocale call may overwrite the text it points to.
    DecimalCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        const char* wanted = std::getenv("BRINDLEWOOD_COMMA_LOCALE");
        for (const char* name :
             {wanted, "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            // The order of the tests matters: the variable may be unset and name null, and
            // localeconv describes the candidate once setlocale has accepted it. A name that is
            // refused leaves the locale as it was.
            if (name && std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
                name_ = name;
                return;
            }
        }
        // A candidate may have been accepted and still write a point, so the former locale is put
        // back before giving up.
        std::setlocale(LC_ALL, previous_.c_str());
    }
    // Runs on each way out of the test, the early returns of FAIL and GTEST_SKIP included, so the
    // tests that follow get their locale back.
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    // Empty when no candidate was found; the locale is then the former one.
    const std::string& Name() const { return name_; }

private:
    std::string previous_;
    std::string name_;
};

TEST(ProgramNumbers, ReadAndWriteWithThePointOnADesktopThatWritesADecimalComma) {
    DecimalCommaLocale comma;
    if (comma.Name().empty()) {
        // ./dev test makes one and names it, so that this never goes untried there.
        if (std::getenv("BRINDLEWOOD_COMMA_LOCALE"))
            FAIL() << "the decimal-comma locale is missing";
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    EXPECT_DOUBLE_EQ(rt::Val("13.5"), 13.5);
    EXPECT_DOUBLE_EQ(rt::Val("1,5"), 1) << "a comma ends the number on every desktop";
    EXPECT_DOUBLE_EQ(rt::Val(" -2.5D-1 "), -0.25);
    EXPECT_DOUBLE_EQ(rt::StrictNumber("0.75"), 0.75);
    // The comma ends the number after the 0, and the strict reading refuses the ",75" left over.
    EXPECT_EQ(ErrorOf([] { rt::StrictNumber("0,75"); }), rt::kTypeMismatch);
    EXPECT_DOUBLE_EQ(rt::TypedNumber("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(rt::TypedStrictNumber("1e2"), 100);
    EXPECT_EQ(rt::NumberText(12.5), "12.5");
    EXPECT_EQ(rt::NumberText(-0.25), "-0.25");
    EXPECT_EQ(rt::NumberText(1e20), "1e+20");
    EXPECT_EQ(rt::SignedNumberText(2.5), " 2.5");
}

TEST(RoundDown, TakesTheWholeNumberAtOrBelow) {
    EXPECT_EQ(rt::RoundDown(2.9), 2);
    // Cutting off the fraction would give -2; rounding down goes away from zero for negative
    // numbers.
    EXPECT_EQ(rt::RoundDown(-2.1), -3);
    EXPECT_EQ(rt::RoundDown(4), 4);
}

TEST(Table, RaisesSubscriptOutsideItsRowsAndKeepsTheRest) {
    // Both bounds belong to the table, so rows 1 and 80 exist while 0 and 81 raise the subscript
    // error.
    rt::Table<int, 1, 80> players;
    players(1) = 5;
    players(80) = 6;
    // Brackets take the same row numbers as parentheses, with no shift to a first row of 0.
    EXPECT_EQ(players[1], 5);
    EXPECT_EQ(players[80], 6);
    EXPECT_EQ(ErrorOf([&] { players(0); }), rt::kSubscript);
    EXPECT_EQ(ErrorOf([&] { players(81) = 1; }), rt::kSubscript);

    rt::DynamicTable<int> classes;
    // Before the first Redim the table has no rows, so even row 0 is refused.
    EXPECT_EQ(ErrorOf([&] { classes(0); }), rt::kSubscript);
    classes.Redim(0, 3);
    classes(3) = 9;
    EXPECT_EQ(classes(3), 9);
    EXPECT_EQ(ErrorOf([&] { classes(4); }), rt::kSubscript);
    // Redim names the first and last row, so this shrinks the table from rows 0 to 3 down to 0 and
    // 1.
    classes.Redim(0, 1);
    EXPECT_EQ(classes(1), 0);
}

TEST(EqualsNoCase, IgnoresLetterCaseOnly) {
    EXPECT_TRUE(rt::EqualsNoCase("ServerIP", "serverip"));
    EXPECT_FALSE(rt::EqualsNoCase("ServerIP", "ServerIP1"));
    EXPECT_EQ(rt::ToLower("AlertMsg"), "alertmsg");
}

}  // namespace
