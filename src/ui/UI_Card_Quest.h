#pragma once
// One quest card: the quest's title, its reward, a progress bar with the
// percentage and the claim button, enabled once the quest is done. A claim
// pays once: the card ignores presses until its next quest slides in.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class DataBase;
class UI_Hud;
class UI_Panel_Quests;
class UiButton;
class UiImage;
class UiLabel;
class UiRect;

class UI_Card_Quest : public Component {
public:
    static constexpr float kSlideStartX = -2500.0f;
    static constexpr float kNextQuestDelay = 1.0f;

    Ref<DataBase> dataBase;
    Ref<UI_Hud> ui_hud;
    Ref<UI_Panel_Quests> ui_panel_quests;
    Ref<UiRect> rect;
    Ref<UiLabel> text_title, text_reward_0, text_reward_1, text_claim, text_completion;
    Ref<UiImage> img_chart_completion;
    Ref<UiButton> button_claim;
    int quest_idx = -1;
    int card_idx = 0;
    int reward = 0;
    float contentTargetIn = 0.0f;
    float contentTargetOut = 2500.0f;
    float contentMoveDuration = 0.5f;
    bool claimed = false;

    void SetCard(int _questIDX, const std::string& _title, int _reward, float _completion);
    void SetTitle(const std::string& _title);
    void UpdateCard(float _completion) { UpdateCompletion(_completion); }
    void UpdateCompletion(float _completion);
    void SetCompletionStatus(float _completion);
    void ClaimReward();
    // A second after a claim: the card's next quest.
    void IncrementQuest();

    void Awake() override;
    void Start() override;

private:
    void FetchReferences();
    Vec2 ClaimPointOnHud(const UI_Hud& hud) const;
    void SlideTo(float x, bool fromStart);
};

}  // namespace tw
