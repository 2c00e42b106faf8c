#include "scenes/BoostsBuilder.h"

#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/RewardedAdAdapter.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "platform/scene/Scene.h"

namespace tw {

void BoostsBuilder::Build(Scene& scene) {
    scene.CreateObject("Boosters_Data").AddComponent<Boosters_Data>();
    GameObject& ads = scene.CreateObject("Ads_Controller");
    ads.AddComponent<Ads_Controller>();
    ads.AddComponent<RewardedAdAdapter>();
    scene.CreateObject("UI_Hud_ADButtons").AddComponent<UI_Hud_ADButtons>();
}

}  // namespace tw
