/*
 * Polls Ads_Controller for a loaded video and shows the result on the button: enabled with its
 * icon when ready, disabled with dots while waiting.
 */
#include "boosts/UI_VideoButton.h"

#include "boosts/Ads_Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"

namespace tw {

void UI_VideoButton::StartCheck(const std::string& kind) {
    if (Checking()) return;
    check_ = StartRoutine(Check(kind));
}

void UI_VideoButton::StopCheck() {
    StopRoutine(check_);
    // The stopped loop can no longer hide the dots itself.
    if (GameObject* dots = animDots.Get()) dots->SetActive(false);
}

void UI_VideoButton::ShowReady(bool ready) {
    if (UiButton* b = button.Get()) b->interactable = ready;
    if (GameObject* dots = animDots.Get()) dots->SetActive(!ready);
    if (GameObject* icon = icon_ad.Get()) icon->SetActive(ready);
}

// Taken by value: the coroutine keeps using the text after StartCheck's reference may have gone.
Routine UI_VideoButton::Check(std::string kind) {
    for (;;) {
        Ads_Controller* ads = Ads_Controller::Instance();
        ShowReady(ads != nullptr && ads->CheckIfAdLoaded(kind));
        co_await Wait(kCheckInterval);
    }
}

}  // namespace tw
