/*
 * Polls the notice queue every frame and shows its front entry in the strip. The entry stays
 * queued while it is on screen and is taken off only once its time is up.
 */
#include "ui/UI_Notice.h"

#include "platform/scene/Scene.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/Services.h"

namespace tw {

void UI_Notice::Start() {
    if (GameObject* strip = panel.Get()) strip->SetActive(false);
}

// Unscaled time: a notice stays as long whatever speed the game runs at.
void UI_Notice::Update() {
    PlayerNotices* notices = Services::Get().notices;
    if (notices == nullptr) return;
    notices->CollectFrom(Services::Get().store);
    GameObject* strip = panel.Get();
    UiLabel* label = text.Get();
    if (strip == nullptr || label == nullptr) return;
    if (strip->activeSelf()) {
        shownFor_ += scene().time().unscaledDeltaTime;
        if (shownFor_ < kShowSeconds) return;
        notices->Take();
        strip->SetActive(false);
    }
    // Also reached in the frame that took the last notice, so a waiting one follows without a gap.
    if (const PlayerNotice* next = notices->Front()) {
        label->text = next->Text(Services::Get().localization);
        shownFor_ = 0.0f;
        strip->SetActive(true);
    }
}

}  // namespace tw
