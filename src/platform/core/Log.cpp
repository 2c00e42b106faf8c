#include "platform/core/Log.h"

#include <cstdio>
#include <set>

namespace tw {

namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

void Write(std::string_view level, std::string_view line) {
    if (Sink()) {
        Sink()(level, line);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(level.size()), level.data(),
                 static_cast<int>(line.size()), line.data());
}

}  // namespace

void LogInfo(std::string_view line) { Write("info", line); }
void LogWarning(std::string_view line) { Write("warning", line); }

void LogOnce(std::string_view line) {
    static std::set<std::string, std::less<>> seen;
    if (seen.insert(std::string(line)).second) Write("warning", line);
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

}  // namespace tw
