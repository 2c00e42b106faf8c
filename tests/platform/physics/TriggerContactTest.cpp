#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

// Writes "<self> enter|exit <other>" for every contact edge it is told of.
class EdgeRecorder : public Component {
public:
    explicit EdgeRecorder(Journal& journal) : journal_(journal) {}
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

protected:
    void Note(const char* what, Collider& other) {
        journal_.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }

private:
    Journal& journal_;
};

class Recorder : public EdgeRecorder {
public:
    using EdgeRecorder::EdgeRecorder;
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
};

// Runs `react` on its first OnTriggerEnter.
class Reactor : public Component {
public:
    std::function<void(Collider&)> react;
    void OnTriggerEnter(Collider& other) override {
        if (react) std::exchange(react, nullptr)(other);
    }
};

class TriggerTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the scene
    Scene scene;

    template <class Shape = EdgeRecorder>
    GameObject& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = true) {
        GameObject& o = scene.CreateObject(name);
        o.transform().localPosition = position;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        o.AddComponent<Shape>(journal);
        return o;
    }
    template <class Shape = EdgeRecorder>
    GameObject& Ball(const std::string& name, Vec3 position, float radius = 0.5f,
                     bool trigger = false) {
        GameObject& o = scene.CreateObject(name);
        o.transform().localPosition = position;
        auto& ball = o.AddComponent<SphereCollider>();
        ball.radius = radius;
        ball.isTrigger = trigger;
        o.AddComponent<Shape>(journal);
        return o;
    }
    void Frame() { scene.Step(kFrame); }
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(TriggerTest, EnterThenStayEveryFrameThenExitToBothSides) {
    Box<Recorder>("zone", Vec3(0), Vec3(2));
    GameObject& ball = Ball<Recorder>("ball", Vec3(5, 0, 0));
    Frame();
    EXPECT_TRUE(Take().empty());

    ball.transform().localPosition = Vec3(0.5f, 0, 0);
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone"}));
    Frame();
    Frame();  // still in contact without moving: stays go on
    EXPECT_EQ(Take(),
              (Journal{"zone stay ball", "ball stay zone", "zone stay ball", "ball stay zone"}));

    ball.transform().localPosition = Vec3(5, 0, 0);
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone exit ball", "ball exit zone"}));
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, APairCountsWhenAtLeastOneSideIsATrigger) {
    struct Case {
        bool zoneTrigger;
        bool ballTrigger;
        std::size_t events;
    };
    for (Case c :
         {Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 2}, Case{false, false, 0}}) {
        Scene local;
        Journal seen;
        GameObject& zone = local.CreateObject("zone");
        zone.AddComponent<BoxCollider>().isTrigger = c.zoneTrigger;
        zone.AddComponent<EdgeRecorder>(seen);
        GameObject& ball = local.CreateObject("ball");
        ball.AddComponent<SphereCollider>().isTrigger = c.ballTrigger;
        ball.AddComponent<EdgeRecorder>(seen);
        local.Step(kFrame);
        EXPECT_EQ(seen.size(), c.events) << c.zoneTrigger << c.ballTrigger;
    }
}

