// The quests panel in the real MainScene: which quests a new factory gets,
// progress, claims, levels and their save across a reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MainSceneUiFixture.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "parking/Parking_Controller.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/CoinPopupController.h"
#include "ui/QuestRules.h"
#include "ui/UI_Card_Quest.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"
#include "ui/UI_Panel_Quests.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

// The helpers ask Instance() again on each call instead of keeping a reference, so they reach the
// new objects after a test has torn the scene down and built it again. A reference taken before
// the teardown must not be used after it.
class QuestsPanelSceneTest : public MainSceneUiFixture {
protected:
    UI_Panel_Quests& Quests() { return *UI_Panel_Quests::Instance(); }
    DataBase& Db() { return *DataBase::Instance(); }
    std::string Card(int i) { return "card_" + std::to_string(i); }
    // Gives the place of the quest in activeQuestsNr, which is the number of its card. A quest on
    // no card gives the size of the list, since std::find then returns end(), so a caller must
    // compare the result with 3 before using it as a card.
    int CardOf(int quest) {
        const auto& active = Quests().activeQuestsNr;
        return static_cast<int>(std::find(active.begin(), active.end(), quest) - active.begin());
    }

    // Every quest a new factory can be given reached: producer 0's level, the
    // parking lot and its booth, one more booth of each kind.
    void ReachFirstGoals() {
        // The goals are written straight into the state, so nothing is bought and no money moves.
        // The quests do not count as reached at once: a test either waits 5.1 s or calls
        // UpdateActiveQuests() before it claims.
        Db().producers[0]->lvl = Quests().values_producers_upgrade[0];
        Parking_Controller::Instance()->lvl = 2;
        Parking_Controller::Instance()->boothLvl = 2;
        UI_Panel_Entrance::Instance()->boothsBuyed = 2;
        UI_Panel_Departure::Instance()->boothsBuyed = 2;
    }
    // Where the first gem pop-up on its way is, in pixels.
    Vec2 FirstPopup() {
        // The list also holds pop-ups that are not flying, so inactive ones are passed over. The
        // first active one in list order is taken.
        for (const Ref<CoinPopupController>& popup : UI_Hud::Instance()->coinPopups) {
            if (popup->gameObject().activeSelf()) return popup->rectTransform->ScreenBox().Center();
        }
        // Vec2(-1.0f) sets both parts to -1, a point off the screen that stands for no pop-up.
        return Vec2(-1.0f);
    }
    UI_Panel_Tutorial& Tutorial() {
        // Only creates the panel when the scene has none. The new component has to set Instance()
        // while it is being added, because the next line dereferences it.
        if (UI_Panel_Tutorial::Instance() == nullptr)
            scene.CreateObject("Tutorial").AddComponent<UI_Panel_Tutorial>();
        return *UI_Panel_Tutorial::Instance();
    }
    // The cards of a new player, who has not seen the office tutorial yet.
    void DrawNewPlayersCards() {
        // The step must be set before the cards are drawn, as it decides the candidates: -1 keeps
        // quests 0 to 7 and 16 out, which with one producer built leaves 8 and 17 to 20.
        Tutorial().tutorialStep_office = -1;
        for (int i = 0; i < 3; ++i) Quests().ShowQuest(i);
    }
};

