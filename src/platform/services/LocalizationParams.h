#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

// Named values a panel inserts into its translated texts ("0", "timerFormatted").
// Values are text: the panel formats numbers the way it shows them.
class LocalizationParams {
public:
    void Set(std::string_view name, std::string value);
    const std::string* Find(std::string_view name) const;  // null when unset
    void Clear() { values_.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> values_;  // a handful: searched in order
};

}  // namespace tw