// Each case places a shape A (a trigger) and a shape B; they touch or not.
TEST_F(TriggerTest, ShapesFollowRotationScaleAndOffsetExactly) {
    struct Shape {
        bool box;
        Vec3 position;
        Vec3 euler{0.0f};
        Vec3 scale{1.0f};
        Vec3 size{1.0f};  // box size, or radius in x
        Vec3 center{0.0f};
    };
    struct Case {
        const char* what;
        Shape a;
        Shape b;
        bool touching;
    };
    const Case cases[] = {
        {"spheres touching",
         {false, Vec3(0), {}, Vec3(1), Vec3(0.5f)},
         {false, Vec3(1, 0, 0), {}, Vec3(1), Vec3(0.5f)},
         true},
        {"spheres apart",
         {false, Vec3(0), {}, Vec3(1), Vec3(0.5f)},
         {false, Vec3(1.01f, 0, 0), {}, Vec3(1), Vec3(0.5f)},
         false},
        {"sphere beside a square box",
         {true, Vec3(0), {}, Vec3(1), Vec3(2)},
         {false, Vec3(1.3f, 0, 0), {}, Vec3(1), Vec3(0.1f)},
         false},
        {"same sphere reaches the turned box's corner",
         {true, Vec3(0), Vec3(0, 45, 0), Vec3(1), Vec3(2)},
         {false, Vec3(1.3f, 0, 0), {}, Vec3(1), Vec3(0.1f)},
         true},
        {"sphere in the turned box's bounds but not in it",
         {true, Vec3(0), Vec3(0, 45, 0), Vec3(1), Vec3(2)},
         {false, Vec3(1, 0, 1), {}, Vec3(1), Vec3(0.1f)},
         false},
        {"box stretched by its scale",
         {true, Vec3(0), {}, Vec3(3, 1, 1), Vec3(1)},
         {false, Vec3(1.4f, 0, 0), {}, Vec3(1), Vec3(0.05f)},
         true},
        {"sphere radius takes the largest scale",
         {false, Vec3(0), {}, Vec3(1, 3, 1), Vec3(0.5f)},
         {false, Vec3(1.9f, 0, 0), {}, Vec3(1), Vec3(0.5f)},
         true},
        {"centre offset turns with the object",
         {true, Vec3(0), Vec3(0, 90, 0), Vec3(1), Vec3(0.5f), Vec3(2, 0, 0)},
         {false, Vec3(0, 0, -2), {}, Vec3(1), Vec3(0.1f)},
         true},
        {"not where the unturned offset would be",
         {true, Vec3(0), Vec3(0, 90, 0), Vec3(1), Vec3(0.5f), Vec3(2, 0, 0)},
         {false, Vec3(2, 0, 0), {}, Vec3(1), Vec3(0.1f)},
         false},
        {"turned cube's corner into a cube",
         {true, Vec3(0), {}, Vec3(1), Vec3(1)},
         {true, Vec3(1.2f, 0, 0), Vec3(0, 45, 0), Vec3(1), Vec3(1)},
         true},
        {"turned cube's corner short of a cube",
         {true, Vec3(0), {}, Vec3(1), Vec3(1)},
         {true, Vec3(1.25f, 0, 0), Vec3(0, 45, 0), Vec3(1), Vec3(1)},
         false},
        {"bounds overlap, boxes do not",
         {true, Vec3(0), {}, Vec3(1), Vec3(1)},
         {true, Vec3(1.2f, 0, 1.2f), Vec3(0, 45, 0), Vec3(1), Vec3(1)},
         false},
        // Only the cross product of two edges separates these: faces and bounds overlap.
        {"tilted boxes edge past edge",
         {true, Vec3(0), Vec3(45, 0, 0), Vec3(1), Vec3(1)},
         {true, Vec3(1, 0.9f, 0.75f), Vec3(0, 45, 0), Vec3(1), Vec3(1)},
         false},
        {"tilted boxes edge into edge",
         {true, Vec3(0), Vec3(45, 0, 0), Vec3(1), Vec3(1)},
         {true, Vec3(0.9f, 0.81f, 0.675f), Vec3(0, 45, 0), Vec3(1), Vec3(1)},
         true},
    };
    for (const Case& c : cases) {
        Scene local;
        Journal seen;
        int n = 0;
        for (const Shape& s : {c.a, c.b}) {
            GameObject& o = local.CreateObject(n == 0 ? "a" : "b");
            o.transform().localPosition = s.position;
            o.transform().localRotation = EulerDegrees(s.euler);
            o.transform().localScale = s.scale;
            Collider* collider;
            if (s.box) {
                auto& box = o.AddComponent<BoxCollider>();
                box.size = s.size;
                collider = &box;
            } else {
                auto& ball = o.AddComponent<SphereCollider>();
                ball.radius = s.size.x;
                collider = &ball;
            }
            collider->center = s.center;
            collider->isTrigger = n++ == 0;
            o.AddComponent<EdgeRecorder>(seen);
        }
        local.Step(kFrame);
        EXPECT_EQ(!seen.empty(), c.touching) << c.what;
    }
}

