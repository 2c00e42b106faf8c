/*
 * Prices the investor's offer and lets one press either take it for a video or turn it down.
 * SetPanel fixes the amount in profit, which both the label and the reward panel use, so a change
 * in car values does not alter an open offer. The two buttons share buttonBlocked: the first
 * accepted press locks both until SetPanel runs again.
 */
#include "boosts/UI_Panel_Investor.h"

#include <algorithm>

#include "boosts/Ads_Controller.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_VideoButton.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"

namespace tw {

double UI_Panel_Investor::Offer() {
    const DataBase* db = DataBase::Instance();
    const F_Office* office = F_Office::Instance();
    if (db == nullptr || office == nullptr) return 0.0;
    // Built producers are taken to be the first ones in the list, and the smaller number keeps the
    // index inside it.
    const int built = std::min(office->buildedProducersInt, static_cast<int>(db->producers.size()));
    double sum = 0.0;
    for (int p = 0; p < built; ++p) {
        // Two producers with car values 100 and 250 add 4000 + 10000 = 14000.
        if (const F_Producer* producer = db->producers[static_cast<std::size_t>(p)].Get())
            sum += kCarValues * producer->totalCarValue;
    }
    return sum;
}

void UI_Panel_Investor::SetPanel() {
    buttonBlocked = false;
    profit = Offer();
    if (UiLabel* text = text_profit.Get())
        text->text = IntegerSystem::Double_LargeFormat(profit, "money", false);
    if (UI_VideoButton* check = videoCheck.Get()) check->StartCheck("investor");
}

void UI_Panel_Investor::ClosePanel() {
    if (UI_VideoButton* check = videoCheck.Get()) check->StopCheck();
}

bool UI_Panel_Investor::Button_WatchAD() {
    Ads_Controller* ads = Ads_Controller::Instance();
    if (ads == nullptr || buttonBlocked) return false;
    buttonBlocked = true;
    // Stored before the video is requested, so the amount is in place whenever the result arrives.
    if (UI_Panel_Reward* reward = UI_Panel_Reward::Instance()) reward->currentValue = profit;
    ads->ShowRewardedVideo("investor");
    return true;
}

bool UI_Panel_Investor::Button_Negative() {
    Ads_Controller* ads = Ads_Controller::Instance();
    if (ads == nullptr || buttonBlocked) return false;
    buttonBlocked = true;
    ads->Close_Investor();
    return true;
}

}  // namespace tw
