#pragma once
// The factory's figures: the value of a whole car, the mean rate of an
// entrance and of a departure booth, the mean production time, the producers
// built out of 9 and the parking lot's use, with two fill charts; below them
// one card per built producer. The parking figures refresh every second while
// the panel is open. The store sizes its money packs with two of the measures.
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/UI_Panel.h"

namespace tw {

class DataBase;
class F_Office;
class Parking_Controller;
class UI_Card_Stats;
class UI_Panel_Departure;
class UI_Panel_Entrance;
class UiScrollArea;

class UI_Panel_Stats : public UI_Panel<UI_Panel_Stats> {
public:
    static constexpr int kProducers = 9;
    static constexpr float kCardsWait = 2.0f;  // until the office knows its producers
    static constexpr float kParkingRefresh = 1.0f;

    Ref<DataBase> dataBase;
    Ref<F_Office> f_office;
    Ref<UI_Panel_Entrance> ui_panel_entrance;
    Ref<UI_Panel_Departure> ui_panel_departure;
    Ref<Parking_Controller> parking_controller;
    // The copies cards are made from, one per producer, hidden until made.
    std::vector<Ref<UI_Card_Stats>> cardTemplates;
    std::vector<Ref<UI_Card_Stats>> cards;  // card i for producer i
    Ref<UiRect> contentParent, scrollParent;
    Ref<UiScrollArea> scroll;  // the viewport that scrolls contentParent
    float yOffset = 149.5f;
    float cardStartOffset = 0.0f;
    Ref<UiImage> img_chart_prodLines, img_chart_parkingUsage;
    int a = 0;
    Ref<UiLabel> text_carValue, text_entranceRate, text_departureRate, text_prodTime,
        text_prodLines, text_parkingUsage;

    void SetPanel();
    void ClosePanel();
    void StartParkingRefresh();

    double CountTotalCarValue();
    float CountProdTime();
    // 100 x cars / spaces rounded down; 0 for a lot without spaces.
    int ParkingUsage();

    void InstantiateCardsOnStart();
    void InstantiateCardWhenBuyed();
    void ReloadCards();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int Built();
    void FetchReferences();
    void MakeCardsUpTo(int count);
    void UpdateParkingUsage();
    Routine ParkingRefresh();

    RoutineHandle parkingRefresh_;
};

}  // namespace tw
