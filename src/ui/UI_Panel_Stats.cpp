/*
 * Gathers figures from the office, the booth panels and the parking lot into labels and charts,
 * with one card per built producer below them. SetPanel fetches the references again, lays out the
 * cards and writes the figures once, while StartParkingRefresh runs a routine that repeats only
 * the parking part until ClosePanel. Cards are first made after a wait from Start, then one at a
 * time on the office's build event. Both ways go through MakeCardsUpTo, which takes the number of
 * cards so far as the index of the next one.
 */
#include "ui/UI_Panel_Stats.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "parking/Parking_Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiScrollArea.h"
#include "state/DataBase.h"
#include "state/IntegerSystem.h"
#include "ui/PanelTexts.h"
#include "ui/UI_Card_Stats.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"

namespace tw {

namespace {

std::string TwoDecimals(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The mean rate of one booth of a kind.
template <class Panel>
float BoothRate(const Panel* panel) {
    // The early return also keeps the division from a zero count. With 3 booths and 24 workers a
    // minute in all, the mean is 8.
    if (panel == nullptr || panel->boothsBuyed <= 0) return 0.0f;
    return panel->CalculateWorkersPerMinute() / static_cast<float>(panel->boothsBuyed);
}

}  // namespace

void UI_Panel_Stats::Start() {
    FetchReferences();
    Invoke(kCardsWait, [this] { InstantiateCardsOnStart(); });
}

// Producers built after the first cards each bring one more.
void UI_Panel_Stats::OnEnable() {
    F_Office::buildProducer.Subscribe(this, [this] { InstantiateCardWhenBuyed(); });
}

void UI_Panel_Stats::OnDisable() { F_Office::buildProducer.Unsubscribe(this); }

void UI_Panel_Stats::FetchReferences() {
    dataBase = DataBase::Instance();
    f_office = F_Office::Instance();
    ui_panel_entrance = UI_Panel_Entrance::Instance();
    ui_panel_departure = UI_Panel_Departure::Instance();
    parking_controller = Parking_Controller::Instance();
}

int UI_Panel_Stats::Built() {
    // The measures can be asked for before the panel was ever set, so missing references are
    // fetched here.
    if (!f_office || !dataBase) FetchReferences();
    const F_Office* office = f_office.Get();
    const DataBase* db = dataBase.Get();
    if (office == nullptr || db == nullptr) return 0;
    // The clamp keeps callers' loops inside producers: an office that reports 5 over a list of 4
    // gives 4.
    return std::clamp(office->buildedProducersInt, 0, static_cast<int>(db->producers.size()));
}

double UI_Panel_Stats::CountTotalCarValue() {
    // Built() must come before the loop: it fetches dataBase and returns 0 when there is none, so
    // the loop never reads a null reference.
    const int built = Built();
    double total = 0.0;
    for (int p = 0; p < built; ++p) {
        if (const F_Producer* producer = dataBase->producers[static_cast<std::size_t>(p)].Get())
            total += producer->totalCarValue;
    }
    return total;
}

// A producer that makes no cars yet adds no time to the mean.
float UI_Panel_Stats::CountProdTime() {
    const int built = Built();
    if (built == 0) return 0.0f;
    float total = 0.0f;
    for (int p = 0; p < built; ++p) {
        const F_Producer* producer = dataBase->producers[static_cast<std::size_t>(p)].Get();
        // Turns a rate into seconds per car: producers at 4 and 6 cars a minute take 15 s and 10
        // s, a mean of 12.5 s. The test also avoids dividing by a zero rate.
        if (producer != nullptr && producer->carsPerMin > 0.0f)
            total += 60.0f / producer->carsPerMin;
    }
    return total / static_cast<float>(built);
}

int UI_Panel_Stats::ParkingUsage() {
    if (!parking_controller) FetchReferences();
    const Parking_Controller* lot = parking_controller.Get();
    if (lot == nullptr || lot->nrOfAllSpaces <= 0) return 0;
    // Multiplying first keeps the share in whole numbers: 7 cars in 12 spaces give 700 / 12 = 58,
    // where 7 / 12 would already be 0.
    return 100 * lot->nrOfCars / lot->nrOfAllSpaces;
}

void UI_Panel_Stats::SetPanel() {
    FetchReferences();
    ReloadCards();
    SetText(text_carValue, IntegerSystem::Double_LargeFormat(CountTotalCarValue(), "money", true));
    SetText(text_entranceRate, PerMinuteText(BoothRate(ui_panel_entrance.Get()), 2));
    SetText(text_departureRate, PerMinuteText(BoothRate(ui_panel_departure.Get()), 2));
    // Seconds a car takes: the figure is a time, not a rate.
    SetText(text_prodTime, TwoDecimals(CountProdTime()) + "s");
    const int built = Built();
    SetText(text_prodLines, std::to_string(built) + "/9");
    // The fill is a share from 0 to 1, so 3 built producers fill a third of the chart.
    if (UiImage* chart = img_chart_prodLines.Get())
        chart->fillAmount = static_cast<float>(built) / static_cast<float>(kProducers);
    SetText(text_parkingUsage, std::to_string(ParkingUsage()) + "%");
}

void UI_Panel_Stats::StartParkingRefresh() {
    // Stopping the earlier routine first leaves a single one running however often this is called.
    StopRoutine(parkingRefresh_);
    parkingRefresh_ = StartRoutine(ParkingRefresh());
}

void UI_Panel_Stats::ClosePanel() { StopRoutine(parkingRefresh_); }

Routine UI_Panel_Stats::ParkingRefresh() {
    while (true) {
        // Updates before the first wait, so the parking chart, which SetPanel doesn't set, is
        // right at once and not a second later.
        UpdateParkingUsage();
        co_await Wait(kParkingRefresh);
    }
}

void UI_Panel_Stats::UpdateParkingUsage() {
    const int usage = ParkingUsage();
    SetText(text_parkingUsage, std::to_string(usage) + "%");
    if (UiImage* chart = img_chart_parkingUsage.Get())
        chart->fillAmount = static_cast<float>(usage) / 100.0f;
}

void UI_Panel_Stats::InstantiateCardsOnStart() { MakeCardsUpTo(Built()); }

// Loading replays the office's builds; a card is made only for a producer
// that has none yet.
void UI_Panel_Stats::InstantiateCardWhenBuyed() {
    if (static_cast<int>(cards.size()) < Built()) MakeCardsUpTo(static_cast<int>(cards.size()) + 1);
}

// Templates are used in order, and the size of cards is both the next template and the next
// producer. Calling it again with the same count makes no new card.
void UI_Panel_Stats::MakeCardsUpTo(int count) {
    while (static_cast<int>(cards.size()) < count && cards.size() < cardTemplates.size()) {
        UI_Card_Stats* card = cardTemplates[cards.size()].Get();
        // Stops at a missing template; passing over it would shift the later cards away from their
        // producers' indexes.
        if (card == nullptr) return;
        card->gameObject().SetActive(true);
        cards.push_back(*card);
    }
    ReloadCards();
}

// Fills and places the cards from the top down, with a counting the ones placed so far. A card
// that no longer exists takes no row, so no gap is left.
void UI_Panel_Stats::ReloadCards() {
    a = 0;
    for (Ref<UI_Card_Stats>& ref : cards) {
        UI_Card_Stats* card = ref.Get();
        if (card == nullptr) continue;
        card->SetCard(a);
        // Rows go down along negative y: with an offset of 0 and a step of 149.5, the card at
        // index 2 lies at -299.
        if (UiRect* rect = card->gameObject().GetComponent<UiRect>())
            rect->SetAnchoredPosition(
                Vec2(0.0f, -cardStartOffset - yOffset * static_cast<float>(a)));
        ++a;
    }
    if (UiRect* content = contentParent.Get()) {
        const float frame = scrollParent ? scrollParent->sizeDelta().y : 0.0f;
        // The content is at least as tall as the visible frame. Three cards need 448.5, but in a
        // frame of 600 the height becomes 600.
        content->SetSizeDelta(
            Vec2(content->sizeDelta().x, std::max(yOffset * static_cast<float>(a), frame)));
    }
    a = 0;
    if (UiScrollArea* area = scroll.Get()) area->SetNormalizedPosition(Vec2(0.0f, 1.0f));
}

}  // namespace tw
