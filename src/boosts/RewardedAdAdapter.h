#pragma once
// Keeps one rewarded video loaded from the rewarded-video service and shows
// it for the ad controller on the same object. The service's events only set
// flags on the controller; the grant happens later in the game's own frame.
//
// A load is requested at most once per 5 s (a failed load or a check that
// finds none loaded); a second show within 2 s is ignored. The adapter polls
// the service once a frame with the frame's unscaled time.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class Ads_Controller;
class RewardedVideo;

class RewardedAdAdapter : public Component {
public:
    static constexpr float kLoadGuard = 5.0f;
    static constexpr float kShowGuard = 2.0f;

    Ref<Ads_Controller> ads_controller;
    bool adrequested = false;
    std::string adID_rewarded = "rewarded-stand-in";  // a setting (data/boosts.json)
    bool blockRewarded = false;

    bool CheckIfRewardedIsLoaded();
    // True when a loaded video started to show.
    bool ShowRewardedVideo();
    void CreateAndLoadRewardedAd();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    RewardedVideo* Service() const;
    void RequestGuardedLoad();
    void Subscribe(RewardedVideo& service);

    Routine Initialise();
    Routine ClearAfter(float seconds, bool RewardedAdAdapter::*flag);

    bool initialised_ = false;
};

}  // namespace tw
