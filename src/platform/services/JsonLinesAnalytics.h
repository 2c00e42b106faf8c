#pragma once
// Analytics kept on the player's machine: each event is one JSON object on
// its own line of analytics.jsonl in the save folder, appended and flushed at
// once. Fields: "time" (UTC, ISO 8601), "kind" ("design" or "progression"),
// "id", and "value" (the design event's number, or the progression's status:
// "start", "complete", "fail"). A file that cannot be written is logged once;
// the game goes on.
#include <fstream>
#include <string>

#include "platform/services/Analytics.h"

namespace tw {

class DeviceClock;

class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    JsonLinesAnalytics(const std::string& folder, const DeviceClock& clock);

    void Initialize() override;
    void DesignEvent(const std::string& eventId, double value = 0.0) override;
    void ProgressionEvent(Progression status, const std::string& progression) override;

    const std::string& Path() const { return path_; }

private:
    template <typename Value>
    void Append(const char* kind, const std::string& id, const Value& value);

    std::string path_;
    const DeviceClock& clock_;
    std::ofstream out_;
};

}  // namespace tw
