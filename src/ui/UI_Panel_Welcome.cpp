/*
 * Fills the welcome-back panel and pays out the away income through one of three claims. Open and
 * Close go through the window manager, which calls SetPanel before it shows the panel and
 * ClosePanel as it closes it. Each claim tests its own conditions first and calls Claim last, so a
 * refused press does not start the guard. The plain claim pays and closes at once, while the other
 * two pass the claim on and do not close the panel themselves.
 */
#include "ui/UI_Panel_Welcome.h"

#include <algorithm>
#include <cstdio>

#include "boosts/Ads_Controller.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_VideoButton.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "state/Save_Load.h"
#include "ui/UI_Windows.h"

namespace tw {

void UI_Panel_Welcome::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Negative times count as zero. 93784 seconds give "01d 02h 03m 04s"; the days are not wrapped,
// the smaller units are.
std::string UI_Panel_Welcome::TimerFormatted(int seconds) {
    const int s = std::max(seconds, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%02dd %02dh %02dm %02ds", s / 86400, (s / 3600) % 24,
                  (s / 60) % 60, s % 60);
    return text;
}

// Part hours are dropped: 7199 gives 1, while 40000 gives 11 and is clamped to 10.
int UI_Panel_Welcome::SliderHours(int seconds) { return std::clamp(seconds / 3600, 0, 10); }

bool UI_Panel_Welcome::TripleAffordable() const {
    const DataBase* db = DataBase::Instance();
    return db != nullptr && db->gems >= kTriplePrice;
}

void UI_Panel_Welcome::Open() {
    // Claim refuses while this is false, and SetPanel does not set it.
    open = true;
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Welcome_Open();
}

void UI_Panel_Welcome::Close() {
    open = false;
    if (UI_Windows* windows = UI_Windows::Instance()) windows->Panel_Welcome_Close();
}

void UI_Panel_Welcome::SetPanel() {
    const Save_Load* save = Save_Load::Instance();
    const int away = save != nullptr ? save->secondsDifference : 0;
    if (UI_VideoButton* check = videoCheck.Get()) check->StartCheck("offline_income_x2");
    if (UiLabel* income = text_income.Get())
        income->text = IntegerSystem::Double_LargeFormat(
            save != nullptr ? save->offlineIncome : 0.0, "money", true);
    if (UiButton* triple = button_x3Income.Get()) triple->interactable = TripleAffordable();
    params_->Set("timerFormatted", TimerFormatted(away));
    if (LocalizedLabel* time = text_time.Get()) time->Bind("ui_welcome_time_10h_0", params_);
    if (UiSlider* slider = slider_time.Get())
        slider->SetValue(static_cast<float>(SliderHours(away)));
}

void UI_Panel_Welcome::ClosePanel() {
    // Cleared here too, because a close that starts in the window manager does not pass through
    // Close.
    open = false;
    if (UI_VideoButton* check = videoCheck.Get()) check->StopCheck();
}

bool UI_Panel_Welcome::Claim() {
    if (claimed || !open) return false;
    claimed = true;
    // The timer lifts the guard even if the panel stays open, so a claim that led to no payment
    // can be tried again.
    Invoke(kClaimGuard, [this] { claimed = false; });
    return true;
}

bool UI_Panel_Welcome::RaisedQueued() const {
    const UI_Panel_Reward* reward = UI_Panel_Reward::Instance();
    return reward != nullptr &&
           (reward->Queued("offline_income_x2") || reward->Queued("offline_income_x3"));
}

bool UI_Panel_Welcome::Continue() {
    Save_Load* save = Save_Load::Instance();
    if (save == nullptr || RaisedQueued() || !Claim()) return false;
    save->ClaimOfflineIncome(1.0);
    Close();
    return true;
}

bool UI_Panel_Welcome::GetX2Income() {
    Ads_Controller* ads = Ads_Controller::Instance();
    if (ads == nullptr || RaisedQueued() || !Claim()) return false;
    ads->ShowRewardedVideo("offline_income_x2");
    return true;
}

bool UI_Panel_Welcome::GetX3Income() {
    DataBase* db = DataBase::Instance();
    UI_Panel_Reward* reward = UI_Panel_Reward::Instance();
    if (db == nullptr || reward == nullptr || !TripleAffordable() || RaisedQueued() || !Claim())
        return false;
    // TripleAffordable has already been checked above, so the gems cover the price here.
    reward->AddReward("offline_income_x3");
    db->RemoveGems(kTriplePrice);
    reward->Open();
    return true;
}

}  // namespace tw
