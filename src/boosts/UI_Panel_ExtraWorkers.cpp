/*
 * Works out how many extra workers to offer and hands the same number to the ad controller, the
 * reward panel and the label. SetPanel reads the shortage from the HUD buttons once, so later
 * changes do not alter an open offer.
 */
#include "boosts/UI_Panel_ExtraWorkers.h"

#include <algorithm>

#include "boosts/Ads_Controller.h"
#include "boosts/UI_Hud_ADButtons.h"
#include "boosts/UI_Panel_Reward.h"
#include "factory/FloorBoosts.h"
#include "platform/ui/UiLabel.h"

namespace tw {

int UI_Panel_ExtraWorkers::Offered(int shortOfWorkers) {
    // 3 short give 30, 7 give 70 cut to 50, and 0 falls back to 10.
    const int count = std::min(kPerShortWorker * shortOfWorkers, kMost);
    return count > 0 ? count : kPerShortWorker;
}

void UI_Panel_ExtraWorkers::SetPanel() {
    offer.SetPanel();
    const UI_Hud_ADButtons* hud = UI_Hud_ADButtons::Instance();
    Ads_Controller* ads = Ads_Controller::Instance();
    const int count = Offered(hud != nullptr ? hud->notEnoughWorkersInProducers : 0);
    if (ads != nullptr) ads->extraworkers = count;
    // Captured by value, because the stored hook can outlive the local count.
    offer.beforeOffer = [count] {
        if (UI_Panel_Reward* reward = UI_Panel_Reward::Instance()) reward->currentValue = count;
    };
    if (UiLabel* workers = text_workers.Get()) {
        std::string text = "+";
        text += std::to_string(count);
        text += ' ';
        text += TranslatedText("workers");
        workers->text = text;
    }
}

}  // namespace tw
