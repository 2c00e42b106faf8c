/*
 * Works the queues of one production building and keeps its levels, prices and car value. Workers
 * enter through AddWorker; a routine looks at the front of each queue every half second and, once
 * that worker stands at the work spot, starts Produce, which counts the step down and ends in
 * FinishProducing. That marks the stand as prepared, sends the worker on and moves the queue up.
 * Between steps an idle countdown thins out lines that have no body. Queue lengths are mirrored in
 * DataBase under global line numbers. Loading has to come before Start, which derives prices and
 * speeds from the levels.
 */
#include "factory/F_Producer.h"

#include <algorithm>
#include <cmath>

#include "factory/F_Worker.h"
#include "factory/FloorBoosts.h"
#include "factory/RecordList.h"
#include "factory/StandController.h"
#include "factory/Stand_P0_Controller.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/core/Guard.h"
#include "platform/ui/UiImage.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

// T is deduced from both the list and the fallback, so the literal must match the element type
// exactly: 0.0f for floats, 0.0 for doubles, 0 for ints.
template <class T>
T EntryOr(const std::vector<T>& list, int index, T fallback) {
    if (index < 0 || index >= static_cast<int>(list.size())) return fallback;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

DataBase& F_Producer::Db() const { return dataBase ? *dataBase : *DataBase::Instance(); }

D_Con* F_Producer::Record() {
    if (!d_con) d_con = D_Con::Instance();
    return d_con.Get();
}

void F_Producer::OnEnable() {
    Listen(Save_Load::saveAllDataEvent, [this] { Save(); });
    Listen(Save_Load::saveAllDataEvent_New, [this] { Save_New(); });
    Listen(Save_Load::resetDataOnPrestigeEvent, [this] { ResetSaveOnPrestige(); });
    Listen(Save_Load::resetDataOnPrestigeEvent_New, [this] { ResetSaveOnPrestige_New(); });
    Listen(AdProducersEvent(), [this] { SetProdTimeTo0(); });
    Listen(AdX2Event(), [this] { UpdateTotalCarValue(); });
}

// Flags left set would make Start and FinishProducing take the dead countdowns for live ones and
// start no new ones.
void F_Producer::OnDisable() {
    // Deactivating stopped the countdowns with every other routine.
    waitingforProdStarted.fill(false);
}

void F_Producer::Start() {
    dataBase = DataBase::Instance();
    Record();
    StartRoutine(CheckIfAnyWorkersInLines());
    SetLines();
    UpdateTotalCarValue();
    // The multiplier must come first because UpdateRangeLvl divides by it. UpdateMainLvl must stay
    // out of this list: it adds one on a milestone level, so a producer loaded at level 50 with
    // main level 2 would leave here with 3.
    UpdateRangeLvlMultiplier();
    UpdateRangeLvl();
    UpdateCarsPerMin();
    UpdateUpgradePrice();
    UpdateSpeedUpgradePrice();
    UpdateWorkingLinePrice();
    UpdateLvlName();
    UpdateLvlDescription();
    for (const Ref<GameObject>& circle : progress_circle) Show(circle, false);
    for (int k = 0; k < kLines; ++k) {
        if (!waitingforProdStarted[static_cast<std::size_t>(k)]) StartIdleCountdown(k);
    }
}

void F_Producer::OnTap() {
    if (!TapRule::Allows(uiTouched)) return;
    if (!TutorialAllowsPanel(kTutorialTapStep, kTutorialTapStep + 1)) return;
    TapAnswer::On(gameObject());
    OpenProducerPanel(idx);
}

// ---- economy ----

void F_Producer::UpgradeLvl() {
    // The order matters: the band factor follows from the level, the range level from both, and
    // UpdateMainLvl compares the level with their product. Levels must rise singly, since a jump
    // from 24 to 26 would miss the milestone at 25.
    lvl += 1;
    UpdateRangeLvlMultiplier();
    UpdateRangeLvl();
    UpdateUpgradePrice();
    UpdateMainLvl();
}

void F_Producer::AddWorkingLine() {
    workingLines += 1;
    UpdateCarsPerMin();
    SetLines();
    UpdateWorkingLinePrice();
    SpawnFirstBody(workingLines - 1);
    linesWithBody_ = std::max(linesWithBody_, workingLines);
}

void F_Producer::UpgradeSpeed() {
    speedLvl += 1;
    UpdateCarsPerMin();
    UpdateSpeedUpgradePrice();
}

// Milestones lie 25 × factor levels apart: 25 levels below level 100, then 50, 100, 250 and, from
// level 1500 on, 500.
int F_Producer::RangeLvlMultiplierFor(int level) {
    if (level < 100) return 1;
    if (level < 200) return 2;
    if (level < 1000) return 4;
    if (level < 1500) return 10;
    return 20;
}

void F_Producer::UpdateRangeLvlMultiplier() { rLvl_multiplier = RangeLvlMultiplierFor(lvl); }

void F_Producer::UpdateRangeLvl() { rLvl = lvl / (25 * rLvl_multiplier); }

// Raised one milestone at a time, never recomputed from the level.
void F_Producer::UpdateMainLvl() {
    // At level 150 the factor is 2 and rLvl is 150 / 50 = 3, so 3 × 2 × 25 = 150 and the main
    // level rises; at 151 the integer division still gives 3 and nothing changes. Levels 25 to
    // 3500 hold twenty such milestones, which leads to main level 20 at the top.
    if (lvl <= 24) {
        mainLvl = 0;
    } else if (lvl == rLvl * rLvl_multiplier * 25) {
        mainLvl += 1;
    }
}

void F_Producer::UpdateUpgradePrice() {
    const DataBase& db = Db();
    // The price grows by the producer's multiplier with each level: a base of 100 and a multiplier
    // of 1.5 give 100 at level 0 and 225 at level 2, before the discount fraction is taken off.
    const double price = std::pow(static_cast<double>(EntryOr(db.p_multiplier, idx, 0.0f)),
                                  static_cast<double>(lvl)) *
                         EntryOr(db.p_base, idx, 0);
    upgradePrice = price - price * ProducerDiscountFraction(idx);
}

void F_Producer::UpdateSpeedUpgradePrice() {
    const DataBase& db = Db();
    speedUpgradePrice = EntryOr(db.salary_multiplier, idx, 0.0) *
                        std::pow(static_cast<double>(db.salary_coef), speedLvl);
}

// Three entries per producer: the prices of its second, third and fourth line.
void F_Producer::UpdateWorkingLinePrice() {
    // With all lines bought there is no next price, so the last one stays. Otherwise producer 2
    // with one line reads entry 2 × 3 + 1 - 1 = 6, the price of its second line.
    if (workingLines >= kLines) return;
    workingLinePrice =
        EntryOr(Db().assemblyLine_price, idx * 3 + workingLines - 1, workingLinePrice);
}

// Single precision throughout: one per cent off per speed level, compounded.
void F_Producer::UpdateCarsPerMin() {
    float time = EntryOr(Db().produceTimes_init, idx, 0.0f);
    for (int level = 0; level < speedLvl; ++level) time = time + time * -0.01f;
    processing = time;
    carsPerMin = 60.0f / processing * static_cast<float>(workingLines);
}

void F_Producer::UpdateTotalCarValue() {
    const DataBase& db = Db();
    if (idx < 0 || idx >= DataBase::kProducers) {
        totalCarValue = 0.0;
        return;
    }
    // With a multiplier of 2, a base of 10, a difference of 0.5 and level 4 the start is 2 × (10 +
    // 2) = 24. A revenue factor of 1 and an income fraction of 0.5 make it 36, and with a prestige
    // factor of 1 the final doubling gives 72.
    const std::size_t p = static_cast<std::size_t>(idx);
    const double m = EntryOr(db.v_multiplier[p], mainLvl, 0.0);
    const float step = db.v_difference[p] * static_cast<float>(lvl);
    const double base = db.v_base[p] + static_cast<double>(step);
    double value = m * base * RevenueMultiplier();
    value = value + value * ProducerIncomeFraction(idx);
    value = value * PrestigeMultiplier();
    totalCarValue = value * 2;
}

// Main level 20 (the top level) shares the texts of main level 19.
void F_Producer::UpdateLvlName() {
    if (idx < 0 || idx >= DataBase::kProducers) return;
    const auto& keys = Db().lvlNames_prod[static_cast<std::size_t>(idx)];
    const std::string key = EntryOr(keys, std::min(mainLvl, 19), std::string());
    if (!key.empty()) lvlName = TranslatedText(key);
}

void F_Producer::UpdateLvlDescription() {
    if (idx < 0 || idx >= DataBase::kProducers) return;
    const auto& keys = Db().lvlDesc_prod[static_cast<std::size_t>(idx)];
    const std::string key = EntryOr(keys, std::min(mainLvl, 19), std::string());
    if (!key.empty()) lvlDescription = TranslatedText(key);
}

// Shows the bought lines' stands; never hides one.
void F_Producer::SetLines() {
    for (int k = 0; k < std::min(workingLines, kLines); ++k) {
        if (StandController* stand = stands[static_cast<std::size_t>(k)].Get()) {
            stand->gameObject().SetActive(true);
        }
    }
}

// Only producer 0's stands make car bodies; every other line gets them along
// the belts. Line 0's first body comes with the scene.
void F_Producer::SpawnFirstBody(int lineIdx) {
    if (idx != 0 || lineIdx < 1 || lineIdx >= kLines) return;
    const StandController* stand = stands[static_cast<std::size_t>(lineIdx)].Get();
    if (stand == nullptr) return;
    if (auto* press = stand->gameObject().GetComponent<Stand_P0_Controller>())
        press->OnStandEnable();
}

// ---- queues ----

void F_Producer::AddWorker(F_Worker& worker, int lineIDX) {
    DataBase& db = Db();
    if (OutOfRange(lineIDX < 0 || lineIDX >= static_cast<int>(db.workersInProdL_real.size())))
        return;
    const std::size_t k = static_cast<std::size_t>(lineIDX % kLines);
    const std::size_t g = static_cast<std::size_t>(lineIDX);
    workersInLines[k].push_back(Ref<F_Worker>(worker));
    db.workersInProdL_real[g] = static_cast<int>(workersInLines[k].size());
    const StandController* stand = stands[k].Get();
    // The load total follows a new arrival only while the stand holds a body; otherwise it keeps
    // its old value, at the latest until WriteLoad runs at the start of the next step.
    if (stand != nullptr && stand->hasPart) {
        db.workersInProdL[g] = db.workersInProdL_real[g] + db.workersInProdL_pre[g];
    }
    if (HasLongQueue()) ActivateProducersbutton();
}

bool F_Producer::HasLongQueue() const {
    return std::any_of(workersInLines.begin(), workersInLines.end(),
                       [](const auto& line) { return line.size() > kLongQueue; });
}

void F_Producer::CountWorkers() {
    DataBase& db = Db();
    for (int k = 0; k < kLines; ++k) {
        db.workersInProdL_real[static_cast<std::size_t>(GlobalLine(k))] =
            static_cast<int>(workersInLines[static_cast<std::size_t>(k)].size());
    }
}

// Drops workers that left for another producer or none, and destroyed ones.
void F_Producer::RemoveNullPositionsFromLines() {
    for (auto& line : workersInLines) {
        // Running from the back keeps the positions still to be visited valid while entries are
        // erased. The counts in DataBase are not touched, so callers refresh them afterwards.
        for (std::size_t i = line.size(); i-- > 0;) {
            const F_Worker* worker = line[i].Get();
            if (worker == nullptr || worker->actualProducer.Get() != this) {
                line.erase(line.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

void F_Producer::CheckIfNotEnoughWorkersInLine(int lineIdx) {
    if (OutOfRange(lineIdx < 0 || lineIdx >= kLines)) return;
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    const bool empty = workersInLines[k].empty();
    // The per-line flag lets repeated calls count a line once: notenoughWorkers rises when the
    // line is first found empty and falls when it is first found filled again.
    if (empty && notEnoughWorkers_active[k] == 0) {
        notenoughWorkers += 1;
        notEnoughWorkers_active[k] = 1;
    } else if (!empty && notEnoughWorkers_active[k] == 1) {
        notenoughWorkers -= 1;
        notEnoughWorkers_active[k] = 0;
    }
}

void F_Producer::SortWorkers(int lineIdx) {
    const auto& line = workersInLines[static_cast<std::size_t>(lineIdx)];
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (F_Worker* worker = line[i].Get()) {
            worker->SetTargetInProducerLine(GlobalLine(lineIdx), static_cast<int>(i));
        }
    }
}

void F_Producer::WriteLoad(int lineIdx) {
    DataBase& db = Db();
    const std::size_t g = static_cast<std::size_t>(GlobalLine(lineIdx));
    db.workersInProdL[g] = db.workersInProdL_real[g] + db.workersInProdL_pre[g];
}

// ---- work steps ----

Routine F_Producer::CheckIfAnyWorkersInLines() {
    while (true) {
        co_await Wait(kQueueCheck);
        for (int k = 0; k < kLines; ++k) CheckLine(k);
    }
}

void F_Producer::CheckLine(int lineIdx) {
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    if (workersInLines[k].empty()) return;
    F_Worker* worker = workersInLines[k].front().Get();
    if (worker == nullptr || worker->currentState != CurrentState::gotoProduction) return;
    const StandController* stand = stands[k].Get();
    if (stand == nullptr || !stand->hasPart || stand->preparedByWorker) return;
    const GameObject* spot = linesTransforms[k].Get();
    if (spot == nullptr) return;
    if (glm::distance(worker->BodyPosition(), spot->transform().Position()) < kAtSpot) {
        // The state changes before the routine starts, so the next check does not start a second
        // step for the same worker.
        worker->currentState = CurrentState::production;
        StartRoutine(Produce(lineIdx));
    } else if (worker->IsStopped()) {
        // A front worker who has halted short of the spot would block the line, so the queue is
        // given its targets again.
        SortWorkers(lineIdx);
    }
}

bool F_Producer::IsExpressStep(float profitStep, int expressLvl, int draw) {
    // A profit step of 0.25 at level 1 gives 25, so the draws 0 to 24 succeed, 25 in 100. At level
    // 0 no draw does.
    return profitStep * static_cast<float>(expressLvl) * 100.0f > static_cast<float>(draw);
}

// A golden worker's bonus replaces the express-production reward's factor.
float F_Producer::StepTime(int lineIdx) {
    // The draw comes before the look at the worker, so an express step wins over a golden one.
    // Each gold level takes 5 % off: a 10 s step at gold level 4 lasts 8 s.
    const int draw = scene().random().Range(0, 100);
    if (IsExpressStep(ProducerExpressProfitStep(), ProducerExpressLvl(idx), draw)) return 0.0f;
    const auto& line = workersInLines[static_cast<std::size_t>(lineIdx)];
    const F_Worker* worker = line.empty() ? nullptr : line.front().Get();
    if (worker != nullptr && worker->golden) {
        const int goldLvl = EntryOr(Db().goldWorkers_lvl, worker->goldWorkerIDX, 0);
        return processing + processing * static_cast<float>(goldLvl) * -0.05f;
    }
    return processing * static_cast<float>(ProducerSpeedMultiplier());
}

// The fill is measured against the full step, so a shortened golden step
// starts partly filled.
Routine F_Producer::Produce(int lineIdx) {
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    // A running step must not lose its workers to the idle countdown; FinishProducing starts it
    // afresh.
    StopIdleCountdown(lineIdx);
    WriteLoad(lineIdx);
    processing_actual[k] = StepTime(lineIdx);
    if (processing_actual[k] == 0.0f) {
        Show(icon_express[k], true);
        StartRoutine(SetExpressIconActive(lineIdx));
    }
    SetFill(lineIdx, 0.0f);
    Show(progress_circle[k], true);
    // The remaining time lives in a member rather than a local, so SetProdTimeTo0 can shorten a
    // step already running.
    while (processing_actual[k] > 0.0f) {
        SetFill(lineIdx, 1.0f - processing_actual[k] / processing);
        processing_actual[k] -= kTick;
        co_await Wait(kTick);
        SetFill(lineIdx, 1.0f - processing_actual[k] / processing);
    }
    co_await Wait(kTick);
    Show(progress_circle[k], false);
    FinishProducing(lineIdx);
    producedParts += 1;
    processing_actual[k] = 0.0f;
}

// Runs beside Produce, because an express step is over after a tick of 0.1 s while its icon stays
// for 2 s.
Routine F_Producer::SetExpressIconActive(int lineIdx) {
    co_await Wait(kExpressIconTime);
    Show(icon_express[static_cast<std::size_t>(lineIdx)], false);
}

void F_Producer::FinishProducing(int lineIdx) {
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    if (StandController* stand = stands[k].Get()) stand->preparedByWorker = true;
    if (F_Worker* worker = workersInLines[k].empty() ? nullptr : workersInLines[k].front().Get()) {
        worker->currentState = CurrentState::produced;
        // Clearing actualProducer is what makes RemoveNullPositionsFromLines drop the worker; left
        // set, the worker would stay at the front. SortWorkers comes after that removal, so the
        // next worker gets place 0.
        worker->actualProducer = nullptr;
        ReleaseByParts(*worker);
    }
    RemoveNullPositionsFromLines();
    Db().workersInProdL_real[static_cast<std::size_t>(GlobalLine(lineIdx))] =
        static_cast<int>(workersInLines[k].size());
    SortWorkers(lineIdx);
    if (ParticleEffect* effect = particle_finish[k].Get()) effect->Play();
    if (!waitingforProdStarted[k]) StartIdleCountdown(lineIdx);
}

// Four parts for an ordinary worker, with rests after the second and third.
void F_Producer::ReleaseByParts(F_Worker& worker) {
    // partsDone goes 0, 1, 2, 3: the first part leads to the idle position, the next two to rest,
    // the fourth to the exit. Golden workers skip the count and go back to idle each time.
    if (worker.golden) {
        worker.GotoIdlePosition();
    } else if (worker.partsDone == 0) {
        worker.partsDone = 1;
        worker.GotoIdlePosition();
    } else if (worker.partsDone == 1 || worker.partsDone == 2) {
        worker.partsDone += 1;
        worker.GotoRestPosition();
    } else {
        worker.AssignToExitsPoint();
    }
}

void F_Producer::SetProdTimeTo0() {
    // Scales what is left on each line: with a multiplier of 0.5, 4 s become 2 s, while a line
    // without a step stays at 0. Steps begun later take the factor in StepTime.
    for (float& left : processing_actual) left *= static_cast<float>(ProducerSpeedMultiplier());
}

// ---- idle countdown ----

void F_Producer::StartIdleCountdown(int lineIdx) {
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    maxWaitTime[k] = maxWaitTime_init;
    countdown_[k] = StartRoutine(WaitForProdTime(lineIdx));
}

// The routine is stopped outright, not just flagged: a step shorter than the
// countdown's 1 s beat would otherwise let a restarted countdown run beside
// the old one and release workers twice as fast.
void F_Producer::StopIdleCountdown(int lineIdx) {
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    if (!waitingforProdStarted[k]) return;
    waitingforProdStarted[k] = false;
    StopRoutine(countdown_[k]);
    maxWaitTime[k] = maxWaitTime_init;
}

Routine F_Producer::WaitForProdTime(int lineIdx) {
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    waitingforProdStarted[k] = true;
    while (waitingforProdStarted[k]) {
        // The first beat counts immediately, so from 15 the release comes on the fifteenth pass,
        // about 14 s after the start; after the reset it takes 15 s again. The counter also resets
        // when nobody is released.
        maxWaitTime[k] -= 1;
        if (maxWaitTime[k] <= 0) {
            const StandController* stand = stands[k].Get();
            const bool hasBody = stand != nullptr && stand->hasPart;
            if (!workersInLines[k].empty() && !hasBody) ReleaseLastWorker(lineIdx);
            maxWaitTime[k] = maxWaitTime_init;
        }
        co_await Wait(1.0f);
    }
}

// The queue must not be empty, which WaitForProdTime checks before calling. The cleanup covers all
// lines, hence the recount of all of them.
void F_Producer::ReleaseLastWorker(int lineIdx) {
    if (F_Worker* worker = workersInLines[static_cast<std::size_t>(lineIdx)].back().Get()) {
        worker->actualProducer = nullptr;
        worker->GotoIdlePosition();
    }
    RemoveNullPositionsFromLines();
    CountWorkers();
}

// ---- saving ----

std::string F_Producer::Key(int digit) const {
    // Producer 3 and digit 2 give PR32. The digit is a single character, so keys of different
    // producers cannot coincide, even if idx has two figures.
    return "PR" + std::to_string(idx) + std::to_string(digit);
}

void F_Producer::Save() {
    Save_Load::SaveInt(Key(0), lvl);
    Save_Load::SaveInt(Key(1), speedLvl);
    Save_Load::SaveInt(Key(2), workingLines);
    Save_Load::SaveInt(Key(3), mainLvl);
    Save_Load::SaveDouble(Key(4), producedParts);
}

void F_Producer::Load() {
    lvl = Save_Load::LoadInt(Key(0), 0);
    speedLvl = Save_Load::LoadInt(Key(1), 0);
    workingLines = Save_Load::LoadInt(Key(2), 1);
    mainLvl = Save_Load::LoadInt(Key(3), 0);
    producedParts = Save_Load::LoadDouble(Key(4), 0.0);
    AfterLoad();
}

void F_Producer::Save_New() {
    D_Con* record = Record();
    if (record == nullptr) return;
    static const Dt fresh;
    Dt& data = record->data;
    SetRecordEntry(data.p_lvl, idx, lvl, *fresh.p_lvl);
    SetRecordEntry(data.p_speedLvl, idx, speedLvl, *fresh.p_speedLvl);
    SetRecordEntry(data.p_workingLines, idx, workingLines, *fresh.p_workingLines);
    SetRecordEntry(data.p_mainLvl, idx, mainLvl, *fresh.p_mainLvl);
    SetRecordEntry(data.p_producedParts, idx, producedParts, *fresh.p_producedParts);
}

void F_Producer::Load_New() {
    if (const D_Con* record = Record()) {
        const Dt& data = record->data;
        lvl = RecordEntry(data.p_lvl, idx, 0);
        speedLvl = RecordEntry(data.p_speedLvl, idx, 0);
        workingLines = RecordEntry(data.p_workingLines, idx, 1);
        mainLvl = RecordEntry(data.p_mainLvl, idx, 0);
        producedParts = RecordEntry(data.p_producedParts, idx, 0.0);
    }
    AfterLoad();
}

// The per-key form keeps the parts made (quests count them across prestiges).
void F_Producer::ResetSaveOnPrestige() {
    for (int digit = 0; digit < 4; ++digit) Save_Load::Delete(Key(digit));
}

void F_Producer::ResetSaveOnPrestige_New() {
    D_Con* record = Record();
    if (record == nullptr) return;
    static const Dt fresh;
    Dt& data = record->data;
    SetRecordEntry(data.p_lvl, idx, 0, *fresh.p_lvl);
    SetRecordEntry(data.p_speedLvl, idx, 0, *fresh.p_speedLvl);
    SetRecordEntry(data.p_workingLines, idx, 1, *fresh.p_workingLines);
    SetRecordEntry(data.p_mainLvl, idx, 0, *fresh.p_mainLvl);
    SetRecordEntry(data.p_producedParts, idx, 0.0, *fresh.p_producedParts);
}

// A damaged save may hold any number; the lines index fixed-size lists.
void F_Producer::ClampLoaded() {
    lvl = std::clamp(lvl, 0, kTopLvl);
    speedLvl = std::clamp(speedLvl, 0, kTopSpeedLvl);
    workingLines = std::clamp(workingLines, 1, kLines);
    mainLvl = std::clamp(mainLvl, 0, DataBase::kMainLevels - 1);
}

// Also runs when the player returns after a while away, with the bodies and
// queued workers of the session still there: a line gets its first body once,
// and the queue counts are those of the queues.
void F_Producer::AfterLoad() {
    // Has to come first: the loops below index arrays of four with workingLines, so a loaded 9
    // must be cut to 4 before them.
    ClampLoaded();
    for (int k = linesWithBody_; k < workingLines; ++k) SpawnFirstBody(k);
    linesWithBody_ = std::max(linesWithBody_, workingLines);
    DataBase& db = Db();
    for (int k = 0; k < workingLines; ++k) {
        db.workersInProdL_real[static_cast<std::size_t>(GlobalLine(k))] =
            static_cast<int>(workersInLines[static_cast<std::size_t>(k)].size());
    }
}

// ---- scene objects ----

void F_Producer::SetFill(int lineIdx, float fill) {
    const std::size_t k = static_cast<std::size_t>(lineIdx);
    progressFill[k] = fill;
    if (UiImage* image = progress_circle_fill[k].Get()) image->fillAmount = fill;
    if (GameObject* ring = progress_circle[k].Get()) ring->lookFill = fill;
}

void F_Producer::Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace tw
