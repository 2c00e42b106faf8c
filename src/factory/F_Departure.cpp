/*
 * Defines the exit booth as a filled-in BoothKind plus two small adapters; the queueing itself
 * runs in F_Booth, which calls back through the table's function pointers.
 */
#include "factory/F_Departure.h"

#include "factory/F_Worker.h"
#include "factory/FloorBoosts.h"
#include "state/DataBase.h"

namespace tw {

namespace {

void SetSlot(F_Worker& worker, int posInLine) { worker.SetTargetInDepartureLine(posInLine); }

// Drops the worker's link to this booth before sending it to its car; FinishAssembling takes it
// out of the line afterwards.
void HandOn(F_Worker& worker) {
    worker.actualDeparture = nullptr;
    worker.GoBackToCar();
}

}  // namespace

// Booths keep a reference to this table, so it has to outlive them. With groundDistance false,
// height counts toward the 0.25 arrival distance.
const BoothKind F_Departure::kKind{
    .keyPrefix = "De",
    .customersInit = &EconomyTables::departure_customers_min_init,
    .customersStep = &EconomyTables::departure_customers_min_step,
    .eliteLvl = &EliteExitLvl,
    .speedNotification = &ReloadExitSpeedEvent,
    .queueCounter = &DataBase::workersInDepartureLines,
    .queued = CurrentState::gotoDeparture,
    .served = CurrentState::departure,
    .handed = CurrentState::departured,
    .groundDistance = false,
    .resortStuck = false,
    .step = 0.1f,
    .setSlot = &SetSlot,
    .handOn = &HandOn,
    .adSpeedMultiplier = &DepartureSpeedMultiplier,
    .adNotification = &AdDeparturesEvent,
    .offerExpressButton = &ActivateDeparturesbutton,
    .tutorialStep = 11,
    .openPanel = &OpenDeparturePanel,
    .recordSpeedLvl = &Dt::d_speedLvl,
    .recordActive = &Dt::d_active,
    .savesActive = true,
};

// Only the addresses of the two fields are passed; their 0 initializers run after the base
// constructor.
F_Departure::F_Departure() : F_Booth(kKind, departure_time, departure_time_actual) {}

}  // namespace tw
