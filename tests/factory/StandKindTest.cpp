/*
 * Takes single stands through accepting a body and finishing it, and checks what each step leaves
 * in the stand, the body, the producer and the shared queue table. Most tests hand the stand a
 * made-up contact through OnTriggerEnter, set stage by hand and call CheckFinish, so no worker or
 * full animation has to run first; the last test lets a body ride a belt past a stand instead.
 * Whether a body fits depends on how many producers it has passed and, at the press, on its line.
 */
#include <memory>

#include "CarProdTestFloor.h"
#include "factory/Conveyor_Controller.h"
#include "factory/StandController.h"
#include "factory/StandKind.h"
#include "factory/Stand_P0_Controller.h"
#include "factory/Stand_P1_Controller.h"
#include "factory/Stand_P2_Controller.h"
#include "platform/anim/Animator.h"

namespace tw {
namespace {

class StandTest : public CarProdFloor {
protected:
    template <class Kind>
    Kind& Stand(int producer, int line, Vec3 at = Vec3(0.0f)) {
        GameObject& object = scene.CreateObject("Stand");
        object.transform().SetLocalPosition(at);
        object.AddComponent<StandController>();
        Kind& stand = object.AddComponent<Kind>();
        stand.prodLvl = producer;
        stand.line_idx = producer * 4 + line;
        return stand;
    }
    static StandController& Flags(const StandKind& stand) { return *stand.standC; }
};

struct AcceptCase {
    const char* name;
    int kind;  // 0 the press, 1 the wheel stand
    int bodyLvl;
    int bodyLine;  // the body's startIdx
    int stage;
    bool hasPart;
    bool tagged;
    bool accepted;
};

const AcceptCase kAcceptCases[] = {
    {"wheel stand takes a body that passed one producer", 1, 1, 0, 0, false, true, true},
    {"wheel stand refuses a body that passed two", 1, 2, 0, 0, false, true, false},
    {"wheel stand refuses a raw body", 1, 0, 0, 0, false, true, false},
    {"wheel stand refuses while its cycle runs", 1, 1, 0, 2, false, true, false},
    {"a stand holding a body refuses another", 1, 1, 0, 0, true, true, false},
    {"an untagged object is ignored", 1, 1, 0, 0, false, false, false},
    {"the press takes a body of its own line", 0, 0, 2, 0, false, true, true},
    {"the press refuses a body of another line", 0, 0, 1, 0, false, true, false},
    {"the press refuses a pressed body", 0, 1, 2, 0, false, true, false},
};

TEST_F(StandTest, AcceptsOnlyTheBodyItIsFor) {
    for (const AcceptCase& c : kAcceptCases) {
        SCOPED_TRACE(c.name);
        StandKind& stand = c.kind == 0 ? static_cast<StandKind&>(Stand<Stand_P0_Controller>(0, 2))
                                       : Stand<Stand_P1_Controller>(1, 3);
        CarProd_Controller& body = Body(Vec3(50.0f, 0.6f, 0.0f), c.bodyLvl, c.bodyLine);
        body.state = CarProd_Controller::State::moving;
        if (!c.tagged) body.gameObject().SetTag("");
        Frame();
        // Written after the frame, so that nothing a new stand does in its first frame can
        // overwrite the case's values.
        stand.stage = c.stage;
        // Set without giving the stand a carProd, so the flag alone has to cause the refusal.
        Flags(stand).hasPart = c.hasPart;
        // Start from the closed value, so that any other number afterwards shows the stand opened
        // its line.
        db.workersInProdL[static_cast<std::size_t>(stand.line_idx)] = 999;

        stand.OnTriggerEnter(ContactOf(body.gameObject()));

        EXPECT_EQ(stand.carProd == &body, c.accepted);
        EXPECT_EQ(body.state == CarProd_Controller::State::producing, c.accepted);
        EXPECT_EQ(db.workersInProdL[static_cast<std::size_t>(stand.line_idx)] != 999, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(stand.stage, 1);
        }
        scene.Destroy(stand.gameObject());
        scene.Destroy(body.gameObject());
        Frame();
    }
}

TEST_F(StandTest, AcceptingOpensTheLineAndCountsAnEmptyQueue) {
    Stand_P1_Controller& stand = Stand<Stand_P1_Controller>(1, 2);
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f), 1);
    Frame();
    const std::size_t g = 6;
    db.workersInProdL_real[g] = 2;
    db.workersInProdL_pre[g] = 3;
    stand.OnTriggerEnter(ContactOf(body.gameObject()));
    EXPECT_TRUE(Flags(stand).hasPart);
    // Opening replaces the closed value with the sum of the two counts, 2 + 3 = 5.
    EXPECT_EQ(db.workersInProdL[g], 5);
    EXPECT_EQ(producers[1]->notenoughWorkers, 1);
    EXPECT_EQ(producers[1]->notEnoughWorkers_active[2], 1);
}

TEST_F(StandTest, FinishSendsTheBodyOnWithTheProducersValueAndClosesTheLine) {
    Stand_P2_Controller& stand = Stand<Stand_P2_Controller>(2, 1);
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f), 2);
    body.value = 11.0;
    Frame();
    stand.OnTriggerEnter(ContactOf(body.gameObject()));
    Flags(stand).preparedByWorker = true;
    stand.stage = 4;
    stand.CheckFinish();
    EXPECT_EQ(body.lvl, 3);
    // The producer's 100 is added to the 11 the body brought; it does not replace it.
    EXPECT_DOUBLE_EQ(body.value, 111.0);
    EXPECT_EQ(body.state, CarProd_Controller::State::moving);
    EXPECT_FALSE(Flags(stand).hasPart);
    EXPECT_FALSE(Flags(stand).preparedByWorker);
    EXPECT_FALSE(stand.carProd);
    EXPECT_EQ(db.workersInProdL[9], StandKind::kLineClosed);
    EXPECT_EQ(stand.stage, 4);  // kinds 2 to 8 leave the stage to their clip
}

TEST_F(StandTest, TheWheelStandFreesItselfAndStopsItsAnimatorOnFinish) {
    Stand_P1_Controller& stand = Stand<Stand_P1_Controller>(1, 0);
    Animator& animator = stand.gameObject().AddComponent<Animator>(ClipsOf(1));
    stand.animator_main = animator;
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f), 1);
    Frame();
    stand.OnTriggerEnter(ContactOf(body.gameObject()));
    EXPECT_EQ(animator.CurrentState(), "Stand_P1_S1_1");
    // The wheel stand finishes from stage 3, where the stand of the test above finishes from 4,
    // and has to return to stage 0 by itself.
    stand.stage = 3;
    stand.CheckFinish();
    EXPECT_EQ(stand.stage, 0);
    EXPECT_EQ(animator.CurrentState(), "");
}

TEST_F(StandTest, ARefusedBodyRidesOnPastTheStand) {
    Belt(0.0f, 6.0f);
    AnimatedStand& stand = KindStand(1, 0, Vec3(3.0f, 0.0f, 0.0f));
    // Level 2 is one too many for the wheel stand at x = 3, so arriving at x = 6 still moving
    // shows that the body was not held on the way.
    CarProd_Controller& body = Body(Vec3(0.0f, 0.6f, 0.0f), 2);
    Run(2.5f);
    EXPECT_FALSE(Flags(stand).hasPart);
    EXPECT_FLOAT_EQ(body.transform().Position().x, 6.0f);
    EXPECT_EQ(body.state, CarProd_Controller::State::moving);
}

}  // namespace
}  // namespace tw
