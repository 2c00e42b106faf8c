/*
 * Runs a queue of workers through a timed service, with the differences between booth kinds read
 * from kind_. CheckQueue polls the front worker, Serve counts its time down and draws the ring,
 * and FinishAssembling hands it on and moves the rest up. The worker's currentState carries it
 * through queued, served and handed. The shared queue counter in DataBase is kept apart from
 * workersInLine, so both need care when the queue changes.
 */
#include "factory/F_Booth.h"

#include "factory/F_Worker.h"
#include "factory/FloorBoosts.h"
#include "factory/RecordList.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/ui/UiImage.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The two references point at fields of the derived class, which are not initialized yet here:
// they may be bound but not read or written in this constructor.
F_Booth::F_Booth(const BoothKind& kind, float& serviceTime, float& serviceTimeLeft)
    : kind_(kind), time_(serviceTime), timeLeft_(serviceTimeLeft) {}

// The fallback serves calls that come before Start has set dataBase; a DataBase must exist by
// then.
std::vector<int>& F_Booth::QueueCounter() const {
    DataBase& db = dataBase ? *dataBase : *DataBase::Instance();
    return db.*kind_.queueCounter;
}

// Looks the record up on first use and keeps it; the result can be null, so callers test it.
D_Con* F_Booth::Record() {
    if (!d_con) d_con = D_Con::Instance();
    return d_con.Get();
}

void F_Booth::OnEnable() {
    Save_Load::SubscribeSaveHandlers(this);
    Listen(kind_.adNotification(), [this] { SetTimeTo0(); });
    Listen(kind_.speedNotification(), [this] { UpdateWorkersPerMin(); });
}

// Booth 0 is open from the start; a closed booth's queue reads as full to the
// dispatcher until the booth opens.
void F_Booth::Start() {
    dataBase = DataBase::Instance();
    Record();
    if (idx == 0) active = true;
    // This must come before CheckMeshActive, which puts 0 in the counter of an open booth.
    if (!active) QueueCounter().at(static_cast<std::size_t>(idx)) = kClosedQueue;
    StartRoutine(CheckQueue());
    Show(progress_circle, false);
    UpdateWorkersPerMin();
    CheckMeshActive();
}

void F_Booth::OnTap() {
    if (!TapRule::Allows(uiTouched)) return;
    if (!TutorialAllowsPanel(kind_.tutorialStep, kind_.tutorialStep + 1)) return;
    TapAnswer::On(gameObject());
    kind_.openPanel(idx);
}

// With init 10, step 2, speed level 5 and elite level 4 this gives 20 * 1.2 = 24 workers a minute,
// so a service of 2.5 s.
float F_Booth::WorkersPerMin(float init, float step, int speedLvl, int eliteLvl) {
    const float perMin = init + step * static_cast<float>(speedLvl);
    return perMin * (1.0f + 0.05f * static_cast<float>(eliteLvl));
}

void F_Booth::UpdateWorkersPerMin() {
    const DataBase& db = dataBase ? *dataBase : *DataBase::Instance();
    const std::size_t b = static_cast<std::size_t>(idx);
    workers_min = WorkersPerMin((db.*kind_.customersInit).at(b), (db.*kind_.customersStep).at(b),
                                speedLvl, kind_.eliteLvl());
    // A running service keeps its timeLeft_; the new time sets the length of the next one.
    time_ = 60.0f / workers_min;
}

void F_Booth::CheckMeshActive() {
    if (!active) return;
    Show(mesh_cash, true);
    Show(mesh_sign, true);
    Show(text_sign, true);
    Show(mesh_closed, false);
    QueueCounter().at(static_cast<std::size_t>(idx)) = 0;
}

void F_Booth::AddWorker(F_Worker& worker) {
    // The counter is not raised here, though FinishAssembling lowers it, so whoever sends the
    // worker has to count it.
    workersInLine.push_back(Ref<F_Worker>(worker));
    if (WantsExpressButton()) kind_.offerExpressButton();
}

bool F_Booth::WantsExpressButton() const { return workersInLine.size() > kLongQueue; }

void F_Booth::SortWorkers() {
    for (std::size_t i = 0; i < workersInLine.size(); ++i) {
        // The index in the list is the slot in the line, with 0 at the head; an empty Ref still
        // takes up its slot.
        if (F_Worker* worker = workersInLine[i].Get()) kind_.setSlot(*worker, static_cast<int>(i));
    }
}

void F_Booth::SetTimeTo0() { timeLeft_ *= static_cast<float>(kind_.adSpeedMultiplier()); }

Routine F_Booth::CheckQueue() {
    while (true) {
        co_await Wait(kQueueCheck);
        CheckFirstWorker();
    }
}

