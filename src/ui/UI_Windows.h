#pragma once
// The window manager: opens and closes every panel with one protocol, tracks
// the open first- and second-level panel for the back key, raises the open
// and close events, hides the splash screen 1 s after start and fits the
// interface layers to the screen's shape.
//
// A full-screen panel shows at once and slides in; it sets
// anyFullscreenPanelOpened and hides the HUD's top-bar background. Its close
// slides it out and hides it 0.5 s later; during that half second it still
// catches taps. The delayed hide leaves the flag and the top bar alone while
// another full-screen panel is shown, and reopening a panel within the wait
// cancels its pending hide. Small panels touch neither. The layers follow
// the screen's height on a screen at least 0.74 as wide as high, else its
// width; they are fitted at start and again whenever the screen changes.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "boosts/UI_Panel_Booster.h"
#include "boosts/UI_Panel_ExpressDeparture.h"
#include "boosts/UI_Panel_ExpressEntrance.h"
#include "boosts/UI_Panel_ExpressProducer.h"
#include "boosts/UI_Panel_ExtraWorkers.h"
#include "boosts/UI_Panel_Investor.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "boosts/UI_Panel_x2AD.h"
#include "platform/core/Delegate.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiViewGroup.h"
#include "ui/UI_Hud.h"
#include "ui/UI_Panel_Debug.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"
#include "ui/UI_Panel_FAQ.h"
#include "ui/UI_Panel_GoldWorkers.h"
#include "ui/UI_Panel_Language.h"
#include "ui/UI_Panel_Numbers.h"
#include "ui/UI_Panel_Office.h"
#include "ui/UI_Panel_Parking.h"
#include "ui/UI_Panel_Prestige.h"
#include "ui/UI_Panel_Producer.h"
#include "ui/UI_Panel_Quests.h"
#include "ui/UI_Panel_Rate.h"
#include "ui/UI_Panel_RestArea.h"
#include "ui/UI_Panel_Settings.h"
#include "ui/UI_Panel_Stats.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UI_Panel_Welcome.h"
#include "ui/UiPanelCatalogue.h"

namespace tw {

class UI_Windows : public Component {
public:
    using Delegate = tw::Delegate;
    static constexpr float kHideDelay = 0.5f;
    static constexpr float kSplashTime = 1.0f;
    static constexpr float kMatchHeightAspect = 0.74f;

    static UI_Windows* Instance() { return instance_; }

    inline static StaticDelegate openAnyPanelEvent;
    inline static StaticDelegate closeAnyPanelEvent;
    inline static StaticDelegate openAny2ndPanelEvent;
    inline static StaticDelegate closeAny2ndPanelEvent;
    inline static StaticDelegate closeAnyAdBonusWindow;

    int openedPanelIDX = -1;
    int openedPanel_2_IDX = -1;
    int producerPanelOpened2nd = 0;
    // The scalers of the HUD's layer, of the full-screen panels' and of the small panels'.
    std::vector<Ref<UiScaler>> scaler_canvas_0, scaler_canvas_1, scaler_canvas_2;
    Ref<UI_Hud> panel_hud;
    Ref<UiViewGroup> cg_hud;
    Ref<UI_Panel_Producer> panel_Producer;
    Ref<UiViewGroup> cg_panel_Producer;
    Ref<UI_Panel_Parking> panel_Parking;
    Ref<UiViewGroup> cg_panel_Parking;
    Ref<UI_Panel_Entrance> panel_Entrance;
    Ref<UiViewGroup> cg_panel_Entrance;
    Ref<UI_Panel_Departure> panel_Departure;
    Ref<UiViewGroup> cg_panel_Departure;
    Ref<UI_Panel_RestArea> panel_RestArea;
    Ref<UiViewGroup> cg_panel_RestArea;
    Ref<UI_Panel_Office> panel_Office;
    Ref<UiViewGroup> cg_panel_Office;
    Ref<UI_Panel_Stats> panel_Stats;
    Ref<UiViewGroup> cg_panel_Stats;
    Ref<UI_Panel_Quests> panel_Quests;
    Ref<UiViewGroup> cg_panel_Quests;
    Ref<UI_Panel_x2AD> panel_x2AD;
    Ref<UiViewGroup> cg_panel_x2AD;
    Ref<UI_Panel_Investor> panel_Investor;
    Ref<UiViewGroup> cg_panel_Investor;
    Ref<UI_Panel_ExtraWorkers> panel_ExtraWorkers;
    Ref<UiViewGroup> cg_panel_ExtraWorkers;
    Ref<UI_Panel_ExpressProducer> panel_Expressproducer;
    Ref<UiViewGroup> cg_panel_Expressproducer;
    Ref<UI_Panel_ExpressEntrance> panel_ExpressEntrance;
    Ref<UiViewGroup> cg_panel_ExpressEntrance;
    Ref<UI_Panel_ExpressDeparture> panel_ExpressDeparture;
    Ref<UiViewGroup> cg_panel_ExpressDeparture;
    Ref<UI_Panel_Booster> panel_Booster;
    Ref<UiViewGroup> cg_panel_Booster;
    Ref<UI_Panel_Store> panel_Store;
    Ref<UiViewGroup> cg_panel_Store;
    Ref<UI_Panel_Reward> panel_Reward;
    Ref<UiViewGroup> cg_panel_Reward;
    Ref<UI_Panel_Prestige> panel_Prestige;
    Ref<UiViewGroup> cg_panel_Prestige;
    Ref<UI_Panel_Welcome> panel_Welcome;
    Ref<UiViewGroup> cg_panel_Welcome;
    Ref<UI_Panel_GoldWorkers> panel_goldWorkers;
    Ref<UiViewGroup> cg_panel_goldWorkers;
    Ref<UI_Panel_Settings> panel_Settings;
    Ref<UiViewGroup> cg_panel_Settings;
    Ref<UI_Panel_Language> panel_Language;
    Ref<UiViewGroup> cg_panel_Language;
    Ref<UI_Panel_Numbers> panel_Numbers;
    Ref<UiViewGroup> cg_panel_Numbers;
    Ref<UI_Panel_FAQ> panel_FAQ;
    Ref<UiViewGroup> cg_panel_FAQ;
    Ref<UI_Panel_Rate> panel_Rate;
    Ref<UiViewGroup> cg_panel_Rate;
    Ref<UI_Panel_Debug> panel_Debug;
    Ref<UiViewGroup> cg_panel_Debug;
    Ref<UI_Panel_Tutorial> ui_panel_tutorial;
    Ref<GameObject> splashscreen;
    bool anyFullscreenPanelOpened = false;

