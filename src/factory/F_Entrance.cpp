/*
 * Defines the entry booth as a BoothKind table with its adapters: F_Booth runs the queue and calls
 * HandOn when a service ends, which sends the worker on to production.
 */
#include "factory/F_Entrance.h"

#include "factory/F_Worker.h"
#include "factory/FloorBoosts.h"
#include "state/DataBase.h"

namespace tw {

namespace {

void SetSlot(F_Worker& worker, int posInLine) { worker.SetTargetInEntranceLine(posInLine); }

// The state is already entered when this runs, and the worker is still first in the line.
void HandOn(F_Worker& worker) {
    worker.actualEntrance = nullptr;
    worker.AssignToProductionLine();
}

}  // namespace

// Designated initializers must keep the order in which BoothKind declares its fields. A step of
// 0.05 cuts a 3 s service into about 60 ticks, where 0.1 would give 30.
const BoothKind F_Entrance::kKind{
    .keyPrefix = "En",
    .customersInit = &EconomyTables::entry_customers_min_init,
    .customersStep = &EconomyTables::entry_customers_min_step,
    .eliteLvl = &EliteEntryLvl,
    .speedNotification = &ReloadEntrySpeedEvent,
    .queueCounter = &DataBase::workersInEntranceLines,
    .queued = CurrentState::gotoEntry,
    .served = CurrentState::entry,
    .handed = CurrentState::entered,
    .groundDistance = true,
    .resortStuck = true,
    .step = 0.05f,
    .setSlot = &SetSlot,
    .handOn = &HandOn,
    .adSpeedMultiplier = &EntranceSpeedMultiplier,
    .adNotification = &AdEntrancesEvent,
    .offerExpressButton = &ActivateEntrancesbutton,
    .tutorialStep = 8,
    .openPanel = &OpenEntrancePanel,
    .recordSpeedLvl = &Dt::e_speedLvl,
    .recordActive = &Dt::e_active,
    .savesActive = false,
};

// The base binds references to these fields, so later speed updates write straight into
// entry_time.
F_Entrance::F_Entrance() : F_Booth(kKind, entry_time, entry_time_actual) {}

}  // namespace tw
