/*
 * Tests a running game for broken rules at intervals and keeps a description of the first one
 * found. Watch is meant to be called every frame and lets a check through only when enough game
 * time has passed. Each check goes through balances, workers, queues, car bodies and the save
 * record, and all of them report through Fail. Only the workers' stays carry over from one check
 * to the next; the other tests judge the present state alone.
 */
#include "SimSoak.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "factory/CarProd_Controller.h"
#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "factory/F_Worker.h"
#include "platform/scene/Scene.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"

namespace tw {

namespace {

// Drops fractions of a second and lets the hours grow without limit: 3725.9 gives "1:02:05".
std::string GameTime(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

// Packs both halves of an id into one number, generation above index, so a new object that reuses
// an index gets another key. Generation 2 with index 5 gives 0x200000005.
std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }

}  // namespace

// Walks cross the hall in well under two minutes; a queue moves as its line
// works. The limits are generous: they catch a worker that never moves on.
double SimSoak::TimeoutOf(CurrentState state) {
    switch (state) {
        case CurrentState::production:
        case CurrentState::entry:
        case CurrentState::departure:
        case CurrentState::waiting:
        case CurrentState::idle:
        case CurrentState::resting:
            return 2.0 * 3600.0;
        // Any state not listed above, a newly added one included, gets the short limit of 20
        // minutes.
        default:
            return 20.0 * 60.0;
    }
}

void SimSoak::Watch(Scene& scene, double gameSeconds) {
    const double now = gameSeconds;
    // Once a failure is recorded no further checks run, so the state that caused it is not
    // examined again and `checks_` stands still.
    if (failure_ || now - lastCheck_ < kCheckInterval) return;
    lastCheck_ = now;
    now_ = now;
    Check(scene);
}

void SimSoak::Check(Scene& scene) {
    ++checks_;
    CheckBalances();
    CheckWorkers(scene, now_);
    CheckQueues(scene);
    CheckBodies(scene);
    CheckSave();
}

void SimSoak::Fail(const std::string& what) {
    // Keeps the first failure only, as one check can report several and the later ones may just
    // follow from it.
    if (!failure_) failure_ = "at " + GameTime(now_) + " game time: " + what;
}

void SimSoak::CheckBalances() {
    const DataBase* db = DataBase::Instance();
    if (db == nullptr) return;
    for (const auto& [name, value] : {std::pair{"money", db->money}, std::pair{"gems", db->gems}}) {
        // The finite test is needed beside the sign test because NaN compares false with
        // everything. A balance of exactly 0 passes.
        if (!std::isfinite(value) || value < 0.0)
            Fail(std::string(name) + " is " + std::to_string(value));
    }
}

// Measures how long each worker has kept its state by comparing with the previous check. The start
// is the check that first saw the state, so the time is exact only to the check interval, and a
// state left and entered again between two checks counts as one stay.
void SimSoak::CheckWorkers(Scene& scene, double now) {
    std::map<std::uint64_t, Stay> seen;
    for (GameObject* object : scene.FindWithTag("worker")) {
        const F_Worker* worker = object->GetComponent<F_Worker>();
        if (worker == nullptr) continue;
        const std::uint64_t key = Key(object->id());
        Stay stay{worker->currentState, now};
        // The older start is kept only if the state is unchanged; a new worker or a new state
        // starts from now.
        if (const auto it = stays_.find(key);
            it != stays_.end() && it->second.state == worker->currentState)
            stay.since = it->second.since;
        const double stayed = now - stay.since;
        longestStay_ = std::max(longestStay_, stayed);
        // Exactly at the limit still passes: with 1200 seconds allowed, a state first seen at 100
        // fails once a check comes later than 1300.
        if (stayed > TimeoutOf(stay.state))
            Fail("worker " + object->name + " has been in state " +
                 std::to_string(static_cast<int>(stay.state)) + " for " + GameTime(stayed));
        seen.emplace(key, stay);
    }
    // Replacing the whole map forgets workers that are gone, so it does not grow over a long run.
    stays_ = std::move(seen);
}

void SimSoak::CheckQueues(Scene& scene) {
    const DataBase* db = DataBase::Instance();
    if (db == nullptr) return;
    const std::size_t workers = scene.FindWithTag("worker").size();
    // Shared by all the queues below, so a worker found twice is reported whether the second place
    // is another queue or the same one.
    std::set<std::uint64_t> queued;
    const auto checkQueue = [&](const std::vector<Ref<F_Worker>>& queue, const std::string& where) {
        // No queue can hold more entries than there are workers in the scene; a longer one must
        // contain repeats or dead references.
        if (queue.size() > workers)
            Fail(where + " holds " + std::to_string(queue.size()) + " workers of " +
                 std::to_string(workers));
        for (const Ref<F_Worker>& entry : queue) {
            const F_Worker* worker = entry.Get();
            if (worker == nullptr) {
                Fail(where + " holds a worker that no longer exists");
            } else if (!queued.insert(Key(worker->gameObject().id())).second) {
                Fail(where + " holds " + worker->gameObject().name + ", queued elsewhere too");
            }
        }
    };
    for (const Ref<F_Producer>& ref : db->producers) {
        if (const F_Producer* producer = ref.Get()) {
            for (std::size_t k = 0; k < producer->workersInLines.size(); ++k)
                checkQueue(producer->workersInLines[k],
                           producer->gameObject().name + " line " + std::to_string(k));
        }
    }
    // Generic because the two lists may hold different reference types; each element only has to
    // convert to F_Booth.
    const auto checkBooths = [&](const auto& booths) {
        for (const auto& ref : booths) {
            if (const F_Booth* booth = ref.Get())
                checkQueue(booth->workersInLine, booth->gameObject().name);
        }
    };
    checkBooths(db->entrances);
    checkBooths(db->departures);
    for (const Ref<F_RestArea_0>& ref : db->rest_areas) {
        if (const F_RestArea_0* area = ref.Get()) {
            for (std::size_t m = 0; m < area->workersInLines_q.size(); ++m)
                checkQueue(area->workersInLines_q[m],
                           area->gameObject().name + " machine " + std::to_string(m));
        }
    }
    // These counters are kept apart from the queues themselves. Only their sign is tested here,
    // not whether they match the queue lengths.
    for (const auto* counts : {&db->workersInProdL_real, &db->workersInProdL_pre,
                               &db->workersInEntranceLines, &db->workersInDepartureLines}) {
        for (const int count : *counts) {
            if (count < 0) Fail("a queue counter is " + std::to_string(count));
        }
    }
}

void SimSoak::CheckBodies(Scene& scene) {
    const std::size_t bodies = scene.FindWithTag(CarProd_Controller::kTag).size();
    // Exactly kMaxBodies is still allowed; the limit catches bodies that pile up without being
    // removed.
    if (bodies > kMaxBodies)
        Fail(std::to_string(bodies) + " car bodies in the hall, more than " +
             std::to_string(kMaxBodies));
}

// The record as the next save would store it must read back the same.
void SimSoak::CheckSave() {
    D_Con* holder = D_Con::Instance();
    if (holder == nullptr) return;
    // Must come before the text is made, so that the comparison covers the state of this moment
    // and not that of the last save.
    Save_Load::saveAllDataEvent_New.Invoke();
    const std::string text = holder->data.ToJson();
    const std::optional<Dt> back = Dt::FromJson(text);
    // Three ways to fail: the text does not parse, the record read back differs, or writing it
    // again gives other text. The message quotes only the first 200 characters to stay readable.
    if (!back || !(*back == holder->data) || back->ToJson() != text)
        Fail("the save record does not load back equal: " + text.substr(0, 200));
}

}  // namespace tw
