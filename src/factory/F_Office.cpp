#include "factory/F_Office.h"

#include "factory/F_Producer.h"
#include "factory/MapController.h"
#include "state/DataBase.h"

namespace tw {

F_Office* F_Office::instance_ = nullptr;
Delegate F_Office::buildEntrance;
Delegate F_Office::buildDeparture;
Delegate F_Office::buildProducer;

F_Office* F_Office::Instance() { return instance_; }

void F_Office::Awake() { instance_ = this; }

void F_Office::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void F_Office::FetchReferences() {
    dataBase = DataBase::Instance();
    mapController = MapController::Instance();
}

void F_Office::Start() {
    FetchReferences();
    StartRoutine(CheckDialogueBox());
}

void F_Office::AddProducer(int idx) {
    DataBase* db = dataBase.Get();
    if (db == nullptr || idx < 0 || idx >= static_cast<int>(db->producers.size())) return;
    if (F_Producer* producer = db->producers[static_cast<std::size_t>(idx)].Get()) {
        producer->gameObject().SetActive(true);
        producer->idx = idx;
    }
    db->workersInProdL_real[static_cast<std::size_t>(idx * 4)] = 0;
    buildedProducersInt += 1;
    buildProducer.Invoke();
}

void F_Office::AddEntrance(int idx) {
    DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    db->workersInEntranceLines[static_cast<std::size_t>(idx)] = 0;
    buildEntrance.Invoke();
}

void F_Office::AddDeparture(int idx) {
    DataBase* db = dataBase.Get();
    if (db == nullptr) return;
    db->workersInDepartureLines[static_cast<std::size_t>(idx)] = 0;
    buildDeparture.Invoke();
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
    const bool affordable =
        !allBuilt &&
        db->money >= db->producer_price.at(static_cast<std::size_t>(buildedProducersInt));
    bubble->SetActive(affordable);
}

}  // namespace tw