TEST_F(QuestsPanelSceneTest, CandidatesFollowTheBuiltProducersAndTheOfficeTutorial) {
    struct Case {
        int built;
        int officeStep;
        std::vector<int> free;
    };
    // Each producer built adds one quest from 0 on and one from 8 on, up to eight of each: three
    // built give 0, 1, 2 and 8, 9, 10. The group from 0 and quest 16 need office step 1; steps -1
    // and 0 both hold them back. Quests 17 to 20 are there in every row.
    const Case cases[] = {
        {1, -1, {8, 17, 18, 19, 20}},
        {1, 0, {8, 17, 18, 19, 20}},
        {1, 1, {0, 8, 16, 17, 18, 19, 20}},
        {3, -1, {8, 9, 10, 17, 18, 19, 20}},
        {3, 1, {0, 1, 2, 8, 9, 10, 16, 17, 18, 19, 20}},
        {9, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        F_Office::Instance()->buildedProducersInt = c.built;
        Tutorial().tutorialStep_office = c.officeStep;
        // With -1 on all cards no quest is held back as already shown, so a row depends only on
        // its two inputs and not on the row before.
        Quests().activeQuestsNr = {-1, -1, -1};
        Quests().CountFreeQuests();
        EXPECT_EQ(Quests().freeQuests, c.free) << c.built << " built, office " << c.officeStep;
    }
    // The office step is still 1 from the last row, so three producers would give 0, 1, 2, 8, 9,
    // 10 and 16 to 20. Completed quest 9 and the shown quests 2 and 17 drop out of that list; the
    // -1 of the empty card takes nothing away.
    F_Office::Instance()->buildedProducersInt = 3;
    Quests().quest_completed[9] = 1;
    Quests().activeQuestsNr = {2, -1, 17};
    Quests().CountFreeQuests();
    EXPECT_EQ(Quests().freeQuests, (std::vector<int>{0, 1, 8, 10, 16, 18, 19, 20}))
        << "completed and shown quests are no candidates";
}

TEST_F(QuestsPanelSceneTest, ANewPlayerGetsThreeDifferentQuestsOnTheCards) {
    DrawNewPlayersCards();
    // Five candidates compete for three cards, so the test accepts any three of them and relies on
    // the set to find a quest drawn twice.
    const std::set<int> allowed{8, 17, 18, 19, 20};
    std::set<int> shown;
    for (int quest : Quests().activeQuestsNr) {
        EXPECT_TRUE(allowed.count(quest)) << quest;
        shown.insert(quest);
    }
    EXPECT_EQ(shown.size(), 3u) << "three cards, three different quests";

    ASSERT_TRUE(ui.Press("button_quests").ok);
    ui.Wait(1.0);
    const nlohmann::json panel = Shown("panel_Quests");
    ASSERT_FALSE(panel.is_null());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel["texts"][Card(i) + "/text_completion"], "0%") << i;
        EXPECT_EQ(panel["buttons"][Card(i) + "/button_claim"]["interactable"], false) << i;
    }
    // The parking quest may not be among the three drawn. CardOf() then gives 3 and its texts are
    // left unchecked.
    const int parking = CardOf(QuestRules::kParking);
    if (parking < 3) {
        EXPECT_EQ(panel["texts"][Card(parking) + "/text_title"],
                  "Raise the parking lot to level 2");
        EXPECT_EQ(panel["texts"][Card(parking) + "/text_reward_1"], "Reward <sprite=1> 4");
    }
}

TEST_F(QuestsPanelSceneTest, ProgressShowsWithinFiveSecondsAndAClaimPaysOnceAndRaisesTheLevel) {
    DrawNewPlayersCards();
    const int quest = Quests().activeQuestsNr[0];
    // Level and reward are read before the claim, because the claim raises the level and the
    // reward is worked out from it.
    const int level = Quests().QuestLevel(quest);
    const int reward = QuestRules::Reward(quest, level);
    ReachFirstGoals();
    ui.Wait(5.1);
    ASSERT_TRUE(ui.Press("button_quests").ok);
    ui.Wait(1.0);
    nlohmann::json panel = Shown("panel_Quests");
    EXPECT_EQ(panel["texts"][Card(0) + "/text_completion"], "100%");
    EXPECT_EQ(panel["texts"][Card(0) + "/text_claim"], "Claim");
    const double gems = Db().gems;

    // The centre is taken before the press, since the card starts to slide out with the claim and
    // the button moves along with it.
    const Vec2 button = Element("panel_Quests", Card(0) + "/button_claim")
                            ->GetComponent<UiRect>()
                            ->ScreenBox()
                            .Center();
    ASSERT_TRUE(ui.Press(Card(0) + "/button_claim").ok);
    EXPECT_LT(glm::distance(FirstPopup(), button), 40.0f) << "the gems fly from the button";
    Quests().cards[0]->ClaimReward();  // a second press while the card slides out
    EXPECT_EQ(Db().gems, gems + reward);
    EXPECT_EQ(Quests().QuestLevel(quest), level + 1);
    EXPECT_EQ(Quests().ClaimedQuests(), 1);

    // Long enough for the card to slide out and come back with another quest. Had the second
    // ClaimReward() left a delayed payment or level behind, it would show in the checks below.
    ui.Wait(1.5);
    EXPECT_EQ(Db().gems, gems + reward);
    EXPECT_EQ(Quests().QuestLevel(quest), level + 1) << "raised once";
    const std::vector<int>& active = Quests().activeQuestsNr;
    EXPECT_NE(active[0], -1) << "the card has its next quest";
    EXPECT_EQ(std::set<int>(active.begin(), active.end()).size(), 3u);
    // The flag must be down again, or the card's next quest could not be claimed.
    EXPECT_FALSE(Quests().cards[0]->claimed);
}

