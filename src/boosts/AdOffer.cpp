/*
 * Carries one opening of an offer from SetPanel to a single accepted press, then hands the reward
 * kind to Ads_Controller. SetPanel must run at each opening, because it clears the block that the
 * last press set.
 */
#include "boosts/AdOffer.h"

#include <cstdio>

#include "boosts/Ads_Controller.h"
#include "boosts/UI_VideoButton.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "state/DataBase.h"

namespace tw {

namespace {

bool Affordable(int price) {
    const DataBase* db = DataBase::Instance();
    return db != nullptr && db->gems >= price;
}

}  // namespace

void AdOffer::SetPanel() {
    buttonBlocked = false;
    if (DataBase* db = DataBase::Instance()) db->AddGems(0.0);  // the HUD's gem label
    if (UiLabel* price = text_price.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "<sprite=1> %d", bonusPrice);
        price->text = text;
    }
    if (UiButton* buy = button_buy.Get()) buy->interactable = Affordable(bonusPrice);
    if (UI_VideoButton* check = videoCheck.Get()) check->StartCheck(kind);
}

void AdOffer::ClosePanel() {
    if (UI_VideoButton* check = videoCheck.Get()) check->StopCheck();
}

bool AdOffer::Take() {
    if (buttonBlocked) return false;
    buttonBlocked = true;
    if (beforeOffer) beforeOffer();
    return true;
}

bool AdOffer::Button_WatchAD() {
    Ads_Controller* ads = Ads_Controller::Instance();
    if (ads == nullptr || !Take()) return false;
    ads->ShowRewardedVideo(kind);
    return true;
}

bool AdOffer::Button_Buy() {
    Ads_Controller* ads = Ads_Controller::Instance();
    DataBase* db = DataBase::Instance();
    // Take stands last because it uses up the press: with 10 gems against a price of 15 the test
    // stops before it, and the panel still accepts another button.
    if (ads == nullptr || db == nullptr || !Affordable(bonusPrice) || !Take()) return false;
    // SetRewardWindow reads currentPlacement, so the kind goes in first.
    ads->currentPlacement = kind;
    ads->SetRewardWindow();
    db->RemoveGems(bonusPrice);
    return true;
}

bool AdOffer::Button_Negative() {
    Ads_Controller* ads = Ads_Controller::Instance();
    if (ads == nullptr || buttonBlocked) return false;
    // A decline sets the block itself, since Take would also run beforeOffer.
    buttonBlocked = true;
    ads->Close(kind);
    return true;
}

}  // namespace tw
