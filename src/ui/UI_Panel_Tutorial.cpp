/*
 * Runs three tutorials, each held as a step number: the start tutorial, the office one and the
 * prestige one. The start tutorial moves on through IncrementTutorialStep_start, called from the
 * dialogue's button, a sale, cleaned cells and the first worker's progress; it announces the new
 * step and then runs that step's list of actions. Once it stands at kFinished, Update watches the
 * money and opens the office and prestige dialogues when their prices can be paid. The same
 * numbers decide which buttons show and what is saved, so they are changed before the buttons are
 * refreshed.
 */
#include "ui/UI_Panel_Tutorial.h"

#include <algorithm>

#include "factory/CarProd_Seller.h"
#include "factory/CurrentState.h"
#include "factory/F_Entrance.h"
#include "factory/F_PV_Cell.h"
#include "factory/F_Worker.h"
#include "input/TouchCamera.h"
#include "parking/Parking_Controller.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiViewGroup.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/UI_Windows.h"

namespace tw {

namespace {

// The steps a press of the dialogue's button advances.
constexpr std::array<int, 6> kButtonSteps{24, 20, 19, 7, 6, 0};
// This step is left by cleaning cells, not by a press, so it is absent from the list above.
constexpr int kCellsStep = 23;

bool IsButtonStep(int step) {
    return std::find(kButtonSteps.begin(), kButtonSteps.end(), step) != kButtonSteps.end();
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// The worker has come at least as far as `state` on its way in.
bool Reached(const F_Worker& worker, CurrentState state) {
    return static_cast<int>(worker.currentState) >= static_cast<int>(state);
}

}  // namespace

void UI_Panel_Tutorial::OnEnable() {
    Save_Load::SubscribeSaveHandlers(this);
    Listen(CarProd_Seller::sellProd, [this] {
        // A sale counts only while step 5 waits for it; sales at other steps don't move the
        // tutorial.
        if (tutorialStep_start == 5) IncrementTutorialStep_start();
    });
    Listen(F_PV_Cell::cleanCell, [this] { CellCleaned(); });
}

void UI_Panel_Tutorial::Start() {
    if (!d_con) d_con = D_Con::Instance();
    if (!dataBase) dataBase = DataBase::Instance();
    if (!cg) cg = gameObject().GetComponent<UiViewGroup>();
    // Until the delay has passed Update opens no office or prestige dialogue. Following the first
    // worker doesn't wait for it.
    Invoke(kStartDelay, [this] { dontShowTutorial = 1; });
}

void UI_Panel_Tutorial::OnDestroy() {
    // Cleared only if it still points here, so destroying an old panel doesn't remove the
    // registration of a newer one.
    if (instance == this) instance = nullptr;
}

// ---- advancing ----

void UI_Panel_Tutorial::IncrementTutorialStep_start() {
    // "TUT2" keeps the highest step already reported, so a start tutorial played again isn't
    // reported twice. With 7 stored, step 3 sends nothing because 7 < 3 is false, and step 8 is
    // the next one reported.
    if (Save_Load::HasKey("TUT2")) tutorialStep_done = Save_Load::LoadInt("TUT2", -1);
    tutorialStep_start += 1;
    const int step = tutorialStep_start;
    if (tutorialStep_done < step) {
        if (Analytics* analytics = Services::Get().analytics)
            analytics->ProgressionEvent(Analytics::Progression::Start,
                                        "Tutorial_Start:" + std::to_string(step));
        tutorialStep_done = step;
        Save_Load::SaveInt("TUT2", step);
    }
    // Sent after the step has changed, so listeners read the new number, and before the step's
    // actions run.
    tutorialStart_event.Invoke();
    RefreshNextButton();
    // A step without a list has still been announced and has refreshed the button; it just has no
    // actions.
    if (step < 0 || step >= static_cast<int>(tutorial_start_events.size())) return;
    // A copy: an action may end the tutorial, and a test may refill the lists.
    const std::vector<TutorialAction> actions = tutorial_start_events[step];
    for (const TutorialAction& action : actions) {
        // An action may change the step, as ResetTutorial does by setting kFinished. The rest of
        // this list then belongs to a step that is over and must not run.
        if (tutorialStep_start != step) return;  // an action moved the tutorial on
        Run(action);
    }
}

// Goes straight to the end without running actions. Listeners and the next button still learn of
// it, as both depend on the step.
void UI_Panel_Tutorial::ResetTutorial() {
    tutorialStep_start = kFinished;
    tutorialStart_event.Invoke();
    RefreshNextButton();
}

void UI_Panel_Tutorial::Button() {
    // Presses during the block time are dropped, so a quick double tap advances one step and not
    // two.
    if (buttonBlock) return;
    buttonBlock = true;
    Invoke(kButtonBlockTime, [this] { buttonBlock = false; });
    if (IsButtonStep(tutorialStep_start)) IncrementTutorialStep_start();
    if (tutorialStep_office == 0) HideOfficeDialogue();
}

void UI_Panel_Tutorial::HideOfficeDialogue() {
    HideDialogue();
    // The step is set to 1 before CheckHUDButtons, which shows the store, x2 and stats buttons
    // only at that value.
    tutorialStep_office = 1;
    Animator_StopArrow();
    CheckHUDButtons();
}

// Ends the prestige tutorial. The hands are hidden too, because ShowDialogue_Prestige put one up
// along with the text.
void UI_Panel_Tutorial::HidePrestigeDialogue() {
    HideDialogue();
    tutorialStep_prestige = 1;
    HideTutorialhands();
    CheckHUDButtons();
}

void UI_Panel_Tutorial::SkipTutorials() {
    // Both facts are taken before ResetTutorial overwrites the step they are read from.
    const bool running = tutorialStep_start != kFinished;
    const bool started = tutorialStep_start >= 0;
    // Marking both as done keeps Update from opening their dialogues later and lets
    // CheckHUDButtons below show the buttons.
    tutorialStep_office = 1;
    tutorialStep_prestige = 1;
    // This undoes whatever the current step may have left behind: dialogue, hands, indicator,
    // hidden HUD and locked camera. After a finished start tutorial there is nothing of that kind
    // to undo.
    if (running) {
        HideDialogue();
        HideTutorialhands();
        Hide3DIndicator();
        ShowHUD();
        EnableCameraPan();
        ResetTutorial();
    }
    Animator_StopArrow();
    CheckHUDButtons();
    // Started past the tutorial, the lot lets cars in by itself; a tutorial
    // skipped later must let them in too.
    if (started) {
        UnshortEntryTimeForTutorial();
        UnlockCarsIncome();
    }
}

void UI_Panel_Tutorial::CellCleaned() {
    // Cells cleaned before or after this step aren't counted, so early cleaning doesn't shorten
    // it.
    if (tutorialStep_start != kCellsStep) return;
    pvCellsCleaned += 1;
    if (pvCellsCleaned >= kCellsToClean) IncrementTutorialStep_start();
}

// ---- every frame ----

void UI_Panel_Tutorial::Update() {
    FollowFirstWorker();
    if (dontShowTutorial != 1) return;
    TriggerOfficeAndPrestige();
}

// Each state is held for many frames, but the step follows how far the worker
// has come, so a state passed within one frame skips no step.
void UI_Panel_Tutorial::FollowFirstWorker() {
    const F_Worker* worker = firstWorker.Get();
    if (worker == nullptr) return;
    // The three tests stand in a row without else, so one frame can pass several steps: a worker
    // already at production takes step 2 to 3, 4 and 5, as long as the actions leave the step
    // alone. This relies on the order of the CurrentState values, with entry before gotoProduction
    // before production.
    if (tutorialStep_start == 2 && Reached(*worker, CurrentState::entry))
        IncrementTutorialStep_start();
    if (tutorialStep_start == 3 && Reached(*worker, CurrentState::gotoProduction))
        IncrementTutorialStep_start();
    if (tutorialStep_start == 4 && Reached(*worker, CurrentState::production))
        IncrementTutorialStep_start();
}

// Both wait for the start tutorial's end: until then the office answers no
// tap, and their dialogue would take the start tutorial's place.
void UI_Panel_Tutorial::TriggerOfficeAndPrestige() {
    if (tutorialStep_start != kFinished) return;
    const UI_Windows* windows = UI_Windows::Instance();
    // An open fullscreen panel only postpones the dialogues; the test is made again on the next
    // frame.
    if (windows == nullptr || windows->anyFullscreenPanelOpened) return;
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    if (db == nullptr) return;
    if (tutorialStep_office == kNotStarted && CanAfford(db->producer_price)) {
        // Set to 0 before the dialogue opens: RefreshNextButton shows the button for that value,
        // and the condition above then fails on later frames, so the dialogue opens once.
        tutorialStep_office = 0;
        ShowDialogue_Office(0);
        MoveCameraToPosition(kOfficeCameraPlace);
        Animator_MoveArrow();
    }
    if (tutorialStep_prestige == kNotStarted && CanAfford(db->prestige_prices)) {
        tutorialStep_prestige = 0;
        // The button must be visible before the dialogue's hand points to it.
        SetActive(button_prestige, true);
        ShowDialogue_Prestige(0);
    }
}

// The price at index 1: the second producer, the first prestige.
bool UI_Panel_Tutorial::CanAfford(const std::vector<double>& prices) const {
    // The DataBase must exist here; TriggerOfficeAndPrestige has returned early without one. A
    // list of fewer than two prices counts as not affordable.
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    return prices.size() > 1 && db->money >= prices[1];
}

// ---- actions ----

void UI_Panel_Tutorial::Run(const TutorialAction& action) {
    using K = TutorialActionKind;
    // Turns one entry of a step's list into a call. The index means a text, a hand or a camera
    // place depending on the kind, and kinds that need none ignore it. A new kind needs a case
    // here, or its entries do nothing.
    switch (action.kind) {
        case K::ShowDialogue_start:
            ShowDialogue_start(action.index);
            break;
        case K::ShowDialogue_Office:
            ShowDialogue_Office(action.index);
            break;
        case K::ShowDialogue_Prestige:
            ShowDialogue_Prestige(action.index);
            break;
        case K::HideDialogue:
            HideDialogue();
            break;
        case K::ShowTutorialhand:
            ShowTutorialhand(action.index);
            break;
        case K::HideTutorialhands:
            HideTutorialhands();
            break;
        case K::Animator_MoveArrow:
            Animator_MoveArrow();
            break;
        case K::Animator_StopArrow:
            Animator_StopArrow();
            break;
        case K::Move3DIndicatorToPosition:
            if (const GameObject* target = action.target.Get()) Move3DIndicatorToPosition(*target);
            break;
        case K::Hide3DIndicator:
            Hide3DIndicator();
            break;
        case K::MoveCameraToPosition:
            MoveCameraToPosition(action.index);
            break;
        case K::DisableCameraPan:
            DisableCameraPan();
            break;
        case K::EnableCameraPan:
            EnableCameraPan();
            break;
        case K::ShowHUD:
            ShowHUD();
            break;
        case K::HideHUD:
            HideHUD();
            break;
        case K::CheckHUDButtons:
            CheckHUDButtons();
            break;
        case K::UnlockCarsIncome:
            UnlockCarsIncome();
            break;
        case K::SetFirstWorkerDestination:
            SetFirstWorkerDestination();
            break;
        case K::ShortEntryTimeForTutorial:
            ShortEntryTimeForTutorial();
            break;
        case K::UnshortEntryTimeForTutorial:
            UnshortEntryTimeForTutorial();
            break;
        case K::ResetTutorial:
            ResetTutorial();
            break;
        case K::GiveStartMoney:
            GiveStartMoney();
            break;
    }
}

void UI_Panel_Tutorial::ShowDialogue(const std::vector<std::string>& keys, int step) {
    if (!cg) cg = gameObject().GetComponent<UiViewGroup>();
    if (UiViewGroup* group = cg.Get()) group->SetShown(true);
    // For a step without a key the dialogue is shown with the text it had.
    if (step < 0 || step >= static_cast<int>(keys.size())) return;
    if (LocalizedLabel* label = text_message.Get())
        label->Bind(keys[static_cast<std::size_t>(step)]);
    // The next button depends on the step numbers and not on the text, so callers set their step
    // before showing the dialogue.
    RefreshNextButton();
}

void UI_Panel_Tutorial::ShowDialogue_start(int _step) { ShowDialogue(texts_tutorial_start, _step); }

void UI_Panel_Tutorial::ShowDialogue_Office(int _step) {
    ShowDialogue(texts_tutorial_office, _step);
}

void UI_Panel_Tutorial::ShowDialogue_Prestige(int _step) {
    ShowDialogue(texts_tutorial_prestige, _step);
    ShowTutorialhand(kPrestigeHand);
}

void UI_Panel_Tutorial::HideDialogue() {
    if (!cg) cg = gameObject().GetComponent<UiViewGroup>();
    if (UiViewGroup* group = cg.Get()) group->SetShown(false);
}

// A press acts at the start steps that wait for it and on the office dialogue.
void UI_Panel_Tutorial::RefreshNextButton() {
    SetActive(button_next, IsButtonStep(tutorialStep_start) || tutorialStep_office == 0);
}

// Adds a hand to those already shown; they stay until HideTutorialhands hides them all. A number
// outside the list is ignored.
void UI_Panel_Tutorial::ShowTutorialhand(int _nr) {
    if (_nr >= 0 && _nr < static_cast<int>(tutorialHands.size()))
        SetActive(tutorialHands[static_cast<std::size_t>(_nr)], true);
}

void UI_Panel_Tutorial::HideTutorialhands() {
    for (const Ref<GameObject>& hand : tutorialHands) SetActive(hand, false);
}

void UI_Panel_Tutorial::Animator_MoveArrow() {
    if (Animator* arrow = anim_arrow.Get()) arrow->Play("tutorial_arrow_idle");
}

void UI_Panel_Tutorial::Animator_StopArrow() {
    if (Animator* arrow = anim_arrow.Get()) arrow->Play("tutorial_arrow_stop");
}

void UI_Panel_Tutorial::Move3DIndicatorToPosition(const GameObject& _pos) {
    GameObject* indicator = indicator3D.Get();
    if (indicator == nullptr) return;
    indicator->SetActive(true);
    // The raise along y keeps the indicator above the target instead of inside it.
    indicator->transform().SetPosition(_pos.transform().Position() +
                                       Vec3(0.0f, kIndicatorRaise, 0.0f));
}

void UI_Panel_Tutorial::Hide3DIndicator() { SetActive(indicator3D, false); }

void UI_Panel_Tutorial::MoveCameraToPosition(int _pos) {
    GameObject* rig = CameraParent.Get();
    // A place outside the list leaves the camera where it is.
    if (rig == nullptr || _pos < 0 || _pos >= static_cast<int>(cameraParentPositions.size()))
        return;
    scene().tweens().MoveTo(*rig, cameraParentPositions[static_cast<std::size_t>(_pos)], camSpeed);
}

void UI_Panel_Tutorial::SetCameraPan(bool on) {
    GameObject* rig = CameraParent.Get();
    TouchCamera* camera = rig != nullptr ? rig->GetComponent<TouchCamera>() : nullptr;
    if (camera == nullptr) return;
    camera->enableDrag = on;
    camera->enablePinch = on;
    // MoveCameraToPosition may have moved the rig while dragging was off, so the bounds are worked
    // out again when the player gets control back.
    if (on) camera->RecomputeBounds();
}

void UI_Panel_Tutorial::DisableCameraPan() { SetCameraPan(false); }
void UI_Panel_Tutorial::EnableCameraPan() { SetCameraPan(true); }

void UI_Panel_Tutorial::ShowHUD() {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->HUD_Show();
}

void UI_Panel_Tutorial::HideHUD() {
    if (UI_Windows* windows = UI_Windows::Instance()) windows->HUD_Hide();
}

// The prestige button also shows while its tutorial points at it: hiding it
// then (the office tutorial ending meanwhile) would leave nothing to press.
void UI_Panel_Tutorial::CheckHUDButtons() {
    const bool officeDone = tutorialStep_office == 1;
    for (const Ref<GameObject>* button : {&button_store, &button_x2, &button_stats}) {
        SetActive(*button, officeDone);
        // Buttons are made pressable only once the office tutorial is done; before that they are
        // just hidden and their setting is left alone.
        if (GameObject* object = button->Get(); object != nullptr && officeDone) {
            if (UiButton* b = object->GetComponent<UiButton>()) b->interactable = true;
        }
    }
    SetActive(button_prestige, tutorialStep_prestige >= 0);
}

void UI_Panel_Tutorial::UnlockCarsIncome() {
    if (Parking_Controller* lot = Parking_Controller::Instance()) lot->StartCarsIncome();
}

void UI_Panel_Tutorial::SetFirstWorkerDestination() {
    if (F_Worker* worker = firstWorker.Get()) worker->AssignToParkingOnStart();
}

void UI_Panel_Tutorial::ShortEntryTimeForTutorial() {
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    if (db == nullptr || db->entrances.empty()) return;
    // Overwrites the time of the first booth only. It holds until UnshortEntryTimeForTutorial has
    // the booth work out its own value again.
    if (F_Entrance* booth = db->entrances.front().Get()) booth->entry_time = kShortEntryTime;
}

// Back to what the booth's speed level gives (12 s at level 0): the player may
// have bought speed since.
void UI_Panel_Tutorial::UnshortEntryTimeForTutorial() {
    const DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    if (db == nullptr || db->entrances.empty()) return;
    if (F_Entrance* booth = db->entrances.front().Get()) booth->UpdateWorkersPerMin();
}

void UI_Panel_Tutorial::GiveStartMoney() {
    DataBase* db = dataBase ? dataBase.Get() : DataBase::Instance();
    // A start sum of 0 or less gives nothing, so the action may stay in a step's list without
    // effect.
    if (db != nullptr && startMoney > 0.0) db->AddMoney(startMoney);
}

// ---- saving ----

void UI_Panel_Tutorial::Save() {
    if (tutorialStep_start == kFinished) Save_Load::SaveInt("TUT0", kFinished);
    if (tutorialStep_office == 1) Save_Load::SaveInt("TUT1", 1);
    if (tutorialStep_prestige == 1) Save_Load::SaveInt("TUT3", 1);
}

void UI_Panel_Tutorial::Load() {
    // A missing key reads as kNotStarted and leaves the member alone. "TUT0" isn't read back, as
    // FinishLoad sets the start step itself.
    if (Save_Load::LoadInt("TUT1", kNotStarted) == 1) tutorialStep_office = 1;
    if (Save_Load::LoadInt("TUT3", kNotStarted) == 1) tutorialStep_prestige = 1;
    FinishLoad();
}

// The same rule as Save, but into the shared record: a field is written only when its tutorial is
// over, and other values in it stay.
void UI_Panel_Tutorial::Save_New() {
    D_Con* con = d_con ? d_con.Get() : D_Con::Instance();
    if (con == nullptr) return;
    if (tutorialStep_start == kFinished) con->data.tutorialStep_start = kFinished;
    if (tutorialStep_office == 1) con->data.tutorialStep_office = 1;
    if (tutorialStep_prestige == 1) con->data.tutorialStep_prestige = 1;
}

// Takes the two later tutorials from the record as Load does from the keys. Without a record it
// returns before FinishLoad, so the start tutorial's step is kept.
void UI_Panel_Tutorial::Load_New() {
    const D_Con* con = d_con ? d_con.Get() : D_Con::Instance();
    if (con == nullptr) return;
    if (con->data.tutorialStep_office == 1) tutorialStep_office = 1;
    if (con->data.tutorialStep_prestige == 1) tutorialStep_prestige = 1;
    FinishLoad();
}

// Only a saved game is loaded, and a game is saved only past the start tutorial.
void UI_Panel_Tutorial::FinishLoad() {
    // Set directly, without ResetTutorial, so tutorialStart_event isn't sent. The two refreshes
    // below must follow, as they read the steps just loaded.
    tutorialStep_start = kFinished;
    CheckHUDButtons();
    RefreshNextButton();
}

}  // namespace tw