TEST_F(TriggerTest, LeavingWhileInsideTellsOnlyTheSurvivorOnce) {
    struct Case {
        const char* what;
        std::function<void(Scene&, GameObject& ball)> leave;
        bool atOnce;  // the exit comes before the next frame
    };
    const Case cases[] = {
        {"destroyed", [](Scene& s, GameObject& b) { s.Destroy(b); }, false},
        {"deactivated", [](Scene&, GameObject& b) { b.SetActive(false); }, true},
        {"parent deactivated",
         [](Scene&, GameObject& b) { b.transform().Parent()->gameObject().SetActive(false); },
         true},
        {"parent destroyed",
         [](Scene& s, GameObject& b) { s.Destroy(b.transform().Parent()->gameObject()); }, false},
        {"collider disabled",
         [](Scene&, GameObject& b) { b.GetComponent<Collider>()->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        Scene local;
        Journal seen;
        GameObject& zone = local.CreateObject("zone");
        zone.AddComponent<BoxCollider>().isTrigger = true;
        zone.AddComponent<EdgeRecorder>(seen);
        GameObject& car = local.CreateObject("car");
        GameObject& ball = local.CreateObject("ball", &car);
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<EdgeRecorder>(seen);
        local.Step(kFrame);
        ASSERT_EQ(seen.size(), 2u) << c.what;
        seen.clear();

        c.leave(local, ball);
        if (!c.atOnce) {
            EXPECT_TRUE(seen.empty()) << c.what;
            local.Step(kFrame);
        }
        EXPECT_EQ(seen, (Journal{"zone exit ball"})) << c.what;
        local.Step(kFrame);
        EXPECT_EQ(seen.size(), 1u) << c.what;
    }
}

TEST_F(TriggerTest, ComingBackAfterLeavingEntersAgain) {
    Box("zone", Vec3(0), Vec3(2));
    GameObject& ball = Ball("ball", Vec3(0));
    Frame();
    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone", "zone exit ball"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone"}));
}

TEST_F(TriggerTest, EventsComeInPairOrderWhateverTheGridDoes) {
    // Zones straddle cell borders, so the balls meet them in several cells.
    Box("z1", Vec3(6, 1, 1), Vec3(2));
    Box("z2", Vec3(0, 1, 1), Vec3(2));
    Box("z3", Vec3(3, 1, 1), Vec3(2));
    GameObject& b1 = Ball("b1", Vec3(30, 0, 0));
    GameObject& b2 = Ball("b2", Vec3(-30, 0, 0));
    Frame();
    b2.transform().localPosition = Vec3(2.9f, 1.1f, 1);
    b1.transform().localPosition = Vec3(3.1f, 0.9f, 1);
    b1.GetComponent<SphereCollider>()->radius = 4.0f;
    b2.GetComponent<SphereCollider>()->radius = 4.0f;
    Frame();
    EXPECT_EQ(Take(), (Journal{"z1 enter b1", "b1 enter z1", "z1 enter b2", "b2 enter z1",
                               "z2 enter b1", "b1 enter z2", "z2 enter b2", "b2 enter z2",
                               "z3 enter b1", "b1 enter z3", "z3 enter b2", "b2 enter z3"}));
}

