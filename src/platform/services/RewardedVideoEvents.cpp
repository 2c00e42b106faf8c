/*
 * Each raised event is kept as a closure that receives the listener only at delivery, so whichever
 * listener is set by then hears it, and callbacks left empty are skipped.
 */
#include "platform/services/RewardedVideoEvents.h"

namespace tw {

void RewardedVideoEvents::SetListener(RewardedVideo::Listener listener) {
    listener_ = std::move(listener);
}

void RewardedVideoEvents::Loaded() {
    pending_.push_back([](const RewardedVideo::Listener& listener) {
        if (listener.onLoaded) listener.onLoaded();
    });
}

void RewardedVideoEvents::FailedToLoad(const std::string& error) {
    // The text is captured by copy, as the caller's string may be gone by delivery.
    pending_.push_back([error](const RewardedVideo::Listener& listener) {
        if (listener.onFailedToLoad) listener.onFailedToLoad(error);
    });
}

void RewardedVideoEvents::Closed() {
    pending_.push_back([](const RewardedVideo::Listener& listener) {
        if (listener.onClosed) listener.onClosed();
    });
}

void RewardedVideoEvents::EarnedReward(const std::string& rewardType, double amount) {
    pending_.push_back([rewardType, amount](const RewardedVideo::Listener& listener) {
        if (listener.onEarnedReward) listener.onEarnedReward(rewardType, amount);
    });
}

void RewardedVideoEvents::Deliver() {
    std::vector<Event> due;
    // Emptying the queue first sends events raised by a handler into the fresh queue, not into the
    // vector being walked.
    due.swap(pending_);
    for (const auto& event : due) event(listener_);
}

}  // namespace tw
