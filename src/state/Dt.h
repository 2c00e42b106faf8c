#pragma once
// The save record: every persistent field of every component, stored whole
// under "Dt". A fresh record carries the defaults of a new game. Reading a
// stored record tolerates an earlier version: absent or ill-typed fields read
// as zero, false, empty text or no list (an absent list is std::nullopt, never
// an empty list); unknown fields are ignored.
#include <optional>
#include <string>
#include <vector>

namespace tw {

using IntList = std::optional<std::vector<int>>;
using BoolList = std::optional<std::vector<bool>>;
using DoubleList = std::optional<std::vector<double>>;

struct Dt {
    int save = 0;  // 1 once a record save has happened
    bool startAfterPrestige = false;
    int timePlayed = 0;
    std::string dateString;  // last save time, packed date-time form as decimal text
    double money = 0.0;
    double gems = 0.0;
    float multiple_workers_in_car = 0.02f;
    float speed_workers = 1.4f;
    int sessionNr = 0;
    int rateCancelled = 0;
    int rated = 0;
    IntList restArea_lvl = std::vector<int>(4, 1);
    IntList restArea_queueLvl = std::vector<int>(4, 1);
    IntList restArea_machines = std::vector<int>(4, 0);
    int goldWorkers_buyed = 0;
    IntList goldWorkers_specialization = std::vector<int>(9, 0);
    IntList goldWorkers_lvl = std::vector<int>(9, 0);
    int adsWatched = 0;
    int timer_rev_x2_ad = 0;
    int timer_rev_x2_reset = 86400;
    int revX2Lvl = 0;
    IntList booster_producer_income_lvl = std::vector<int>(9, 0);
    IntList booster_producer_discount_lvl = std::vector<int>(9, 0);
    IntList booster_producer_express_lvl = std::vector<int>(9, 0);
    int booster_parking_discount_lvl = 0;
    int booster_parking_express_lvl = 0;
    IntList d_speedLvl = std::vector<int>(5, 0);
    BoolList d_active = std::vector<bool>{true, false, false, false, false};
    IntList e_speedLvl = std::vector<int>(5, 0);
    BoolList e_active = std::vector<bool>{true, false, false, false, false};
    int buildedProducersInt = 1;
    IntList p_lvl = std::vector<int>(9, 0);
    IntList p_speedLvl = std::vector<int>(9, 0);
    IntList p_workingLines = std::vector<int>(9, 1);
    IntList p_mainLvl = std::vector<int>(9, 0);
    DoubleList p_producedParts = std::vector<double>(9, 0.0);
    int parking_lvl = 1;
    int parking_boothLvl = 1;
    int parking_nrOfCars = 0;
    int parking_nrOfWorkersinCar_count = 0;
    IntList parking_nrOfWorkersinCar = std::vector<int>(120, 0);
    int prestigeLvl = 0;
    int d_boothsBuyed = 1;
    int e_boothsBuyed = 1;
    IntList quest_lvl_productions = std::vector<int>(9, 0);
    IntList quest_lvl_upgrades = std::vector<int>(9, 0);
    int quest_lvl_buildProducer = 1;
    int quest_lvl_parking = 1;
    int quest_lvl_parkingBooth = 1;
    int quest_lvl_buildEntrance = 1;
    int quest_lvl_buildDeparture = 1;
    IntList quest_completed = std::vector<int>(21, 0);
    int lvl_boosterWorker_0 = 0;
    int lvl_boosterWorker_1 = 0;
    int lvl_boosterPV_0 = 0;
    int lvl_boosterPV_1 = 0;
    int lvl_booster_Conveyor = 0;
    int lvl_booster_Production = 0;
    int lvl_booster_Entry_0 = 0;
    int lvl_booster_Entry_1 = 0;
    int lvl_booster_Exit_0 = 0;
    int lvl_booster_Exit_1 = 0;
    int tutorialStep_start = -1;
    int tutorialStep_office = -1;
    int tutorialStep_prestige = -1;
    bool sfxMuted = true;
    bool musicMuted = true;
    bool shadowsON = true;

    friend bool operator==(const Dt&, const Dt&) = default;

    std::string ToJson() const;
    // The record in `json`; std::nullopt when the text is not a JSON object.
    // Fields present but unreadable (a null, a text for a number, an int out
    // of range) read as zero and are listed in `unreadable` when given.
    // Non-finite numbers are written as "Infinity", "-Infinity" or "NaN".
    static std::optional<Dt> FromJson(const std::string& json,
                                      std::vector<std::string>* unreadable = nullptr);

