/*
 * Load and Show record the call and set up what follows; Poll settles the pending load and then
 * delivers the queued events. A load, or a show of a loaded video, uses up one script entry.
 */
#include "platform/services/RecordingRewardedVideo.h"

namespace tw {

template <typename Outcome>
Outcome RecordingRewardedVideo::Next(std::deque<Outcome>& script, Outcome otherwise) {
    if (script.empty()) return otherwise;
    const Outcome next = script.front();
    script.pop_front();
    return next;
}

void RecordingRewardedVideo::Initialize() { ++initializeCalls; }

void RecordingRewardedVideo::SetListener(Listener listener) {
    events_.SetListener(std::move(listener));
}

void RecordingRewardedVideo::Load(const std::string& adUnitId) {
    loadRequests.push_back(adUnitId);
    // A new load drops the video already loaded and replaces a load still pending, which then gets
    // no answer.
    loaded_ = false;
    pendingLoad_ = Next(loadScript, LoadOutcome::Loads);
}

bool RecordingRewardedVideo::IsLoaded() const { return loaded_; }

void RecordingRewardedVideo::Show() {
    ++showCalls;
    if (!loaded_) return;
    loaded_ = false;
    ++videosShown;
    // The reward is queued ahead of the close, so the listener hears of it first.
    if (Next(showScript, ShowOutcome::Watched) == ShowOutcome::Watched) {
        events_.EarnedReward("reward", 1.0);
    }
    events_.Closed();
}

void RecordingRewardedVideo::Poll(float) {
    if (pendingLoad_ == LoadOutcome::Loads) {
        loaded_ = true;
        events_.Loaded();
    } else if (pendingLoad_ == LoadOutcome::Fails) {
        events_.FailedToLoad("scripted failure");
    }
    // Cleared before delivery because a handler may call Load; clearing afterwards would lose that
    // new load.
    pendingLoad_.reset();
    events_.Deliver();
}

}  // namespace tw
