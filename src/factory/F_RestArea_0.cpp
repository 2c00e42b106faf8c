/*
 * Lets workers rest at the machines of one rest area, each machine with its own queue. CheckQueues
 * looks regularly at the front worker of each queue; once that worker is at the spot, Serve counts
 * the service down and FinishProducing sends the worker back to a production line and moves the
 * queue up. Bought levels live in DataBase: an upgrade writes there first and then copies the
 * values back into the fields. What is shown and can be tapped follows from the machines bought
 * and the producers built, and is checked again when a producer is built.
 */
#include "factory/F_RestArea_0.h"

#include "factory/F_Office.h"
#include "factory/F_Worker.h"
#include "factory/FloorBoosts.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiImage.h"
#include "state/DataBase.h"

namespace tw {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

DataBase& F_RestArea_0::Db() const { return dataBase ? *dataBase : *DataBase::Instance(); }

void F_RestArea_0::OnEnable() {
    Listen(F_Office::buildProducer, [this] { CheckIfAreaActive(); });
}

void F_RestArea_0::Start() {
    dataBase = DataBase::Instance();
    CopyFromDataBase();
    Invoke(0.1f, [this] { CheckIfAreaActive(); });
    StartRoutine(CheckQueues());
    ShowMachines();
    for (const Ref<GameObject>& ring : progress_circle) Show(ring, false);
    UpdateWorkersPerMin();
}

void F_RestArea_0::OnTap() {
    if (!TapRule::Allows(uiTouched)) return;
    if (TutorialStartStep() != -2) return;
    TapAnswer::On(gameObject());
    OpenRestAreaPanel(idx);
}

void F_RestArea_0::CopyFromDataBase() {
    const DataBase& db = Db();
    machines = db.restArea_machines.at(At(idx));
    lvl = db.restArea_lvl.at(At(idx));
    queueLvl = db.restArea_queueLvl.at(At(idx));
}

// Each level takes 0.08 s off ten seconds: level 50 gives 6 s. The result would reach zero at
// level 125.
float F_RestArea_0::ProcessingFor(int level) { return 10.0f - 0.08f * static_cast<float>(level); }

int F_RestArea_0::ProducersNeeded(int area) {
    static constexpr int kNeeded[kMachines] = {0, 3, 6, 8};
    return (area >= 0 && area < kMachines) ? kNeeded[area] : 0;
}

void F_RestArea_0::UpdateWorkersPerMin() { processing = ProcessingFor(lvl); }

void F_RestArea_0::UpgradeLvl() {
    Db().restArea_lvl.at(At(idx)) += 1;
    CopyFromDataBase();
    UpdateWorkersPerMin();
}

void F_RestArea_0::AddVending() {
    // The first machine turns the area from offered to bought, so the area check has to follow the
    // copy.
    Db().restArea_machines.at(At(idx)) += 1;
    CopyFromDataBase();
    ShowMachines();
    CheckIfAreaActive();
}

void F_RestArea_0::UpgradeQueue() {
    Db().restArea_queueLvl.at(At(idx)) += 1;
    CopyFromDataBase();
}

void F_RestArea_0::ShowMachines() {
    for (int m = 0; m < kMachines; ++m) Show(vendingMachines[At(m)], m < machines);
}

// An area the hall has not reached yet shows nothing and takes no taps.
void F_RestArea_0::CheckIfAreaActive() {
    const bool bought = machines > 0;
    Show(objects, bought);
    Show(sprite_add, !bought);
    const F_Office* office = F_Office::Instance();
    // Without an office one producer is taken as built, enough for area 0 but not for areas 1 to
    // 3. With five built, area 2, which needs six, is hidden entirely, bought or not, and its
    // collider goes off.
    const int built = office != nullptr ? office->buildedProducersInt : 1;
    const bool usable = built >= ProducersNeeded(idx);
    if (!usable) {
        Show(objects, false);
        Show(sprite_add, false);
    }
    if (Collider* volume = collider.Get()) volume->SetEnabled(usable);
}

void F_RestArea_0::AddWorker(F_Worker& worker, int lineIDX) {
    if (OutOfRange(lineIDX < 0 || lineIDX >= kMachines)) return;
    // Only the queue grows here. CheckMachine and SortWorkers also go by workersInLines, which
    // this method leaves unchanged.
    workersInLines_q[At(lineIDX)].push_back(Ref<F_Worker>(worker));
}

void F_RestArea_0::SortWorkers(int lineIdx) {
    const auto& queue = workersInLines_q[At(lineIdx)];
    // The count and the queue can differ, so the smaller one limits the loop: a count of 3 with
    // two queued workers places two.
    const int count = std::min(workersInLines[At(lineIdx)], static_cast<int>(queue.size()));
    for (int i = 0; i < count; ++i) {
        if (F_Worker* worker = queue[At(i)].Get())
            worker->SetTargetInVendingMachineLine(lineIdx, i);
    }
}

// A served worker (its indices reset to -1) or a destroyed one leaves the
// queue and the count.
void F_RestArea_0::RemoveNullPositionsFromLines() {
    for (int m = 0; m < kMachines; ++m) {
        auto& queue = workersInLines_q[At(m)];
        for (std::size_t i = queue.size(); i-- > 0;) {
            const F_Worker* worker = queue[i].Get();
            // Both indices must match this area and this machine for a worker to stay. Going from
            // the back keeps the remaining positions valid.
            if (worker != nullptr && worker->restRoomIdx == idx &&
                worker->restRoomVendingIDX == m) {
                continue;
            }
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            workersInLines[At(m)] -= 1;
        }
    }
}

Routine F_RestArea_0::CheckQueues() {
    while (true) {
        co_await Wait(kQueueCheck);
        for (int m = 0; m < kMachines; ++m) CheckMachine(m);
    }
}

void F_RestArea_0::CheckMachine(int lineIdx) {
    const auto& queue = workersInLines_q[At(lineIdx)];
    if (workersInLines[At(lineIdx)] <= 0 || queue.empty()) return;
    F_Worker* worker = queue.front().Get();
    const GameObject* spot = linesTransforms[At(lineIdx)].Get();
    if (worker == nullptr || spot == nullptr || worker->currentState != CurrentState::gotoRest) {
        return;
    }
    if (glm::distance(worker->BodyPosition(), spot->transform().Position()) < kAtSpot) {
        // Leaving gotoRest before Serve starts keeps the next check from serving the same worker
        // twice.
        worker->currentState = CurrentState::resting;
        StartRoutine(Serve(lineIdx));
    }
}

Routine F_RestArea_0::Serve(int lineIdx) {
    const std::size_t m = At(lineIdx);
    // The time is fixed at the start, so a level bought meanwhile shortens the next service, not
    // this one.
    processing_actual[m] = processing;
    SetFill(lineIdx, 0.0f);
    Show(progress_circle[m], true);
    while (processing_actual[m] > 0.0f) {
        SetFill(lineIdx, 1.0f - processing_actual[m] / processing);
        processing_actual[m] -= kTick;
        co_await Wait(kTick);
    }
    co_await Wait(kTick);
    Show(progress_circle[m], false);
    FinishProducing(lineIdx);
    processing_actual[m] = 0.0f;
}

void F_RestArea_0::SetFill(int lineIdx, float fill) {
    progressFill[At(lineIdx)] = fill;
    if (UiImage* image = progress_circle_fill[At(lineIdx)].Get()) image->fillAmount = fill;
    if (GameObject* ring = progress_circle[At(lineIdx)].Get()) ring->lookFill = fill;
}

void F_RestArea_0::FinishProducing(int lineIdx) {
    const std::size_t m = At(lineIdx);
    if (F_Worker* worker =
            workersInLines_q[m].empty() ? nullptr : workersInLines_q[m].front().Get()) {
        worker->currentState = CurrentState::entered;
        worker->AssignToProductionLine();
        // Without this reset RemoveNullPositionsFromLines would still match the worker and leave
        // it at the front, where it would hold up those behind.
        worker->restRoomIdx = -1;
        worker->restRoomVendingIDX = -1;
        worker->ShowEmoji("satisfied");
    }
    RemoveNullPositionsFromLines();
    SortWorkers(lineIdx);
    if (ParticleEffect* effect = particle_finish[m].Get()) effect->Play();
}

}  // namespace tw
