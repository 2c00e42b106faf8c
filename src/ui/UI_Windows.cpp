/*
 * Opens and closes the game's panels under one protocol and tracks which one is open at each
 * level. Awake finds the panels and their view groups; after that each panel's open and close call
 * hands a fill or tidy-up step, a group and a field name to Open or Close, which read the panel's
 * catalogue row for its size, level and tutorial steps. Showing is immediate, while hiding waits
 * in a routine so that the leaving animation can play, and reopening the panel cancels that wait.
 * The back key deals with the second level before the first.
 */
#include "ui/UI_Windows.h"

#include <algorithm>
#include <array>

#include "platform/input/InputState.h"
#include "platform/scene/Scene.h"
#include "ui/UI_Panel_Fullscreen_Animator.h"
#include "ui/UI_Panel_SmallScreen_Animator.h"

namespace tw {

namespace {

// A panel without a SetPanel or ClosePanel of its own fills or tidies nothing.
template <class P, class... A>
std::function<void()> SetUpOf(Ref<P>& panel, A... args) {
    // The panel reference is captured by reference and the arguments by value, so the Ref must
    // outlive the function. The callers pass members of UI_Windows, and Open runs the result
    // before it returns. The requires test is settled at compile time, which lets a panel type
    // without a matching SetPanel compile.
    return [&panel, args...] {
        if constexpr (requires(P & p) { p.SetPanel(args...); }) {
            if (P* p = panel.Get()) p->SetPanel(args...);
        }
    };
}

template <class P>
std::function<void()> TidyUpOf(Ref<P>& panel) {
    // Follows the same capture rule as SetUpOf; the panel is looked up when the function runs, not
    // when it is made.
    return [&panel] {
        if constexpr (requires(P & p) { p.ClosePanel(); }) {
            if (P* p = panel.Get()) p->ClosePanel();
        }
    };
}

// The operations of every catalogue row; the producer and rest-area panels open with an index.
struct Operations {
    // Must equal the catalogue's field name letter for letter, because OperationsOf compares
    // exactly: "Expressproducer" and "goldWorkers" keep their own capitals.
    std::string_view field;
    void (UI_Windows::*open)();
    // Filled instead of open for a panel that takes an index. Each row sets exactly one of the
    // two, since OpenByName calls open whenever this is null.
    void (UI_Windows::*openAt)(int);
    void (UI_Windows::*close)();
};

// A row beyond kPanels does not compile, so a new panel needs the catalogue's count raised along
// with its row here.
constexpr std::array<Operations, UiPanelCatalogue::kPanels> kOperations{{
    {"Producer", nullptr, &UI_Windows::Panel_Producer_Open, &UI_Windows::Panel_Producer_Close},
    {"Parking", &UI_Windows::Panel_Parking_Open, nullptr, &UI_Windows::Panel_Parking_Close},
    {"Entrance", &UI_Windows::Panel_Entrance_Open, nullptr, &UI_Windows::Panel_Entrance_Close},
    {"Departure", &UI_Windows::Panel_Departure_Open, nullptr, &UI_Windows::Panel_Departure_Close},
    {"RestArea", nullptr, &UI_Windows::Panel_Restarea_Open, &UI_Windows::Panel_Restarea_Close},
    {"Office", &UI_Windows::Panel_Office_Open, nullptr, &UI_Windows::Panel_Office_Close},
    {"Stats", &UI_Windows::Panel_Stats_Open, nullptr, &UI_Windows::Panel_Stats_Close},
    {"Quests", &UI_Windows::Panel_Quests_Open, nullptr, &UI_Windows::Panel_Quests_Close},
    {"x2AD", &UI_Windows::Panel_x2AD_Open, nullptr, &UI_Windows::Panel_x2AD_Close},
    {"Investor", &UI_Windows::Panel_Investor_Open, nullptr, &UI_Windows::Panel_Investor_Close},
    {"ExtraWorkers", &UI_Windows::Panel_ExtraWorkers_Open, nullptr,
     &UI_Windows::Panel_ExtraWorkers_Close},
    {"Expressproducer", &UI_Windows::Panel_ExpressProducer_Open, nullptr,
     &UI_Windows::Panel_ExpressProducer_Close},
    {"ExpressEntrance", &UI_Windows::Panel_ExpressEntrance_Open, nullptr,
     &UI_Windows::Panel_ExpressEntrance_Close},
    {"ExpressDeparture", &UI_Windows::Panel_ExpressDeparture_Open, nullptr,
     &UI_Windows::Panel_ExpressDeparture_Close},
    {"Booster", &UI_Windows::Panel_Booster_Open, nullptr, &UI_Windows::Panel_Booster_Close},
    {"Store", &UI_Windows::Panel_Store_Open, nullptr, &UI_Windows::Panel_Store_Close},
    {"Reward", &UI_Windows::Panel_Reward_Open, nullptr, &UI_Windows::Panel_Reward_Close},
    {"Prestige", &UI_Windows::Panel_Prestige_Open, nullptr, &UI_Windows::Panel_Prestige_Close},
    {"Welcome", &UI_Windows::Panel_Welcome_Open, nullptr, &UI_Windows::Panel_Welcome_Close},
    {"goldWorkers", &UI_Windows::Panel_GoldWorkers_Open, nullptr,
     &UI_Windows::Panel_GoldWorkers_Close},
    {"Settings", &UI_Windows::Panel_Settings_Open, nullptr, &UI_Windows::Panel_Settings_Close},
    {"Language", &UI_Windows::Panel_Language_Open, nullptr, &UI_Windows::Panel_Language_Close},
    {"Numbers", &UI_Windows::Panel_Numbers_Open, nullptr, &UI_Windows::Panel_Numbers_Close},
    {"FAQ", &UI_Windows::Panel_FAQ_Open, nullptr, &UI_Windows::Panel_FAQ_Close},
    {"Rate", &UI_Windows::Panel_Rate_Open, nullptr, &UI_Windows::Panel_Rate_Close},
    {"Debug", &UI_Windows::Panel_Debug_Open, nullptr, &UI_Windows::Panel_Debug_Close},
}};

// Gives null for an unknown name. A found row lives in the constant table, so the pointer stays
// valid.
const Operations* OperationsOf(std::string_view field) {
    for (const Operations& ops : kOperations) {
        if (ops.field == field) return &ops;
    }
    return nullptr;
}

}  // namespace

// ---- start ----

template <class P>
void UI_Windows::Take(Ref<P>& panel, Ref<UiViewGroup>& group) {
    // A panel that has no instance leaves both references empty and adds no scaler, so code that
    // uses them has to allow for null.
    P* p = P::Instance();
    panel = p;
    group = p != nullptr ? p->gameObject().template GetComponent<UiViewGroup>() : nullptr;
    UiScaler* scaler = p != nullptr ? p->gameObject().template GetComponent<UiScaler>() : nullptr;
    const bool full =
        p != nullptr &&
        p->gameObject().template GetComponent<UI_Panel_Fullscreen_Animator>() != nullptr;
    // AnotherFullScreenShown searches this list. Membership comes from the animator component,
    // while Open and Close go by the catalogue's fullScreen(), so the two must agree for each
    // panel.
    if (full) fullScreenGroups_.push_back(group);
    // Full-screen panels scale with canvas 1 and the others with canvas 2; canvas 0 holds the
    // HUD's scaler.
    if (scaler != nullptr) (full ? scaler_canvas_1 : scaler_canvas_2).push_back(scaler);
}

// Meant to run once, from Awake: a second run would append the same groups and scalers to the
// lists again.
void UI_Windows::TakePanels() {
    Take(panel_Producer, cg_panel_Producer);
    Take(panel_Parking, cg_panel_Parking);
    Take(panel_Entrance, cg_panel_Entrance);
    Take(panel_Departure, cg_panel_Departure);
    Take(panel_RestArea, cg_panel_RestArea);
    Take(panel_Office, cg_panel_Office);
    Take(panel_Stats, cg_panel_Stats);
    Take(panel_Quests, cg_panel_Quests);
    Take(panel_x2AD, cg_panel_x2AD);
    Take(panel_Investor, cg_panel_Investor);
    Take(panel_ExtraWorkers, cg_panel_ExtraWorkers);
    Take(panel_Expressproducer, cg_panel_Expressproducer);
    Take(panel_ExpressEntrance, cg_panel_ExpressEntrance);
    Take(panel_ExpressDeparture, cg_panel_ExpressDeparture);
    Take(panel_Booster, cg_panel_Booster);
    Take(panel_Store, cg_panel_Store);
    Take(panel_Reward, cg_panel_Reward);
    Take(panel_Prestige, cg_panel_Prestige);
    Take(panel_Welcome, cg_panel_Welcome);
    Take(panel_goldWorkers, cg_panel_goldWorkers);
    Take(panel_Settings, cg_panel_Settings);
    Take(panel_Language, cg_panel_Language);
    Take(panel_Numbers, cg_panel_Numbers);
    Take(panel_FAQ, cg_panel_FAQ);
    Take(panel_Rate, cg_panel_Rate);
    Take(panel_Debug, cg_panel_Debug);
}

// The panels and the HUD are made before the window manager, so it takes them
// at once: the save cycle's start, which runs first, may open the welcome panel.
void UI_Windows::Awake() {
    instance_ = this;
    panel_hud = UI_Hud::Instance();
    if (UI_Hud* hud = panel_hud.Get()) {
        cg_hud = hud->gameObject().GetComponent<UiViewGroup>();
        if (UiScaler* scaler = hud->gameObject().GetComponent<UiScaler>())
            scaler_canvas_0.push_back(scaler);
    }
    TakePanels();
}

void UI_Windows::Start() {
    ui_panel_tutorial = UI_Panel_Tutorial::Instance();
    Invoke(kSplashTime, [this] { HideSplashScreen(); });
    ScaleUI();
}

void UI_Windows::OnDestroy() {
    // Leaves the pointer alone if another window manager has already taken it over.
    if (instance_ == this) instance_ = nullptr;
}

void UI_Windows::Update() {
    const InputState& input = scene().input();
    if (input.backKey) ClosePanel(openedPanelIDX, openedPanel_2_IDX);
    // A desktop window can change its shape at any time; a phone's turns it at most.
    if (input.screenSize != scaledFor_) ScaleUI();
}

void UI_Windows::HideSplashScreen() {
    if (GameObject* splash = splashscreen.Get()) splash->SetActive(false);
}

void UI_Windows::ScaleUI() {
    const Vec2 screen = scene().input().screenSize;
    // Recorded before the scaling so that Update does not call again until the size changes.
    scaledFor_ = screen;
    // A screen of zero height gets aspect 0 instead of a division by zero. A 1920 by 1080 screen
    // gives about 1.78, which is then held against kMatchHeightAspect to choose between 1 and 0.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 0.0f;
    const float match = aspect >= kMatchHeightAspect ? 1.0f : 0.0f;
    for (auto* canvas : {&scaler_canvas_0, &scaler_canvas_1, &scaler_canvas_2}) {
        for (const Ref<UiScaler>& scaler : *canvas) {
            if (scaler) scaler->SetMatchWidthOrHeight(match);
        }
    }
}

// ---- the common protocol ----

void UI_Windows::OpenAnyPanel(UiViewGroup* group) {
    // Must come first: if the panel was closed less than kHideDelay ago, the waiting routine would
    // otherwise hide it again just after it is shown.
    CancelPendingHide(group);
    if (group != nullptr) group->SetShown(true);
    // Set before the event, so listeners already read it as true. A missing group still sets the
    // flag and raises the event; it just has nothing to show or animate.
    anyFullscreenPanelOpened = true;
    openAnyPanelEvent.Invoke();
    ShowTopBarBackground(false);
    if (group == nullptr) return;
    if (auto* animator = group->gameObject().GetComponent<UI_Panel_Fullscreen_Animator>())
        animator->MoveContentOnEnable();
}

void UI_Windows::CloseAnyPanel(UiViewGroup* group) {
    if (group == nullptr) return;
    // The content starts to move out now, but the group stays shown until HideLater has waited out
    // kHideDelay.
    if (auto* animator = group->gameObject().GetComponent<UI_Panel_Fullscreen_Animator>())
        animator->MoveContentOnDisable();
    // Closing twice in a row restarts the wait, and pendingHides_ keeps at most one entry for a
    // group.
    CancelPendingHide(group);
    pendingHides_.push_back({group, StartRoutine(HideLater(group, true))});
}

// Works like OpenAnyPanel for small panels, but leaves the full-screen flag and the top bar as
// they are, since the screen behind stays in view.
void UI_Windows::OpenAny2ndPanel(UiViewGroup* group) {
    CancelPendingHide(group);
    if (group != nullptr) group->SetShown(true);
    openAny2ndPanelEvent.Invoke();
    if (group == nullptr) return;
    if (auto* animator = group->gameObject().GetComponent<UI_Panel_SmallScreen_Animator>())
        animator->MoveContentOnEnable();
}

void UI_Windows::CloseAny2ndPanel(UiViewGroup* group) {
    if (group == nullptr) return;
    if (auto* animator = group->gameObject().GetComponent<UI_Panel_SmallScreen_Animator>())
        animator->MoveContentOnDisable();
    CancelPendingHide(group);
    // False makes HideLater raise the second-panel event and stop before it touches the
    // full-screen state.
    pendingHides_.push_back({group, StartRoutine(HideLater(group, false))});
}

// The group is passed as a Ref by value because the coroutine outlives the caller, and the group
// may be gone by the time the wait ends.
Routine UI_Windows::HideLater(Ref<UiViewGroup> group, bool fullScreen) {
    co_await Wait(kHideDelay);
    // The routine removes its own entry before it hides the group or raises an event. A listener
    // that reopens the panel then finds nothing to cancel and does not stop the routine it is
    // being called from.
    std::erase_if(pendingHides_, [&](const PendingHide& p) { return p.group == group; });
    if (UiViewGroup* g = group.Get()) g->SetShown(false);
    if (!fullScreen) {
        closeAny2ndPanelEvent.Invoke();
        co_return;
    }
    // Another full-screen panel opened meanwhile still wants the flag and the bare top bar.
    const bool another = AnotherFullScreenShown(group.Get());
    // Updated before the event, so a listener that reads the flag sees the state after this close.
    if (!another) anyFullscreenPanelOpened = false;
    closeAnyPanelEvent.Invoke();
    if (!another) ShowTopBarBackground(true);
}

// A group counts as shown while its blocksRaycasts is set. The closing group is left out so that
// it cannot keep the flag up on its own account. If panel A closes while B is still up, A's hide
// leaves the flag set, and B's later hide clears it.
bool UI_Windows::AnotherFullScreenShown(const UiViewGroup* closing) const {
    return std::any_of(
        fullScreenGroups_.begin(), fullScreenGroups_.end(),
        [&](const Ref<UiViewGroup>& g) { return g && g.Get() != closing && g->blocksRaycasts; });
}

void UI_Windows::CancelPendingHide(UiViewGroup* group) {
    for (auto it = pendingHides_.begin(); it != pendingHides_.end(); ++it) {
        if (it->group.Get() != group) continue;
        StopRoutine(it->routine);
        pendingHides_.erase(it);
        // One match is enough, as a group has at most one entry, and the erase has made the
        // iterator unusable.
        return;
    }
}

void UI_Windows::ShowTopBarBackground(bool shown) {
    UI_Hud* hud = panel_hud.Get();
    if (hud == nullptr) return;
    if (GameObject* background = hud->topPanel_background.Get()) background->SetActive(shown);
}

void UI_Windows::HUD_Show() {
    if (UiViewGroup* group = cg_hud.Get()) group->SetShown(true);
}

void UI_Windows::HUD_Hide() {
    if (UiViewGroup* group = cg_hud.Get()) group->SetShown(false);
}

// ---- catalogue operations ----

UI_Panel_Tutorial* UI_Windows::Tutorial() {
    // Looked up again while the reference is empty, because a panel can be opened before Start has
    // filled it.
    if (!ui_panel_tutorial) ui_panel_tutorial = UI_Panel_Tutorial::Instance();
    return ui_panel_tutorial.Get();
}

void UI_Windows::AdvanceTutorialAt(int step) {
    UI_Panel_Tutorial* tutorial = Tutorial();
    // The step must match exactly, so opening a panel at another point of the tutorial moves
    // nothing. Testing kNoStep as well keeps a row without a step from advancing it, whatever
    // value tutorialStep_start holds.
    if (step != UiPanelRow::kNoStep && tutorial != nullptr && tutorial->tutorialStep_start == step)
        tutorial->IncrementTutorialStep_start();
}

void UI_Windows::SetIndex(const UiPanelRow& row, int value) {
    // -1 means that no panel is recorded at that level. A row that belongs to neither level
    // changes neither index, so the back key does not find it.
    if (row.level == UiPanelRow::Level::First) openedPanelIDX = value;
    if (row.level == UiPanelRow::Level::Second) openedPanel_2_IDX = value;
}

void UI_Windows::Open(const std::function<void()>& setUp, UiViewGroup* group,
                      std::string_view field, const std::function<void()>& extra) {
    // The result is used without a null check, so the field has to be a name that the catalogue
    // knows.
    const UiPanelRow& row = *UiPanelCatalogue::Find(field);
    // Filling comes before showing, so the panel does not appear with its previous contents.
    if (setUp) setUp();
    if (row.fullScreen()) {
        OpenAnyPanel(group);
    } else {
        OpenAny2ndPanel(group);
    }
    // The tutorial moves on after the panel is shown, so the actions of the new step find it
    // already open.
    AdvanceTutorialAt(row.tutorialStepOnOpen);
    if (extra) extra();
    // Written last: the fill step, the open event and the extra step still see the index as it was
    // before this panel.
    SetIndex(row, row.index);
}

void UI_Windows::Close(const std::function<void()>& tidyUp, UiViewGroup* group,
                       std::string_view field, const std::function<void()>& extra) {
    const UiPanelRow& row = *UiPanelCatalogue::Find(field);
    if (row.fullScreen()) {
        CloseAnyPanel(group);
    } else {
        CloseAny2ndPanel(group);
    }
    // Runs at once, while the panel may still be moving out, so a tidy-up must not depend on the
    // group being hidden already.
    if (tidyUp) tidyUp();
    AdvanceTutorialAt(row.tutorialStepOnClose);
    if (extra) extra();
    // Cleared without waiting for the delayed hide, so a back press during the leaving animation
    // already acts on the level below.
    SetIndex(row, -1);
}

bool UI_Windows::OpenByName(std::string_view field, int index) {
    const Operations* ops = OperationsOf(field);
    if (ops == nullptr) return false;
    // The index is passed on to panels that take one and ignored for the others. True means that
    // the name was found, not that the panel exists in the scene.
    if (ops->openAt != nullptr) {
        (this->*ops->openAt)(index);
    } else {
        (this->*ops->open)();
    }
    return true;
}

bool UI_Windows::CloseByName(std::string_view field) {
    const Operations* ops = OperationsOf(field);
    if (ops == nullptr) return false;
    (this->*ops->close)();
    return true;
}

void UI_Windows::ClosePanel(int first, int second) {
    constexpr int kRewardIndex = 1;  // closes only through its claim button
    // While a second-level panel is recorded, the first level is left alone, even when the second
    // one refuses to close. With first 3 and second 1 nothing happens; with first 3 and second -1
    // the first-level panel at index 3 closes.
    if (second != -1) {
        const UiPanelRow* row = UiPanelCatalogue::AtIndex(UiPanelRow::Level::Second, second);
        if (row != nullptr && second != kRewardIndex) CloseByName(row->field);
        return;
    }
    if (const UiPanelRow* row = UiPanelCatalogue::AtIndex(UiPanelRow::Level::First, first))
        CloseByName(row->field);
}

void UI_Windows::Panel_Producer_Open(int _idx) {
    Open(SetUpOf(panel_Producer, _idx), cg_panel_Producer.Get(), "Producer");
}

void UI_Windows::Panel_Producer_Close() {
    Close(TidyUpOf(panel_Producer), cg_panel_Producer.Get(), "Producer");
    // The value 1 asks for the stats panel to follow this one. It is reset before the stats panel
    // opens, so the next close does not lead there again. Opening after Close also matters for the
    // indices: the other way round, Close could overwrite the index that the stats panel has just
    // set.
    if (producerPanelOpened2nd != 1) return;
    producerPanelOpened2nd = 0;
    Panel_Stats_Open();
}

void UI_Windows::Panel_Parking_Open() {
    Open(SetUpOf(panel_Parking), cg_panel_Parking.Get(), "Parking");
}

void UI_Windows::Panel_Parking_Close() {
    Close(TidyUpOf(panel_Parking), cg_panel_Parking.Get(), "Parking");
}

void UI_Windows::Panel_Entrance_Open() {
    Open(SetUpOf(panel_Entrance), cg_panel_Entrance.Get(), "Entrance");
}

void UI_Windows::Panel_Entrance_Close() {
    Close(TidyUpOf(panel_Entrance), cg_panel_Entrance.Get(), "Entrance");
}

void UI_Windows::Panel_Departure_Open() {
    Open(SetUpOf(panel_Departure), cg_panel_Departure.Get(), "Departure");
}

void UI_Windows::Panel_Departure_Close() {
    Close(TidyUpOf(panel_Departure), cg_panel_Departure.Get(), "Departure");
}

void UI_Windows::Panel_Office_Open() {
    Open(SetUpOf(panel_Office), cg_panel_Office.Get(), "Office", [this] {
        // Step 0 means that the office dialogue is showing, and reaching the office is what ends
        // it. This runs after the panel is shown and also covers an office opened through
        // OpenByName.
        UI_Panel_Tutorial* tutorial = Tutorial();
        if (tutorial != nullptr && tutorial->tutorialStep_office == 0)
            tutorial->HideOfficeDialogue();
    });
}

void UI_Windows::Panel_Office_Close() {
    Close(TidyUpOf(panel_Office), cg_panel_Office.Get(), "Office");
}

void UI_Windows::Panel_Stats_Open() {
    // Written out instead of using SetUpOf because the refresh has to be started too, after the
    // panel has been filled.
    const auto setUp = [this] {
        if (UI_Panel_Stats* panel = panel_Stats.Get()) {
            panel->SetPanel();
            panel->StartParkingRefresh();
        }
    };
    Open(setUp, cg_panel_Stats.Get(), "Stats");
}

void UI_Windows::Panel_Stats_Close() {
    Close(TidyUpOf(panel_Stats), cg_panel_Stats.Get(), "Stats");
}

void UI_Windows::Panel_Quests_Open() {
    Open(SetUpOf(panel_Quests), cg_panel_Quests.Get(), "Quests");
}

void UI_Windows::Panel_Quests_Close() {
    Close(TidyUpOf(panel_Quests), cg_panel_Quests.Get(), "Quests");
}

void UI_Windows::Panel_x2AD_Open() { Open(SetUpOf(panel_x2AD), cg_panel_x2AD.Get(), "x2AD"); }

void UI_Windows::Panel_x2AD_Close() { Close(TidyUpOf(panel_x2AD), cg_panel_x2AD.Get(), "x2AD"); }

void UI_Windows::Panel_Investor_Open() {
    Open(SetUpOf(panel_Investor), cg_panel_Investor.Get(), "Investor");
}

void UI_Windows::Panel_Investor_Close() {
    Close(TidyUpOf(panel_Investor), cg_panel_Investor.Get(), "Investor");
}

void UI_Windows::Panel_ExtraWorkers_Open() {
    Open(SetUpOf(panel_ExtraWorkers), cg_panel_ExtraWorkers.Get(), "ExtraWorkers");
}

void UI_Windows::Panel_ExtraWorkers_Close() {
    // The extra step raises closeAnyAdBonusWindow within the close call itself, ahead of
    // closeAnyPanelEvent or closeAny2ndPanelEvent, which wait for kHideDelay. The three express
    // panels do the same. The event is static, so the lambda captures nothing.
    Close(TidyUpOf(panel_ExtraWorkers), cg_panel_ExtraWorkers.Get(), "ExtraWorkers",
          [] { closeAnyAdBonusWindow.Invoke(); });
}

void UI_Windows::Panel_ExpressProducer_Open() {
    Open(SetUpOf(panel_Expressproducer), cg_panel_Expressproducer.Get(), "Expressproducer");
}

void UI_Windows::Panel_ExpressProducer_Close() {
    Close(TidyUpOf(panel_Expressproducer), cg_panel_Expressproducer.Get(), "Expressproducer",
          [] { closeAnyAdBonusWindow.Invoke(); });
}

void UI_Windows::Panel_ExpressEntrance_Open() {
    Open(SetUpOf(panel_ExpressEntrance), cg_panel_ExpressEntrance.Get(), "ExpressEntrance");
}

void UI_Windows::Panel_ExpressEntrance_Close() {
    Close(TidyUpOf(panel_ExpressEntrance), cg_panel_ExpressEntrance.Get(), "ExpressEntrance",
          [] { closeAnyAdBonusWindow.Invoke(); });
}

void UI_Windows::Panel_ExpressDeparture_Open() {
    Open(SetUpOf(panel_ExpressDeparture), cg_panel_ExpressDeparture.Get(), "ExpressDeparture");
}

void UI_Windows::Panel_ExpressDeparture_Close() {
    Close(TidyUpOf(panel_ExpressDeparture), cg_panel_ExpressDeparture.Get(), "ExpressDeparture",
          [] { closeAnyAdBonusWindow.Invoke(); });
}

void UI_Windows::Panel_Store_Open() { Open(SetUpOf(panel_Store), cg_panel_Store.Get(), "Store"); }

void UI_Windows::Panel_Store_Close() {
    Close(TidyUpOf(panel_Store), cg_panel_Store.Get(), "Store");
}

void UI_Windows::Panel_Prestige_Open() {
    Open(SetUpOf(panel_Prestige), cg_panel_Prestige.Get(), "Prestige", [this] {
        UI_Panel_Tutorial* tutorial = Tutorial();
        // Handled as for the office: the dialogue is hidden only while its step is 0, so later
        // visits leave the tutorial alone.
        if (tutorial != nullptr && tutorial->tutorialStep_prestige == 0)
            tutorial->HidePrestigeDialogue();
    });
}

void UI_Windows::Panel_Prestige_Close() {
    Close(TidyUpOf(panel_Prestige), cg_panel_Prestige.Get(), "Prestige");
}

void UI_Windows::Panel_Welcome_Open() {
    // UI_Panel_Welcome::Open is the way in that also sets the panel's own open flag, which its
    // claims need. This call alone fills and shows the panel.
    Open(SetUpOf(panel_Welcome), cg_panel_Welcome.Get(), "Welcome");
}

void UI_Windows::Panel_Welcome_Close() {
    Close(TidyUpOf(panel_Welcome), cg_panel_Welcome.Get(), "Welcome");
}

void UI_Windows::Panel_Settings_Open() {
    Open(SetUpOf(panel_Settings), cg_panel_Settings.Get(), "Settings");
}

void UI_Windows::Panel_Settings_Close() {
    Close(TidyUpOf(panel_Settings), cg_panel_Settings.Get(), "Settings");
}

void UI_Windows::Panel_Restarea_Open(int _idx) {
    // The index is copied into the fill step and reaches the panel's SetPanel; nothing here checks
    // its range.
    Open(SetUpOf(panel_RestArea, _idx), cg_panel_RestArea.Get(), "RestArea");
}

void UI_Windows::Panel_Restarea_Close() {
    Close(TidyUpOf(panel_RestArea), cg_panel_RestArea.Get(), "RestArea");
}

void UI_Windows::Panel_GoldWorkers_Open() {
    Open(SetUpOf(panel_goldWorkers), cg_panel_goldWorkers.Get(), "goldWorkers");
}

void UI_Windows::Panel_GoldWorkers_Close() {
    Close(TidyUpOf(panel_goldWorkers), cg_panel_goldWorkers.Get(), "goldWorkers");
}

void UI_Windows::Panel_Booster_Open() {
    Open(SetUpOf(panel_Booster), cg_panel_Booster.Get(), "Booster");
}

void UI_Windows::Panel_Booster_Close() {
    Close(TidyUpOf(panel_Booster), cg_panel_Booster.Get(), "Booster");
}

void UI_Windows::Panel_Reward_Open() {
    Open(SetUpOf(panel_Reward), cg_panel_Reward.Get(), "Reward");
}

void UI_Windows::Panel_Reward_Close() {
    // The back key does not lead here while the reward panel's index is recorded, because
    // ClosePanel skips it; CloseByName still does.
    Close(TidyUpOf(panel_Reward), cg_panel_Reward.Get(), "Reward");
}

void UI_Windows::Panel_Language_Open() {
    Open(SetUpOf(panel_Language), cg_panel_Language.Get(), "Language");
}

void UI_Windows::Panel_Language_Close() {
    Close(TidyUpOf(panel_Language), cg_panel_Language.Get(), "Language");
}

void UI_Windows::Panel_Numbers_Open() {
    Open(SetUpOf(panel_Numbers), cg_panel_Numbers.Get(), "Numbers");
}

void UI_Windows::Panel_Numbers_Close() {
    Close(TidyUpOf(panel_Numbers), cg_panel_Numbers.Get(), "Numbers");
}

void UI_Windows::Panel_FAQ_Open() { Open(SetUpOf(panel_FAQ), cg_panel_FAQ.Get(), "FAQ"); }

void UI_Windows::Panel_FAQ_Close() { Close(TidyUpOf(panel_FAQ), cg_panel_FAQ.Get(), "FAQ"); }

// The rate and developer panels fill nothing before they show and tidy nothing after.
void UI_Windows::Panel_Rate_Open() { Open({}, cg_panel_Rate.Get(), "Rate"); }

void UI_Windows::Panel_Rate_Close() { Close({}, cg_panel_Rate.Get(), "Rate"); }

void UI_Windows::Panel_Debug_Open() { Open({}, cg_panel_Debug.Get(), "Debug"); }

void UI_Windows::Panel_Debug_Close() { Close({}, cg_panel_Debug.Get(), "Debug"); }

}  // namespace tw