    void Panel_Producer_Open(int _idx);
    void Panel_Producer_Close();
    void Panel_Parking_Open();
    void Panel_Parking_Close();
    void Panel_Entrance_Open();
    void Panel_Entrance_Close();
    void Panel_Departure_Open();
    void Panel_Departure_Close();
    void Panel_Office_Open();
    void Panel_Office_Close();
    void Panel_Stats_Open();
    void Panel_Stats_Close();
    void Panel_Quests_Open();
    void Panel_Quests_Close();
    void Panel_x2AD_Open();
    void Panel_x2AD_Close();
    void Panel_Investor_Open();
    void Panel_Investor_Close();
    void Panel_ExtraWorkers_Open();
    void Panel_ExtraWorkers_Close();
    void Panel_ExpressProducer_Open();
    void Panel_ExpressProducer_Close();
    void Panel_ExpressEntrance_Open();
    void Panel_ExpressEntrance_Close();
    void Panel_ExpressDeparture_Open();
    void Panel_ExpressDeparture_Close();
    void Panel_Store_Open();
    void Panel_Store_Close();
    void Panel_Prestige_Open();
    void Panel_Prestige_Close();
    void Panel_Welcome_Open();
    void Panel_Welcome_Close();
    void Panel_Settings_Open();
    void Panel_Settings_Close();
    void Panel_Restarea_Open(int _idx);
    void Panel_Restarea_Close();
    void Panel_GoldWorkers_Open();
    void Panel_GoldWorkers_Close();
    void Panel_Booster_Open();
    void Panel_Booster_Close();
    void Panel_Reward_Open();
    void Panel_Reward_Close();
    void Panel_Language_Open();
    void Panel_Language_Close();
    void Panel_Numbers_Open();
    void Panel_Numbers_Close();
    void Panel_FAQ_Open();
    void Panel_FAQ_Close();
    void Panel_Rate_Open();
    void Panel_Rate_Close();
    void Panel_Debug_Open();
    void Panel_Debug_Close();

    // The open or close operation of a catalogue row by its field name ("Producer"),
    // with the index the producer and rest-area panels take; false for no such panel.
    bool OpenByName(std::string_view field, int index = 0);
    bool CloseByName(std::string_view field);

    // The back key: closes the topmost tracked panel (never the reward panel).
    void ClosePanel(int first, int second);
    void HUD_Show();
    void HUD_Hide();
    void CloseBonusWindowEvent() { closeAnyAdBonusWindow.Invoke(); }
    void HideSplashScreen();
    void ScaleUI();

    // The common parts of every open and close operation.
    void OpenAnyPanel(UiViewGroup* group);
    void CloseAnyPanel(UiViewGroup* group);
    void OpenAny2ndPanel(UiViewGroup* group);
    void CloseAny2ndPanel(UiViewGroup* group);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct PendingHide {
        Ref<UiViewGroup> group;
        RoutineHandle routine;
    };

    template <class P>
    void Take(Ref<P>& panel, Ref<UiViewGroup>& group);
    void TakePanels();
    // Runs a catalogue row's open: SetPanel (with `setUp`), the common open, `extra`, the index.
    void Open(const std::function<void()>& setUp, UiViewGroup* group, std::string_view field,
              const std::function<void()>& extra = {});
    // A close: the common close, ClosePanel (`tidyUp`), `extra`, the index back to -1.
    void Close(const std::function<void()>& tidyUp, UiViewGroup* group, std::string_view field,
               const std::function<void()>& extra = {});
    void AdvanceTutorialAt(int step);
    void SetIndex(const UiPanelRow& row, int value);
    void CancelPendingHide(UiViewGroup* group);
    Routine HideLater(Ref<UiViewGroup> group, bool fullScreen);
    bool AnotherFullScreenShown(const UiViewGroup* closing) const;
    void ShowTopBarBackground(bool shown);
    UI_Panel_Tutorial* Tutorial();

    std::vector<Ref<UiViewGroup>> fullScreenGroups_;
    std::vector<PendingHide> pendingHides_;
    Vec2 scaledFor_{0.0f};  // the screen ScaleUI last fitted
    inline static UI_Windows* instance_ = nullptr;
};

}  // namespace tw
