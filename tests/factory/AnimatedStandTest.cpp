/*
 * Takes a stand of each of the eight kinds through a car body's visit and checks what the body
 * carries away. The fixture builds the stand and hands it a body, which puts the stand in stage 1;
 * the entry clip ends in stage 2, where the stand waits for its worker. No worker exists here, so
 * a test sets preparedByWorker itself, sometimes calls BeginWork to choose the car model, and
 * steps the scene until stage 0 frees the stand. The last two tests need no scene: they hold the
 * shipped clips to the events and resting places this cycle relies on.
 */
#include <map>

#include "CarProdTestFloor.h"
#include "factory/AnimatedStand.h"
#include "factory/CarModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/ui/RichText.h"

namespace tw {
namespace {

class AnimatedStandTest : public CarProdFloor {
protected:
    // Each stand in a place of its own, so no body meets another test's stand.
    AnimatedStand& Stand(int kind) {
        // Stands line up along x, 10 m apart: the first is at x 0, the second at x 10. The counter
        // goes up with every call, so a test that loops over cases gets a new place each time
        // while the earlier stands remain in the scene.
        AnimatedStand& stand =
            KindStand(kind, 0, Vec3(10.0f * static_cast<float>(placed_++), 0, 30));
        Frame();
        return stand;
    }

    // Puts a moving body at a point given in the stand's own space, 0.6 up and 0.25 off centre,
    // with the level the stand asks for. The contact handler is called directly, so the stand has
    // taken the body by the time this returns and a test can look at stage 1 without stepping.
    CarProd_Controller& Arrive(AnimatedStand& stand) {
        const Vec3 at = stand.transform().TransformPoint(Vec3(0.0f, 0.6f, 0.25f));
        CarProd_Controller& body = Body(at, stand.prodLvl);
        body.state = CarProd_Controller::State::moving;
        stand.OnTriggerEnter(ContactOf(body.gameObject()));
        return body;
    }

    // Looks of the parts fitted on the body, with how many of each.
    static std::map<std::string, int> Parts(const CarProd_Controller& body) {
        // Looks at direct children only and passes over those without a look, such as bare points.
        // Two parts with one look share a key with count 2, which lets the result be compared
        // whole with an expected map.
        std::map<std::string, int> looks;
        for (const Transform* child : body.transform().Children()) {
            const std::string& look = child->gameObject().look;
            if (!look.empty()) ++looks[look];
        }
        return looks;
    }

    // Call it only after a body has arrived: a stand that has not been entered is at stage 0
    // already, and this would return true without running a frame.
    bool RunToFreeStand(const AnimatedStand& stand) {
        return RunUntil([&] { return stand.stage == 0; }, 5.0f);
    }

private:
    int placed_ = 0;
};

struct KindCase {
    int kind;
    std::map<std::string, int> parts;  // fitted with car model 0
};

// Kinds 4 and 5 fit two parts with the same look, hence a count of 2 under one key. Kinds 6 to 8
// must leave no child with a look on the body.
const KindCase kKindCases[] = {
    {1, {{"car_part_wheels", 1}}},
    {2, {{"car_part_frame", 1}}},
    {3, {{"car_part_engine", 1}}},
    {4, {{"car_part_seats", 2}}},
    {5, {{"car_part_mask", 2}}},
    {6, {}},
    {7, {}},
    {8, {}},
};

TEST_F(AnimatedStandTest, EveryKindTakesTheBodyFitsItsPartAndLetsItGoOnTheBelt) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        AnimatedStand& stand = Stand(c.kind);
        CarProd_Controller& body = Arrive(stand);
        EXPECT_EQ(stand.stage, 1);
        ASSERT_TRUE(RunUntil([&] { return stand.stage == 2; }, 2.0f));
        EXPECT_EQ(body.transform().Parent(), &stand.hook->transform());
        // With the entry over and the worker's flag still unset, a whole second of frames must not
        // move the stand past stage 2.
        Run(1.0f);
        EXPECT_EQ(stand.stage, 2);  // the worker's step is not done

        stand.standC->preparedByWorker = true;
        Frame();
        Frame();
        EXPECT_NE(stand.stage, 2);
        ASSERT_TRUE(RunToFreeStand(stand));

        // The body has met this one stand only, so its value is that of a single producer. For
        // kind 3 that means level 4 and kValue[3], which is 1000.
        EXPECT_EQ(body.lvl, c.kind + 1);
        EXPECT_DOUBLE_EQ(body.value, kValue[static_cast<std::size_t>(c.kind)]);
        EXPECT_EQ(body.state, CarProd_Controller::State::moving);
        EXPECT_EQ(body.transform().Parent(), nullptr);
        // Measured in the stand's space because every stand has another x. The body must be back
        // at belt height, within 0.3 m of the centre, with no parent, or the next belt could not
        // carry it on.
        const Vec3 local = stand.transform().InverseTransformPoint(body.transform().Position());
        EXPECT_NEAR(local.y, 0.6f, 0.01f);
        EXPECT_LT(glm::length(Vec2(local.x, local.z)), 0.3f);
        EXPECT_EQ(Parts(body), c.parts);
        EXPECT_FALSE(stand.standC->hasPart);
    }
}

