/*
 * Builds one JSON object from the running game: the helpers in the anonymous namespace each turn
 * one part of it into a JSON value, and Build gathers them under their keys. Text prints that
 * object, and both Hash and Write go through Text, so a field added to a helper changes the hashes
 * and the written dumps alike. Much of the data comes from singletons that may be null; their keys
 * are then left out, except for the parking lot, which becomes null. Nothing is kept between
 * calls.
 */
#include "StateDump.h"

#include "JsonText.h"
#include "SimSession.h"
#include "TextFile.h"
#include "WorkerCensus.h"
#include "boosts/Boosters_Data.h"
#include "factory/F_Departure.h"
#include "factory/F_Entrance.h"
#include "factory/F_Office.h"
#include "factory/F_PV_Cell.h"
#include "factory/F_Producer.h"
#include "factory/F_RestArea_0.h"
#include "parking/Parking_Controller.h"
#include "scenes/SaleTally.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "ui/QuestRules.h"
#include "ui/UI_Panel_Quests.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UiCommands.h"

namespace tw {

namespace {

using nlohmann::json;

json Producer(const F_Producer& p) {
    json queues = json::array();
    // Only the length of each line goes in, in line order: lines of 3, 0 and 2 workers give
    // [3,0,2].
    for (const auto& line : p.workersInLines) queues.push_back(line.size());
    return {{"idx", p.idx},
            {"name", p.name},
            {"lvl", p.lvl},
            {"mainLvl", p.mainLvl},
            {"speedLvl", p.speedLvl},
            {"workingLines", p.workingLines},
            {"processing", p.processing},
            {"totalCarValue", p.totalCarValue},
            {"producedParts", p.producedParts},
            {"upgradePrice", p.upgradePrice},
            {"speedUpgradePrice", p.speedUpgradePrice},
            {"workingLinePrice", p.workingLinePrice},
            {"carsPerMin", p.carsPerMin},
            {"queues", queues}};
}

json Producers(const DataBase& db) {
    json list = json::array();
    // References that resolve to nothing are skipped, so the list can be shorter than db.producers
    // and a position in it is not the producer's number; match entries by their "idx".
    for (const Ref<F_Producer>& ref : db.producers)
        if (const F_Producer* p = ref.Get(); p != nullptr) list.push_back(Producer(*p));
    return list;
}

// The service time is passed in because the two kinds of booth keep it in different fields,
// entry_time and departure_time, while the rest is read through F_Booth.
json Booth(const F_Booth& booth, float serviceTime) {
    return {{"idx", booth.idx},           {"active", booth.active},
            {"speedLvl", booth.speedLvl}, {"workersPerMin", booth.workers_min},
            {"serviceTime", serviceTime}, {"queue", booth.workersInLine.size()}};
}

json Booths(const DataBase& db) {
    json entrances = json::array();
    for (const Ref<F_Entrance>& ref : db.entrances)
        if (const F_Entrance* b = ref.Get(); b != nullptr)
            entrances.push_back(Booth(*b, b->entry_time));
    json departures = json::array();
    for (const Ref<F_Departure>& ref : db.departures)
        if (const F_Departure* b = ref.Get(); b != nullptr)
            departures.push_back(Booth(*b, b->departure_time));
    return {{"entrances", entrances}, {"departures", departures}};
}

json RestAreas(const DataBase& db) {
    json list = json::array();
    for (const Ref<F_RestArea_0>& ref : db.rest_areas) {
        const F_RestArea_0* r = ref.Get();
        if (r == nullptr) continue;
        // Unlike in Producer, workersInLines goes in as it stands and not as sizes taken one by
        // one, so its type has to be one that nlohmann::json converts.
        list.push_back({{"idx", r->idx},
                        {"lvl", r->lvl},
                        {"queueLvl", r->queueLvl},
                        {"machines", r->machines},
                        {"processing", r->processing},
                        {"queues", r->workersInLines}});
    }
    return list;
}

json Parking() {
    const Parking_Controller* lot = Parking_Controller::Instance();
    // Becomes a JSON null, so the "parking" key is present in a dump even without a parking lot.
    if (lot == nullptr) return nullptr;
    return {{"lvl", lot->lvl},
            {"boothLvl", lot->boothLvl},
            {"places", lot->nrOfAllSpaces},
            {"freePlaces", lot->nrOfFreeSpaces},
            {"carsInside", lot->nrOfCars},
            {"upgradePrice", lot->upgradePrice},
            {"boothUpgradePrice", lot->boothUpgradePrice},
            {"carsPerMinute", lot->carsPerMinute},
            {"carsArrived", lot->carsArrived},
            {"carsParked", lot->carsParked},
            {"carsDeparted", lot->carsDeparted}};
}

// The boosters keep their levels in the save record until their panels hold them.
json Boosts(const Dt& record) {
    // The inner braces become arrays, because nlohmann::json makes an object only of a list whose
    // elements are all pairs starting with a string: levels 2 and 5 give [2,5].
    json boosts = {{"revX2Lvl", record.revX2Lvl},
                   {"timer_rev_x2_ad", record.timer_rev_x2_ad},
                   {"adsWatched", record.adsWatched},
                   {"booster_parking_discount_lvl", record.booster_parking_discount_lvl},
                   {"booster_parking_express_lvl", record.booster_parking_express_lvl},
                   {"lvl_boosterWorker", {record.lvl_boosterWorker_0, record.lvl_boosterWorker_1}},
                   {"lvl_boosterPV", {record.lvl_boosterPV_0, record.lvl_boosterPV_1}},
                   {"lvl_booster_Conveyor", record.lvl_booster_Conveyor},
                   {"lvl_booster_Production", record.lvl_booster_Production},
                   {"lvl_booster_Entry", {record.lvl_booster_Entry_0, record.lvl_booster_Entry_1}},
                   {"lvl_booster_Exit", {record.lvl_booster_Exit_0, record.lvl_booster_Exit_1}}};
    // An unset optional leaves its key out, which keeps "no level recorded" apart from a level of
    // 0.
    if (record.booster_producer_income_lvl)
        boosts["booster_producer_income_lvl"] = *record.booster_producer_income_lvl;
    if (record.booster_producer_discount_lvl)
        boosts["booster_producer_discount_lvl"] = *record.booster_producer_discount_lvl;
    // This level is read from the live Boosters_Data and not from the record; without an instance
    // the key is absent.
    if (const Boosters_Data* live = Boosters_Data::Instance(); live != nullptr)
        boosts["booster_producer_express_lvl"] = live->booster_producer_express_lvl;
    return boosts;
}

json Tutorial(const Dt& record) {
    const UI_Panel_Tutorial* panel = UI_Panel_Tutorial::Instance();
    return {{"tutorialStep_start",
             panel != nullptr ? panel->tutorialStep_start : record.tutorialStep_start},
            {"tutorialStep_office", record.tutorialStep_office},
            {"tutorialStep_prestige", record.tutorialStep_prestige}};
}

// The cards' quests, every quest's level and the completed ones.
json Quests(UI_Panel_Quests& quests) {
    json levels = json::array();
    json completed = json::array();
    // "levels" is indexed by quest number, while "completed" lists the numbers themselves: flags
    // of 1 for quests 0 and 3 give [0,3].
    for (int q = 0; q < QuestRules::kQuests; ++q) {
        levels.push_back(quests.QuestLevel(q));
        if (quests.quest_completed[static_cast<std::size_t>(q)] == 1) completed.push_back(q);
    }
    return {{"active", quests.activeQuestsNr},
            {"claimed", quests.ClaimedQuests()},
            {"levels", levels},
            {"completed", completed}};
}

json SolarCells(Scene& scene) {
    int inUse = 0;
    int dirty = 0;
    scene.ForEachObject([&](GameObject& object) {
        const F_PV_Cell* cell = object.GetComponent<F_PV_Cell>();
        // Inactive cells are passed over before the dirt is looked at, so "dirty" is never above
        // "inUse".
        if (cell == nullptr || !cell->active) return;
        ++inUse;
        if (cell->dirty) ++dirty;
    });
    return {{"inUse", inUse}, {"dirty", dirty}};
}

json Workers(Scene& scene) {
    const WorkerCensus census(scene);
    json byState = json::object();
    // States without workers are left out, so a missing name means 0. The states can add up to
    // less than "total", because the census counts a worker with a state out of range in the total
    // only.
    for (int s = 0; s < WorkerCensus::kStates; ++s)
        if (census.InState(s) > 0) byState[WorkerCensus::StateName(s)] = census.InState(s);
    return {{"total", census.total()}, {"byState", byState}};
}

json Sales(const SaleTally& sales) {
    return {{"sold", sales.sold},
            {"complete", sales.complete},
            {"value", sales.value},
            {"averageValue", sales.AverageValue()}};
}

}  // namespace

json StateDump::Build(SimSession& session) {
    Scene& scene = session.scene();
    json dump = {{"gameTime", session.GameSeconds()},
                 {"workers", Workers(scene)},
                 {"bodies", Sales(session.sales())}};
    if (const DataBase* db = DataBase::Instance(); db != nullptr) {
        dump["money"] = db->money;
        dump["gems"] = db->gems;
        dump["producers"] = Producers(*db);
        dump["booths"] = Booths(*db);
        dump["restAreas"] = RestAreas(*db);
    }
    if (const F_Office* office = F_Office::Instance(); office != nullptr)
        dump["producersBuilt"] = office->buildedProducersInt;
    dump["parking"] = Parking();
    if (UI_Panel_Quests* quests = UI_Panel_Quests::Instance()) dump["quests"] = Quests(*quests);
    dump["solarCells"] = SolarCells(scene);
    // Dump gives JSON as text; parsing it nests the interface as real JSON instead of one quoted
    // string. Malformed text would throw from here.
    dump["interface"] = nlohmann::json::parse(session.commands().Dump());
    if (const D_Con* record = D_Con::Instance(); record != nullptr) {
        dump["boosts"] = Boosts(record->data);
        dump["tutorial"] = Tutorial(record->data);
        dump["prestigeLvl"] = record->data.prestigeLvl;
    }
    return dump;
}

std::string StateDump::Text(SimSession& session, int significantDigits) {
    return JsonText::Write(Build(session), significantDigits);
}

std::uint64_t StateDump::Hash(SimSession& session) {
    // Starts from 17 significant digits, enough to tell any two different doubles apart, so a
    // difference that the 12 digits of a normal dump round away still changes the hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : Text(session, 17)) {
        // The cast matters where char is signed: a byte above 127, as in UTF-8 text, would
        // otherwise be sign-extended and flip the upper bits of the hash too. The multiplication
        // below wraps, as unsigned arithmetic may.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Uses the default digits of Text, so hashing the written file does not give the value of Hash.
void StateDump::Write(SimSession& session, const std::string& path) {
    TextFile::Write(path, Text(session));
}

}  // namespace tw
