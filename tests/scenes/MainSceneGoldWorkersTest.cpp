/*
 * Plays the golden workers from a saved game: how many come back, what their cards show, and what
 * buying, upgrading and moving them costs and changes. A test prepares a record with Owning, puts
 * it in the store and only then calls Start, because the workers are expected to come from the
 * loaded record. From there it presses buttons through the interface and compares three sides: the
 * panel's texts, the database and the worker objects in the scene.
 */
#include "PrestigeSceneFixture.h"
#include "factory/F_Producer.h"
#include "factory/F_Worker.h"
#include "platform/nav/NavAgent.h"
#include "state/DataBase.h"
#include "state/PrestigeController.h"
#include "ui/UI_Panel_GoldWorkers.h"

namespace tw {
namespace {

// The helpers look the workers up in the scene, so a count in the database alone cannot make a
// test pass.
class MainSceneGoldWorkersTest : public PrestigeSceneFixture {
protected:
    DataBase& db() { return *DataBase::Instance(); }
    // Golden workers in the scene, by their index.
    std::vector<F_Worker*> GoldenWorkers() {
        // Places the workers by their index and then cuts the list to the number found. This
        // relies on indexes that run from 0 without a gap, as bought workers do in these tests;
        // at() throws for an index of 9 or more.
        std::vector<F_Worker*> found(9, nullptr);
        for (GameObject* o : scene->FindWithTag("worker")) {
            F_Worker* w = o->GetComponent<F_Worker>();
            if (w != nullptr && w->golden) found.at(static_cast<std::size_t>(w->goldWorkerIDX)) = w;
        }
        int n = 0;
        for (F_Worker* w : found) n += w != nullptr;
        found.resize(static_cast<std::size_t>(n));
        return found;
    }
    // Three producers are built, so 0 to 2 are valid choices. The lists hold nine entries whatever
    // the count is, which gives workers not yet bought a stored choice and level too.
    Dt Owning(int count) {
        Dt r;
        r.gems = 1000;
        r.prestigeLvl = 1;
        r.buildedProducersInt = 3;
        r.goldWorkers_buyed = count;
        r.goldWorkers_specialization = std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0};
        r.goldWorkers_lvl = std::vector<int>{4, 0, 10, 0, 0, 0, 0, 0, 0};
        return r;
    }
    // Until the worker works at a stand of the producer.
    bool RunUntilWorkerAt(const F_Worker& worker, int producer) {
        // Looks up to 240 times, half a second apart, so it gives up after 120 s. Being assigned
        // to the producer is not enough: the worker must also be in the production state.
        for (int i = 0; i < 240; ++i) {
            const F_Producer* at = worker.actualProducer.Get();
            if (at != nullptr && at->idx == producer &&
                worker.currentState == CurrentState::production)
                return true;
            ui().Wait(0.5);
        }
        return false;
    }
    void OpenPanel() {
        const UiCommandResult opened = ui().Press("button_goldWorkers");
        // A failed assertion in a helper leaves only the helper; the calling test goes on and
        // fails on what it checks next.
        ASSERT_TRUE(opened.ok) << opened.text;
        ui().Wait(0.6);
    }
};

TEST_F(MainSceneGoldWorkersTest, TheHudButtonShowsFromTheFirstPrestigeOn) {
    for (const int level : {0, 1}) {
        Dt run = Owning(0);
        run.prestigeLvl = level;
        StoreRecord(run);
        Start();
        EXPECT_EQ(Shown("HUD")["buttons"].contains("button_goldWorkers"), level > 0) << level;
        // The scene is taken down so that the second round starts from its own record.
        scene->TearDown();
    }
}

TEST_F(MainSceneGoldWorkersTest, OwnedWorkersComeBackAfterALoadOnceEach) {
    StoreRecord(Owning(3));
    Start();
    const std::vector<F_Worker*> workers = GoldenWorkers();
    ASSERT_EQ(workers.size(), 3u);
    // The counter is checked besides the objects, here and again after the pause, so that a second
    // spawn would also show in the number.
    EXPECT_EQ(db().spawnedGoldenWorkers, 3);
    EXPECT_EQ(workers[0]->specializationIDX, 2);
    EXPECT_EQ(workers[1]->specializationIDX, 1);
    EXPECT_EQ(db().workers_golden.size(), 3u);
    OpenPanel();
    const nlohmann::json panel = Shown("panel_goldWorkers");
    EXPECT_EQ(panel["texts"]["card_0/text_level"], "4/10");
    EXPECT_EQ(panel["texts"]["card_2/text_level"], "10/10");
    EXPECT_TRUE(panel["texts"].contains("card_2/text_level"));
    EXPECT_FALSE(panel["texts"].contains("card_3/text_level")) << "three cards";
    // Level 10 of 10 is the last one, so the card shows "max" and its button is off although 1000
    // gems are there.
    EXPECT_EQ(panel["texts"]["card_2/text_upgrade"], "max");
    EXPECT_EQ(panel["buttons"]["card_2/button_upgrade"]["interactable"], false);
    EXPECT_EQ(panel["texts"]["text_workerPrice"], "<sprite=1> 200");
    // A return from a long pause loads the record again: nobody doubles.
    scene->NotifyPause(true);
    clock.Advance(3600);
    scene->NotifyPause(false);
    ui().Wait(1.0);
    EXPECT_EQ(GoldenWorkers().size(), 3u);
    EXPECT_EQ(db().spawnedGoldenWorkers, 3);
}

// Walking speed grows 5 % a level, bought on the worker's card.
TEST_F(MainSceneGoldWorkersTest, UpgradesSpeedUpTheWorkerAndCostGems) {
    StoreRecord(Owning(1));
    Start();
    F_Worker& worker = *GoldenWorkers().at(0);
    const float base = db().speed_workers;
    // The stored level is 4: 1 + 4 * 0.05 = 1.2. The upgrade below brings level 5 and 1.25 for 50
    // of the 1000 gems, and the next one costs 60.
    EXPECT_FLOAT_EQ(worker.agent->speed, base * 1.2f);
    OpenPanel();
    EXPECT_EQ(Shown("panel_goldWorkers")["texts"]["card_0/text_price"], "<sprite=1> 50");
    ASSERT_TRUE(ui().Press("card_0/button_upgrade").ok);
    EXPECT_EQ(db().goldWorkers_lvl[0], 5);
    EXPECT_EQ(db().gems, 950);
    EXPECT_FLOAT_EQ(worker.agent->speed, base * 1.25f);
    const nlohmann::json panel = Shown("panel_goldWorkers");
    EXPECT_EQ(panel["texts"]["card_0/text_wSpeed_value"], "+25%");
    EXPECT_EQ(panel["texts"]["card_0/text_price"], "<sprite=1> 60");
}

TEST_F(MainSceneGoldWorkersTest, BuyingSpawnsAWorkerAndTheDropdownMovesIt) {
    StoreRecord(Owning(0));
    Start();
    OpenPanel();
    EXPECT_EQ(Shown("panel_goldWorkers")["texts"]["text_workerPrice"], "<sprite=1> 50");
    ASSERT_TRUE(ui().Press("button_buyWorker").ok);
    EXPECT_EQ(db().gems, 950);
    ASSERT_EQ(GoldenWorkers().size(), 1u);
    // The reference is kept to the end, so the later checks show that the same worker is moved and
    // not replaced by a new one.
    F_Worker& worker = *GoldenWorkers()[0];
    EXPECT_EQ(worker.specializationIDX, 2) << "the stored choice of index 0";
    ASSERT_TRUE(ui().Press("card_0/button_dropdown").ok);
    // The refused item leaves the dropdown usable: item 1 is pressed next without opening it
    // again.
    EXPECT_FALSE(ui().Press("dropdown_0/item_5").ok) << "producer 5 is not built";
    ASSERT_TRUE(ui().Press("dropdown_0/item_1").ok);
    EXPECT_EQ(db().goldWorkers_specialization[0], 1);
    EXPECT_EQ(worker.specializationIDX, 1);
    EXPECT_EQ(Shown("panel_goldWorkers")["texts"]["card_0/text_header"], "Wheel Fitting");
    // It finishes where it is and takes a line of producer 1 next.
    ASSERT_TRUE(RunUntilWorkerAt(worker, 1));
}

}  // namespace
}  // namespace tw
