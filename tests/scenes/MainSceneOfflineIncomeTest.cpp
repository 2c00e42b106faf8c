/*
 * Plays MainScene across a quit and a restart, with a save in a temporary folder and a clock moved
 * by hand, to check the income for time away, its claims and the worth of the money packs. The
 * usual path is Start, Stop, clock.Advance and Start again; the second start works out
 * offlineIncome and opens the welcome panel if there is any. The singletons belong to the running
 * scene, so they have to be fetched anew after each Start. Folder and clock outlive the scenes, so
 * the rows of a table continue one saved game.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../platform/services/TempFolder.h"
#include "boosts/UI_Panel_Reward.h"
#include "boosts/UI_Panel_Store.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "platform/core/Paths.h"
#include "platform/scene/FixedSteps.h"
#include "platform/scene/Scene.h"
#include "platform/services/ManualClock.h"
#include "platform/services/Services.h"
#include "platform/services/SqliteSaveStore.h"
#include "scenes/MainSceneBuilder.h"
#include "state/DataBase.h"
#include "state/Save_Load.h"
#include "ui/UI_Panel_Tutorial.h"
#include "ui/UI_Panel_Welcome.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int64_t kNow = 1767225600;

// The real MainScene keeping its game in a save folder, quit and started again
// as a player would, with the device clock moved in between.
class MainSceneOfflineIncomeTest : public ::testing::Test {
protected:
    MainSceneOfflineIncomeTest() : previous_(Services::Get()) {
        // Starts from an empty set of services, so that nothing an earlier test left in place is
        // used. The former set is kept and put back at the end.
        Services::Get() = Services{};
        Services::Get().clock = &clock;
    }
    ~MainSceneOfflineIncomeTest() override {
        // Comes before the services are put back, as the quit still needs this test's store and
        // clock. After a test that has already stopped, it finds no scene and does nothing more.
        Stop();
        Services::Get() = previous_;
    }

    void Start() {
        // The store has to be in place before the scene is built, because the saved game is read
        // from it. Each start opens a new store on the same folder.
        store_ = std::make_unique<SqliteSaveStore>(folder.Path());
        Services::Get().store = store_.get();
        scene_ = std::make_unique<Scene>(SceneSettings{"MainScene", 5});
        MainSceneBuilder::FromData(DataDir()).Build(*scene_);
        UI_Panel_Tutorial::Instance()->SkipTutorials();  // a new game is saved only past it
        Run(1.0f);
    }
    void Stop() {
        // The order matters: the quit is announced while the store can still be written, then the
        // scene goes, and the store goes last, once Services no longer points to it.
        if (scene_) scene_->NotifyQuit();
        scene_.reset();
        Services::Get().store = nullptr;
        store_.reset();
    }
    void Run(float seconds) { fixed_steps::For(*scene_, seconds, kFrame); }

    // Car value per second of the built producers, as the returning game counts it.
    static double PerSecond() {
        double sum = 0.0;
        const DataBase& db = *DataBase::Instance();
        for (int p = 0; p < F_Office::Instance()->buildedProducersInt; ++p) {
            const F_Producer& producer = *db.producers[static_cast<std::size_t>(p)].Get();
            // One car takes the processing time plus 5 seconds: a value of 1000 with a processing
            // of 5 gives 1000 / 10 = 100 per second.
            sum += producer.totalCarValue / static_cast<double>(producer.processing + 5.0f);
        }
        return sum;
    }

    TempFolder folder;
    ManualClock clock{kNow};

private:
    Services previous_;
    std::unique_ptr<SqliteSaveStore> store_;
    std::unique_ptr<Scene> scene_;
};

TEST_F(MainSceneOfflineIncomeTest, TheReturningPlayerFindsTheMoneyOfTheTimeAway) {
    struct Row {
        const char* what;
        std::int64_t away;
        double seconds;  // of income; 0 for no welcome panel
    };
    // More than 30 s away are needed, and then the whole time counts: 31 s pay for 31, not for 1.
    // The pay stops at 36000 s, or 10 hours, so 20 hours bring no more. A clock set back brings
    // nothing.
    const Row rows[] = {
        {"away 30 s", 30, 0},        {"away 31 s", 31, 31},        {"away 10 min", 600, 600},
        {"away 20 h", 72000, 36000}, {"clock set back", -3600, 0},
    };
    for (const Row& r : rows) {
        Start();
        Run(5.0f);
        Stop();
        clock.Advance(r.away);
        Start();
        const Save_Load& save = *Save_Load::Instance();
        const UI_Panel_Welcome& welcome = *UI_Panel_Welcome::Instance();
        EXPECT_EQ(welcome.open, r.seconds > 0) << r.what;
        if (r.seconds > 0) {
            // Without this a rate of 0 would satisfy the comparison below with an income of 0.
            EXPECT_GT(PerSecond(), 0.0);
            EXPECT_NEAR(save.offlineIncome, PerSecond() * r.seconds, 1e-6 * save.offlineIncome)
                << r.what;
        } else {
            EXPECT_EQ(save.offlineIncome, 0.0) << r.what;
        }
        Stop();
    }
}

TEST_F(MainSceneOfflineIncomeTest, OneProducerOfValue1000WithFiveSecondStepsEarns60000In10Minutes) {
    Start();
    F_Producer& producer = *DataBase::Instance()->producers[0].Get();
    producer.totalCarValue = 1000;
    producer.processing = 5.0f;
    // 1000 / (5 + 5) is 100 per second, and 600 seconds of that make 60000. A new game has one
    // producer built, so no other adds to the sum.
    EXPECT_DOUBLE_EQ(Save_Load::Instance()->AwayIncomePerSecond() * 600, 60000);
}

// The three claims pay the amount once, whichever is pressed and how often.
TEST_F(MainSceneOfflineIncomeTest, TheWelcomePanelPaysOnceTakenDoubledOrTripled) {
    struct Row {
        const char* what;
        double gems;
        int factor;  // 1 take, 2 video, 3 gems
        bool paid;
    };
    const Row rows[] = {
        {"taken twice in a second", 0, 1, true},
        {"tripled without 20 gems", 19, 3, false},
        {"tripled for 20 gems", 25, 3, true},
        {"doubled by a video", 0, 2, true},
    };
    for (const Row& r : rows) {
        Start();
        Stop();
        // An hour is well past the 30 s limit, so the welcome panel opens in every row.
        clock.Advance(3600);
        Start();
        DataBase& db = *DataBase::Instance();
        Save_Load& save = *Save_Load::Instance();
        UI_Panel_Welcome& welcome = *UI_Panel_Welcome::Instance();
        UI_Panel_Reward& reward = *UI_Panel_Reward::Instance();
        ASSERT_TRUE(welcome.open) << r.what;
        // Tripling costs 20 gems: 19 are refused and stay 19, while 25 pass and leave 5.
        db.gems = r.gems;
        const double before = db.money;
        // Kept before any claim, as the checks at the end need the amount that was offered.
        const double amount = save.offlineIncome;
        if (r.factor == 1) {
            EXPECT_TRUE(welcome.Continue());
            EXPECT_FALSE(welcome.Continue());
        } else if (r.factor == 3) {
            EXPECT_EQ(welcome.TripleAffordable(), r.paid) << r.what;
            EXPECT_EQ(welcome.GetX3Income(), r.paid) << r.what;
            if (r.paid) {
                EXPECT_FALSE(welcome.Continue()) << "the tripled amount waits";
            }
        } else {
            reward.AddReward("offline_income_x2");  // the video was watched
            reward.Open();
            EXPECT_FALSE(welcome.Continue()) << "the doubled amount waits in the reward panel";
        }
        // Doubled and tripled amounts are paid by the reward panel, not by the welcome panel, so
        // the balance moves only with this claim, and only with the first one.
        if (r.factor > 1 && r.paid) {
            EXPECT_TRUE(reward.Claim()) << r.what;
            EXPECT_FALSE(reward.Claim()) << r.what;
        }
        Run(2.0f);
        if (r.paid) {
            EXPECT_FALSE(welcome.Continue()) << "nothing more after a claim: " << r.what;
        }
        EXPECT_NEAR(db.money - before, r.paid ? r.factor * amount : 0.0, 1e-6 * amount) << r.what;
        EXPECT_DOUBLE_EQ(db.gems, r.factor == 3 && r.paid ? r.gems - 20 : r.gems) << r.what;
        // A refused tripling leaves the panel open, with the plain amount not yet taken.
        EXPECT_EQ(welcome.open, !r.paid) << r.what;
        Stop();
    }
}

TEST_F(MainSceneOfflineIncomeTest, MoneyPacksAreWorthHoursOfTheCurrentIncome) {
    Start();
    const DataBase& db = *DataBase::Instance();
    F_Office::Instance()->buildedProducersInt = 3;
    const double values[] = {50, 100, 150};
    // Each producer earns value x cars / 60, which is 25 per second for all three: 50 x 30, 100 x
    // 15 and 150 x 10 are each 1500 a minute. Together they make the 75 below. Unlike the income
    // for time away, this rate comes from carsPerMin and not from processing.
    const float carsPerMin[] = {30, 15, 10};  // 2, 4 and 6 s per car
    for (int p = 0; p < 3; ++p) {
        F_Producer& producer = *db.producers[static_cast<std::size_t>(p)].Get();
        producer.totalCarValue = values[p];
        producer.carsPerMin = carsPerMin[p];
    }
    UI_Panel_Store& store = *UI_Panel_Store::Instance();
    EXPECT_DOUBLE_EQ(store.IncomePerSecond(), 75);
    store.CalculateMoneyPackValues();
    // At 75 per second these are 1, 5, 24, 72 and 168 hours of income: 75 x 3600 = 270000 for the
    // first pack.
    const double expected[] = {270000, 1350000, 6480000, 19440000, 45360000};
    for (int k = 0; k < UI_Panel_Store::kPacks; ++k)
        EXPECT_DOUBLE_EQ(store.values_moneyPacks[static_cast<std::size_t>(k)], expected[k]) << k;
}

}  // namespace
}  // namespace tw
