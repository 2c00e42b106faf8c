/*
 * Turns amounts into screen text: an optional icon tag, a grouped and rounded number, and a scale
 * word from one million up. Both formatters take the same path: ToDecimal fixes the digits,
 * ScaleOf picks the power of a thousand, NumberText places the point and rounds, and ScaleText
 * builds the word. They differ in the word tables, the number of decimals and the colour tag.
 * Rounding works on decimal digits, not on the double, so it follows the number as written.
 */
#include "state/IntegerSystem.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tw {
namespace {

using Words = std::array<std::string_view, 10>;

// The scale texts appear on screen exactly so, including "nongaginta", "octoginta",
// "septe" and "sep".
constexpr Words prefixesSingleArray_short = {"", "M", "B", "T", "q", "Q", "s", "S", "O", "N"};
constexpr Words prefixesUnitsArray_short = {"", "u", "d", "t", "q", "Q", "s", "S", "o", "n"};
constexpr Words prefixesTensArray_short = {"", "D", "V", "T", "q", "Q", "s", "S", "O", "N"};
constexpr Words prefixeshundredsArray_short = {"",    "ce",  "du",  "tre",  "quad",
                                               "quin", "ses", "sep", "octi", "non"};
constexpr Words prefixesSingleArray = {"",      "mi",    "bi",    "tri",  "quadri",
                                       "quinti", "sexti", "septi", "octi", "noni"};
constexpr Words prefixesUnitsArray = {"",    "un",  "duo",   "tre",  "quattuor",
                                      "quin", "sex", "septe", "octo", "nove"};
constexpr Words prefixesTensArray = {"",
                                     "deci",
                                     "viginti",
                                     "triginta",
                                     "quadraginta",
                                     "quinquaginta",
                                     "sexaginta",
                                     "septuaginta",
                                     "octoginta",
                                     "nongaginta"};
constexpr Words prefixeshundredsArray = {"",           "centi",       "ducenti",    "trecenti",
                                         "quadringenti", "quingenti", "sescenti",  "septingenti",
                                         "octingenti", "nongenti"};

// One set of tables for ScaleText. Scales 1 to 9 have words of their own in single; from 10 on the
// word is composed of units, tens and hundreds, so 1 gives "mi" but 11 gives "un" + "deci".
struct ScaleWords {
    const Words& single;
    const Words& units;
    const Words& tens;
    const Words& hundreds;
    std::string_view ending;
};

constexpr ScaleWords kLongWords{prefixesSingleArray, prefixesUnitsArray, prefixesTensArray,
                                prefixeshundredsArray, "llions"};
constexpr ScaleWords kShortWords{prefixesSingleArray_short, prefixesUnitsArray_short,
                                 prefixesTensArray_short, prefixeshundredsArray_short, ""};

constexpr std::string_view kGreen = "<color=#2AC566>";
constexpr double kMillion = 1'000'000.0;
// A double is taken at 15 significant digits, the value it shows as written,
// so 2.675 rounds to 2.68 and 10^303 is exactly a power of a thousand.
constexpr int kSignificant = 15;

struct Decimal {
    std::string digits;  // kSignificant digits, the first one nonzero unless the value is 0
    int exponent = 0;    // value = d.ddd... × 10^exponent
};

Decimal ToDecimal(double magnitude) {
    // The zeros are only a placeholder: NumberText writes NaN and minus infinity as words without
    // looking at the digits.
    if (!std::isfinite(magnitude)) return {std::string(kSignificant, '0'), 0};
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, kSignificant - 1)
                         .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    // The text has the form "2.67500000000000e+00": one digit, the point, 14 more digits, then the
    // exponent. Here that gives the digits 267500000000000 and exponent 0.
    const std::size_t e = text.find('e');
    Decimal d;
    d.digits.push_back(text[0]);
    d.digits.append(text.substr(2, e - 2));
    // std::from_chars accepts a minus sign but not a plus, so the plus is skipped.
    const std::size_t from = text[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(text.data() + from, text.data() + text.size(), d.exponent);
    return d;
}

// n = 0 below one million; else the shown number is the amount / 1000^(n+1).
int ScaleOf(double number, const Decimal& d) {
    // The signed number is compared, so negative amounts and NaN get scale 0, and -5000000 is
    // written out as "-5 000 000". For 1500000 the exponent 6 gives 6 / 3 - 1 = 1.
    return number >= kMillion ? d.exponent / 3 - 1 : 0;
}

std::string Grouped(const std::string& integer) {
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A space goes in wherever a multiple of three digits remains: "1234567" becomes "1 234
        // 567".
        if (i > 0 && (integer.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(integer[i]);
    }
    return out;
}

// Nines carry to the left, and a carry past the front makes the text one digit longer: "999"
// becomes "1000". An empty text becomes "1", which FixedText relies on when it keeps no digits.
void RoundUp(std::string& digits) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
        ++digits[i];
    } else {
        digits.insert(digits.begin(), '1');
    }
}

