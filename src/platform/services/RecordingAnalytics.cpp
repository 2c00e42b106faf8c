/*
 * Appends both kinds of event to one public list, so their relative order is kept; a progression
 * event carries the value 0.
 */
#include "platform/services/RecordingAnalytics.h"

namespace tw {

void RecordingAnalytics::Initialize() { ++initializeCalls; }

void RecordingAnalytics::DesignEvent(const std::string& eventId, double value) {
    events.push_back({Event::Kind::Design, eventId, value});
}

void RecordingAnalytics::ProgressionEvent(Progression status, const std::string& progression) {
    events.push_back({Event::Kind::Progression, progression, 0.0, status});
}

}  // namespace tw