void F_Booth::CheckFirstWorker() {
    if (workersInLine.empty()) return;
    F_Worker* worker = workersInLine.front().Get();
    // The state test also keeps the next poll from starting a second Serve, since a worker being
    // served is no longer in the queued state.
    if (worker == nullptr || worker->currentState != kind_.queued) return;
    if (AtSpot(*worker)) {
        worker->currentState = kind_.served;
        StartRoutine(Serve());
    } else if (kind_.resortStuck && worker->IsStopped()) {
        // The worker stopped short of the spot, so giving out the slots again sends it a fresh
        // target.
        SortWorkers();
    }
}

bool F_Booth::AtSpot(const F_Worker& worker) const {
    const GameObject* spot = lineTransform.Get();
    if (spot == nullptr) return false;
    Vec3 body = worker.BodyPosition();
    Vec3 head = spot->transform().Position();
    // Flattening both points leaves height out for kinds that measure along the ground.
    if (kind_.groundDistance) body.y = head.y = 0.0f;
    return glm::distance(body, head) < kAtSpot;
}

Routine F_Booth::Serve() {
    // The factor shortens the countdown but not time_, so at 0.5 the ring starts half full.
    timeLeft_ = time_ * static_cast<float>(kind_.adSpeedMultiplier());
    SetFill(0.0f);
    Show(progress_circle, true);
    // The exact comparison works because a factor of 0 gives exactly 0; the loop below is then
    // skipped.
    if (timeLeft_ == 0.0f) {
        Show(icon_express, true);
        // A routine of its own, so the icon's 2 s do not hold up the service.
        StartRoutine(HideExpressIcon());
    }
    while (timeLeft_ > 0.0f) {
        SetFill(1.0f - timeLeft_ / time_);
        timeLeft_ -= kind_.step;
        co_await Wait(kind_.step);
    }
    co_await Wait(kind_.step);
    Show(progress_circle, false);
    FinishAssembling();
    timeLeft_ = 0.0f;
}

Routine F_Booth::HideExpressIcon() {
    co_await Wait(kExpressIconTime);
    Show(icon_express, false);
}

void F_Booth::FinishAssembling() {
    if (workersInLine.empty()) return;
    if (F_Worker* worker = workersInLine.front().Get()) {
        worker->currentState = kind_.handed;
        kind_.handOn(*worker);
    }
    // The front entry leaves even if its worker is gone, and only then are slots given out, so the
    // second worker becomes slot 0.
    workersInLine.erase(workersInLine.begin());
    SortWorkers();
    QueueCounter().at(static_cast<std::size_t>(idx)) -= 1;
    if (Animator* gate = animator.Get()) gate->Play("Entrance_Open_Close");
    if (ParticleEffect* effect = particle_finish.Get()) effect->Play();
}

std::string F_Booth::Key(int digit) const {
    // Booth 2 with prefix "En" stores its speed level under "En20" and its open flag under "En21".
    return kind_.keyPrefix + std::to_string(idx) + std::to_string(digit);
}

void F_Booth::Save() {
    Save_Load::SaveInt(Key(0), speedLvl);
    Save_Load::SaveBool(Key(1), active);
}

// Which booths are open is the booth panels' business; booth 0 is always open.
void F_Booth::Load() {
    speedLvl = Save_Load::LoadInt(Key(0), 0);
    // Save writes the flag for both kinds, but it is read back only where savesActive is set.
    if (kind_.savesActive && idx != 0) active = Save_Load::LoadBool(Key(1));
    CheckMeshActive();
}

void F_Booth::Save_New() {
    D_Con* record = Record();
    if (record == nullptr) return;
    // A default-built Dt supplies the default lists passed to SetRecordEntry; it is built once and
    // shared by later calls.
    static const Dt fresh;
    SetRecordEntry(record->data.*kind_.recordSpeedLvl, idx, speedLvl,
                   *(fresh.*kind_.recordSpeedLvl));
    if (kind_.savesActive) {
        SetRecordEntry(record->data.*kind_.recordActive, idx, active, *(fresh.*kind_.recordActive));
    }
}

void F_Booth::Load_New() {
    if (const D_Con* record = Record()) {
        speedLvl = RecordEntry(record->data.*kind_.recordSpeedLvl, idx, 0);
    }
}

void F_Booth::ResetSaveOnPrestige() {
    Save_Load::Delete(Key(0));
    Save_Load::Delete(Key(1));
}

void F_Booth::ResetSaveOnPrestige_New() {
    D_Con* record = Record();
    if (record == nullptr) return;
    static const Dt fresh;
    SetRecordEntry(record->data.*kind_.recordSpeedLvl, idx, 0, *(fresh.*kind_.recordSpeedLvl));
    // Booth 0 is open from the start, so a prestige leaves its flag alone.
    if (idx != 0) {
        SetRecordEntry(record->data.*kind_.recordActive, idx, false, *(fresh.*kind_.recordActive));
    }
}

void F_Booth::SetFill(float fill) {
    // The fill is kept in three places, the field, the image and the ring object, so change it
    // only through here.
    progressFill = fill;
    if (UiImage* image = progress_circle_fill.Get()) image->fillAmount = fill;
    if (GameObject* ring = progress_circle.Get()) ring->lookFill = fill;
}

}  // namespace tw
