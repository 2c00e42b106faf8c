/*
 * Runs a quest card through its cycle: SetCard fills it and slides it in, UpdateCompletion follows
 * the progress, and ClaimReward pays and slides it out. A delayed IncrementQuest then asks the
 * quest panel to show the next quest for this card position. `claimed` guards the stretch between
 * payment and the next SetCard. `quest_idx` names the quest whose level is raised, while
 * `card_idx` is the card's place in the panel and indexes its badge arrays.
 */
#include "ui/UI_Card_Quest.h"

#include <cmath>
#include <cstdio>

#include "factory/FloorBoosts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "ui/PanelSlide.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_Quests.h"

namespace tw {

namespace {

void Show(const Ref<UiLabel>& label, bool shown) {
    if (UiLabel* l = label.Get()) l->gameObject().SetActive(shown);
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (UiLabel* l = label.Get()) l->text = text;
}

}  // namespace

// Cached early because SlideTo does nothing without it.
void UI_Card_Quest::Awake() { rect = gameObject().GetComponent<UiRect>(); }

void UI_Card_Quest::FetchReferences() {
    if (!dataBase) dataBase = DataBase::Instance();
    if (!ui_hud) ui_hud = UI_Hud::Instance();
    if (!ui_panel_quests) ui_panel_quests = UI_Panel_Quests::Instance();
}

void UI_Card_Quest::Start() { FetchReferences(); }

void UI_Card_Quest::SetCard(int _questIDX, const std::string& _title, int _reward,
                            float _completion) {
    quest_idx = _questIDX;
    reward = _reward;
    SetTitle(_title);
    const std::string gems = IntegerSystem::Double_ShortFormat(reward, "gems", true, true);
    SetText(text_reward_0, gems);
    SetText(text_reward_1, TranslatedText("reward") + " " + gems);
    Show(text_reward_1, false);
    UpdateCompletion(_completion);
    // Enters from kSlideStartX, whatever position the previous quest's exit left the card in.
    SlideTo(contentTargetIn, true);
    // Opens the card for claims again; ClaimReward sets the flag.
    claimed = false;
}

void UI_Card_Quest::SetTitle(const std::string& _title) { SetText(text_title, _title); }

void UI_Card_Quest::UpdateCompletion(float _completion) {
    if (UiImage* chart = img_chart_completion.Get()) chart->fillAmount = _completion;
    char percent[16];
    // Takes a fraction and prints whole percent: 0.25 gives "25%". The chart uses the fraction
    // directly.
    std::snprintf(percent, sizeof percent, "%.0f%%", static_cast<double>(_completion) * 100.0);
    SetText(text_completion, percent);
    SetCompletionStatus(_completion);
}

void UI_Card_Quest::SetCompletionStatus(float _completion) {
    // Done means exactly 1.0f, so callers need to pass completion capped at 1. The two reward
    // labels are alternatives: the short one goes with the claim button, the one with the word in
    // front is for unfinished quests.
    const bool done = _completion == 1.0f;
    if (UiButton* button = button_claim.Get()) button->interactable = done;
    Show(text_claim, done);
    Show(text_reward_0, done);
    Show(text_reward_1, !done);
}

void UI_Card_Quest::ClaimReward() {
    if (claimed) return;
    FetchReferences();
    // Set before the payment, so another press during the slide-out returns above and the gems are
    // added once.
    claimed = true;
    if (DataBase* db = dataBase.Get()) {
        db->AddGems(reward);
        // Keeps the balance a whole number after the addition.
        db->gems = std::nearbyint(static_cast<float>(db->gems));
    }
    if (UI_Hud* hud = ui_hud.Get()) {
        hud->UpdateGemsText();
        hud->CoinPopupsEffect(reward, ClaimPointOnHud(*hud));
    }
    if (UI_Panel_Quests* panel = ui_panel_quests.Get()) {
        // Raised now, a second before IncrementQuest asks the panel for the next quest.
        panel->RaiseQuestLevel(quest_idx);
        // Claimed: no longer a reason for the exclamation mark, also if the
        // panel closes before the next quest is drawn.
        if (card_idx >= 0 && card_idx < UI_Panel_Quests::kCards)
            panel->cardBadgePending[static_cast<std::size_t>(card_idx)] = 0;
    }
    SlideTo(contentTargetOut, false);
    // The slide-out takes 0.5 s by default, so the card has left before its content is replaced at
    // 1 s.
    Invoke(kNextQuestDelay, [this] { IncrementQuest(); });
}

// The claim button's centre in the HUD's layer units: the panel's layer has
// a reference size of its own, so its units differ from the HUD's.
Vec2 UI_Card_Quest::ClaimPointOnHud(const UI_Hud& hud) const {
    const UiRect* from = button_claim ? button_claim->gameObject().GetComponent<UiRect>() : nullptr;
    const UiRect* to = hud.gameObject().GetComponent<UiRect>();
    if (from == nullptr || to == nullptr) return Vec2(0.0f);
    UiCanvas& canvas = scene().ui();
    const float hudScale = canvas.ScaleFactorOf(*to);
    // Goes from panel units to HUD units through the ratio of the scales: at 1.5 for the panel and
    // 1.0 for the HUD, (200, 100) becomes (300, 150). A HUD scale of 0 would divide by zero, so
    // the ratio falls back to 1.
    const float scale = hudScale > 0.0f ? canvas.ScaleFactorOf(*from) / hudScale : 1.0f;
    return from->CanvasBox().Center() * scale;
}

void UI_Card_Quest::IncrementQuest() {
    UI_Panel_Quests* panel = ui_panel_quests.Get();
    if (panel == nullptr) return;
    panel->ShowQuest(card_idx);
    if (card_idx >= 0 && card_idx < UI_Panel_Quests::kCards)
        panel->cardBadgeShowed[static_cast<std::size_t>(card_idx)] = 0;
}

void UI_Card_Quest::SlideTo(float x, bool fromStart) {
    UiRect* r = rect.Get();
    if (r == nullptr) return;
    const float y = r->anchoredPosition().y;
    // Only the incoming slide jumps first; the outgoing one continues from where the card stands.
    // The height stays the same in both.
    if (fromStart) panel_slide::JumpTo(r, Vec2(kSlideStartX, y));
    panel_slide::Slide(r, Vec2(x, y), contentMoveDuration);
}

}  // namespace tw
