#pragma once
// Numbers as text that reads the same on every machine: the decimal digits are
// worked out exactly from the double's bits (no locale, no printf), then
// rounded half-to-even to the wanted significant digits. Integers up to 2^53
// print without a fraction; very large or small magnitudes use an exponent
// ("1.5e+21", "2.5e-07"); NaN and infinities print as "nan", "inf", "-inf".
#include <string>

namespace tw {

class DecimalText {
public:
    static constexpr int kExact = 17;  // enough digits to read the same double back

    static std::string Format(double value, int significantDigits = kExact);
};

}  // namespace tw
