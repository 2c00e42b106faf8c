// The office on the real MainScene: the hall's build steps replayed on load,
// building a producer, and the speech bubble.
#include "MainSceneFixture.h"
#include "factory/F_Office.h"
#include "factory/F_Producer.h"
#include "factory/MapController.h"
#include "state/D_Con.h"
#include "state/DataBase.h"

namespace tw {
namespace {

// The accessors fetch the instances anew on each call. One test rebuilds the scene in a loop, so a
// reference taken from them must not be kept past a TearDown.
class F_OfficeSceneTest : public MainSceneFixture {
protected:
    MapController& Map() { return *MapController::Instance(); }
    F_Office& Office() { return *F_Office::Instance(); }
    DataBase& Db() { return *DataBase::Instance(); }

    // Drops the height, so positions can be compared on the floor plane alone.
    static Vec2 Flat(Vec3 v) { return Vec2(v.x, v.z); }
    Vec3 At(const Ref<GameObject>& object) { return object->transform().Position(); }
};

// What the hall must look like with a given number of producers built. The names are map presets,
// labelPlace is an index into carProdSeller_textTargets, and sceneryHidden counts the leading
// entries of elementsToDelete that are switched off.
struct HallCase {
    int built;
    const char* floor;
    const char* backFrom;
    const char* backTo;
    int labelPlace;  // -1: where the scene put it
    int sceneryHidden;
};

// Some steps change nothing in the hall: 5, 7 and 9 producers expect the same row as 4, 6 and 8.
// Only the seller moves on with each producer.
TEST_F(F_OfficeSceneTest, LoadReplaysTheHallStepsOfTheBuiltProducers) {
    const HallCase cases[] = {
        {1, "tr_floor_0", "tr_corner_BR", "tr_corner_BL", -1, 0},
        {2, "tr_floor_1", "tr_corner_BR", "tr_corner_BL_1", 0, 1},
        {3, "tr_floor_2", "tr_corner_BR_2", "tr_corner_BL_2", 1, 2},
        {4, "tr_floor_3", "tr_corner_BR_3", "tr_corner_BL_3", 3, 2},
        {5, "tr_floor_3", "tr_corner_BR_3", "tr_corner_BL_3", 3, 2},
        {6, "tr_floor_4", "tr_corner_BR_4", "tr_corner_BL_4", 0, 3},
        {7, "tr_floor_4", "tr_corner_BR_4", "tr_corner_BL_4", 0, 3},
        {8, "tr_floor_5", "tr_corner_BR_5", "tr_corner_BL_5", 3, 4},
        {9, "tr_floor_5", "tr_corner_BR_5", "tr_corner_BL_5", 3, 4},
    };
    for (const HallCase& c : cases) {
        SCOPED_TRACE("built " + std::to_string(c.built));
        scene.TearDown();
        Dt record;
        record.buildedProducersInt = c.built;
        StoreRecord(record);
        Build();
        // Read between Build and the first frames, because the replay runs in those frames and may
        // move the label.
        const Vec3 labelBefore = At(Map().carProdSeller_text);
        RunFor(0.1f);

        EXPECT_EQ(Office().buildedProducersInt, c.built);
        for (int p = 0; p < 9; ++p) {
            EXPECT_EQ(Db().producers[p]->gameObject().activeSelf(), p < c.built) << p;
            EXPECT_EQ(Office().buildedProducers[p], p < c.built ? 1 : 0) << p;
        }
        MapController& map = Map();
        EXPECT_EQ(At(map.floor), At(*map.Preset(c.floor)));
        EXPECT_EQ(map.floor->transform().localScale(),
                  (*map.Preset(c.floor))->transform().localScale());
        // The back wall is centred between its two corners and stretched along its local y:
        // corners 10 units apart give a scale of 100 * 10 + 19 = 1019.
        const Vec3 from = At(*map.Preset(c.backFrom)), to = At(*map.Preset(c.backTo));
        EXPECT_LT(glm::distance(Flat(At(map.wall_back)), Flat((from + to) * 0.5f)), 1e-4f);
        EXPECT_NEAR(map.wall_back->transform().localScale().y,
                    100.0f * glm::distance(Flat(from), Flat(to)) + 19.0f, 1e-3f);
        // Targets count from 0, so with three producers built the seller stands at target 2.
        EXPECT_LT(glm::distance(At(map.carProdSeller), At(map.carProdSeller_targets[c.built - 1])),
                  1e-4f);
        const Vec3 label =
            c.labelPlace < 0 ? labelBefore : At(map.carProdSeller_textTargets[c.labelPlace]);
        EXPECT_LT(glm::distance(At(map.carProdSeller_text), label), 1e-4f);
        for (int i = 0; i < 4; ++i) {
            // With three producers built, sceneryHidden is 2: items 0 and 1 are gone, 2 and 3
            // remain.
            EXPECT_EQ(map.elementsToDelete[i]->activeSelf(), i >= c.sceneryHidden)
                << "scenery " << i;
        }
    }
}

// Each built producer reads its own entries, whatever index it had before.
TEST_F(F_OfficeSceneTest, LoadedProducersReadTheirOwnSavedValues) {
    Dt record;
    record.buildedProducersInt = 4;
    // Each level differs, so a producer that reads another one's entry shows up at once.
    record.p_lvl = std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18};
    record.p_workingLines = std::vector<int>{1, 2, 3, 4, 1, 1, 1, 1, 1};
    StoreRecord(record);
    Build();
    // Spoils the indices before the load runs. Were they trusted, each producer would read entry 0
    // and come out at level 10.
    for (const Ref<F_Producer>& producer : Db().producers) producer->idx = 0;
    RunFor(0.1f);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(Db().producers[p]->idx, p);
        EXPECT_EQ(Db().producers[p]->lvl, 10 + p) << p;
        EXPECT_EQ(Db().producers[p]->workingLines, (*record.p_workingLines)[p]) << p;
    }
    // Producer 4 is not built, so its saved level 14 is not applied.
    EXPECT_EQ(Db().producers[4]->lvl, 0);
}

