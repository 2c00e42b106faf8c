/*
 * Holds the shared start and end of a stand's cycle. A body entering the trigger is checked, then
 * Accept marks it as held and hands it to the derived kind's BeginCycle. The kind calls
 * CheckFinish when its work is over, which resets the flags, advances the body and closes the line
 * to workers.
 */
#include "factory/StandKind.h"

#include "factory/CarProd_Controller.h"
#include "factory/F_Producer.h"
#include "factory/StandController.h"
#include "platform/physics/Collider.h"
#include "state/DataBase.h"

namespace tw {

void StandKind::Awake() {
    if (!standC) standC = gameObject().GetComponent<StandController>();
}

void StandKind::Start() { dataBase = DataBase::Instance(); }

// A body may arrive in the physics step before this stand's Start.
DataBase* StandKind::Db() {
    if (!dataBase) dataBase = DataBase::Instance();
    return dataBase.Get();
}

F_Producer* StandKind::Producer() {
    const DataBase* db = Db();
    // Without a database or with an index out of range the result is null, and the callers then
    // skip the producer's part of their work.
    if (db == nullptr || prodLvl < 0 || prodLvl >= static_cast<int>(db->producers.size()))
        return nullptr;
    return db->producers[static_cast<std::size_t>(prodLvl)].Get();
}

void StandKind::OnTriggerEnter(Collider& other) {
    StandController* flags = standC.Get();
    CarProd_Controller* body = CarProd_Controller::Of(other.gameObject());
    if (!IsActiveAndEnabled() || flags == nullptr || flags->hasPart || body == nullptr) return;
    // CheckFinish raises lvl, so a released body that touches this volume again is refused here.
    if (body->lvl != prodLvl || !AcceptsBody(*body)) return;
    Accept(*body);
}

void StandKind::Accept(CarProd_Controller& body) {
    carProd = body;
    body.state = CarProd_Controller::State::producing;
    standC->hasPart = true;
    if (F_Producer* producer = Producer()) producer->CheckIfNotEnoughWorkersInLine(line_idx % 4);
    BeginCycle(body);
    if (DataBase* db = Db()) {
        const std::size_t g = static_cast<std::size_t>(line_idx);
        // Replaces kLineClosed with the line's load: 2 real and 1 pre give 3.
        db->workersInProdL[g] = db->workersInProdL_real[g] + db->workersInProdL_pre[g];
    }
}

void StandKind::CheckFinish() {
    if (StandController* flags = standC.Get()) {
        flags->preparedByWorker = false;
        flags->hasPart = false;
    }
    if (CarProd_Controller* body = carProd.Get()) {
        body->lvl += 1;
        body->state = CarProd_Controller::State::moving;
        if (const F_Producer* producer = Producer()) body->value += producer->totalCarValue;
    }
    // Cleared only after the body has been advanced through this same reference.
    carProd = nullptr;
    if (DataBase* db = Db()) db->workersInProdL[static_cast<std::size_t>(line_idx)] = kLineClosed;
}

}  // namespace tw
