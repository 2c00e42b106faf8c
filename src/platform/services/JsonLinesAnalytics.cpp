#include "platform/services/JsonLinesAnalytics.h"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/DeviceClock.h"

namespace tw {

namespace {

std::string IsoTime(std::int64_t utcSeconds) {
    const auto when = static_cast<std::time_t>(utcSeconds);
    std::tm parts{};
    ::gmtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

const char* StatusName(Analytics::Progression status) {
    switch (status) {
        case Analytics::Progression::Start:
            return "start";
        case Analytics::Progression::Complete:
            return "complete";
        case Analytics::Progression::Fail:
            return "fail";
    }
    return "unknown";
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::string& folder, const DeviceClock& clock)
    : path_(folder + "/" + kFileName), clock_(clock) {}

void JsonLinesAnalytics::Initialize() {
    if (out_.is_open()) return;
    out_.open(path_, std::ios::app | std::ios::binary);
    if (!out_) LogOnce("Analytics: cannot write " + path_);
}

void JsonLinesAnalytics::DesignEvent(const std::string& eventId, double value) {
    // JSON has no NaN or infinity; such a value is written as null.
    Append("design", eventId, std::isfinite(value) ? nlohmann::json(value) : nlohmann::json());
}

void JsonLinesAnalytics::ProgressionEvent(Progression status, const std::string& progression) {
    Append("progression", progression, StatusName(status));
}

template <typename Value>
void JsonLinesAnalytics::Append(const char* kind, const std::string& id, const Value& value) {
    Initialize();
    out_.clear();  // a failed write (disk full) is retried with the next event
    const nlohmann::json line = {
        {"time", IsoTime(clock_.NowUtcSeconds())}, {"kind", kind}, {"id", id}, {"value", value}};
    // Ids come from game text; bytes that are not UTF-8 are replaced, not thrown on.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) LogOnce("Analytics: cannot write " + path_);
}

}  // namespace tw
