#pragma once
// Writes a JSON value the same way on every machine: object keys sorted (the
// value's own map order), two-space indentation, numbers through DecimalText
// with the given significant digits, strings escaped as JSON requires.
#include <nlohmann/json.hpp>
#include <string>

namespace tw {

class JsonText {
public:
    static std::string Write(const nlohmann::json& value, int significantDigits);
};

}  // namespace tw
