/*
 * Runs a prestige from a stored game through to the rebuilt scene and checks what survives, for
 * saves kept as one record and for saves kept key by key. A test stores a run, starts the scene,
 * raises the balance to the next price and buys the next car type; the scene is then built again
 * after PrestigeController::kReloadDelay, which the builds counter shows. For the record, a table
 * says field by field whether the run's value or that of a new game must be stored. Other tests
 * cover money earned during the wait, a reward not yet claimed and the parts shown on the stands.
 */
#include <nlohmann/json.hpp>

#include "PrestigeSceneFixture.h"
#include "boosts/UI_Panel_Reward.h"
#include "factory/F_Producer.h"
#include "factory/F_Worker.h"
#include "platform/services/Analytics.h"
#include "scenes/FullFactoryPreset.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Prestige_Reset.h"
#include "ui/UI_Windows.h"

namespace tw {
namespace {

// A run with every system in use: a built-up factory, golden workers,
// boosters, elite upgrades, ad timers, quests, tutorials and settings.
Dt PlayedRun() {
    // A field that the table below checks can only tell kept from reset if its value here differs
    // from the one in a default Dt. Fields left unset, such as money, start at their default and
    // change only while the scene runs.
    Dt r;
    r.gems = 777;
    r.multiple_workers_in_car = 0.12f;
    r.speed_workers = 1.61f;
    r.rated = 1;
    r.rateCancelled = 2;
    r.restArea_lvl = std::vector<int>{5, 4, 3, 2};
    r.restArea_queueLvl = std::vector<int>{4, 3, 2, 2};
    r.restArea_machines = std::vector<int>{3, 2, 1, 1};
    r.goldWorkers_buyed = 2;
    // Both golden workers get a producer other than 0, so that the return to 0 after the prestige
    // can be seen.
    r.goldWorkers_specialization = std::vector<int>{3, 1, 0, 0, 0, 0, 0, 0, 0};
    r.goldWorkers_lvl = std::vector<int>{4, 10, 0, 0, 0, 0, 0, 0, 0};
    r.adsWatched = 5;
    r.timer_rev_x2_ad = 1200;
    r.revX2Lvl = 2;
    r.booster_producer_income_lvl = std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0};
    r.booster_parking_express_lvl = 3;
    r.e_speedLvl = std::vector<int>{4, 2, 0, 0, 0};
    r.e_active = std::vector<bool>{true, true, false, false, false};
    r.d_speedLvl = std::vector<int>{3, 1, 0, 0, 0};
    r.d_active = std::vector<bool>{true, true, false, false, false};
    r.e_boothsBuyed = 2;
    r.d_boothsBuyed = 2;
    // Four producers are built, in line with the four non-zero entries of p_lvl and p_speedLvl.
    r.buildedProducersInt = 4;
    r.p_lvl = std::vector<int>{40, 30, 20, 10, 0, 0, 0, 0, 0};
    r.p_speedLvl = std::vector<int>{6, 5, 4, 3, 0, 0, 0, 0, 0};
    r.p_workingLines = std::vector<int>{4, 3, 2, 1, 1, 1, 1, 1, 1};
    r.p_mainLvl = std::vector<int>{2, 1, 1, 0, 0, 0, 0, 0, 0};
    r.parking_lvl = 6;
    r.parking_boothLvl = 4;
    r.quest_lvl_parking = 3;
    r.quest_completed = std::vector<int>(21, 0);
    (*r.quest_completed)[4] = 1;
    r.lvl_boosterWorker_0 = 3;
    r.lvl_booster_Conveyor = 2;
    r.tutorialStep_start = -2;
    r.tutorialStep_office = 1;
    r.tutorialStep_prestige = 1;  // the prestige button shows from then on
    r.sfxMuted = false;
    return r;
}

// Turns a record into JSON so that the table can address its fields by name and compare values of
// different types with one statement.
nlohmann::json Json(const Dt& record) { return nlohmann::json::parse(record.ToJson()); }

// What a prestige does to each field of the stored record: kept as the run
// had it, or back to what a new game starts with.
enum class After { Kept, NewGame };
// The name must be spelled as ToJson writes it, because the lookup in a const JSON object requires
// the key to exist.
struct FieldAfter {
    const char* field;
    After after;
};

// Related fields can fall on different sides: golden workers keep their number and levels but lose
// their specialization. prestigeLvl and startAfterPrestige are not listed, as they match neither
// the old run nor a new game; the test checks them separately.
const FieldAfter kAfterPrestige[] = {
    {"gems", After::Kept},
    {"speed_workers", After::Kept},
    {"rated", After::Kept},
    {"rateCancelled", After::Kept},
    {"goldWorkers_buyed", After::Kept},
    {"goldWorkers_lvl", After::Kept},
    {"adsWatched", After::Kept},
    {"revX2Lvl", After::Kept},
    {"booster_producer_income_lvl", After::Kept},
    {"booster_parking_express_lvl", After::Kept},
    {"quest_lvl_parking", After::Kept},
    {"quest_completed", After::Kept},
    {"lvl_boosterWorker_0", After::Kept},
    {"lvl_booster_Conveyor", After::Kept},
    {"tutorialStep_start", After::Kept},
    {"tutorialStep_office", After::Kept},
    {"tutorialStep_prestige", After::Kept},
    {"sfxMuted", After::Kept},
    {"money", After::NewGame},
    {"multiple_workers_in_car", After::NewGame},
    {"restArea_lvl", After::NewGame},
    {"restArea_queueLvl", After::NewGame},
    {"restArea_machines", After::NewGame},
    {"goldWorkers_specialization", After::NewGame},
    {"e_speedLvl", After::NewGame},
    {"e_active", After::NewGame},
    {"d_speedLvl", After::NewGame},
    {"d_active", After::NewGame},
    {"e_boothsBuyed", After::NewGame},
    {"d_boothsBuyed", After::NewGame},
    {"buildedProducersInt", After::NewGame},
    {"p_lvl", After::NewGame},
    {"p_speedLvl", After::NewGame},
    {"p_workingLines", After::NewGame},
    {"p_mainLvl", After::NewGame},
    {"p_producedParts", After::NewGame},
    {"parking_lvl", After::NewGame},
    {"parking_boothLvl", After::NewGame},
    {"parking_nrOfCars", After::NewGame},
    {"parking_nrOfWorkersinCar_count", After::NewGame},
};

class MainScenePrestigeTest : public PrestigeSceneFixture {
protected:
    // Looked up at each use, since the scene is built again after a prestige and a reference kept
    // from before may belong to the old one.
    DataBase& db() { return *DataBase::Instance(); }
    PrestigeController& prestige() { return *PrestigeController::Instance(); }

