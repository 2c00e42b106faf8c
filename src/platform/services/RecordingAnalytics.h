#pragma once
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace tw {

// Keeps every event in order, for tests to read.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        enum class Kind { Design, Progression } kind;
        std::string id;
        double value = 0.0;
        Progression status = Progression::Start;  // of a progression event
    };

    void Initialize() override;
    void DesignEvent(const std::string& eventId, double value = 0.0) override;
    void ProgressionEvent(Progression status, const std::string& progression) override;

    int initializeCalls = 0;
    std::vector<Event> events;
};

}  // namespace tw
