/*
 * Fixes the exact text the number formatter produces for money, gems and plain amounts. Two tables
 * hold the long style with scale words and a colour tag and the short style with brief marks. The
 * other tests cover infinity and NaN, the splitting into digits, and the independence from the
 * process locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "state/IntegerSystem.h"

namespace tw {
namespace {

struct LongCase {
    double number;
    const char* icon;
    // Despite its name, true keeps up to two decimals below a million: 999.5 stays 999.5, while
    // false gives 1 000.
    bool round;
    const char* text;
};

struct ShortCase {
    double number;
    const char* icon;
    // Keeps two decimals in both ranges, as in 123 456.78 and 1.23 M.
    bool noRoundFirst;
    // On its own this keeps decimals from a million up but not below: 1234567 gives 1.23 M,
    // 123456.78 gives 123 457.
    bool noRoundAll;
    const char* text;
};

// Scale words start at a million and change with each factor of 1000, so 2.5e92 reads as 250 times
// 1e90. Halves round away from zero on the decimal digits: 2.675 gives 2.68 although the stored
// double lies slightly below it. Negative amounts get no scale word and are written out in full.
const std::vector<LongCase> kLongCases = {
    {1234567, "money", false, "<sprite=0> 1.235<color=#2AC566> millions"},
    {5e9, "null", false, "5<color=#2AC566> billions"},
    {999.5, "", false, "1 000<color=#2AC566>"},
    {999.5, "", true, "999.5<color=#2AC566>"},
    {1e6, "", false, "1<color=#2AC566> millions"},
    {1e33, "", false, "1<color=#2AC566> decillions"},
    {1e36, "", false, "1<color=#2AC566> undecillions"},
    {1e303, "", false, "1<color=#2AC566> centillions"},
    {1e306, "", false, "1<color=#2AC566> uncentillions"},
    {3.4e105, "", false, "3.4<color=#2AC566> quattuortrigintallions"},
    {8.5e30, "gems", false, "8.5<color=#2AC566> nonillions"},  // no gem icon in this style
    {2.5e92, "", false, "250<color=#2AC566> novevigintillions"},
    {1.5e89, "", false, "150<color=#2AC566> octovigintillions"},
    {7e300, "", false, "7<color=#2AC566> novenongagintallions"},
    {1.23e255, "", false, "1.23<color=#2AC566> quattuoroctogintallions"},
    {1e27, "", false, "1<color=#2AC566> octillions"},
    {-1234567, "money", false, "<sprite=0> -1 234 567<color=#2AC566>"},
    {-0.004, "", true, "0<color=#2AC566>"},  // no minus on a shown zero
    {0.125, "", true, "0.13<color=#2AC566>"},
    {-0.125, "", true, "-0.13<color=#2AC566>"},
    {2.675, "", true, "2.68<color=#2AC566>"},
    {1.0005e6, "", false, "1.001<color=#2AC566> millions"},
    {999999999.9, "", false, "1 000<color=#2AC566> millions"},  // scale chosen before rounding
    {0, "money", false, "<sprite=0> 0<color=#2AC566>"},
};

const std::vector<ShortCase> kShortCases = {
    {1234567, "money", true, true, "<sprite=0> 1.23 M"},
    {1234567, "money", false, false, "<sprite=0> 1 M"},
    {1234567, "money", false, true, "<sprite=0> 1.23 M"},
    {123456.78, "gems", true, false, "<sprite=1> 123 456.78"},
    {123456.78, "gems", false, false, "<sprite=1> 123 457"},
    {123456.78, "gems", false, true, "<sprite=1> 123 457"},  // below a million: no decimals
    {999999.6, "null", false, false, "1 000 000"},
    {1e6, "", false, false, "1 M"},
    {1e33, "", false, false, "1 D"},
    {1e36, "", false, false, "1 uD"},
    {1e63, "", false, false, "1 V"},
    {1e93, "", false, false, "1 T"},  // n = 30 shares its mark with n = 3
    {1e12, "", false, false, "1 T"},
    {1e303, "", false, false, "1 ce"},
    {1e306, "", false, false, "1 uce"},
    {std::numeric_limits<double>::max(), "", false, false, "180 uce"},
    {-5e9, "gems", false, true, "<sprite=1> -5 000 000 000"},
    {0.5, "", false, false, "1"},
    {-0.5, "", false, false, "-1"},
    {1.005, "", true, false, "1.01"},
};

TEST(IntegerSystem, LongStyleTable) {
    // The number is added to a failure message because the rows have no names.
    for (const LongCase& c : kLongCases)
        EXPECT_EQ(IntegerSystem::Double_LargeFormat(c.number, c.icon, c.round), c.text)
            << c.number;
}

TEST(IntegerSystem, ShortStyleTable) {
    for (const ShortCase& c : kShortCases)
        EXPECT_EQ(IntegerSystem::Double_ShortFormat(c.number, c.icon, c.noRoundFirst, c.noRoundAll),
                  c.text)
            << c.number;
}

TEST(IntegerSystem, InfinityIsTooMuchWithoutIcon) {
    const double inf = std::numeric_limits<double>::infinity();
    // Positive infinity replaces the whole text, so the icon asked for is missing too. Negative
    // infinity and NaN have texts of their own.
    EXPECT_EQ(IntegerSystem::Double_LargeFormat(inf, "money", true), "TOO MUCH");
    EXPECT_EQ(IntegerSystem::Double_ShortFormat(inf, "gems", true, true), "TOO MUCH");
    EXPECT_EQ(IntegerSystem::Double_ShortFormat(-inf, "", false, false), "-Infinity");
    EXPECT_EQ(IntegerSystem::Double_ShortFormat(std::nan(""), "", false, false), "NaN");
}

TEST(IntegerSystem, DigitsComeUnitsFirst) {
    // Zero yields one digit and not an empty list.
    EXPECT_EQ(IntegerSystem::Digits(0), (std::vector<int>{0}));
    EXPECT_EQ(IntegerSystem::Digits(7), (std::vector<int>{7}));
    EXPECT_EQ(IntegerSystem::Digits(123), (std::vector<int>{3, 2, 1}));
    // Zeros at the low end are kept, so the index of a digit is its power of ten.
    EXPECT_EQ(IntegerSystem::Digits(100), (std::vector<int>{0, 0, 1}));
}

TEST(IntegerSystem, ProcessLocaleDoesNotChangeTheText) {
    const std::string before = IntegerSystem::Double_ShortFormat(1234567.891, "", true, false);
    // A null name only asks for the current locale. The returned text may be overwritten by the
    // next call, so it is copied before anything is switched.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    bool switched = false;
    // The first installed locale is used. German and French write a decimal comma, so a formatter
    // that followed the locale would give 1,23 M.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "C.UTF-8"})
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    const std::string after = IntegerSystem::Double_ShortFormat(1234567.891, "", true, false);
    // The locale belongs to the whole process and is restored before the checks, so later tests do
    // not inherit it.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(before, "1.23 M");
    EXPECT_EQ(after, before) << (switched ? "" : "(no other locale installed)");
}

}  // namespace
}  // namespace tw
