#pragma once
// The three tutorials: the start tutorial (steps 0..25 once on a fresh game;
// -1 not started, -2 finished), the office tutorial (once the second producer
// is affordable) and the prestige tutorial (once the first prestige is); those
// two are -1 not yet, 0 showing, 1 done. Entering a start step runs that
// step's action list (data/scene/tutorial.json); the floor, the lot and the
// panels ask the step before they let an action through and report back.
//
// Nothing is saved while the start tutorial runs, so a game quit during it
// starts it again from step 0; "TUT2" keeps the highest step reported to
// analytics so no step is reported twice. A saved game is always past the
// start tutorial (saves are refused while it runs): loading one finishes it
// whatever the stored step, so a damaged value cannot hold a player in it.
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/TutorialAction.h"

namespace tw {

class Animator;
class D_Con;
class DataBase;
class F_Worker;
class LocalizedLabel;
class UiViewGroup;

class UI_Panel_Tutorial : public Component {
public:
    static constexpr int kSteps = 26;
    static constexpr int kFinished = -2;
    static constexpr int kNotStarted = -1;
    static constexpr int kCellsToClean = 6;
    static constexpr int kPrestigeHand = 9;
    static constexpr int kOfficeCameraPlace = 7;
    static constexpr float kButtonBlockTime = 0.5f;
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kShortEntryTime = 4.0f;
    static constexpr float kIndicatorRaise = 1.0f;

    // Raised on every advance of the start tutorial and when it ends; the
    // new step is tutorialStep_start.
    inline static StaticDelegate tutorialStart_event;
    static UI_Panel_Tutorial* Instance() { return instance; }

    Ref<D_Con> d_con;
    Ref<DataBase> dataBase;
    Ref<UiViewGroup> cg;
    std::vector<std::string> texts_tutorial_start;
    std::vector<std::string> texts_tutorial_office;
    std::vector<std::string> texts_tutorial_prestige;
    int tutorialStep_start = kNotStarted;
    int tutorialStep_office = kNotStarted;
    int tutorialStep_prestige = kNotStarted;
    int tutorialStep_done = -1;
    bool buttonBlock = false;
    Ref<LocalizedLabel> text_message;
    std::vector<std::vector<TutorialAction>> tutorial_start_events;
    Ref<GameObject> indicator3D;
    Ref<GameObject> CameraParent;
    std::vector<Vec3> cameraParentPositions;
    Ref<F_Worker> firstWorker;
    Ref<Animator> anim_arrow;
    std::vector<Ref<GameObject>> tutorialHands;
    int pvCellsCleaned = 0;
    float camSpeed = 1.0f;
    int dontShowTutorial = 0;
    Ref<GameObject> button_store, button_x2, button_stats, button_prestige;
    // Given once by the start tutorial so that its first purchase, the
    // entrance booth's speed, is affordable as soon as it is shown: the first
    // sale alone does not pay for it.
    double startMoney = 0.0;
    // The dialogue's button, shown only while a press of it does something.
    Ref<GameObject> button_next;

    void IncrementTutorialStep_start();
    void ResetTutorial();
    void Button();
    void HideOfficeDialogue();
    void HidePrestigeDialogue();
    // Marks all three tutorials done at once, as for a player who has played
    // them (the simulator's and the tests' games that start past them).
    void SkipTutorials();
    // A solar cell was cleaned during step 23.
    void CellCleaned();

    void ShowDialogue_start(int _step);
    void ShowDialogue_Office(int _step);
    void ShowDialogue_Prestige(int _step);
    void HideDialogue();
    void ShowTutorialhand(int _nr);
    void HideTutorialhands();
    void Animator_MoveArrow();
    void Animator_StopArrow();
    void Move3DIndicatorToPosition(const GameObject& _pos);
    void Hide3DIndicator();
    void MoveCameraToPosition(int _pos);
    void DisableCameraPan();
    void EnableCameraPan();
    void ShowHUD();
    void HideHUD();
    void CheckHUDButtons();
    void UnlockCarsIncome();
    void SetFirstWorkerDestination();
    void ShortEntryTimeForTutorial();
    void UnshortEntryTimeForTutorial();
    void GiveStartMoney();

    void Save();
    void Load();
    void Save_New();
    void Load_New();

    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Run(const TutorialAction& action);
    void ShowDialogue(const std::vector<std::string>& keys, int step);
    void FollowFirstWorker();
    void TriggerOfficeAndPrestige();
    bool CanAfford(const std::vector<double>& prices) const;
    void FinishLoad();
    void RefreshNextButton();
    void SetCameraPan(bool on);

    inline static UI_Panel_Tutorial* instance = nullptr;
};

}  // namespace tw
