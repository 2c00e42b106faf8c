/*
 * Admits an address by its opening scheme once control characters are ruled out; nothing after the
 * scheme is parsed.
 */
#include "platform/services/OutsideAddress.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // Strictly longer, so a bare "mailto:" is refused. Only the text is lowered, so the prefix
    // must be passed in lower case.
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

}  // namespace

bool IsOpenableAddress(const std::string& address) {
    const bool control = std::any_of(address.begin(), address.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) != 0;
    });
    if (control) return false;
    return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://") ||
           StartsWithNoCase(address, "mailto:");
}

}  // namespace tw