// `intDigits` digits of `d` stand left of the point; up to `decimals` are kept
// right of it, rounded half away from zero, trailing zeros dropped.
std::string FixedText(const Decimal& d, int intDigits, int decimals) {
    const int kept = intDigits + decimals;
    std::string digits;
    // Past the 15 known digits the number is filled with zeros, as for large negative amounts that
    // have no scale.
    for (int i = 0; i < kept; ++i) digits.push_back(i < kSignificant ? d.digits[i] : '0');
    // The first dropped digit decides. With no decimals, 0.5 keeps 0 digits and rounds to "1";
    // 0.05 has kept = -1, too small to round up, and ends as "0".
    if (kept >= 0 && kept < kSignificant && d.digits[kept] >= '5') RoundUp(digits);
    const std::size_t places = static_cast<std::size_t>(decimals);
    // Guarantees one digit left of the point. 0.005 at two decimals rounds to "1", is padded to
    // "001" and reads "0.01".
    if (digits.size() < places + 1) digits.insert(0, places + 1 - digits.size(), '0');
    std::string fraction = digits.substr(digits.size() - places);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const std::string integer = Grouped(digits.substr(0, digits.size() - places));
    return fraction.empty() ? integer : integer + "." + fraction;
}

std::string NumberText(double number, const Decimal& d, int scale, int decimals) {
    if (std::isnan(number)) return "NaN";
    // Only minus infinity can arrive here, because both formatters return early for plus infinity.
    if (std::isinf(number)) return "-Infinity";
    // A scale removes three digits per power of a thousand: 1500000 has 7 integer digits, less 3 *
    // 2 leaves 1, for "1.5".
    const int intDigits = d.exponent + 1 - (scale >= 1 ? 3 * (scale + 1) : 0);
    const std::string text = FixedText(d, intDigits, decimals);
    // Tested after rounding, so -0.4 without decimals reads "0" and not "-0".
    const bool zero = text.find_first_not_of("0. ") == std::string::npos;
    return (number < 0 && !zero) ? "-" + text : text;
}

std::string ScaleText(int n, const ScaleWords& w) {
    if (n <= 0) return "";
    std::string text = " ";
    if (n < 10) {
        text += w.single[n];
    } else {
        // Digits gives the lowest digit first: 14 is {4, 1} and becomes "quattuordecillions". The
        // largest finite double has scale 101, so at most three digits occur.
        const std::vector<int> d = IntegerSystem::Digits(n);
        text += w.units[d[0]];
        text += w.tens[d[1]];
        if (n >= 100) text += w.hundreds[d[2]];
    }
    text += w.ending;
    return text;
}

constexpr std::string_view kTooMuch = "TOO MUCH";

}  // namespace

std::string IntegerSystem::Double_LargeFormat(double _number, const std::string& _icon,
                                              bool _round) {
    if (_number == INFINITY) return std::string(kTooMuch);
    const std::string prefix = _icon == "money" ? "<sprite=0> " : "";
    const Decimal d = ToDecimal(std::fabs(_number));
    const int n = ScaleOf(_number, d);
    // Scaled numbers keep up to three decimals whatever _round says; below one million _round set
    // to true means up to two, otherwise none.
    const int decimals = n >= 1 ? 3 : (_round ? 2 : 0);
    return prefix + NumberText(_number, d, n, decimals) + std::string(kGreen) +
           ScaleText(n, kLongWords);
}

std::string IntegerSystem::Double_ShortFormat(double _number, const std::string& _icon,
                                              bool _noRound_first, bool _noRound_all) {
    if (_number == INFINITY) return std::string(kTooMuch);
    const std::string prefix = _icon == "money" ? "<sprite=0> "
                               : _icon == "gems" ? "<sprite=1> "
                                                 : "";
    const Decimal d = ToDecimal(std::fabs(_number));
    const int n = ScaleOf(_number, d);
    // _noRound_first keeps up to two decimals at every scale, _noRound_all only from one million
    // up. With neither, 1500000 reads "2 M"; with either, "1.5 M".
    const int decimals = (_noRound_first || (n >= 1 && _noRound_all)) ? 2 : 0;
    return prefix + NumberText(_number, d, n, decimals) + ScaleText(n, kShortWords);
}

std::vector<int> IntegerSystem::Digits(int number) {
    std::vector<int> digits;
    // The loop body runs before the test, so 0 gives {0} and not an empty list.
    do {
        digits.push_back(number % 10);
        number /= 10;
    } while (number != 0);
    return digits;
}

}  // namespace tw
