#pragma once
// The quests panel: three cards, each with one quest drawn at random from
// those the factory can work on now. Progress is measured every 5 s and when
// the panel opens; a claim pays gems, raises the quest's level (its last
// level completes it for good) and, a second later, draws the card's next
// quest. A banner on the HUD and a bobbing exclamation mark on the quests
// button tell of claimable quests. Quest levels survive a prestige.
//
// The claimed quest's level is raised at the claim itself, not with the
// redraw a second later, so a save in between (quit, pause, the 30 s save, a
// prestige) never keeps the paid gems with the old level: that quest would
// be paid again.
#include <vector>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/services/LocalizationParams.h"
#include "platform/tween/TweenService.h"
#include "ui/UI_Panel.h"

namespace tw {

class D_Con;
class DataBase;
class F_Office;
class UI_Card_Quest;
class UI_Panel_Tutorial;
class UiRect;

class UI_Panel_Quests : public UI_Panel<UI_Panel_Quests> {
public:
    static constexpr int kCards = 3;
    static constexpr float kCheckInterval = 5.0f;
    static constexpr float kBadgeHeight = 141.4f;
    static constexpr float kBadgeWidth = 900.0f;
    static constexpr float kBadgeGrow = 0.6f;
    static constexpr float kBadgeShrinkAfter = 2.0f;
    static constexpr float kBadgeHideAfter = 2.3f;
    static constexpr float kMarkLow = 28.0f;
    static constexpr float kMarkHigh = 57.0f;
    static constexpr float kMarkMove = 0.6f;

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    Ref<F_Office> f_Office;
    Ref<UI_Panel_Tutorial> ui_panel_Tutorial;
    std::vector<Ref<UI_Card_Quest>> cards;  // card positions 0, 1, 2
    std::vector<int> quest_lvl_productions = std::vector<int>(9, 0);
    std::vector<int> quest_lvl_upgrades = std::vector<int>(9, 0);
    std::vector<int> quest_completed = std::vector<int>(21, 0);
    int quest_lvl_buildProducer = 1;
    int quest_lvl_parking = 1;
    int quest_lvl_parkingBooth = 1;
    int quest_lvl_buildEntrance = 1;
    int quest_lvl_buildDeparture = 1;
    std::vector<int> values_producers_upgrade;
    std::vector<int> values_producers_production;
    std::vector<int> freeQuests;
    std::vector<int> activeQuestsNr{-1, -1, -1};
    std::vector<int> cardBadgePending{0, 0, 0};
    std::vector<int> cardBadgeShowed{0, 0, 0};
    Ref<UiRect> exclamationMark_icon;
    Ref<UiRect> questCompletionBadge;
    LocalizationParams localManager;
    bool isUp = false;
    bool animActive = false;

    void SetPanel();
    void ClosePanel();
    void DecrementQuests();
    void CountFreeQuests();
    void ShowQuest(int _pos);
    void UpdateActiveQuests();
    void UpdateQuest(int _p, int _cardIDX);
    // Raises the level of quest _p (completing it at its last level), then
    // draws card _cardIDX's next quest.
    void IncrementQuest(int _p, int _cardIDX);
    // The level rise of IncrementQuest alone: a claim makes it at once.
    void RaiseQuestLevel(int _p);
    float CheckQuestCompletion(int _p, int _cardIDX);
    void ShowQuestCompletionBadge();
    void ShrinkQuestCompletionBadge();
    void HideQuestCompletionbadge();

    int QuestLevel(int _p);
    // Claims since the game was new, read from the levels (they survive reloads and prestiges).
    int ClaimedQuests();
    // The translated title of quest _p at its level.
    std::string QuestTitle(int _p);

    void Save();
    void Save_New();
    void Load();
    void Load_New();

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    int& LevelField(int _p);
    void Complete(int _p);
    void FetchReferences();
    float Progress(int _p);
    int Goal(const std::vector<int>& values, int level) const;
    void AddFree(int _p);
    Routine CheckProgress();
    void BobMark();
    static bool FullScreenPanelShown();

    TweenHandle markTween_{};
    float markTarget_ = 0.0f;
};

}  // namespace tw
