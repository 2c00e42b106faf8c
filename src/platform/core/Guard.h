#pragma once
// An index out of range that the code answers by doing nothing is still a
// fault somewhere. OutOfRange passes the condition through for the caller's
// early return, and the first time a place sees it true it logs the file and
// line at error level; in the sanitizer build (TW_GUARDS_ABORT) it stops the
// program there instead, so the fault is found where it happens.
//   if (OutOfRange(line < 0 || line >= kLines)) return;
namespace tw {

// The builtins stand in for std::source_location, which the clang of the fuzz
// build cannot compile with this standard library.
bool OutOfRange(bool outOfRange, const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                const char* function = __builtin_FUNCTION());

}  // namespace tw
