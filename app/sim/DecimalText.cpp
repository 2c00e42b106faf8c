/*
 * Turns a double into decimal text using integer arithmetic alone. Format deals with the sign,
 * NaN, zero and infinity, then ExactDigits expands the remaining magnitude into its full decimal
 * digits. Round cuts these to the wanted count, and Place drops trailing zeros and chooses between
 * plain and exponent form. The order matters: a carry in Round can move the exponent that Place
 * goes by.
 */
#include "DecimalText.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace tw {

namespace {

// An unsigned integer in base 10^9, least significant limb first.
class BigDecimal {
public:
    // Runs at least once, so zero still gets a limb and Digits can rely on back().
    explicit BigDecimal(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // Cannot overflow: a limb below 10^9 times a 32-bit factor plus a 32-bit carry fits in 64
    // bits, and the last carry fits in one new limb.
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    std::string Digits() const {
        std::string text = std::to_string(limbs_.back());
        // Lower limbs are padded to nine digits: limbs {5, 1} read 1000000005, not 15.
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(limbs_[i]);
            text += std::string(9 - limb.size(), '0') + limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// The exact value as digits d1 d2 ... and the power of ten of d1.
struct Exact {
    std::string digits;
    int exponent = 0;
};

Exact ExactDigits(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    // The sign bit must be clear here, or it would be counted into the exponent; Format passes
    // only positive magnitudes.
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int power = -1074;  // subnormal scale
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        power = biased - 1075;
    }
    BigDecimal number(mantissa);
    int tenths = 0;  // digits after the decimal point
    for (int i = 0; i < power; ++i) number.MultiplyBy(2);
    // For 0.5 the mantissa is 2^52 and the power -53, giving 5 followed by 52 zeros and tenths 53,
    // so the exponent is 53 - 1 - 53 = -1.
    for (int i = 0; i < -power; ++i, ++tenths) number.MultiplyBy(5);  // m / 2^k = m 5^k / 10^k
    Exact exact{number.Digits(), 0};
    exact.exponent = static_cast<int>(exact.digits.size()) - 1 - tenths;
    return exact;
}

// Rounds half-to-even to `keep` digits; a carry out of the first digit moves the exponent.
void Round(Exact& exact, int keep) {
    if (static_cast<int>(exact.digits.size()) <= keep) return;
    const std::string rest = exact.digits.substr(static_cast<std::size_t>(keep));
    exact.digits.resize(static_cast<std::size_t>(keep));
    // An exact tie goes to the even digit: to one digit, 2.5 gives 2 and 3.5 gives 4, while 2.5625
    // is above half and gives 3.
    const bool aboveHalf =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool half = rest[0] == '5' && !aboveHalf;
    const bool odd = (exact.digits.back() - '0') % 2 == 1;
    if (!aboveHalf && !(half && odd)) return;
    int i = keep - 1;
    while (i >= 0 && exact.digits[static_cast<std::size_t>(i)] == '9')
        exact.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++exact.digits[static_cast<std::size_t>(i)];
    } else {
        // All kept digits were nines: 9.75 to one digit becomes 0, then 10, then 1 with the
        // exponent raised from 0 to 1, and the digit count stays the same.
        exact.digits.insert(exact.digits.begin(), '1');
        exact.digits.pop_back();
        ++exact.exponent;
    }
}

// Appends the digits with the decimal point or exponent they need.
void Place(std::string& out, std::string digits, int exponent) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 1 : last + 1);
    const auto count = static_cast<int>(digits.size());
    if (exponent < -6 || exponent >= 21) {
        out.append(digits, 0, 1);
        if (count > 1) out.append(".").append(digits, 1);
        const int shown = exponent < 0 ? -exponent : exponent;
        out.append(exponent < 0 ? "e-" : "e+");
        if (shown < 10) out.append("0");
        out.append(std::to_string(shown));
    } else if (exponent < 0) {
        out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else if (count <= exponent + 1) {
        // Puts back the zeros stripped above: 1500 arrives as 15 with exponent 3 and gets two.
        out.append(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const auto point = static_cast<std::size_t>(exponent + 1);
        out.append(digits, 0, point).append(".").append(digits, point);
    }
}

}  // namespace

std::string DecimalText::Format(double value, int significantDigits) {
    if (value != value) return "nan";
    const bool negative = (std::bit_cast<std::uint64_t>(value) >> 63) != 0;
    const double magnitude = negative ? -value : value;
    // Catches negative zero too, which therefore prints without a sign.
    if (magnitude == 0.0) return "0";
    if (magnitude > 1.7976931348623157e308) return negative ? "-inf" : "inf";
    Exact exact = ExactDigits(magnitude);
    Round(exact, significantDigits < 1 ? 1 : significantDigits);
    std::string out = negative ? "-" : "";
    Place(out, exact.digits, exact.exponent);
    return out;
}

}  // namespace tw