TEST_F(AnimatedStandTest, PartsSitWhereTheCarModelPutsThem) {
    const CarModel& model = CarModels::Game()->At(0);
    const struct {
        int kind;
        Vec3 at;
    } cases[] = {
        {2, model.frame}, {3, model.engine}, {4, model.seats_front}, {5, model.mask_front}};
    // The flag is set before the entry clip has ended, so the stand does not wait in stage 2. The
    // run stops as soon as the level rises, when the part has been fitted but the stand need not
    // be free yet.
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        AnimatedStand& stand = Stand(c.kind);
        CarProd_Controller& body = Arrive(stand);
        stand.standC->preparedByWorker = true;
        ASSERT_TRUE(RunUntil([&] { return body.lvl > c.kind; }, 5.0f));
        // Kinds 4 and 5 fit a front and a back part, and the table holds the front place, so this
        // relies on the front part being the earlier child. The place is compared in the body's
        // space, wherever the body is at that moment.
        const Transform* first = nullptr;
        for (const Transform* child : body.transform().Children())
            if (!child->gameObject().look.empty() && first == nullptr) first = child;
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(glm::length(first->localPosition() - c.at), 0.0f, 1e-5f);
    }
}

TEST_F(AnimatedStandTest, PaintingGivesTheBodyAColourAndTintsTheSprays) {
    AnimatedStand& stand = Stand(6);
    CarProd_Controller& body = Arrive(stand);
    stand.standC->preparedByWorker = true;
    ASSERT_TRUE(RunToFreeStand(stand));
    EXPECT_TRUE(body.painted);
    // These two are assertions, not expectations, because the next statement uses the colour as an
    // index into the table.
    ASSERT_GE(body.color, 0);
    ASSERT_LT(body.color, static_cast<int>(db.materials_carProd.size()));
    const Vec4 colour = *ParseHexColor(db.materials_carProd[static_cast<std::size_t>(body.color)]);
    std::vector<ParticleEffect*> effects;
    stand.gameObject().GetComponentsInChildren(effects);
    ASSERT_EQ(effects.size(), 4u);  // two sprays, each with its mist
    for (const ParticleEffect* effect : effects) EXPECT_EQ(effect->startColor, colour);
}

TEST_F(AnimatedStandTest, FittingTheWindowsRemovesTheEngine) {
    AnimatedStand& stand = Stand(5);
    CarProd_Controller& body = Arrive(stand);
    // The body comes straight to a kind 5 stand and so has no engine from a kind 3 stand. One is
    // made by hand, both as a child with a look and as the body's reference, and both must be gone
    // afterwards.
    GameObject& engine = scene.CreateObject("car_part_engine", &body.gameObject());
    engine.look = "car_part_engine";
    body.engine = engine;
    stand.standC->preparedByWorker = true;
    ASSERT_TRUE(RunToFreeStand(stand));
    EXPECT_FALSE(body.engine);
    EXPECT_EQ(Parts(body).count("car_part_engine"), 0u);
}

struct ModelCase {
    int kind;
    int carModel;
    const char* clip;
    int parts;
};

// Models 5, 6 and 10 take the short clip and one part at both kinds. Model 8 differs between them:
// two seat parts at kind 4 but a single window part at kind 5, so one rule cannot serve both.
const ModelCase kModelCases[] = {
    {4, 0, "Stand_P4_S2_1", 2},  {4, 5, "Stand_P4_S2_5", 1}, {4, 6, "Stand_P4_S2_5", 1},
    {4, 10, "Stand_P4_S2_5", 1}, {4, 8, "Stand_P4_S2_1", 2}, {5, 0, "Stand_P5_S2_1", 2},
    {5, 5, "Stand_P5_S2_5", 1},  {5, 6, "Stand_P5_S2_5", 1}, {5, 8, "Stand_P5_S2_5", 1},
    {5, 10, "Stand_P5_S2_5", 1}, {5, 4, "Stand_P5_S2_1", 2},
};

TEST_F(AnimatedStandTest, SmallCarModelsGetNoBackSeatsOrBackWindows) {
    for (const ModelCase& c : kModelCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", car model " +
                     std::to_string(c.carModel));
        AnimatedStand& stand = Stand(c.kind);
        CarProd_Controller& body = Arrive(stand);
        ASSERT_TRUE(RunUntil([&] { return stand.stage == 2; }, 2.0f));
        // No frame may run between the flag and BeginWork. The stand would see the flag in its own
        // update and start the work itself, without the car model this case asks for.
        stand.standC->preparedByWorker = true;
        stand.BeginWork(c.carModel);
        EXPECT_EQ(stand.animator_main->CurrentState(), c.clip);
        ASSERT_TRUE(RunToFreeStand(stand));
        int fitted = 0;
        for (const auto& [look, n] : Parts(body)) fitted += n;
        EXPECT_EQ(fitted, c.parts);
    }
}