// The level rises with the payment, so a save right after a claim (the
// game quitting, a prestige) cannot bring the same quest back unpaid.
TEST_F(QuestsPanelSceneTest, ASaveRightAfterAClaimKeepsTheRaisedLevelAcrossAReload) {
    Tutorial().tutorialStep_start = -2;
    DrawNewPlayersCards();
    ReachFirstGoals();
    // Called directly in place of the five-second wait, so that the claim below finds its goal
    // reached.
    Quests().UpdateActiveQuests();
    const int quest = Quests().activeQuestsNr[1];
    const int level = Quests().QuestLevel(quest);
    ui.Wait(2.5);  // past the block after the start's save
    Quests().cards[1]->ClaimReward();
    // Read after the claim, so the sum includes the reward. The reloaded scene must show this same
    // sum next to the raised level, which proves that the two were saved together.
    const double gems = Db().gems;
    Save_Load::Instance()->SaveAllData_New();

    // The store outlives the scene, so the scene built next loads what was just saved.
    scene.TearDown();
    Build();
    RunFor(0.5f);
    EXPECT_EQ(Db().gems, gems);
    EXPECT_EQ(Quests().QuestLevel(quest), level + 1);
}

TEST_F(QuestsPanelSceneTest, ALevelPastTheEndIsClampedAndItsQuestNeverDrawnAgain) {
    // The fixture has already built a scene. It has to go, and the record has to be in the store,
    // before Build(), or the levels below would not be loaded.
    scene.TearDown();
    Dt record;
    record.tutorialStep_start = -2;
    record.quest_lvl_parking = 24;       // past the lot's last level
    record.quest_lvl_buildEntrance = 4;  // the last level: one claim completes it
    StoreRecord(record);
    Build();
    RunFor(1.1f);
    UI_Panel_Quests& quests = Quests();
    // The stored 24 comes back as 20 and the quest is marked completed. The mark is what keeps it
    // out of the candidates, as the level alone does not say that the last one was claimed.
    EXPECT_EQ(quests.quest_lvl_parking, 20);
    EXPECT_EQ(quests.quest_completed[QuestRules::kParking], 1);

    // A claim on the last level sets the completed mark and leaves the level at 4 instead of
    // raising it to 5.
    quests.IncrementQuest(QuestRules::kBuildEntrance, 0);
    EXPECT_EQ(quests.quest_lvl_buildEntrance, 4);
    EXPECT_EQ(quests.quest_completed[QuestRules::kBuildEntrance], 1);
    // The draws go round cards 0, 1 and 2, and all three are checked after each one. A single draw
    // could miss both quests by chance.
    for (int draw = 0; draw < 20; ++draw) {
        quests.ShowQuest(draw % 3);
        for (int active : quests.activeQuestsNr) {
            EXPECT_NE(active, QuestRules::kParking);
            EXPECT_NE(active, QuestRules::kBuildEntrance);
        }
    }
    ASSERT_TRUE(ui.Press("button_quests").ok);
    ASSERT_TRUE(ui.Press("button_close").ok);
    const Dt& saved = D_Con::Instance()->data;
    EXPECT_EQ((*saved.quest_completed)[QuestRules::kBuildEntrance], 1)
        << "closing writes the record";
}

// Both save forms give back the levels; a record from an older game with
// shorter lists keeps the new-game values for the entries it lacks.
TEST_F(QuestsPanelSceneTest, TheQuestLevelsLoadFromTheRecordAndFromTheKeys) {
    for (const char* form : {"record", "keys", "short record"}) {
        const std::string what = form;
        scene.TearDown();
        // The store is emptied for each form, so that a record left by one round cannot answer for
        // the next.
        store.DeleteAll();
        // This form holds one integer per level. By the checks below, QU11 is the level of quest
        // 1, QU27 that of quest 15, and QU3 to QU7 those of quests 16 to 20 in order.
        if (what == "keys") {
            store.SetInt("save", 1);
            store.SetInt("QU11", 3);
            store.SetInt("QU27", 5);
            store.SetInt("QU3", 4);
            store.SetInt("QU4", 7);
            store.SetInt("QU5", 9);
            store.SetInt("QU6", 2);
            store.SetInt("QU7", 3);
        } else {
            Dt record;
            record.tutorialStep_start = -2;
            (*record.quest_lvl_productions)[1] = 3;
            (*record.quest_lvl_upgrades)[7] = 5;
            if (what == "short record") {
                // Cutting the list to two entries drops entry 7, which was just set to 5, so quest
                // 15 is expected at 0 below. Entry 1 of the other list is untouched and quest 1
                // keeps its 3.
                record.quest_lvl_upgrades->resize(2);
                record.quest_completed->resize(4);
            }
            record.quest_lvl_buildProducer = 4;
            record.quest_lvl_parking = 7;
            record.quest_lvl_parkingBooth = 9;
            record.quest_lvl_buildEntrance = 2;
            record.quest_lvl_buildDeparture = 3;
            StoreRecord(record);
        }
        Build();
        RunFor(0.1f);
        UI_Panel_Quests& quests = Quests();
        EXPECT_EQ(quests.QuestLevel(1), 3) << what;
        EXPECT_EQ(quests.QuestLevel(2), 0) << what;
        EXPECT_EQ(quests.QuestLevel(8 + 7), what == "short record" ? 0 : 5) << what;
        // The lists must be back at full length whatever the record held, because they are indexed
        // by quest without a size check, as in the lines above and below.
        EXPECT_EQ(quests.quest_lvl_upgrades.size(), 9u) << what;
        EXPECT_EQ(quests.quest_completed.size(), 21u) << what;
        // In the order of the quest numbers from kBuildProducer to kBuildDeparture, the same
        // values that both forms stored.
        const int singles[] = {4, 7, 9, 2, 3};
        for (int q = QuestRules::kBuildProducer; q <= QuestRules::kBuildDeparture; ++q)
            EXPECT_EQ(quests.QuestLevel(q), singles[q - QuestRules::kBuildProducer])
                << what << " " << q;
    }
}

