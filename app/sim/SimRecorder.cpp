/*
 * Watches a running game and turns it into one row of figures per game minute, plus the times of
 * purchases, prestiges and newly built producers. Observe counts frames and from that count
 * decides when to Sample and when to EndMinute. Purchases are inferred: Sample compares the sum of
 * levels from Bought with the one it saw before. The counts of line use gather over the samples of
 * a minute until EndMinute writes them into a row and clears them.
 */
#include "SimRecorder.h"

#include <algorithm>

#include "SimSession.h"
#include "WorkerCensus.h"
#include "factory/F_Booth.h"
#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "parking/Parking_Controller.h"
#include "scenes/SaleTally.h"
#include "state/D_Con.h"
#include "state/DataBase.h"

namespace tw {

namespace {

int PrestigeLvl() {
    const D_Con* record = D_Con::Instance();
    return record != nullptr ? record->data.prestigeLvl : 0;
}

// An active booth counts one more than its speed level, so activating it shows as a rise even when
// speedLvl stays the same.
template <class T>
long BoothLevels(const std::vector<Ref<T>>& booths) {
    long sum = 0;
    for (const Ref<T>& ref : booths)
        if (const T* b = ref.Get(); b != nullptr) sum += b->speedLvl + (b->active ? 1 : 0);
    return sum;
}

}  // namespace

// Takes the present levels as the baseline, so what the factory already owns is not counted as
// bought. In builtAt_, indexed by producer number, -1 means no building was seen; producer 1
// counts as built at 0.
SimRecorder::SimRecorder(SimSession& session) : session_(session) {
    builtAt_.fill(-1.0);
    builtAt_[1] = 0.0;
    prestigeLvl_ = PrestigeLvl();
    if (const F_Office* office = F_Office::Instance(); office != nullptr)
        built_ = office->buildedProducersInt;
    bought_ = Bought();
}

// Everything a player buys raises one of these levels; a prestige lowers them.
long SimRecorder::Bought() {
    const DataBase* db = DataBase::Instance();
    if (db == nullptr) return 0;
    long sum = 0;
    for (const Ref<F_Producer>& ref : db->producers)
        if (const F_Producer* p = ref.Get(); p != nullptr && p->gameObject().activeSelf())
            sum += p->lvl + p->speedLvl + p->workingLines;  // a built one has a line
    sum += BoothLevels(db->entrances) + BoothLevels(db->departures);
    for (const Ref<F_RestArea_0>& ref : db->rest_areas)
        if (const F_RestArea_0* r = ref.Get(); r != nullptr)
            sum += r->lvl + r->queueLvl + r->machines;
    if (const Parking_Controller* lot = Parking_Controller::Instance(); lot != nullptr)
        sum += lot->lvl + lot->boothLvl;
    return sum + db->goldWorkers_buyed;
}

void SimRecorder::Observe() {
    ++frames_;
    // When both fall on the same frame, the sample comes first and so still counts in the minute
    // being closed.
    if (frames_ % kSampleFrames == 0) Sample();
    if (frames_ % (60 * session_.framesPerSecond()) == 0) EndMinute();
}

void SimRecorder::Sample() {
    const double now = session_.GameSeconds();
    const long bought = Bought();
    if (bought > bought_) {
        // A rise from 12 to 15 between two samples adds 3 purchases but only one time, that of the
        // sample.
        purchases_ += static_cast<int>(bought - bought_);
        purchaseTimes_.push_back(now);
    }
    // Updated after a fall too, so that purchases after a prestige are measured from the lowered
    // levels.
    bought_ = bought;
    if (const int level = PrestigeLvl(); level > prestigeLvl_) prestigeTimes_.push_back(now);
    prestigeLvl_ = PrestigeLvl();
    if (const F_Office* office = F_Office::Instance(); office != nullptr) {
        // Several producers may have been built since the last sample; they all get the time of
        // this one. The check for a negative time keeps the first time when a producer is built
        // again after the count has dropped.
        for (int k = built_ + 1; k <= std::min(office->buildedProducersInt, kProducers); ++k)
            if (builtAt_[static_cast<std::size_t>(k)] < 0.0)
                builtAt_[static_cast<std::size_t>(k)] = now;
        built_ = office->buildedProducersInt;
    }
    const DataBase* db = DataBase::Instance();
    if (db == nullptr) return;
    for (std::size_t p = 0; p < db->producers.size() && p < kProducers; ++p) {
        const F_Producer* producer = db->producers[p].Get();
        if (producer == nullptr || !producer->gameObject().activeSelf()) continue;
        for (int k = 0; k < producer->workingLines && k < F_Producer::kLines; ++k) {
            const auto line = static_cast<std::size_t>(k);
            // Each working line counts once per sample in lines_, and in busy_ as well if it is
            // processing at that moment.
            busy_[p] += producer->processing_actual[line] > 0.0f ? 1 : 0;
            ++lines_[p];
            longest_[p] =
                std::max(longest_[p], static_cast<int>(producer->workersInLines[line].size()));
        }
    }
}

void SimRecorder::EndMinute() {
    Row row;
    row.minute = static_cast<int>(rows_.size()) + 1;
    if (const DataBase* db = DataBase::Instance(); db != nullptr) {
        row.money = db->money;
        row.gems = db->gems;
    }
    const SaleTally& sales = session_.sales();
    // sales.value is a running total, so the minute's income is its growth: 500 at the last minute
    // and 620 now gives 120.
    row.incomePerMinute = sales.value - soldValueAtMinute_;
    soldValueAtMinute_ = sales.value;
    // Purchases and bodies sold are written as totals so far, unlike the income and the line use,
    // which cover this minute alone.
    row.purchases = purchases_;
    row.prestigeLvl = prestigeLvl_;
    row.workers = WorkerCensus(session_.scene()).total();
    row.bodiesSold = sales.sold;
    for (std::size_t p = 0; p < kProducers; ++p) {
        // 30 busy out of 40 line samples gives 0.75; a producer with no working line sampled gives
        // 0 instead of a division by zero.
        row.use[p] = lines_[p] > 0 ? static_cast<double>(busy_[p]) / lines_[p] : 0.0;
        row.longestQueue[p] = longest_[p];
    }
    busy_.fill(0);
    lines_.fill(0);
    longest_.fill(0);
    rows_.push_back(row);
}

std::vector<std::string> SimRecorder::MilestoneNames() {
    std::vector<std::string> names = {"first purchase"};
    for (int k = 2; k <= kProducers; ++k)
        names.push_back("producer " + std::to_string(k) + " built");
    names.push_back("first prestige");
    return names;
}

// Gives an entry for every name, in the order of MilestoneNames, with -1 for those not reached.
// RunPool sends only the seconds and matches them to names by position, so the two methods must
// change together.
std::vector<SimRecorder::Milestone> SimRecorder::Milestones() const {
    const std::vector<std::string> names = MilestoneNames();
    std::vector<Milestone> list;
    list.push_back({names[0], purchaseTimes_.empty() ? -1.0 : purchaseTimes_.front()});
    // Producer 2 is names[1], right after "first purchase", hence k - 1 for the name but k for
    // builtAt_.
    for (int k = 2; k <= kProducers; ++k)
        list.push_back(
            {names[static_cast<std::size_t>(k - 1)], builtAt_[static_cast<std::size_t>(k)]});
    list.push_back({names.back(), prestigeTimes_.empty() ? -1.0 : prestigeTimes_.front()});
    return list;
}

}  // namespace tw
