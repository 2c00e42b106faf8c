/*
 * Covers the screen with the new car type during a prestige and uncovers it afterwards. ShowPanel
 * shows the view group at once and lets the card rise; HidePanel fills in the same kind of
 * content, lets touches through and fades the group out after a short hold. Both go through Fill,
 * and fade_ holds the one fade that may run.
 */
#include "ui/UI_Panel_Prestige_Reset.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/UiViewGroup.h"
#include "state/DataBase.h"
#include "ui/UI_Panel_Prestige.h"

namespace tw {

void UI_Panel_Prestige_Reset::Awake() {
    instance_ = this;
    cg = gameObject().GetComponent<UiViewGroup>();
}

void UI_Panel_Prestige_Reset::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UI_Panel_Prestige_Reset::Fill(int level) {
    if (!dataBase) dataBase = DataBase::Instance();
    if (!ui_panel_prestige) ui_panel_prestige = UI_Panel_Prestige::Instance();
    const UI_Panel_Prestige* panel = ui_panel_prestige.Get();
    const DataBase* db = dataBase.Get();
    // Without the prestige panel or the database the old content stays, yet the callers still show
    // or fade the cover.
    if (panel == nullptr || db == nullptr) return;
    if (UiLabel* label = text_carType.Get()) label->text = panel->TitleOf(level);
    if (UiLabel* label = text_earnings.Get()) label->text = panel->EarningsOf(level);
    if (UiImage* image = image_carType.Get()) image->picture = panel->PictureOf(level);
}

void UI_Panel_Prestige_Reset::ShowPanel(int _idx) {
    Fill(_idx);
    anim = "prestigePanel_reset";
    // A fade still running would go on lowering the alpha of the cover being shown.
    scene().tweens().Kill(fade_);
    if (UiViewGroup* group = cg.Get()) group->SetShown(true);
    if (UiRect* card = content.Get()) {
        // The laid-out position is both the base of the offset and the target: a card at y 100
        // starts at -300 and rises back to 100.
        const Vec2 place = card->anchoredPosition();
        card->SetAnchoredPosition(place + Vec2(0.0f, kRiseFrom));
        TweenAnchoredPosition(*card, place, kRise, Ease::OutBack);
    }
}

void UI_Panel_Prestige_Reset::HidePanel(int _idx) {
    Fill(_idx);
    anim = "prestigePanel_hide";
    if (UiViewGroup* group = cg.Get()) {
        // Touches are released at once, not after the 0.8 s hold and 0.6 s fade.
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    Fade(kHeldAlpha, 0.0f, kFadeOut, kHoldBeforeHide);
}

void UI_Panel_Prestige_Reset::Fade(float from, float to, float duration, float delay) {
    UiViewGroup* group = cg.Get();
    if (group == nullptr) return;
    TweenService& tweens = scene().tweens();
    tweens.Kill(fade_);
    // Set now because the tween waits out its delay first; the cover holds this alpha until then.
    group->alpha = from;
    // The callbacks hold a reference to the group instead of this, and both check it, so a group
    // that is gone is left alone.
    Ref<UiViewGroup> target = cg;
    fade_ = tweens.To<float>(
        gameObject(), [target] { return target ? target->alpha : 0.0f; },
        [target](const float& alpha) {
            if (UiViewGroup* g = target.Get()) g->alpha = alpha;
        },
        to, duration, Ease::InOutQuad, TweenOptions{delay, false, {}});
}

}  // namespace tw
