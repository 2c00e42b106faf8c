/*
 * Raises a running factory to the target levels, largely by repeating the factory's own upgrade
 * calls once for each missing step. Apply builds the producers first, then opens booths, furnishes
 * rest areas and enlarges the parking lot. The office, database, map and parking singletons must
 * exist by then, while the tutorial and booth panels may be absent.
 */
#include "scenes/FullFactoryPreset.h"

#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "factory/MapController.h"
#include "parking/Parking_Controller.h"
#include "state/DataBase.h"
#include "ui/UI_Panel_Departure.h"
#include "ui/UI_Panel_Entrance.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {

namespace {

// A zero or negative count runs nothing, so callers can pass target minus current: a producer at
// level 1 with target 600 gets 599 calls, one at 600 or above gets none.
void Repeat(int times, const auto& step) {
    for (int i = 0; i < times; ++i) step();
}

// Opens the booths the way their panel buys them: active, then the office.
template <class Booth>
void OpenAll(const std::vector<Ref<Booth>>& booths, int speedLvl, void (F_Office::*add)(int)) {
    for (std::size_t b = 0; b < booths.size(); ++b) {
        Booth& booth = *booths[b];
        // Read before active is set, because only a booth that was closed is passed to the office;
        // one already open must not be added again.
        const bool closed = !booth.active;
        booth.active = true;
        // Assigned outright instead of raised by steps, so a booth above the target drops to it.
        booth.speedLvl = speedLvl;
        booth.UpdateWorkersPerMin();
        if (closed) (F_Office::Instance()->*add)(static_cast<int>(b));
    }
}

// The booths' panel counts every booth bought and shows a card for each.
template <class Panel>
void CountAllBooths() {
    Panel* panel = Panel::Instance();
    if (panel == nullptr) return;
    panel->boothsBuyed = Panel::kMaxBooths;
    // Cards already present are subtracted: with 3 of them the panel is asked for kMaxBooths - 3
    // more.
    panel->InstantiateCardsOnStart(Panel::kMaxBooths - static_cast<int>(panel->cards.size()));
}

}  // namespace

void FullFactoryPreset::Apply(const Levels& levels) {
    // A factory this big is far past the tutorials.
    if (UI_Panel_Tutorial* tutorial = UI_Panel_Tutorial::Instance()) tutorial->SkipTutorials();
    BuildProducers(levels);
    OpenBooths(levels);
    FurnishRestAreas(levels);
    OpenParking(levels);
}

void FullFactoryPreset::BuildProducers(const Levels& levels) {
    F_Office& office = *F_Office::Instance();
    DataBase& db = *DataBase::Instance();
    // The built count doubles as the next free index: with 3 built, work starts at index 3. It is
    // read once, so a change to it inside AddProducer does not disturb the loop.
    for (int idx = office.buildedProducersInt; idx < DataBase::kProducers; ++idx) {
        office.buildedProducers[static_cast<std::size_t>(idx)] = 1;
        office.AddProducer(idx);
        MapController::Instance()->OnProducerBuilt(idx);
    }
    for (const Ref<F_Producer>& ref : db.producers) {
        F_Producer& producer = *ref;
        Repeat(levels.producerLvl - producer.lvl, [&] { producer.UpgradeLvl(); });
        Repeat(levels.producerSpeedLvl - producer.speedLvl, [&] { producer.UpgradeSpeed(); });
        Repeat(F_Producer::kLines - producer.workingLines, [&] { producer.AddWorkingLine(); });
        // Comes last so that the total is worked out from the final level, speed and line count.
        producer.UpdateTotalCarValue();
    }
}

void FullFactoryPreset::OpenBooths(const Levels& levels) {
    const DataBase& db = *DataBase::Instance();
    OpenAll(db.entrances, levels.boothSpeedLvl, &F_Office::AddEntrance);
    OpenAll(db.departures, levels.boothSpeedLvl, &F_Office::AddDeparture);
    CountAllBooths<UI_Panel_Entrance>();
    CountAllBooths<UI_Panel_Departure>();
}

void FullFactoryPreset::FurnishRestAreas(const Levels& levels) {
    for (const Ref<F_RestArea_0>& ref : DataBase::Instance()->rest_areas) {
        F_RestArea_0& area = *ref;
        Repeat(F_RestArea_0::kMachines - area.machines, [&] { area.AddVending(); });
        Repeat(levels.restAreaLvl - area.lvl, [&] { area.UpgradeLvl(); });
        Repeat(levels.restAreaQueueLvl - area.queueLvl, [&] { area.UpgradeQueue(); });
    }
}

void FullFactoryPreset::OpenParking(const Levels& levels) {
    Parking_Controller& lot = *Parking_Controller::Instance();
    Repeat(levels.parkingLvl - lot.lvl, [&] { lot.UpgradeParking(); });
    Repeat(levels.parkingBoothLvl - lot.boothLvl, [&] { lot.UpgradeParkingBooth(); });
}

}  // namespace tw