TEST_F(TriggerTest, CallbacksMayChangeTheSceneWhileEventsAreDelivered) {
    struct Case {
        const char* what;
        bool reactorIsZone;
        std::function<void(Scene&, Collider& self, Collider& other)> react;
        Journal expected;
    };
    const Case cases[] = {
        {"zone deactivates the ball",
         true,
         [](Scene&, Collider&, Collider& o) { o.gameObject().SetActive(false); },
         {"zone enter ball", "zone exit ball"}},
        {"zone destroys the ball",
         true,
         [](Scene& s, Collider&, Collider& o) { s.Destroy(o.gameObject()); },
         {"zone enter ball", "ball enter zone", "zone exit ball"}},
        {"zone disables itself",
         true,
         [](Scene&, Collider& self, Collider&) { self.SetEnabled(false); },
         {}},
        {"ball disables the zone",
         false,
         [](Scene&, Collider&, Collider& o) { o.SetEnabled(false); },
         {"zone enter ball", "ball enter zone", "ball exit zone"}},
        {"zone adds a collider to a third object",
         true,
         [](Scene& s, Collider&, Collider&) {
             s.Find("late")->AddComponent<SphereCollider>().isTrigger = true;
         },
         {"zone enter ball", "ball enter zone", "zone enter late", "ball enter late"}},
    };
    for (const Case& c : cases) {
        Scene local;
        Journal seen;
        const auto make = [&](const char* name, bool trigger, bool reacts) -> Collider& {
            GameObject& o = local.CreateObject(name);
            auto& box = o.AddComponent<BoxCollider>();
            box.isTrigger = trigger;
            if (reacts) {
                o.AddComponent<Reactor>().react = [&, self = &box](Collider& other) {
                    c.react(local, *self, other);
                };
            }
            o.AddComponent<EdgeRecorder>(seen);
            return box;
        };
        make("zone", true, c.reactorIsZone);
        make("ball", false, !c.reactorIsZone);
        local.CreateObject("late").transform().localPosition = Vec3(0, 0, 0.2f);
        local.Step(kFrame);
        local.Step(kFrame);
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST_F(TriggerTest, StayReachesAComponentAddedAfterTheContactBegan) {
    Box("zone", Vec3(0), Vec3(2));
    GameObject& ball = Ball("ball", Vec3(0));
    Frame();
    Frame();
    EXPECT_EQ(Take().size(), 2u);  // enters only: nobody listens for stays
    ball.AddComponent<Recorder>(journal);
    Frame();
    EXPECT_EQ(Take(), (Journal{"ball stay zone"}));
}

TEST_F(TriggerTest, MovingAParentMovesItsChildrensColliders) {
    Box("zone", Vec3(10, 0, 0), Vec3(2));
    GameObject& car = scene.CreateObject("car");
    GameObject& seat = scene.CreateObject("seat", &car);
    seat.transform().localPosition = Vec3(0, 0, 3);
    seat.AddComponent<SphereCollider>();
    seat.AddComponent<EdgeRecorder>(journal);
    Frame();
    car.transform().localPosition = Vec3(10, 0, 0);
    car.transform().localRotation = EulerDegrees(Vec3(0, 90, 0));  // seat swings to x = 13
    Frame();
    EXPECT_TRUE(Take().empty());
    car.transform().localRotation = kIdentityRotation;  // seat at (10, 0, 3)
    car.transform().localPosition = Vec3(10, 0, -2.5f);
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone enter seat", "seat enter zone"}));
}

// Walking through a zone across many cell borders, in grids from much finer
// to much coarser than the shapes, is one enter and one exit.
TEST_F(TriggerTest, CrossingCellBordersIsNoExit) {
    for (float cellSize : {0.25f, 2.0f, 50.0f}) {
        Scene local;
        local.physics().SetCellSize(cellSize);
        Journal seen;
        GameObject& zone = local.CreateObject("zone");
        zone.transform().localPosition = Vec3(0, 0.5f, 0);
        auto& box = zone.AddComponent<BoxCollider>();
        box.size = Vec3(10, 1, 10);
        box.isTrigger = true;
        zone.AddComponent<EdgeRecorder>(seen);
        GameObject& ball = local.CreateObject("ball");
        ball.AddComponent<SphereCollider>().radius = 0.3f;
        ball.AddComponent<EdgeRecorder>(seen);
        for (float x = -8.0f; x <= 8.0f; x += 0.35f) {
            ball.transform().localPosition = Vec3(x, 0.2f, 0.37f * x);
            local.Step(kFrame);
            if (x > 0.0f && x < 0.4f) local.physics().SetCellSize(cellSize * 2.0f);
        }
        EXPECT_EQ(seen, (Journal{"zone enter ball", "ball enter zone", "zone exit ball",
                                 "ball exit zone"}))
            << cellSize;
    }
}

TEST_F(TriggerTest, VeryLargeCollidersMeetMoversAndMoveThemselves) {
    GameObject& floor = Box("floor", Vec3(0), Vec3(400, 1, 400));
    GameObject& ball = Ball("ball", Vec3(0, 10, 0));
    GameObject& post = Ball("post", Vec3(150, 10, 150), 0.5f, true);
    Frame();
    EXPECT_TRUE(Take().empty());
    ball.transform().localPosition = Vec3(120, 0, -90);
    Frame();
    EXPECT_EQ(Take(), (Journal{"floor enter ball", "ball enter floor"}));
    floor.transform().localPosition = Vec3(150, 10, 150);  // leaves the ball, covers the post
    Frame();
    EXPECT_EQ(Take(), (Journal{"floor exit ball", "ball exit floor", "floor enter post",
                               "post enter floor"}));
    (void)post;
}

TEST_F(TriggerTest, TearingDownTheSceneSendsNoExits) {
    Journal seen;
    {
        Scene local;
        GameObject& zone = local.CreateObject("zone");
        zone.AddComponent<BoxCollider>().isTrigger = true;
        zone.AddComponent<EdgeRecorder>(seen);
        GameObject& ball = local.CreateObject("ball");
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<EdgeRecorder>(seen);
        local.Step(kFrame);
    }
    EXPECT_EQ(seen, (Journal{"zone enter ball", "ball enter zone"}));
}

}  // namespace
}  // namespace tw