    // Calls fn(name, field) for every field of `self` (a Dt or a const Dt) in
    // declaration order: the one list of the record's field names.
    template <class Self, class Fn>
    static void VisitFields(Self& self, Fn&& fn);
};

template <class Self, class Fn>
void Dt::VisitFields(Self& self, Fn&& fn) {
    fn("save", self.save);
    fn("startAfterPrestige", self.startAfterPrestige);
    fn("timePlayed", self.timePlayed);
    fn("dateString", self.dateString);
    fn("money", self.money);
    fn("gems", self.gems);
    fn("multiple_workers_in_car", self.multiple_workers_in_car);
    fn("speed_workers", self.speed_workers);
    fn("sessionNr", self.sessionNr);
    fn("rateCancelled", self.rateCancelled);
    fn("rated", self.rated);
    fn("restArea_lvl", self.restArea_lvl);
    fn("restArea_queueLvl", self.restArea_queueLvl);
    fn("restArea_machines", self.restArea_machines);
    fn("goldWorkers_buyed", self.goldWorkers_buyed);
    fn("goldWorkers_specialization", self.goldWorkers_specialization);
    fn("goldWorkers_lvl", self.goldWorkers_lvl);
    fn("adsWatched", self.adsWatched);
    fn("timer_rev_x2_ad", self.timer_rev_x2_ad);
    fn("timer_rev_x2_reset", self.timer_rev_x2_reset);
    fn("revX2Lvl", self.revX2Lvl);
    fn("booster_producer_income_lvl", self.booster_producer_income_lvl);
    fn("booster_producer_discount_lvl", self.booster_producer_discount_lvl);
    fn("booster_producer_express_lvl", self.booster_producer_express_lvl);
    fn("booster_parking_discount_lvl", self.booster_parking_discount_lvl);
    fn("booster_parking_express_lvl", self.booster_parking_express_lvl);
    fn("d_speedLvl", self.d_speedLvl);
    fn("d_active", self.d_active);
    fn("e_speedLvl", self.e_speedLvl);
    fn("e_active", self.e_active);
    fn("buildedProducersInt", self.buildedProducersInt);
    fn("p_lvl", self.p_lvl);
    fn("p_speedLvl", self.p_speedLvl);
    fn("p_workingLines", self.p_workingLines);
    fn("p_mainLvl", self.p_mainLvl);
    fn("p_producedParts", self.p_producedParts);
    fn("parking_lvl", self.parking_lvl);
    fn("parking_boothLvl", self.parking_boothLvl);
    fn("parking_nrOfCars", self.parking_nrOfCars);
    fn("parking_nrOfWorkersinCar_count", self.parking_nrOfWorkersinCar_count);
    fn("parking_nrOfWorkersinCar", self.parking_nrOfWorkersinCar);
    fn("prestigeLvl", self.prestigeLvl);
    fn("d_boothsBuyed", self.d_boothsBuyed);
    fn("e_boothsBuyed", self.e_boothsBuyed);
    fn("quest_lvl_productions", self.quest_lvl_productions);
    fn("quest_lvl_upgrades", self.quest_lvl_upgrades);
    fn("quest_lvl_buildProducer", self.quest_lvl_buildProducer);
    fn("quest_lvl_parking", self.quest_lvl_parking);
    fn("quest_lvl_parkingBooth", self.quest_lvl_parkingBooth);
    fn("quest_lvl_buildEntrance", self.quest_lvl_buildEntrance);
    fn("quest_lvl_buildDeparture", self.quest_lvl_buildDeparture);
    fn("quest_completed", self.quest_completed);
    fn("lvl_boosterWorker_0", self.lvl_boosterWorker_0);
    fn("lvl_boosterWorker_1", self.lvl_boosterWorker_1);
    fn("lvl_boosterPV_0", self.lvl_boosterPV_0);
    fn("lvl_boosterPV_1", self.lvl_boosterPV_1);
    fn("lvl_booster_Conveyor", self.lvl_booster_Conveyor);
    fn("lvl_booster_Production", self.lvl_booster_Production);
    fn("lvl_booster_Entry_0", self.lvl_booster_Entry_0);
    fn("lvl_booster_Entry_1", self.lvl_booster_Entry_1);
    fn("lvl_booster_Exit_0", self.lvl_booster_Exit_0);
    fn("lvl_booster_Exit_1", self.lvl_booster_Exit_1);
    fn("tutorialStep_start", self.tutorialStep_start);
    fn("tutorialStep_office", self.tutorialStep_office);
    fn("tutorialStep_prestige", self.tutorialStep_prestige);
    fn("sfxMuted", self.sfxMuted);
    fn("musicMuted", self.musicMuted);
    fn("shadowsON", self.shadowsON);
}

}  // namespace tw
