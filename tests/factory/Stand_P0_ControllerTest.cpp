/*
 * Runs the press through its whole cycle: a body is taken, pressed into a chassis once the
 * worker's flag is set, and pushed out while a new body appears for the same line. Four presses
 * share one scene, so the tests can also show that a press leaves the other lines alone. Bodies
 * are handed over by a direct OnTriggerEnter call, and progress is followed through stage, which
 * returns to 0 when the cycle is over.
 */
#include "CarProdTestFloor.h"
#include "factory/Stand_P0_Controller.h"

namespace tw {
namespace {

// Four press lines side by side, each with its spawner.
class PressTest : public CarProdFloor {
protected:
    PressTest() {
        for (int k = 0; k < 4; ++k)
            presses.push_back(&Press(k, Vec3(0.0f, 0.0f, 4.0f * static_cast<float>(k))));
        // Gives the presses their first frame before a test hands them a body.
        Frame();
    }

    // A body of `line` arriving at its press, taken at once.
    CarProd_Controller& Arrive(Stand_P0_Controller& press) {
        const Vec3 at = press.transform().TransformPoint(Vec3(0.4f, 0.6f, 0.0f));
        // Level 0 and the press's own line are both needed, since a press refuses pressed bodies
        // and those of other lines.
        CarProd_Controller& body = Body(at, 0, press.line_idx);
        body.state = CarProd_Controller::State::moving;
        press.OnTriggerEnter(ContactOf(body.gameObject()));
        return body;
    }

    int BodiesOfLine(int line) {
        int n = 0;
        for (CarProd_Controller* body : Bodies()) n += body->startIdx == line ? 1 : 0;
        return n;
    }

    // Measured along the press's own x axis, so the same limits hold for a press wherever it
    // stands. Bodies leave towards negative x.
    static float LocalX(const Stand_P0_Controller& press, const Ref<GameObject>& part) {
        return press.transform().InverseTransformPoint(part->transform().Position()).x;
    }

    std::vector<Stand_P0_Controller*> presses;
};

TEST_F(PressTest, EachLineMakesOneBodyPerPressedBodyAsTheBackPressEndsItsPush) {
    for (Stand_P0_Controller* press : presses) {
        const int line = press->line_idx;
        SCOPED_TRACE(line);
        // Counted before the body arrives, and afresh for each press, because the bodies made in
        // earlier rounds stay in the scene.
        std::array<int, 4> before{};
        for (int k = 0; k < 4; ++k) before[static_cast<std::size_t>(k)] = BodiesOfLine(k);
        CarProd_Controller& body = Arrive(*press);
        // Set at once, so the cycle runs through without waiting for a worker.
        press->standC->preparedByWorker = true;
        int stageWhenMade = -1;
        float backPressAt = 0.0f;
        // Already includes the arrived body, so a higher count means the press has made a new one.
        const int bodiesAtStart = BodiesOfLine(line);
        ASSERT_TRUE(RunUntil(
            [&] {
                // Keeps the first frame in which the new body exists; the check on stageWhenMade
                // stops later frames from overwriting it.
                if (stageWhenMade < 0 && BodiesOfLine(line) > bodiesAtStart) {
                    stageWhenMade = press->stage;
                    backPressAt = LocalX(*press, press->press_back);
                }
                return press->stage == 0;
            },
            10.0f));
        EXPECT_EQ(stageWhenMade, 6);
        // The back press rests near 1.3, so 0.3 or less means it had come in about a metre when
        // the new body appeared.
        EXPECT_LE(backPressAt, 0.3f);
        for (int k = 0; k < 4; ++k) {
            const int made = BodiesOfLine(k) - before[static_cast<std::size_t>(k)];
            EXPECT_EQ(made, k == line ? 2 : 0) << "line " << k;  // the pressed body and one new
        }
        scene.Destroy(body.gameObject());
        Frame();
    }
}

TEST_F(PressTest, ThePressWaitsForTheWorkersStepThenMakesAChassisAndPushesItOut) {
    Stand_P0_Controller& press = *presses[1];
    CarProd_Controller& body = Arrive(press);
    Run(3.0f);
    // Without the worker's flag the cycle holds at stage 3, with the body centred under the raised
    // press and still unpressed.
    EXPECT_EQ(press.stage, 3);
    EXPECT_FLOAT_EQ(press.press->transform().localPosition().y, 2.2f);
    const Vec3 waiting = press.transform().InverseTransformPoint(body.transform().Position());
    EXPECT_NEAR(waiting.x, 0.0f, 1e-4f);
    EXPECT_EQ(body.gameObject().look, "car_body");

    press.standC->preparedByWorker = true;
    ASSERT_TRUE(RunUntil([&] { return press.stage == 5; }, 3.0f));
    // The look changes somewhere between stages 3 and 5, before the body is pushed out.
    EXPECT_EQ(body.gameObject().look, "car_chassis");
    ASSERT_TRUE(RunUntil([&] { return press.stage == 0; }, 3.0f));
    const Vec3 out = press.transform().InverseTransformPoint(body.transform().Position());
    EXPECT_NEAR(out.x, -1.2f, 1e-4f);
    EXPECT_NEAR(out.y, 0.6f, 1e-4f);
    EXPECT_EQ(body.lvl, 1);
    EXPECT_DOUBLE_EQ(body.value, kValue[0]);
    EXPECT_EQ(body.state, CarProd_Controller::State::moving);
    EXPECT_NEAR(LocalX(press, press.press_front), -0.9f, 0.011f);
    EXPECT_NEAR(LocalX(press, press.press_back), 1.3f, 0.011f);
    EXPECT_NEAR(press.press->transform().localPosition().y, 2.2f, 0.011f);
}

TEST_F(PressTest, OnStandEnableMakesABodyForThatLine) {
    const int before = BodiesOfLine(3);
    presses[3]->OnStandEnable();
    EXPECT_EQ(BodiesOfLine(3), before + 1);
}

}  // namespace
}  // namespace tw
