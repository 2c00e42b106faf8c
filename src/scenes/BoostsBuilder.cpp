#include "scenes/BoostsBuilder.h"

#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/RewardedAdAdapter.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "platform/scene/Scene.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw {

void BoostsBuilder::Build(Scene& scene) {
    scene.CreateObject("Boosters_Data").AddComponent<Boosters_Data>();
    GameObject& ads = scene.CreateObject("Ads_Controller");
    ads.AddComponent<Ads_Controller>();
    ads.AddComponent<RewardedAdAdapter>();
    scene.CreateObject("UI_Panel_Store").AddComponent<UI_Panel_Store>();
    scene.CreateObject("UI_Panel_Reward").AddComponent<UI_Panel_Reward>();
    scene.CreateObject("UI_Panel_Welcome").AddComponent<UI_Panel_Welcome>();
    scene.CreateObject("UI_Hud_ADButtons").AddComponent<UI_Hud_ADButtons>();
}

}  // namespace tw
