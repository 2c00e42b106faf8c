/*
 * Sends each line to the installed sink, or to stderr when none is set. The once-only variants
 * first pass through a shared set of seen texts.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <set>

namespace tw {

namespace {

LogSink& Sink() {
    // A local static is built on first use, so logging works even while other files' statics are
    // being initialised.
    static LogSink sink;
    return sink;
}

void Write(std::string_view level, std::string_view line) {
    if (Sink()) {
        Sink()(level, line);
        return;
    }
    // The views need not end in a zero byte, so their lengths are passed as precisions.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(level.size()), level.data(),
                 static_cast<int>(line.size()), line.data());
}

}  // namespace

void LogInfo(std::string_view line) { Write("info", line); }
void LogWarning(std::string_view line) { Write("warning", line); }
void LogError(std::string_view line) { Write("error", line); }

namespace {

bool FirstTime(std::string_view line) {
    // Shared by both levels: a text already logged as a warning is not logged again as an error.
    static std::set<std::string, std::less<>> seen;
    return seen.insert(std::string(line)).second;
}

}  // namespace

void LogOnce(std::string_view line) {
    if (FirstTime(line)) Write("warning", line);
}

void LogErrorOnce(std::string_view line) {
    if (FirstTime(line)) Write("error", line);
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

}  // namespace tw
