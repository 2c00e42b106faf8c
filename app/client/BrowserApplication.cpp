/*
 * Hands an address that passes the check to the page's window.open, and returns true without
 * learning whether a tab really appeared.
 */
#include "BrowserApplication.h"

#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/services/OutsideAddress.h"

namespace tw {

bool BrowserApplication::OpenUrl(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        LogWarning("Application: refused to open an address that is not http, https or mailto");
        return false;
    }
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
}

}  // namespace tw