    // Opens the panel from the HUD and buys the next car type.
    void PrestigeThroughPanel() {
        // The ASSERT macros need a function that returns void, and a failure here leaves this
        // helper only.
        ASSERT_TRUE(ui().Press("button_prestige").ok);
        ui().Wait(0.6);
        // Cards are numbered by the level they lead to, so at level 0 the button to press is on
        // card_1.
        const std::string card = "card_" + std::to_string(prestige().prestigeLvl + 1);
        ASSERT_TRUE(ui().Press(card + "/button_buy").ok) << card;
    }
    void AffordNextLevel() {
        // Adds the difference, so the balance ends at the price whatever it was: with 30 in hand
        // and a price of 100 it adds 70, and a richer balance is lowered.
        db().AddMoney(db().prestige_prices[prestige().prestigeLvl + 1] - db().money);
    }
};

TEST_F(MainScenePrestigeTest, RecordPathKeepsAndResetsFieldByField) {
    StoreRecord(PlayedRun());
    Start();
    FullFactoryPreset::Apply();
    ui().Wait(2.0);
    AffordNextLevel();
    Save_Load::Instance()->SaveAllData_New();  // a save just before: the 2 s block is on
    ASSERT_TRUE(Save_Load::Instance()->isSaving);
    PrestigeThroughPanel();
    EXPECT_TRUE(prestige().reseting);
    // The money goes at the purchase itself, before the scene is built again.
    EXPECT_EQ(db().money, 0.0);
    ui().Wait(PrestigeController::kReloadDelay + 0.5);
    // The first build is the one from Start, the second the reload.
    ASSERT_EQ(builds, 2) << "the scene is built afresh after the wait";

    const nlohmann::json played = Json(PlayedRun());
    const nlohmann::json newGame = Json(Dt{});
    const nlohmann::json after = Json(*StoredRecord());
    for (const FieldAfter& row : kAfterPrestige) {
        // A kept field is compared with the record stored at the start, not with the live state
        // before the purchase.
        const nlohmann::json& expected = row.after == After::Kept ? played : newGame;
        EXPECT_EQ(after[row.field], expected[row.field]) << row.field;
    }
    EXPECT_EQ(after["prestigeLvl"], 1);
    EXPECT_TRUE(after["startAfterPrestige"]) << "the stored flag waits for the next save";
    EXPECT_EQ(prestige().prestigeLvl, 1);
    EXPECT_DOUBLE_EQ(prestige().prestigeMultiplier, 3.0);
    // In memory the new run has already cleared the flag, while the record still holds true
    // because nothing has been saved since.
    EXPECT_FALSE(Save_Load::Instance()->startAfterPrestige);
    EXPECT_FALSE(D_Con::Instance()->data.startAfterPrestige);
    // The golden workers come back with their levels, all at producer 0.
    ASSERT_EQ(db().workers_golden.size(), 2u);
    for (const Ref<F_Worker>& worker : db().workers_golden) EXPECT_EQ(worker->specializationIDX, 0);
    // The second worker still has level 10 from PlayedRun, although its specialization went from 1
    // to 0.
    EXPECT_EQ(db().goldWorkers_lvl[1], 10);
}

TEST_F(MainScenePrestigeTest, PerKeyPathStoresTheLevelEvenRightAfterASave) {
    // Only single keys are stored, no record. The values are distinct, so the checks after the
    // purchase can tell which keys were kept and which were deleted.
    store.SetInt("save", 1);
    store.SetDouble("DB1", 5e9);
    store.SetDouble("DB2", 321.0);
    store.SetInt("Of0", 3);
    store.SetInt("BOO01", 2);
    store.SetInt("ST0", 4);
    store.SetInt("ADS0", 7);
    store.SetInt("TUT3", 1);  // past the prestige tutorial: its button shows
    Start();
    // Makes sure the keys were really loaded before the test goes on to change them.
    ASSERT_EQ(db().gems, 321.0);
    // A save within the last 2 s blocks ordinary saves; the prestige's own
    // save must still store the new level before the reset deletes keys.
    Save_Load::Instance()->SaveAllData();
    ASSERT_TRUE(Save_Load::Instance()->isSaving);
    AffordNextLevel();
    PrestigeThroughPanel();

    // These checks come before the wait, so they see what the purchase itself did to the store:
    // the new level written, the keys of the run deleted and the lasting ones untouched.
    EXPECT_EQ(store.GetInt("PRS0"), 1);
    EXPECT_FALSE(store.HasKey("DB1")) << "money";
    EXPECT_FALSE(store.HasKey("Of0")) << "built producers";
    EXPECT_EQ(store.GetDouble("DB2"), 321.0) << "gems";
    EXPECT_EQ(store.GetInt("BOO01"), 2) << "boosters";
    EXPECT_EQ(store.GetInt("ST0"), 4) << "elite upgrades";
    EXPECT_EQ(store.GetInt("ADS0"), 7) << "ad timers";
    EXPECT_EQ(store.GetRecord("Dt"), std::nullopt) << "the per-key save stays per-key";
    ui().Wait(PrestigeController::kReloadDelay + 0.5);
    ASSERT_EQ(builds, 2);
    EXPECT_EQ(prestige().prestigeLvl, 1);
    EXPECT_EQ(db().money, 0.0);
    EXPECT_EQ(db().gems, 321.0);
    // Unlike in the record test, here the stored flag already reads 0 once the new run has
    // started.
    EXPECT_EQ(store.GetInt("PRS1"), 0) << "the flag is cleared once the new run starts";
}

TEST_F(MainScenePrestigeTest, MoneyEarnedDuringTheWaitIsGoneAndCarValuesCarryTheMultiplier) {
    StoreRecord(PlayedRun());
    Start();
    AffordNextLevel();
    PrestigeThroughPanel();
    ui().Wait(1.0);
    // Money added after the balance was emptied but before the reload. It must not reach the new
    // run.
    db().AddMoney(1e6);
    prestige().Prestige();  // a second one during the wait is ignored
    // One second of the delay has already passed, so this wait ends about a second after the
    // reload.
    ui().Wait(PrestigeController::kReloadDelay);
    ASSERT_EQ(builds, 2);
    EXPECT_EQ(db().money, 0.0);
    EXPECT_EQ(prestige().prestigeLvl, 1);
    F_Producer& first = *db().producers[0];
    // Taken while the multiplier of level 1 is in force. The value is then computed again with
    // multiplier 1, with no frame in between, so the factor 3 can only come from the multiplier.
    const double value = first.totalCarValue;
    prestige().prestigeMultiplier = 1.0;
    first.UpdateTotalCarValue();
    EXPECT_DOUBLE_EQ(value, 3.0 * first.totalCarValue);
}

TEST_F(MainScenePrestigeTest, AWaitingRewardIsClaimedBeforeAPrestige) {
    Dt run = PlayedRun();
    run.revX2Lvl = 1;  // the ladder's next step pays gems
    StoreRecord(run);
    Start();
    AffordNextLevel();
    UI_Panel_Reward& reward = *UI_Panel_Reward::Instance();
    reward.AddReward("rev_x2_3");
    ASSERT_TRUE(ui().Press("button_prestige").ok);
    ui().Wait(0.6);
    // While a reward waits, the purchase is refused on the card, and the direct call that follows
    // must not start a prestige either.
    EXPECT_FALSE(ui().Press("card_1/button_buy").ok);
    prestige().Prestige();
    EXPECT_FALSE(prestige().reseting) << "the reward would go with the reload";
    const double gems = db().gems;
    ASSERT_TRUE(reward.Claim());
    EXPECT_GT(db().gems, gems);
    // Noted after the claim, so the last check shows both that the gems outlast the reload and
    // that the reward is not paid again.
    const double claimed = db().gems;
    ui().Wait(0.6);
    ASSERT_TRUE(ui().Press("panel_Prestige/button_close").ok);
    ui().Wait(0.6);
    ASSERT_TRUE(ui().Press("button_prestige").ok);
    ui().Wait(0.6);
    // The same button that was refused above now works, as the reward has been claimed.
    ASSERT_TRUE(ui().Press("card_1/button_buy").ok);
    ui().Wait(PrestigeController::kReloadDelay + 0.5);
    ASSERT_EQ(builds, 2);
    EXPECT_EQ(db().gems, claimed);
}

// The stands fit the car type of the prestige level.
TEST_F(MainScenePrestigeTest, TheStandsFitTheCarTypesParts) {
    Dt run = PlayedRun();
    run.prestigeLvl = 4;
    StoreRecord(run);
    Start();
    FullFactoryPreset::Apply();
    // Compares the whole name, so a search for car_part_wheels does not find car_part_wheels_04.
    // The two negative checks at the end depend on this.
    const auto fitted = [this](const std::string& look) {
        bool found = false;
        scene->ForEachObject([&](GameObject& o) { found = found || o.look == look; });
        return found;
    };
    // Parts appear only as production runs, so the test looks every 0.5 s and gives up after 240
    // waits, which is 120 s. It stops as soon as the part for level 4 is seen.
    for (int i = 0; i < 240 && !fitted("car_part_wheels_04"); ++i) ui().Wait(0.5);
    EXPECT_TRUE(fitted("car_part_wheels_04"));
    EXPECT_FALSE(fitted("car_part_wheels"));
    EXPECT_FALSE(fitted("car_part_wheels_00"));
}

}  // namespace
}  // namespace tw
