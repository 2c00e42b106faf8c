/*
 * Pins the text that DecimalText::Format gives for a double at a chosen number of significant
 * digits, and checks that its default precision loses nothing. A table of exact strings covers
 * rounding, signs, extremes and non-finite values; a round trip through strtod covers the rest.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "DecimalText.h"

namespace tw {
namespace {

struct Case {
    double value;
    int digits;
    const char* text;
};

TEST(DecimalText, PrintsExactDigitsRoundedHalfToEven) {
    // Digits are significant digits, not decimals: 0.125 at 2 digits is an exact tie and goes to
    // the even 0.12. The rows also fix where exponents begin: 1e20 and 0.000001 stay plain, 1.5e21
    // and 2.5e-7 do not.
    const Case cases[] = {
        {0.0, 17, "0"},
        {-0.0, 17, "0"},
        {1.0, 17, "1"},
        {-42.0, 17, "-42"},
        {9007199254740992.0, 17, "9007199254740992"},
        {0.1, 17, "0.10000000000000001"},
        {0.1, 15, "0.1"},
        {2.5, 1, "2"},  // half to even
        {3.5, 1, "4"},
        {0.125, 2, "0.12"},
        {9.999, 3, "10"},  // carry out of the first digit
        {999.95, 4, "1000"},
        {1.5e21, 17, "1.5e+21"},
        {1e20, 17, "100000000000000000000"},
        {2.5e-7, 17, "2.4999999999999999e-07"},
        {2.5e-7, 6, "2.5e-07"},
        {0.000001, 6, "0.000001"},
        {1.09e9, 17, "1090000000"},
        {std::numeric_limits<double>::denorm_min(), 3, "4.94e-324"},
        {std::numeric_limits<double>::max(), 5, "1.7977e+308"},
        {std::numeric_limits<double>::infinity(), 17, "inf"},
        {-std::numeric_limits<double>::infinity(), 17, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), 17, "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalText::Format(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

TEST(DecimalText, SeventeenDigitsReadBackTheSameDouble) {
    // 17 significant digits tell any two doubles apart, so the comparison can be exact.
    const double values[] = {1.0 / 3.0, 123456.789, 6.02214076e23, 1.7e-300, 3790.25, 0.3};
    for (double value : values)
        EXPECT_EQ(std::strtod(DecimalText::Format(value).c_str(), nullptr), value) << value;
}

}  // namespace
}  // namespace tw