TEST_F(F_OfficeSceneTest, FreshGameHasOneProducerAndTheSellerAtItsExit) {
    Build();
    RunFor(0.1f);
    EXPECT_EQ(Office().buildedProducersInt, 1);
    EXPECT_LT(glm::distance(At(Map().carProdSeller), At(Map().carProdSeller_targets[0])), 1e-4f);
    EXPECT_FALSE(Db().producers[1]->gameObject().activeSelf());
}

TEST_F(F_OfficeSceneTest, BuildingAProducerShowsItAndTellsTheFloor) {
    Build();
    RunFor(0.1f);
    int told = 0;
    // The callback captures a local and the event is static, so it is unsubscribed below before
    // the test ends.
    F_Office::buildProducer.Subscribe(this, [&] { ++told; });
    // A leftover count that the build has to clear.
    Db().workersInProdL_real[4] = 7;
    Office().buildedProducers[1] = 1;
    Office().AddProducer(1);
    Map().OnProducerBuilt(1);
    F_Office::buildProducer.Unsubscribe(this);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Office().buildedProducersInt, 2);
    EXPECT_TRUE(Db().producers[1]->gameObject().activeSelf());
    EXPECT_EQ(Db().producers[1]->idx, 1);
    EXPECT_EQ(Db().workersInProdL_real[4], 0);
    EXPECT_EQ(At(Map().floor), At(Map().tr_floor_1));
    EXPECT_FALSE(Map().elementsToDelete[0]->activeSelf());
}

// The bubble shows exactly when the next producer is affordable; checks run
// every second.
TEST_F(F_OfficeSceneTest, BubbleAtMoneyEqualToThePriceAndNotOneCoinLess) {
    Build();
    RunFor(0.1f);
    // One producer is built, so the next one for sale has index 1.
    const double price = Db().producer_price[1];
    GameObject& bubble = *Office().dialogueBox;
    Db().money = price;
    // 1.05 s is just over the one-second interval, so a check falls inside the wait.
    EXPECT_TRUE(RunUntil([&] { return bubble.activeSelf(); }, 1.05f));
    Db().money = price - 1.0;
    EXPECT_TRUE(RunUntil([&] { return !bubble.activeSelf(); }, 1.05f));
    // Several more checks pass, and none may bring the bubble back.
    RunFor(3.0f);
    EXPECT_FALSE(bubble.activeSelf());
}

// No next producer is left to price. The huge balance rules out lack of money as the reason the
// bubble stays hidden.
TEST_F(F_OfficeSceneTest, NoBubbleWithEveryProducerBuilt) {
    Dt record;
    record.buildedProducersInt = 9;
    StoreRecord(record);
    Build();
    Db().money = 1e300;
    RunFor(2.1f);
    EXPECT_FALSE(Office().dialogueBox->activeSelf());
}

// The count is kept both under a key in the store and in the D_Con record. A reset removes the key
// but puts the record back to 1, the count of a fresh game.
TEST_F(F_OfficeSceneTest, SavesAndResetsTheBuiltCountInBothForms) {
    Build();
    RunFor(0.1f);
    Office().buildedProducersInt = 4;
    Office().Save();
    Office().Save_New();
    EXPECT_EQ(store.GetInt("Of0"), 4);
    EXPECT_EQ(D_Con::Instance()->data.buildedProducersInt, 4);
    Office().ResetSaveOnPrestige();
    Office().ResetSaveOnPrestige_New();
    EXPECT_FALSE(store.HasKey("Of0"));
    EXPECT_EQ(D_Con::Instance()->data.buildedProducersInt, 1);
}

}  // namespace
}  // namespace tw
