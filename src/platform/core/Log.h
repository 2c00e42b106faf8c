#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tw {

// Plain developer log lines. Tests may capture them with SetLogSink.
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
// A fault of the program itself (a guard that caught a bad index, a routine
// ended by an exception).
void LogError(std::string_view line);
// Log a line only the first time this exact text is seen in the process.
void LogOnce(std::string_view line);
void LogErrorOnce(std::string_view line);

using LogSink = std::function<void(std::string_view level, std::string_view line)>;
// Replaces where lines go (stderr by default); an empty sink restores stderr.
void SetLogSink(LogSink sink);

}  // namespace tw
