#include "scenes/BoostsBuilder.h"

#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/RewardedAdAdapter.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "platform/scene/Scene.h"

namespace tw {

void BoostsBuilder::Build(Scene& scene, const BoostSettings& settings) {
    scene.CreateObject("Boosters_Data").AddComponent<Boosters_Data>();
    GameObject& ads = scene.CreateObject("Ads_Controller");
    ads.AddComponent<Ads_Controller>().timer_investor_ad = settings.investorFirstSeconds;
    ads.AddComponent<RewardedAdAdapter>().adID_rewarded = settings.rewardedAdUnit;
    scene.CreateObject("UI_Hud_ADButtons").AddComponent<UI_Hud_ADButtons>();
}

}  // namespace tw
