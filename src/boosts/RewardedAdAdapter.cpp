/*
 * Drives the rewarded-video service for one scene object: sets it up shortly after Start, polls it
 * once a frame, and turns its callbacks into two flags on the ad controller. Calls after setup
 * reach it through Service(), which stays null until Initialise has subscribed, so an early check,
 * show or load does nothing to the service. Two booleans, each cleared later by ClearAfter, keep
 * loads and shows from repeating too soon.
 */
#include "boosts/RewardedAdAdapter.h"

#include "boosts/Ads_Controller.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/Services.h"

namespace tw {

RewardedVideo* RewardedAdAdapter::Service() const {
    return initialised_ ? Services::Get().rewardedVideo : nullptr;
}

void RewardedAdAdapter::Start() {
    ads_controller = gameObject().GetComponent<Ads_Controller>();
    StartRoutine(Initialise());
}

Routine RewardedAdAdapter::Initialise() {
    co_await Wait(0.1f);
    RewardedVideo* service = Services::Get().rewardedVideo;
    if (service == nullptr) co_return;
    service->Initialize();
    Subscribe(*service);
    // Set after Subscribe, so no Poll or Load made here can run before the listener is in place.
    initialised_ = true;
    co_await Wait(0.1f);
    // Called directly and not through RequestGuardedLoad: a check made before setup may already
    // have taken the load guard, and it must not hold back the first load.
    CreateAndLoadRewardedAd();
}

void RewardedAdAdapter::Subscribe(RewardedVideo& service) {
    RewardedVideo::Listener listener;
    listener.onLoaded = [] { LogInfo("HandleRewardedAdLoaded event received"); };
    listener.onFailedToLoad = [this](const std::string& /*error*/) { RequestGuardedLoad(); };
    listener.onClosed = [this] {
        LogInfo("HandleRewardedAdClosed event received");
        if (Ads_Controller* ads = ads_controller.Get()) ads->rewardedVideoPauseAfterClose = true;
    };
    listener.onEarnedReward = [this](const std::string& type, double amount) {
        LogInfo("HandleRewardedAdRewarded event received for " + std::to_string(amount) + " " +
                type);
        if (Ads_Controller* ads = ads_controller.Get()) ads->rewardedVideoFinished = true;
    };
    service.SetListener(std::move(listener));
}

// The service outlives the scene: it must not call back into a destroyed adapter.
void RewardedAdAdapter::OnDestroy() {
    if (RewardedVideo* service = Service()) service->SetListener({});
}

void RewardedAdAdapter::Update() {
    if (RewardedVideo* service = Service()) service->Poll(scene().time().unscaledDeltaTime);
}

void RewardedAdAdapter::CreateAndLoadRewardedAd() {
    if (RewardedVideo* service = Service()) service->Load(adID_rewarded);
}

void RewardedAdAdapter::RequestGuardedLoad() {
    if (adrequested) return;
    CreateAndLoadRewardedAd();
    adrequested = true;
    StartRoutine(ClearAfter(kLoadGuard, &RewardedAdAdapter::adrequested));
}

bool RewardedAdAdapter::CheckIfRewardedIsLoaded() {
    const RewardedVideo* service = Service();
    if (service != nullptr && service->IsLoaded()) return true;
    RequestGuardedLoad();
    return false;
}

bool RewardedAdAdapter::ShowRewardedVideo() {
    RewardedVideo* service = Service();
    if (blockRewarded || service == nullptr) return false;
    // The guard is taken before the loaded check, so a press that finds no video also uses it up:
    // pressed at 0 s and again at 1 s, the second press returns false at once.
    blockRewarded = true;
    StartRoutine(ClearAfter(kShowGuard, &RewardedAdAdapter::blockRewarded));
    if (!service->IsLoaded()) {
        RequestGuardedLoad();
        return false;
    }
    service->Show();
    return true;
}

// The member pointer lets one routine clear either guard flag.
Routine RewardedAdAdapter::ClearAfter(float seconds, bool RewardedAdAdapter::*flag) {
    co_await WaitUnscaled(seconds);
    this->*flag = false;
}

}  // namespace tw
