/*
 * Keeps the count of built producers and brings the hall in line with it. AddProducer, AddEntrance
 * and AddDeparture open what was bought and announce it through static delegates; both load forms
 * end in AfterLoad, which restores the producers and the map from the count. A routine compares
 * the count's next price with the money once a second to show or hide the bubble.
 */
#include "factory/F_Office.h"

#include <algorithm>

#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Producer.h"
#include "factory/FloorBoosts.h"
#include "factory/MapController.h"
#include "platform/core/Guard.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {

F_Office* F_Office::instance_ = nullptr;
StaticDelegate F_Office::buildEntrance;
StaticDelegate F_Office::buildDeparture;
StaticDelegate F_Office::buildProducer;

F_Office* F_Office::Instance() { return instance_; }

void F_Office::Awake() { instance_ = this; }

void F_Office::OnDestroy() {
    // Only the registered office clears the pointer, so destroying an older one does not
    // unregister its successor.
    if (instance_ == this) instance_ = nullptr;
}

void F_Office::OnEnable() { Save_Load::SubscribeSaveHandlers(this); }

void F_Office::FetchReferences() {
    d_con = D_Con::Instance();
    dataBase = DataBase::Instance();
    mapController = MapController::Instance();
}

void F_Office::Start() {
    FetchReferences();
    StartRoutine(CheckDialogueBox());
}

void F_Office::OnTap() {
    if (!TapRule::Allows(uiTouched) || TutorialStartStep() != Save_Load::kTutorialFinished) return;
    TapAnswer::On(gameObject());
    OpenOfficePanel();
}

// Can still return null when no database exists, which the callers test for.
DataBase* F_Office::Db() {
    if (!dataBase) FetchReferences();
    return dataBase.Get();
}

void F_Office::AddProducer(int idx) {
    DataBase* db = Db();
    if (db == nullptr || OutOfRange(idx < 0 || idx >= static_cast<int>(db->producers.size())))
        return;
    if (F_Producer* producer = db->producers[static_cast<std::size_t>(idx)].Get()) {
        producer->gameObject().SetActive(true);
        // The index is set even on a producer that was already active, since its saved values are
        // looked up by it.
        producer->idx = idx;
    }
    // The counter list is indexed at four entries per producer: idx 2 clears entry 8. It must be
    // longer than idx * 4, as this access is not range-checked.
    db->workersInProdL_real[static_cast<std::size_t>(idx * 4)] = 0;
    // The count rises once per call, so call this exactly once for a bought producer; it also
    // picks the next price.
    buildedProducersInt += 1;
    buildProducer.Invoke();
}

namespace {

// Opens a bought booth of either kind; its panel has already set it active.
template <class Booth>
void OpenBooth(const std::vector<Ref<Booth>>& booths, std::vector<int>& counters, int idx,
               Delegate& built) {
    const std::size_t at = static_cast<std::size_t>(idx);
    // A negative idx wraps to a huge value in the cast above, so it is tested in its signed form;
    // both lists must cover the index.
    if (OutOfRange(idx < 0 || at >= booths.size() || at >= counters.size())) return;
    if (Booth* booth = booths[at].Get()) {
        booth->CheckMeshActive();
        booth->idx = idx;
    }
    // CheckMeshActive clears the counter only for an active booth, so it is cleared here for an
    // empty Ref as well.
    counters[at] = 0;
    built.Invoke();
}

}  // namespace

void F_Office::AddEntrance(int idx) {
    if (DataBase* db = Db()) {
        OpenBooth(db->entrances, db->workersInEntranceLines, idx, buildEntrance);
    }
}

void F_Office::AddDeparture(int idx) {
    if (DataBase* db = Db()) {
        OpenBooth(db->departures, db->workersInDepartureLines, idx, buildDeparture);
    }
}

Routine F_Office::CheckDialogueBox() {
    while (true) {
        co_await Wait(1.0f);
        UpdateDialogueBox();
    }
}

// With every producer built there is no next price to compare with.
void F_Office::UpdateDialogueBox() {
    GameObject* bubble = dialogueBox.Get();
    const DataBase* db = dataBase.Get();
    if (bubble == nullptr || db == nullptr) return;
    const bool allBuilt = buildedProducersInt >= DataBase::kProducers;
    // The order matters: allBuilt stops the price lookup from running past the last producer. With
    // 3 built, entry 3 is the price of the fourth.
    const bool affordable =
        !allBuilt &&
        db->money >= db->producer_price.at(static_cast<std::size_t>(buildedProducersInt));
    bubble->SetActive(affordable);
}

void F_Office::Save() { Save_Load::SaveInt("Of0", buildedProducersInt); }

void F_Office::Save_New() {
    if (D_Con* record = d_con.Get()) record->data.buildedProducersInt = buildedProducersInt;
}

void F_Office::Load() {
    // The default of 1 covers a new game and a store cleared by ResetSaveOnPrestige.
    buildedProducersInt = Save_Load::LoadInt("Of0", 1);
    AfterLoad(false);
}

void F_Office::Load_New() {
    // A load can come before Start, so the record is fetched here first.
    FetchReferences();
    if (const D_Con* record = d_con.Get()) buildedProducersInt = record->data.buildedProducersInt;
    AfterLoad(true);
}

void F_Office::ResetSaveOnPrestige() { Save_Load::Delete("Of0"); }

void F_Office::ResetSaveOnPrestige_New() {
    // The record has no missing-key default to fall back on, so 1 is written outright; the running
    // count stays as it is.
    if (D_Con* record = d_con.Get()) record->data.buildedProducersInt = 1;
}

// A damaged save may hold any count; the hall has one to nine producers. Each
// producer's load sets its own queue counts (also on a return to the game,
// when its queues still hold the session's workers).
void F_Office::AfterLoad(bool record) {
    FetchReferences();
    // A stored 0 becomes 1 and a stored 40 becomes 9, which also keeps the index into
    // buildedProducers within its nine entries.
    buildedProducersInt = std::clamp(buildedProducersInt, 1, DataBase::kProducers);
    DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    // The scene's list may be shorter than the count, so the loop stops at whichever ends first.
    const int built = std::min(buildedProducersInt, static_cast<int>(db->producers.size()));
    for (int i = 0; i < built; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        buildedProducers[at] = 1;
        F_Producer* producer = db->producers[at].Get();
        if (producer == nullptr) continue;
        producer->gameObject().SetActive(true);
        producer->idx = i;  // its saved values are found by its index
        if (record) {
            producer->Load_New();
        } else {
            producer->Load();
        }
    }
    // The map gets the full clamped count, even if some producers were absent above.
    if (MapController* map = mapController.Get()) map->ReplayHall(buildedProducersInt);
}

}  // namespace tw