TEST_F(QuestsPanelSceneTest, OneBannerAnnouncesABatchOfCompletionsAndTheMarkStaysUntilClaimed) {
    GameObject* badge = scene.Find("questCompletionBadge");
    GameObject* mark = scene.Find("exclamationMark_quests");
    DrawNewPlayersCards();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->activeSelf());
    ReachFirstGoals();
    ui.Wait(5.1);
    ASSERT_TRUE(ui.Open("Stats", 0).ok);
    ASSERT_TRUE(ui.Press("button_close").ok);
    ui.Wait(1.0);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(mark->activeSelf());
    // With the second waited above this makes 3 s since the panel closed, past the 2.3 s the
    // banner stays.
    ui.Wait(2.0);
    EXPECT_FALSE(badge->activeSelf()) << "hidden 2.3 s after it showed";

    // The quests are still unclaimed here, so a second close shows that the banner follows new
    // completions while the mark follows unclaimed ones.
    ASSERT_TRUE(ui.Open("Stats", 0).ok);
    ASSERT_TRUE(ui.Press("button_close").ok);
    ui.Wait(1.0);
    EXPECT_FALSE(badge->activeSelf()) << "the same completions play it once";
    EXPECT_TRUE(mark->activeSelf());

    // Everything claimed, the panel closed before the next quests come.
    ASSERT_TRUE(ui.Press("button_quests").ok);
    ui.Wait(1.0);
    // There is no wait between the claims or before the close, so no card has its next quest yet
    // and the mark can only go out through the claims themselves.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui.Press(Card(i) + "/button_claim").ok) << i;
    ASSERT_TRUE(ui.Press("button_close").ok);
    EXPECT_FALSE(mark->activeSelf());
}

// The banner lies where a full-screen panel's first rows are: it waits for the
// last such panel to close, and one opening while it plays hides it.
TEST_F(QuestsPanelSceneTest, TheBannerNeverLiesOverAShownFullScreenPanel) {
    GameObject* badge = scene.Find("questCompletionBadge");
    ASSERT_NE(badge, nullptr);
    DrawNewPlayersCards();
    ReachFirstGoals();
    ui.Wait(5.1);
    // The statistics panel's card opens producer 0 over it; closing that shows the figures again.
    ASSERT_TRUE(ui.Open("Stats", 0).ok);
    ui.Wait(0.6);
    ASSERT_TRUE(ui.Press("card_0/button_open").ok);
    ui.Wait(0.6);
    ASSERT_TRUE(ui.Press("button_close").ok);
    ui.Wait(1.0);
    // The close took away only the producer's panel. The statistics are still full screen, so one
    // panel closing is not enough to let the banner play.
    ASSERT_EQ(ui.ShownPanels(), "panel_Stats");
    EXPECT_FALSE(badge->activeSelf()) << "not over the statistics panel";

    ASSERT_TRUE(ui.Press("button_close").ok);
    ui.Wait(1.0);
    EXPECT_TRUE(badge->activeSelf()) << "played once the factory shows";
    ASSERT_TRUE(ui.Press("button_stats").ok);
    // Only about 1.1 s have passed since the last close, less than the 2.3 s the banner stays by
    // itself, so it is the opening panel that hides it.
    ui.Wait(0.1);
    EXPECT_FALSE(badge->activeSelf()) << "away as soon as a full-screen panel opens";
}

}  // namespace
}  // namespace tw
