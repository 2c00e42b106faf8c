#pragma once
// A rewarded-video provider that shows no advertising: a load succeeds or
// fails after a delay, a shown video runs for a set time and then grants its
// reward. The game shows the playing video as a full-screen countdown that
// cannot be skipped; Skip (a video closed early) closes it without the reward.
//
// States: idle -> loading -> loaded -> showing -> idle. Load while loading is
// ignored (one request at a time); Load while loaded fetches a new video;
// Show while not loaded does nothing (the caller asks for a load). Failures
// are drawn from the seeded generator, so a seed gives the same sequence.
#include <cstdint>
#include <string>

#include "platform/core/Random.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/RewardedVideoEvents.h"

namespace tw {

class StandInRewardedVideo final : public RewardedVideo {
public:
    struct Settings {
        float loadDelaySeconds = 1.0f;
        float failureRate = 0.0f;  // chance in 0..1 that a load fails
        float showDurationSeconds = 5.0f;
        std::uint64_t seed = 1;
        std::string rewardType = "reward";
        double rewardAmount = 1.0;
    };

    StandInRewardedVideo();
    explicit StandInRewardedVideo(Settings settings);

    void Initialize() override;
    void SetListener(Listener listener) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;
    void Poll(float seconds) override;

    // For the client drawing the video.
    bool Showing() const;
    float ShowSecondsLeft() const override;
    void Skip();
    void FinishShowing();

private:
    enum class Phase { Idle, Loading, Loaded, Showing };

    void FinishLoading();

    Settings settings_;
    Random random_;
    RewardedVideoEvents events_;
    bool initialized_ = false;
    Phase phase_ = Phase::Idle;
    float secondsLeft_ = 0.0f;
};

}  // namespace tw
