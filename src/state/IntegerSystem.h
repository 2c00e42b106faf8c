#pragma once
// Texts of amounts: a long style with Latin scale words ("1.235 millions") and
// a short style with scale marks ("1.23 M"). Digits are grouped in threes
// with a space, the decimal point is ".", and rounding is half away from zero
// at the last shown place. The output never depends on the process locale.
#include <string>
#include <vector>

namespace tw {

class IntegerSystem {
public:
    // `_icon` "money" puts "<sprite=0> " in front; the long style has no gem icon.
    static std::string Double_LargeFormat(double _number, const std::string& _icon, bool _round);
    // `_icon` "money" or "gems" puts "<sprite=0> " or "<sprite=1> " in front.
    static std::string Double_ShortFormat(double _number, const std::string& _icon,
                                          bool _noRound_first, bool _noRound_all);
    // Decimal digits of `number`, units first; a single 0 for 0.
    static std::vector<int> Digits(int number);
};

}  // namespace tw
