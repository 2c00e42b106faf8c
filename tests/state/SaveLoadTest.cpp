/*
 * Plays the save cycle across several runs of the game: launch, step frames, pause or quit, then
 * launch again. The fixture owns the store, the clock, the notices and the tables, which outlive
 * each Game, so progress seen after a relaunch has come through the store. Saves exist in two
 * forms, one JSON record named "Dt" and older separate keys. Scene frames drive the periodic save,
 * while the tests move the clock themselves to create time away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boosts/Ads_Controller.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/MemorySaveStore.h"
#include "platform/services/PlayerNotices.h"
#include "platform/services/Services.h"
#include "state/D_Con.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Tutorial.h"

namespace tw {
namespace {

// Run counts 60 steps to a second, so the two must change together.
constexpr float kFrame = 1.0f / 60;
constexpr std::int64_t kFirstLaunch = 1'700'000'000;  // 2023-11-14, UTC

// What a component starting after the save cycle sees.
class StartProbe : public Component {
public:
    void Start() override { moneyAtStart = DataBase::Instance()->money; }
    // Stays at -1 until Start has run, which differs from the loaded amounts.
    double moneyAtStart = -1;
};

// A store on a disk that fills up: while `full`, every batch is lost whole.
class FillingStore : public MemorySaveStore {
public:
    // While full, the collected writes are dropped and the store keeps what the last good commit
    // left. The false result is what tells the game that the save failed.
    bool CommitBatch() override {
        if (!full) return MemorySaveStore::CommitBatch();
        AbandonBatch();
        ++failedCommits;
        return false;
    }
    bool full = false;
    int failedCommits = 0;
};

// One run of the game: the objects the save cycle works with.
struct Game {
    // The scene owns the components; the pointers below are views into it and end with the Game.
    Scene scene;
    StartProbe* probe = nullptr;
    D_Con* d_con = nullptr;
    DataBase* db = nullptr;
    Save_Load* saveLoad = nullptr;
    Ads_Controller* ads = nullptr;
    PrestigeController* prestige = nullptr;
    // Stays null when the game is launched without a tutorial step.
    UI_Panel_Tutorial* tutorial = nullptr;
};

class SaveCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are global, so the earlier set is kept and put back in TearDown.
        previous_ = Services::Get();
        Services::Get().store = &store;
        Services::Get().clock = &clock;
        Services::Get().notices = &notices;
        // The sink holds a pointer to this fixture, which is why TearDown has to remove it.
        SetLogSink([this](std::string_view, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The game goes first, while the store, clock and log sink it may still use are in place.
        game.reset();
        SetLogSink({});
        Services::Get() = previous_;
    }

    // Builds the scene and runs its first frame. With a step the start
    // tutorial is present at that step; without one there is no tutorial.
    Game& Launch(std::optional<int> tutorialStep = std::nullopt) {
        // Ends the old run before the new one is built. The assignment below would otherwise
        // create the new Game first. A relaunch without Quit sends no quit notice, as when the
        // process is killed.
        game.reset();
        game = std::make_unique<Game>();
        Scene& s = game->scene;
        // The probe is created first and the save component last, so creation order cannot be the
        // reason that the probe sees loaded money.
        game->probe = &s.CreateObject("probe").AddComponent<StartProbe>();
        game->d_con = &s.CreateObject("D_Con").AddComponent<D_Con>();
        game->db = &s.CreateObject("DataBase").AddComponent<DataBase>(tables);
        game->ads = &s.CreateObject("Ads").AddComponent<Ads_Controller>();
        game->prestige = &s.CreateObject("Prestige").AddComponent<PrestigeController>();
        if (tutorialStep) {
            game->tutorial = &s.CreateObject("Tutorial").AddComponent<UI_Panel_Tutorial>();
            // Set before the first step, so the tutorial's start already finds it.
            game->tutorial->tutorialStep_start = *tutorialStep;
        }
        game->saveLoad = &s.CreateObject("Save_Load").AddComponent<Save_Load>();
        s.Step(kFrame);
        return *game;
    }
    void Run(double seconds) {
        // Rounded to whole frames: 30.5 s is 1830 steps.
        for (long i = std::lround(seconds * 60); i > 0; --i) game->scene.Step(kFrame);
    }
    // Sends the quit notice while the components still exist, then destroys them.
    void Quit() {
        game->scene.NotifyQuit();
        game.reset();
    }
    // Reads what the store holds now, not the running game's copy. Both a missing and an
    // unreadable record give no value.
    std::optional<Dt> StoredRecord() const {
        const std::optional<std::string> text = store.GetRecord("Dt");
        return text ? Dt::FromJson(*text) : std::nullopt;
    }
    // Nothing of the game is kept: at most the tutorial's note of the steps it
    // has reported, which outlives any game.
    bool OnlyTheTutorialsReport() const {
        // Works on a copy, so removing the key leaves the real store as it was.
        MemorySaveStore rest = store;
        rest.DeleteKey("TUT2");
        return rest.Empty();
    }
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    // Shared by all launches of one test; a case that needs a fresh install has to clear it.
    FillingStore store;
    PlayerNotices notices;
    ManualClock clock{kFirstLaunch, 3600};
    EconomyTables tables = EconomyTables::Load(DataPath("economy.json"));
    std::unique_ptr<Game> game;
    std::vector<std::string> log;

private:
    Services previous_;
};

TEST_F(SaveCycleTest, FreshInstallStoresNothingUntilTheStartTutorialIsFinished) {
    Launch(-1);
    EXPECT_EQ(game->tutorial->tutorialStep_start, 0) << "the tutorial starts";
    EXPECT_FALSE(game->saveLoad->OfflineIncomeRunning());
    game->db->AddMoney(40);
    // 65 s passes two of the 30-second ticks. Together with the pause and the quit, these are the
    // occasions that would normally save.
    Run(65);
    game->scene.NotifyPause(true);
    game->scene.NotifyPause(false);
    Quit();
    EXPECT_TRUE(OnlyTheTutorialsReport()) << "quitting during the tutorial keeps nothing";

    Launch(-1);
    EXPECT_EQ(game->tutorial->tutorialStep_start, 0) << "started from scratch";
    EXPECT_DOUBLE_EQ(game->db->money, 0);
    // -2 marks the tutorial as finished, and from then on the periodic save may store a record.
    game->tutorial->tutorialStep_start = -2;
    Run(29);
    EXPECT_TRUE(OnlyTheTutorialsReport());
    Run(1.5);  // the 30-second tick
    const std::optional<Dt> record = StoredRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->save, 1);
    EXPECT_EQ(record->sessionNr, 0) << "nothing was loaded yet";
    Quit();

    Launch();
    // Loading a record counts the session, so the stored 0 becomes 1.
    EXPECT_EQ(game->db->sessionNr, 1);
}

TEST_F(SaveCycleTest, TheRecordIsLoadedBeforeEveryOtherStart) {
    Launch();
    game->db->AddMoney(250);
    Quit();
    Launch();
    EXPECT_DOUBLE_EQ(game->db->money, 250);
    // The database is filled by the time an unrelated component starts, not merely by the end of
    // the frame.
    EXPECT_DOUBLE_EQ(game->probe->moneyAtStart, 250);
}

struct Away {
    std::int64_t seconds;
    std::int64_t zoneAfter;  // UTC offset of the device at the next start
    // Income for time away needs more than 30 s: 30 gives none, 31 does.
    bool offlineIncome;
    double money;
};

TEST_F(SaveCycleTest, TimeAwayDecidesOfflineIncomeAndASetBackClockCostsTheMoney) {
    const std::vector<Away> cases = {
        {0, 3600, false, 500},
        {30, 3600, false, 500},
        {31, 3600, true, 500},
        {20 * 3600, 3600, true, 500},
        {10, -5 * 3600, false, 500},  // a new time zone is no time
                                      // away
        {31, 9 * 3600, true, 500},
        {-60, 3600, false, 0},  // the clock was set back a minute
    };
    for (const Away& c : cases) {
        // Clearing the store and resetting the clock makes each case a fresh install.
        store.DeleteAll();
        clock.SetNow(kFirstLaunch);
        clock.SetUtcOffset(3600);
        Launch();
        game->db->AddMoney(500);
        Run(10);
        Quit();
        clock.Advance(c.seconds);
        // Moving from UTC+1 to UTC-5 turns the local time back six hours, yet the difference must
        // stay 10 s because the save time is compared as an instant.
        clock.SetUtcOffset(c.zoneAfter);
        Launch();
        EXPECT_EQ(game->saveLoad->secondsDifference, c.seconds) << c.seconds;
        EXPECT_EQ(game->saveLoad->OfflineIncomeRunning(), c.offlineIncome) << c.seconds;
        EXPECT_DOUBLE_EQ(game->db->money, c.money) << c.seconds;
        EXPECT_EQ(game->saveLoad->timePlayed, 10 + c.seconds) << "away time counts as played";
        if (c.seconds < 0) {
            EXPECT_DOUBLE_EQ(game->saveLoad->offlineIncome, 0);
        }
    }
}

TEST_F(SaveCycleTest, APauseWithinTwoSecondsOfASaveStoresNothingNew) {
    Launch();
    // The periodic save falls at 30 s, half a second before this run ends.
    Run(30.5);
    const std::size_t afterTick = store.CommitCount();
    ASSERT_GT(afterTick, 0u);
    Run(1);
    // 1.5 s after the save, still inside the block.
    game->scene.NotifyPause(true);
    EXPECT_EQ(store.CommitCount(), afterTick);
    game->scene.NotifyPause(false);
    Run(1.5);
    // 3 s after the save. The steps of the last run are what move the game past the block.
    game->scene.NotifyPause(true);
    EXPECT_EQ(store.CommitCount(), afterTick + 1);
}

TEST_F(SaveCycleTest, AnOlderPerKeySaveIsImportedOnceAndTheRecordTakesOver) {
    // Marks that a save exists in the older form. The keys DB0 to DB4 hold the chance, money,
    // gems, worker speed and session number.
    store.SetInt("save", 1);
    store.SetFloat("DB0", 0.5f);
    store.SetDouble("DB1", 1234);
    store.SetDouble("DB2", 12.7);
    store.SetFloat("DB3", 2.0f);
    store.SetInt("DB4", 3);
    store.SetInt("TPlayed", 100);
    Launch();
    DataBase& db = *game->db;
    EXPECT_DOUBLE_EQ(db.money, 1234);
    EXPECT_DOUBLE_EQ(db.gems, 12) << "per-key gems are truncated";
    EXPECT_FLOAT_EQ(db.multiple_workers_in_car, 0.5f);
    EXPECT_FLOAT_EQ(db.speed_workers, 2.0f);
    // The stored 3 plus the session that begins with this launch.
    EXPECT_EQ(db.sessionNr, 4);
    EXPECT_EQ(game->saveLoad->timePlayed, 100);
    EXPECT_FALSE(game->saveLoad->OfflineIncomeRunning()) << "the record has no save time yet";
    // Importing alone writes no record; the first periodic save does.
    EXPECT_FALSE(StoredRecord());

    Run(30.5);
    const std::optional<Dt> record = StoredRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->save, 1);
    EXPECT_DOUBLE_EQ(record->money, 1234);
    // Changes the old key after the record exists. Loading 1234 again shows that the record is the
    // source from now on.
    store.SetDouble("DB1", 999999);  // never read again
    Quit();
    clock.Advance(5);
    Launch();
    EXPECT_DOUBLE_EQ(game->db->money, 1234);
    EXPECT_EQ(game->db->sessionNr, 5);
}

struct Return {
    const char* what;
    std::int64_t playedFor;  // since launch, before the pause
    std::int64_t pausedFor;
    bool video;
    // Whether the data holder reads the store again on return.
    bool recordReloaded;
    // Whether the components take that data over as well, which counts a new session and starts
    // offline income.
    bool componentsReloaded;
};

TEST_F(SaveCycleTest, ReturnFromPauseReloadsOnlyAfterALongPauseThatNoVideoCaused) {
    const std::vector<Return> cases = {
        {"within 30 s of launch", 10, 15, false, false, false},
        {"short pause", 60, 20, false, true, false},
        {"pause of 40 s", 60, 40, false, true, true},
        {"video of 40 s", 60, 40, true, true, false},
    };
    for (const Return& c : cases) {
        store.DeleteAll();
        Launch();
        // The first run ends with a save, so the tested run has a record it can reload.
        Quit();
        Launch();
        const int sessions = game->db->sessionNr;
        // No frames run here, so the time since launch has to come from the clock.
        clock.Advance(c.playedFor);
        game->scene.NotifyPause(true);
        // Set after the pause has done its saving, so the value is not in the store. Finding 0
        // afterwards means the data was read again.
        game->d_con->data.adsWatched = 77;  // only a reload from the store undoes this
        clock.Advance(c.pausedFor);
        game->ads->rewardedVideoPauseAfterClose = c.video;
        game->scene.NotifyPause(false);
        EXPECT_EQ(game->d_con->data.adsWatched == 0, c.recordReloaded) << c.what;
        EXPECT_EQ(game->db->sessionNr, sessions + (c.componentsReloaded ? 1 : 0)) << c.what;
        EXPECT_EQ(game->saveLoad->OfflineIncomeRunning(), c.componentsReloaded) << c.what;
        // The mark is cleared on return, so one video excuses one pause.
        EXPECT_FALSE(game->ads->rewardedVideoPauseAfterClose) << c.what;
    }
}

TEST_F(SaveCycleTest, ARecordWithoutRestAreaOrGoldenWorkerListsKeepsTheConfiguredOnes) {
    Dt r;
    r.save = 1;
    r.money = 10;
    r.restArea_lvl.reset();
    r.restArea_queueLvl.reset();
    // The two stored entries replace the first two, and the other areas keep their configured 0.
    r.restArea_machines = std::vector<int>{3, 2};  // shorter than the four areas
    // Stored without the matching specialisations, so the 4 must be ignored as a whole.
    r.goldWorkers_buyed = 4;
    r.goldWorkers_specialization.reset();
    r.goldWorkers_lvl.reset();
    store.SetRecord("Dt", r.ToJson());
    Launch();
    const DataBase& db = *game->db;
    EXPECT_DOUBLE_EQ(db.money, 10);
    EXPECT_EQ(db.restArea_lvl, std::vector<int>(4, 1));
    EXPECT_EQ(db.restArea_queueLvl, std::vector<int>(4, 1));
    EXPECT_EQ(db.restArea_machines, (std::vector<int>{3, 2, 0, 0}));
    EXPECT_EQ(db.goldWorkers_buyed, 0) << "taken only with the specialisations";
    EXPECT_EQ(db.goldWorkers_lvl, std::vector<int>(9, 0));
    EXPECT_EQ(db.sessionNr, 1);
}

// The values differ from those of a new game, so ExpectResetRun can tell what was reset from what
// was kept.
void BuildUpARun(DataBase& db) {
    db.AddMoney(5000);
    db.AddGems(30);
    db.multiple_workers_in_car = 0.22f;
    db.restArea_lvl = {3, 2, 1, 1};
    db.restArea_machines = {2, 1, 0, 0};
    db.restArea_queueLvl = {4, 1, 1, 1};
    db.goldWorkers_buyed = 2;
    db.goldWorkers_specialization = {4, 2, 0, 0, 0, 0, 0, 0, 0};
    db.goldWorkers_lvl = {5, 3, 0, 0, 0, 0, 0, 0, 0};
}

// Money, the car chance, the rest areas and the specialisations return to their start values.
// Gems, the number of golden workers and their levels carry over.
void ExpectResetRun(const DataBase& db) {
    EXPECT_DOUBLE_EQ(db.money, 0);
    EXPECT_DOUBLE_EQ(db.gems, 30);
    EXPECT_FLOAT_EQ(db.multiple_workers_in_car, 0.02f);
    EXPECT_EQ(db.restArea_lvl, std::vector<int>(4, 1));
    EXPECT_EQ(db.restArea_machines, std::vector<int>(4, 0));
    EXPECT_EQ(db.restArea_queueLvl, std::vector<int>(4, 1));
    EXPECT_EQ(db.goldWorkers_buyed, 2);
    EXPECT_EQ(db.goldWorkers_specialization, std::vector<int>(9, 0));
    EXPECT_EQ(db.goldWorkers_lvl, (std::vector<int>{5, 3, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SaveCycleTest, PrestigeOnTheRecordPathStoresTheResetAndNothingOverwritesIt) {
    Launch();
    Run(30.5);
    BuildUpARun(*game->db);
    // Set by hand in place of the prestige sequence; it marks that a reset is under way.
    game->prestige->reseting = true;
    const std::size_t before = store.CommitCount();
    game->saveLoad->ResetDataOnPrestige_New();
    // With a single commit the store cannot be left holding half a reset.
    EXPECT_EQ(store.CommitCount(), before + 1) << "one batch";
    EXPECT_TRUE(Logged("RESET ALL DATA"));
    // The reset is written to the store alone. An ordinary save after this point would bring the
    // 5000 back, so saving has to stay blocked until the relaunch.
    EXPECT_DOUBLE_EQ(game->db->money, 5000) << "the running game keeps its state";
    const std::string resetRecord = *store.GetRecord("Dt");

    // Three seconds get past the block after a save, so the pause would otherwise store. The 28 s
    // that follow cross the next periodic tick, and the quit is the last occasion.
    Run(3);  // the announcement runs until the scene reloads
    game->scene.NotifyPause(true);
    Run(28);
    game->scene.NotifyQuit();
    EXPECT_TRUE(Logged("cant save"));
    // The text is compared as a whole, so even a rewrite with one changed field would show.
    EXPECT_EQ(*store.GetRecord("Dt"), resetRecord);

    Launch();
    // The prestige controller takes the flag when the new run starts.
    EXPECT_FALSE(game->saveLoad->startAfterPrestige);
    EXPECT_FALSE(D_Con::Instance()->data.startAfterPrestige);
    ExpectResetRun(*game->db);
}

TEST_F(SaveCycleTest, PrestigeOnThePerKeyPathLeavesTheStorePerKey) {
    // A "save" key with no record puts the game on the older per-key path.
    store.SetInt("save", 1);
    Launch();
    BuildUpARun(*game->db);
    game->prestige->reseting = true;
    game->saveLoad->ResetDataOnPrestige();
    EXPECT_TRUE(Logged("SAVE ALL DATA"));
    // Tells the next start that it follows a prestige.
    EXPECT_EQ(store.GetInt("PRS1"), 1);
    // With these keys gone the next start falls back to the configured chance and to no money,
    // while the gems survive.
    EXPECT_FALSE(store.HasKey("DB0"));
    EXPECT_FALSE(store.HasKey("DB1"));
    EXPECT_TRUE(store.HasKey("TPlayed"));
    // Crosses a periodic tick, and the pause adds another occasion to save. Neither may create a
    // record here.
    Run(31);
    game->scene.NotifyPause(true);
    EXPECT_FALSE(store.GetRecord("Dt")) << "the storage stays per-key";

    Launch();
    const DataBase& db = *game->db;
    EXPECT_FALSE(game->saveLoad->startAfterPrestige);
    EXPECT_EQ(store.GetInt("PRS1"), 0) << "taken by the prestige controller";
    EXPECT_DOUBLE_EQ(db.money, 0);
    EXPECT_DOUBLE_EQ(db.gems, 30);
    EXPECT_FLOAT_EQ(db.multiple_workers_in_car, 0.02f);
}

TEST_F(SaveCycleTest, ResetSaveClearsTheStoreAndBlocksSavesUntilTheNextStart) {
    Launch();
    Run(30.5);
    game->saveLoad->ResetSave();
    EXPECT_TRUE(store.Empty());
    // The tick, the pause and the quit would each write the running game back into the cleared
    // store.
    Run(31);
    game->scene.NotifyPause(true);
    Quit();
    EXPECT_TRUE(store.Empty());
    // The block belongs to the running game and is not stored, so a new launch saves again.
    Launch();
    Run(30.5);
    EXPECT_TRUE(StoredRecord());
}

TEST_F(SaveCycleTest, ADamagedRecordIsKeptAsideAndTheGameStartsFresh) {
    // Cut off before the closing brace, so it cannot be read as a record.
    store.SetRecord("Dt", "{\"save\": 1, \"money\": 1");
    Launch(-1);
    // With no readable record the tutorial starts at step 0, as on a fresh install.
    EXPECT_EQ(game->tutorial->tutorialStep_start, 0);
    EXPECT_EQ(store.GetRecord("Dt_damaged"), "{\"save\": 1, \"money\": 1");
    game->tutorial->tutorialStep_start = -2;
    Run(30.5);
    ASSERT_TRUE(StoredRecord());
    EXPECT_EQ(StoredRecord()->save, 1);
    // Later saves write under "Dt" and leave the copy alone.
    EXPECT_EQ(store.GetRecord("Dt_damaged"), "{\"save\": 1, \"money\": 1");
}

// Each unreadable record keeps a name of its own, and the player hears of it.
TEST_F(SaveCycleTest, EveryDamagedRecordIsKeptUnderANameOfItsOwnAndThePlayerIsTold) {
    const std::vector<std::string> damaged = {"{\"save\": 1, \"money\": 1", "[1, 2]", "NaN"};
    for (const std::string& text : damaged) {
        store.SetRecord("Dt", text);
        // The unfinished tutorial keeps this run from saving, so "Dt" is free for the next damaged
        // text.
        Launch(-1);
    }
    EXPECT_EQ(store.GetRecord("Dt_damaged"), damaged[0]);
    EXPECT_EQ(store.GetRecord("Dt_damaged_2"), damaged[1]);
    EXPECT_EQ(store.GetRecord("Dt_damaged_3"), damaged[2]);
    ASSERT_EQ(notices.Pending(), 3u);
    // Notices queue in order, so the front one belongs to the first record.
    EXPECT_EQ(*notices.Front(), (PlayerNotice{"notice_record_kept", {{"kept", "Dt_damaged"}}}));
}

TEST_F(SaveCycleTest, MoneyAndGemsBeyondEveryNumberLoadBackAsTheyWere) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double money : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e308}) {
        Launch();
        game->db->money = money;
        // The negated amount tests the opposite sign in the same run.
        game->db->gems = -money;
        game->db->speed_workers = static_cast<float>(money);
        Run(30.5);
        Quit();
        Launch();
        // NaN is not equal to itself, so two NaN values are accepted as the same.
        const auto same = [](double a, double b) {
            return a == b || (std::isnan(a) && std::isnan(b));
        };
        EXPECT_TRUE(same(game->db->money, money)) << money << " read " << game->db->money;
        EXPECT_TRUE(same(game->db->gems, -money)) << -money << " read " << game->db->gems;
        EXPECT_TRUE(same(game->db->speed_workers, static_cast<float>(money))) << money;
        // Values like these are ordinary content: no copy is set aside and no notice is raised.
        EXPECT_EQ(store.GetRecord("Dt_damaged"), std::nullopt) << money;
        EXPECT_EQ(notices.Pending(), 0u) << money;
    }
}

// An earlier version wrote an infinite balance as null: the rest of the game
// loads, the record is kept as it was and the player is told.
TEST_F(SaveCycleTest, ARecordWithAnUnreadableValueLoadsTheRestAndIsKeptAside) {
    const std::string old = R"({"save": 1, "money": null, "gems": 30, "buildedProducersInt": 3})";
    store.SetRecord("Dt", old);
    Launch();
    EXPECT_DOUBLE_EQ(game->db->gems, 30);
    // The copy holds the original text with its null, since the next save will replace the record.
    EXPECT_EQ(store.GetRecord("Dt_damaged"), old);
    ASSERT_EQ(notices.Pending(), 1u);
    // Names the field that was lost, unlike the notice for a record that could not be read at all.
    EXPECT_EQ(*notices.Front(),
              (PlayerNotice{"notice_values_kept", {{"fields", "money"}, {"kept", "Dt_damaged"}}}));
}

TEST_F(SaveCycleTest, PlayTimeAndSessionsStopAtTheirLimitInsteadOfTurningNegative) {
    Dt r;
    r.save = 1;
    // One below the limit, so three more seconds of play would pass it.
    r.timePlayed = std::numeric_limits<int>::max() - 1;
    // Already at the limit, and loading counts one more session.
    r.sessionNr = std::numeric_limits<int>::max();
    r.dateString = "1";  // a save date far in the past: the away time saturates
    store.SetRecord("Dt", r.ToJson());
    Launch();
    Run(3);
    EXPECT_EQ(game->saveLoad->timePlayed, std::numeric_limits<int>::max());
    EXPECT_EQ(game->db->sessionNr, std::numeric_limits<int>::max());
}

TEST_F(SaveCycleTest, AFailedSaveIsRetriedSoonAndReportedUntilOneSucceeds) {
    Launch();
    game->db->money = 500;
    store.full = true;
    // The tick at 30 s makes the first failed commit, which leaves half a second before the count
    // is read.
    Run(30.5);
    EXPECT_TRUE(game->saveLoad->LastSaveFailed());
    EXPECT_EQ(store.failedCommits, 1);
    // A little more than the interval, so the retry frame is certainly inside the run.
    Run(Save_Load::kRetryInterval + 0.1);
    EXPECT_EQ(store.failedCommits, 2) << "retried within seconds, not at the next 30 s tick";
    store.full = false;
    Run(Save_Load::kRetryInterval + 0.1);
    // The report ends with the successful retry, and the record holds the money set before the
    // first failure.
    EXPECT_FALSE(game->saveLoad->LastSaveFailed());
    ASSERT_TRUE(StoredRecord());
    EXPECT_DOUBLE_EQ(StoredRecord()->money, 500);
}

TEST_F(SaveCycleTest, AQuitSaveThatFailsIsTriedAgainAndLeftReported) {
    Launch();
    Run(30.5);
    store.full = true;
    Run(3);  // past the 2 s block of the last save
    game->scene.NotifyQuit();
    // No frames follow a quit, so the attempts must all happen inside the notice, up to a fixed
    // number.
    EXPECT_EQ(store.failedCommits, Save_Load::kQuitSaveAttempts);
    EXPECT_TRUE(game->saveLoad->LastSaveFailed());
}

TEST_F(SaveCycleTest, AnUnreadableSaveTimeCountsNoTimeAway) {
    // A word, a number in exponent form, and one more than the largest signed 64-bit value.
    for (const char* date : {"yesterday", "1e5", "9223372036854775808"}) {
        Dt r;
        r.save = 1;
        r.money = 70;
        r.dateString = date;
        store.SetRecord("Dt", r.ToJson());
        Launch();
        EXPECT_EQ(game->saveLoad->secondsDifference, 0) << date;
        // A difference of 0 is not a clock set back, so the money stays.
        EXPECT_DOUBLE_EQ(game->db->money, 70) << date;
    }
}

}  // namespace
}  // namespace tw
