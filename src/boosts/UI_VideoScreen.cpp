/*
 * Polls the rewarded video service every frame and shows the layer while time is left, rebinding
 * the countdown label only when the whole second changes.
 */
#include "boosts/UI_VideoScreen.h"

#include <cmath>
#include <string>

#include "platform/services/RewardedVideo.h"
#include "platform/services/Services.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {

void UI_VideoScreen::Update() {
    const RewardedVideo* video = Services::Get().rewardedVideo;
    const float left = video != nullptr ? video->ShowSecondsLeft() : 0.0f;
    if ((left > 0.0f) != shown_) Show(left > 0.0f);
    if (!shown_) return;
    // Rounds up, so 2.1 s left reads 3 and a shown countdown never reads 0.
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds == secondsShown_) return;
    secondsShown_ = seconds;
    params_->Set("0", std::to_string(seconds));
    if (LocalizedLabel* countdown = text_countdown.Get())
        countdown->Bind("video_countdown", params_);
}

void UI_VideoScreen::Show(bool shown) {
    shown_ = shown;
    // Shown seconds are at least 1, so -1 forces a fresh bind.
    secondsShown_ = -1;
    if (UiViewGroup* layer = group.Get()) layer->SetShown(shown);
}

}  // namespace tw
