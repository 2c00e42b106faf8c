/*
 * Named values in a list searched from the front; Set overwrites a name already present and
 * otherwise appends.
 */
#include "platform/services/LocalizationParams.h"

namespace tw {

void LocalizationParams::Set(std::string_view name, std::string value) {
    for (auto& [key, text] : values_) {
        if (key == name) {
            text = std::move(value);
            return;
        }
    }
    values_.emplace_back(std::string(name), std::move(value));
}

// The pointer leads into values_, so a later Set can change or invalidate it.
const std::string* LocalizationParams::Find(std::string_view name) const {
    for (const auto& [key, text] : values_) {
        if (key == name) return &text;
    }
    return nullptr;
}

}  // namespace tw