TEST_F(AnimatedStandTest, WindowModelsCarryTheDoorsAndTrunkTheirCarHas) {
    // The frontDoors column also stands for the mask: model 11 has neither, and all six references
    // on its body must stay empty.
    const struct {
        int carModel;
        bool frontDoors, trunk, backDoors;
    } cases[] = {{0, true, false, false},
                 {1, true, true, false},
                 {2, true, false, true},
                 {7, true, false, true},
                 {11, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("car model " + std::to_string(c.carModel));
        AnimatedStand& stand = Stand(5);
        CarProd_Controller& body = Arrive(stand);
        ASSERT_TRUE(RunUntil([&] { return stand.stage == 2; }, 2.0f));
        stand.standC->preparedByWorker = true;
        stand.BeginWork(c.carModel);
        ASSERT_TRUE(RunToFreeStand(stand));
        EXPECT_EQ(static_cast<bool>(body.mask), c.frontDoors);
        EXPECT_EQ(static_cast<bool>(body.door_left_front), c.frontDoors);
        EXPECT_EQ(static_cast<bool>(body.door_right_front), c.frontDoors);
        EXPECT_EQ(static_cast<bool>(body.trunk), c.trunk);
        EXPECT_EQ(static_cast<bool>(body.door_left_back), c.backDoors);
        EXPECT_EQ(static_cast<bool>(body.door_right_back), c.backDoors);
    }
}

// What the stands expect of their clips: the entry ends by setting stage 2,
// each work clip leaves 2 at once, finishes the body once and frees the
// stand at its end (the wheel stand frees itself in CheckFinish).
TEST(AnimatedStandClips, EntryAndWorkClipsKeepTheStageRules) {
    for (int kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const auto clips = CarProdFloor::ClipsOf(kind);
        const std::string prefix = "Stand_P" + std::to_string(kind);
        const AnimationClip* entry = clips->Find(prefix + "_S1_1");
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(entry->events.empty());
        EXPECT_EQ(entry->events.back().operation, "SetStage2");
        EXPECT_FLOAT_EQ(entry->events.back().time, entry->length);
        // Kinds 4 and 5 have a second work clip, the one played for small car models, and it must
        // keep the same rules as the first.
        std::vector<std::string> work = {prefix + "_S2_1"};
        if (kind == 4 || kind == 5) work.push_back(prefix + "_S2_5");
        for (const std::string& name : work) {
            SCOPED_TRACE(name);
            const AnimationClip* clip = clips->Find(name);
            ASSERT_NE(clip, nullptr);
            ASSERT_FALSE(clip->events.empty());
            EXPECT_EQ(clip->events.front().operation, "SetStage3");
            EXPECT_FLOAT_EQ(clip->events.front().time, 0.0f);
            // Adds one for each matching event. A second CheckFinish in a clip would finish the
            // same body twice, and none would leave it unfinished.
            int finishes = 0;
            for (const AnimationClip::Event& e : clip->events)
                finishes += e.operation == "CheckFinish";
            EXPECT_EQ(finishes, 1);
            EXPECT_EQ(clip->events.back().operation, kind == 1 ? "CheckFinish" : "SetStage0");
            EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
        }
    }
}

// The clips move the stand's parts from and back to where the layout puts
// them, so a stand looks the same before and after each body.
TEST(AnimatedStandClips, PartsStartAndEndAtTheirLayoutPlaces) {
    for (int kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Keyed the way a track names its target: a part N under a parent P is found as "P/N", a
        // part directly on the stand by its name alone.
        std::map<std::string, Vec3> rest;
        for (const SceneLayout::StandPart& part :
             CarProdFloor::Layout().stands.parts[static_cast<std::size_t>(kind)])
            rest[part.parent.empty() ? part.name : part.parent + "/" + part.name] = part.position;
        const auto clips = CarProdFloor::ClipsOf(kind);
        for (const AnimationClip& clip : clips->clips()) {
            const bool isEntry = clip.name.find("_S1_") != std::string::npos;
            for (const AnimationClip::Track& track : clip.tracks) {
                if (track.position.empty() || track.path.empty()) continue;
                SCOPED_TRACE(clip.name + " " + track.path);
                // Checked before the lookup, because operator[] on a path the layout lacks would
                // quietly add an entry and compare against that.
                ASSERT_EQ(rest.count(track.path), 1u);
                const Vec3 expected = rest[track.path];
                // An entry clip is held to its first key and a work clip to its last. Where the
                // entry ends and the work begins may lie away from the layout place.
                const Vec3 held =
                    isEntry ? track.position.front().value : track.position.back().value;
                EXPECT_NEAR(glm::length(held - expected), 0.0f, 1e-5f);
            }
        }
    }
}

}  // namespace
}  // namespace tw
