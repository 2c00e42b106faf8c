/*
 * Turns a bad index into a logged fault. The text is identical for each hit at one place, which is
 * what lets LogErrorOnce keep a failing loop to one line.
 */
#include "platform/core/Guard.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace tw {

bool OutOfRange(bool outOfRange, const char* file, int line, const char* function) {
    if (!outOfRange) return false;
    const std::string text = std::string("index out of range at ") + file + ":" +
                             std::to_string(line) + " (in " + function + ")";
#ifdef TW_GUARDS_ABORT
    LogError(text);
    std::abort();
#else
    LogErrorOnce(text);
#endif
    return true;
}

}  // namespace tw
