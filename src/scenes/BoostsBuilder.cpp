#include "scenes/BoostsBuilder.h"

#include <array>

#include "boosts/Ads_Controller.h"
#include "boosts/Boosters_Data.h"
#include "boosts/RewardedAdAdapter.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "boosts/UI_Panel_ExpressDeparture.h"
#include "boosts/UI_Panel_ExpressEntrance.h"
#include "boosts/UI_Panel_ExpressProducer.h"
#include "boosts/UI_Panel_ExtraWorkers.h"
#include "boosts/UI_Panel_Store.h"
#include "boosts/UI_VideoScreen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiViewGroup.h"
#include "scenes/UiLayoutBuilder.h"

namespace tw {

void BoostsBuilder::Build(Scene& scene, const BoostSettings& settings) {
    scene.CreateObject("Boosters_Data").AddComponent<Boosters_Data>();
    GameObject& ads = scene.CreateObject("Ads_Controller");
    ads.AddComponent<Ads_Controller>().timer_investor_ad = settings.investorFirstSeconds;
    ads.AddComponent<RewardedAdAdapter>().adID_rewarded = settings.rewardedAdUnit;
    scene.CreateObject("UI_Hud_ADButtons").AddComponent<UI_Hud_ADButtons>();
}

namespace {

template <class P>
AdOffer* OfferOf() {
    P* panel = P::Instance();
    return panel != nullptr ? &panel->offer : nullptr;
}

}  // namespace

void BoostsBuilder::Configure(Scene& scene, const BoostSettings& settings,
                              const UiLayout& videoScreen) {
    if (UI_Panel_Store* store = UI_Panel_Store::Instance())
        store->prices_moneyPacks = settings.moneyPackPrices;
    const std::array<AdOffer*, 4> offers{
        OfferOf<UI_Panel_ExtraWorkers>(), OfferOf<UI_Panel_ExpressProducer>(),
        OfferOf<UI_Panel_ExpressEntrance>(), OfferOf<UI_Panel_ExpressDeparture>()};
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i] != nullptr) offers[i]->bonusPrice = settings.offerPrices[i];
    UiLayoutBuilder ui(scene, videoScreen);
    GameObject& layer = ui.Build();
    UI_VideoScreen& screen = layer.AddComponent<UI_VideoScreen>();
    screen.group = layer.AddComponent<UiViewGroup>();
    screen.text_countdown = ui.Element("text_countdown").GetComponent<LocalizedLabel>();
    screen.group->SetShown(false);
}

}  // namespace tw
