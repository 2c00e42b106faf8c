/*
 * Sets up the boosts in two steps. Build creates the objects for the booster data, the ads and the
 * HUD buttons. Configure then finds the panels and the HUD through their Instance() accessors,
 * hands out prices, wires the offer buttons and builds the hidden video screen. It has to run
 * after Build and after the interface is built, because a panel, button or slot that it does not
 * find is skipped silently.
 */
#include "scenes/BoostsBuilder.h"

#include <array>
#include <string>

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
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiViewGroup.h"
#include "scenes/UiLayoutBuilder.h"
#include "ui/UI_Windows.h"

namespace tw {

void BoostsBuilder::Build(Scene& scene, const BoostSettings& settings) {
    scene.CreateObject("Boosters_Data").AddComponent<Boosters_Data>();
    GameObject& ads = scene.CreateObject("Ads_Controller");
    ads.AddComponent<Ads_Controller>().timer_investor_ad = settings.investorFirstSeconds;
    ads.AddComponent<RewardedAdAdapter>().adID_rewarded = settings.rewardedAdUnit;
    scene.CreateObject("UI_Hud_ADButtons").AddComponent<UI_Hud_ADButtons>();
}

namespace {

// Gives null when the panel has no instance, so Configure can skip that offer and still price the
// others. The pointer leads into the panel itself.
template <class P>
AdOffer* OfferOf() {
    P* panel = P::Instance();
    return panel != nullptr ? &panel->offer : nullptr;
}

// The HUD's offer buttons rest off the screen's right edge, where the layout
// puts them, and slide into its slots (slot_offer_<i>, from the top down);
// each opens its offer panel.
void WireHudButtons(Scene& scene) {
    UI_Hud_ADButtons* hud = UI_Hud_ADButtons::Instance();
    UI_Windows* windows = UI_Windows::Instance();
    if (hud == nullptr || windows == nullptr) return;
    struct Row {
        const char* name;
        void (UI_Windows::*open)();
    };
    // A row's index picks its slot: row 1, the producers, goes with slot_offer_1 and
    // hud->buttons[1]. With fewer rows than kButtons the remaining names would be null pointers.
    constexpr std::array<Row, UI_Hud_ADButtons::kButtons> kRows{{
        {"button_hud_extraWorkers", &UI_Windows::Panel_ExtraWorkers_Open},
        {"button_hud_expressProducers", &UI_Windows::Panel_ExpressProducer_Open},
        {"button_hud_expressEntrances", &UI_Windows::Panel_ExpressEntrance_Open},
        {"button_hud_expressDepartures", &UI_Windows::Panel_ExpressDeparture_Open},
    }};
    for (std::size_t b = 0; b < kRows.size(); ++b) {
        GameObject* object = scene.Find(kRows[b].name);
        GameObject* slot = scene.Find("slot_offer_" + std::to_string(b));
        if (object == nullptr || slot == nullptr) continue;
        UiRect* rect = object->GetComponent<UiRect>();
        hud->buttons[b] = rect;
        hud->position_reset = rect->anchoredPosition();
        hud->positions.push_back(slot->GetComponent<UiRect>()->anchoredPosition());
        object->AddComponent<UiViewGroup>();
        // The member pointer is copied out of the row, because kRows and b are gone by the time of
        // a press.
        if (UiButton* button = object->GetComponent<UiButton>())
            button->onPress.Subscribe(hud, [windows, open = kRows[b].open] { (windows->*open)(); });
    }
}

}  // namespace

void BoostsBuilder::Configure(Scene& scene, const BoostSettings& settings,
                              const UiLayout& videoScreen) {
    if (UI_Panel_Store* store = UI_Panel_Store::Instance())
        store->prices_moneyPacks = settings.moneyPackPrices;
    const std::array<AdOffer*, 4> offers{
        OfferOf<UI_Panel_ExtraWorkers>(), OfferOf<UI_Panel_ExpressProducer>(),
        OfferOf<UI_Panel_ExpressEntrance>(), OfferOf<UI_Panel_ExpressDeparture>()};
    // offerPrices follows the order of the array above, so offerPrices[2] is the price of the
    // entrance offer.
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (offers[i] != nullptr) offers[i]->bonusPrice = settings.offerPrices[i];
    WireHudButtons(scene);
    UiLayoutBuilder ui(scene, videoScreen);
    GameObject& layer = ui.Build();
    UI_VideoScreen& screen = layer.AddComponent<UI_VideoScreen>();
    screen.group = layer.AddComponent<UiViewGroup>();
    screen.text_countdown = ui.Element("text_countdown").GetComponent<LocalizedLabel>();
    // Starts hidden through the group, with alpha 0 and no input; the object's own active state is
    // not touched. The group must be assigned before this.
    screen.group->SetShown(false);
}

}  // namespace tw
