/*
 * Builds the text at the moment it is asked for, by handing key and values to the localization;
 * without one, key "k" with path "/a" gives "k path=/a".
 */
#include "platform/services/PlayerNotice.h"

#include "platform/services/Localization.h"
#include "platform/services/LocalizationParams.h"

namespace tw {

std::string PlayerNotice::Text(const Localization* localization) const {
    if (localization == nullptr) {
        std::string text = key;
        for (const auto& [name, value] : values) text += " " + name + "=" + value;
        return text;
    }
    LocalizationParams params;
    for (const auto& [name, value] : values) params.Set(name, value);
    return localization->Get(key, params);
}

}  // namespace tw
