/*
 * Shows the ladder of video rewards and starts the video for the one step currently due.
 * Ads_Controller holds the progress: its revX2Lvl is used as the number of steps already claimed
 * and so also as the index of the next slot. SetPanel draws the slots around that index and lets
 * only that slot's UI_VideoButton poll for a video; WatchAD accepts the same slot only. ClosePanel
 * has to stop the polling, which otherwise repeats without end.
 */
#include "boosts/UI_Panel_x2AD.h"

#include "boosts/Ads_Controller.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_VideoButton.h"
#include "factory/FloorBoosts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"

namespace tw {

namespace {

struct Slot {
    const char* kind;
    const char* key;
    const char* amount;
};

// Rows are in ladder order, which differs from the digit in the kind: slot 1 is rev_x2_3. The
// amount is markup appended directly to the translated word.
constexpr std::array<Slot, UI_Panel_x2AD::kSlots> kSlotsTable{{
    {"rev_x2_0", "revenue", "<color=#91A8C8><size=180%> +1h</size>"},
    {"rev_x2_3", "coins", "<color=#FFCE3B><size=180%> +15"},
    {"rev_x2_1", "revenue", "<color=#61A8C8><size=180%> +2h</size>"},
    {"rev_x2_4", "coins", "<color=#FFCE3B><size=180%>+30"},
    {"rev_x2_2", "revenue", "<color=#01A8C8><size=180%> +3h</size>"},
}};

bool Known(int slot) { return slot >= 0 && slot < UI_Panel_x2AD::kSlots; }

}  // namespace

const char* UI_Panel_x2AD::SlotKind(int slot) {
    return Known(slot) ? kSlotsTable[static_cast<std::size_t>(slot)].kind : "";
}

std::string UI_Panel_x2AD::SlotText(int slot) {
    if (!Known(slot)) return {};
    const Slot& row = kSlotsTable[static_cast<std::size_t>(slot)];
    std::string text = TranslatedText(row.key);
    text += row.amount;
    return text;
}

void UI_Panel_x2AD::SetPanel() {
    open = true;
    const Ads_Controller* ads = Ads_Controller::Instance();
    const int level = ads != nullptr ? ads->revX2Lvl : 0;
    ShowTimes();
    // StartCheck ignores a call while a check runs, so an old check must end before a new one can
    // begin.
    StopChecks();
    for (int s = 0; s < kSlots; ++s) {
        const std::size_t at = static_cast<std::size_t>(s);
        if (GameObject* claimed = texts_claimed[at].Get()) claimed->SetActive(s < level);
        if (UiLabel* desc = texts_desc[at].Get()) desc->text = SlotText(s);
        UI_VideoButton* video = buttons_AD[at].Get();
        if (video == nullptr) continue;
        video->gameObject().SetActive(s >= level);  // a claimed slot shows its mark instead
        // With revX2Lvl 2, slots 0 and 1 are marked claimed, slot 2 waits for its check to enable
        // it, and 3 and 4 stay disabled.
        if (UiButton* button = video->button.Get()) button->interactable = false;
        if (GameObject* icon = video->icon_ad.Get()) icon->SetActive(s > level);
        if (s == level) video->StartCheck(SlotKind(s));
    }
}

void UI_Panel_x2AD::ShowTimes() {
    const Ads_Controller* ads = Ads_Controller::Instance();
    if (ads == nullptr) return;
    if (UiSlider* slider = slider_time.Get())
        slider->SetValue(static_cast<float>(ads->timer_rev_x2_ad));
    if (UiLabel* time = text_time.Get())
        time->text = Ads_Controller::BoostTimeText(ads->timer_rev_x2_ad);
    if (UiLabel* reset = text_x2ResetTimer.Get()) {
        std::string text;
        if (ads->revX2Lvl > 0) {
            text = TranslatedText("ui_panel_x2_resets");
            text += ' ';
            text += Ads_Controller::ResetTimeText(ads->timer_rev_x2_reset);
        }
        reset->text = text;
    }
}

void UI_Panel_x2AD::StopChecks() {
    for (const Ref<UI_VideoButton>& video : buttons_AD)
        if (UI_VideoButton* v = video.Get()) v->StopCheck();
}

void UI_Panel_x2AD::ClosePanel() {
    open = false;
    StopChecks();
}

bool UI_Panel_x2AD::WatchAD(int slot) {
    Ads_Controller* ads = Ads_Controller::Instance();
    if (ads == nullptr || !Known(slot) || slot != ads->revX2Lvl) return false;
    const int gems = Ads_Controller::LadderGems(SlotKind(slot));
    UI_Panel_Reward* reward = UI_Panel_Reward::Instance();
    // Set before the video, since the queue copies currentValue when the reward is added; steps
    // without gems leave it untouched.
    if (gems > 0 && reward != nullptr) reward->currentValue = gems;
    ads->ShowRewardedVideo(SlotKind(slot));
    // True means the video was requested, not that it was watched.
    return true;
}

}  // namespace tw
