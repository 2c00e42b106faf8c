/*
 * Simulates a rewarded video with a phase and a countdown. Load and Show each enter a timed phase
 * and set secondsLeft_, and Poll runs that down and ends the phase. Outcomes are handed to
 * events_, and each Poll finishes by asking it to deliver, so the owner has to keep polling.
 * Initialize must come before Load, which otherwise reports a failure.
 */
#include "platform/services/StandInRewardedVideo.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tw {

StandInRewardedVideo::StandInRewardedVideo() : StandInRewardedVideo(Settings{}) {}

// The generator is seeded from settings_, as the parameter has been moved from by then, so
// settings_ must stay declared before random_.
StandInRewardedVideo::StandInRewardedVideo(Settings settings)
    : settings_(std::move(settings)), random_(settings_.seed) {
    settings_.failureRate = std::clamp(settings_.failureRate, 0.0f, 1.0f);
}

void StandInRewardedVideo::Initialize() { initialized_ = true; }

void StandInRewardedVideo::SetListener(Listener listener) {
    events_.SetListener(std::move(listener));
}

void StandInRewardedVideo::Load(const std::string& adUnitId) {
    if (!initialized_) {
        events_.FailedToLoad("not initialised");
    } else if (adUnitId.empty()) {
        events_.FailedToLoad("no ad unit");
    } else if (phase_ == Phase::Showing) {
        LogWarning("Rewarded video: load ignored while a video is showing");
    } else if (phase_ != Phase::Loading) {
        // Coming from Loaded, this gives up the ready video: IsLoaded is false until the new load
        // succeeds.
        phase_ = Phase::Loading;
        secondsLeft_ = settings_.loadDelaySeconds;
    }
}

bool StandInRewardedVideo::IsLoaded() const { return phase_ == Phase::Loaded; }

void StandInRewardedVideo::Show() {
    if (phase_ != Phase::Loaded) return;
    phase_ = Phase::Showing;
    secondsLeft_ = settings_.showDurationSeconds;
}

void StandInRewardedVideo::Poll(float seconds) {
    if (phase_ == Phase::Loading || phase_ == Phase::Showing) {
        // Negative time counts as zero, so the countdown never grows. With a delay of 1.0, two
        // polls of 0.6 leave 0.4 and then -0.2, and the second one ends the load.
        secondsLeft_ -= std::max(seconds, 0.0f);
        if (secondsLeft_ <= 0.0f) {
            if (phase_ == Phase::Loading) {
                FinishLoading();
            } else {
                FinishShowing();
            }
        }
    }
    events_.Deliver();
}

void StandInRewardedVideo::FinishLoading() {
    // At a rate of 1 the load fails without a draw; below that each finished load takes one
    // number, even at rate 0.
    const bool fails = settings_.failureRate >= 1.0f || random_.Value() < settings_.failureRate;
    if (fails) {
        phase_ = Phase::Idle;
        events_.FailedToLoad("no video available");
    } else {
        phase_ = Phase::Loaded;
        events_.Loaded();
    }
}

bool StandInRewardedVideo::Showing() const { return phase_ == Phase::Showing; }

float StandInRewardedVideo::ShowSecondsLeft() const {
    return Showing() ? std::max(secondsLeft_, 0.0f) : 0.0f;
}

void StandInRewardedVideo::Skip() {
    if (!Showing()) return;
    phase_ = Phase::Idle;
    events_.Closed();
}

// The client can call this before the countdown ends and the reward is still granted; a second
// call does nothing, as the phase is already Idle.
void StandInRewardedVideo::FinishShowing() {
    if (!Showing()) return;
    phase_ = Phase::Idle;
    events_.EarnedReward(settings_.rewardType, settings_.rewardAmount);
    events_.Closed();
}

}  // namespace tw
