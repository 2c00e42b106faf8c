/*
 * Checks which contact callbacks objects receive, in what order and in which frame. A Stage holds
 * a scene and a journal; recorders on its objects write each callback into the journal as a line
 * of text, and the tests compare those lines with an exact list. The usual round is to change a
 * transform or a component, run a frame and take the journal, which empties it for the next round.
 * Where a pair is told on both sides, the object created first is told first.
 */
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
    // Holds a reference, so the journal has to live as long as the component can still be called.
    explicit EdgeRecorder(Journal& journal) : journal_(journal) {}
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

protected:
    // Protected so that StayRecorder writes its lines in the same form, such as "zone stay ball".
    void Note(const char* what, Collider& other) {
        journal_.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }

private:
    Journal& journal_;
};

class StayRecorder : public EdgeRecorder {
public:
    using EdgeRecorder::EdgeRecorder;
    // Silences the inherited edges: an object that carries both recorders would otherwise note
    // each enter and exit twice.
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
};

// Runs `react` on its first OnTriggerEnter.
class Reactor : public Component {
public:
    // Left empty, or once used, it makes the component do nothing.
    std::function<void(Collider&)> react;
    void OnTriggerEnter(Collider& other) override {
        // The function is taken out before it is called, so a further enter, even one caused by
        // the reaction itself, does not run it again.
        if (react) std::exchange(react, nullptr)(other);
    }
};

// A scene whose objects note their contact edges in one journal.
struct Stage {
    // Members are destroyed in reverse order, so this must stay declared above the scene, whose
    // recorders refer to it.
    Journal journal;  // outlives the scene
    Scene scene;

    // An object at `position` with a collider of kind C and an EdgeRecorder.
    template <class C>
    C& Add(const std::string& name, Vec3 position, bool trigger, GameObject* parent = nullptr) {
        // The position is relative to the parent if there is one. Size, radius and centre keep
        // their defaults until the caller changes them through the returned collider, which the
        // tests do before the first frame.
        GameObject& o = scene.CreateObject(name, parent);
        o.transform().SetLocalPosition(position);
        C& collider = o.AddComponent<C>();
        collider.isTrigger = trigger;
        o.AddComponent<EdgeRecorder>(journal);
        return collider;
    }
    void Frame() { scene.Step(kFrame); }
    // Leaves the journal empty, so the next comparison sees only what came after this call.
    Journal Take() { return std::exchange(journal, {}); }
};

// Tests that loop over cases build a further Stage or Scene for each case, so no contact carries
// over from one case to the next.
class TriggerTest : public ::testing::Test, protected Stage {};

TEST_F(TriggerTest, EnterThenStayEveryFrameThenExitToBothSides) {
    Add<BoxCollider>("zone", Vec3(0), true).size = Vec3(2);
    GameObject& ball = Add<SphereCollider>("ball", Vec3(5, 0, 0), false).gameObject();
    // Both objects already have an EdgeRecorder from Add, so edges and stays land in one journal
    // and their order can be compared.
    scene.Find("zone")->AddComponent<StayRecorder>(journal);
    ball.AddComponent<StayRecorder>(journal);
    Frame();
    EXPECT_TRUE(Take().empty());

    // The zone reaches to x = 1, so the ball is now well inside it.
    ball.transform().SetLocalPosition(Vec3(0.5f, 0, 0));
    Frame();
    // The frame of the enter brings no stay; stays begin with the frame after.
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone"}));
    Frame();
    Frame();  // still in contact without moving: stays go on
    EXPECT_EQ(Take(),
              (Journal{"zone stay ball", "ball stay zone", "zone stay ball", "ball stay zone"}));

    ball.transform().SetLocalPosition(Vec3(5, 0, 0));
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone exit ball", "ball exit zone"}));
    Frame();
    EXPECT_TRUE(Take().empty());
}

// Both shapes sit at the origin, so only the trigger flags decide. A contact counts two events
// because each side is told, and two plain colliders report nothing.
TEST_F(TriggerTest, APairCountsWhenAtLeastOneSideIsATrigger) {
    struct Case {
        bool zoneTrigger;
        bool ballTrigger;
        std::size_t events;
    };
    for (Case c :
         {Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 2}, Case{false, false, 0}}) {
        Stage stage;
        stage.Add<BoxCollider>("zone", Vec3(0), c.zoneTrigger);
        stage.Add<SphereCollider>("ball", Vec3(0), c.ballTrigger);
        stage.Frame();
        EXPECT_EQ(stage.journal.size(), c.events) << c.zoneTrigger << c.ballTrigger;
    }
}

// Each case places a shape A (a trigger) and a shape B; they touch or not.
TEST_F(TriggerTest, ShapesFollowRotationScaleAndOffsetExactly) {
    // One side of a case, a box or else a sphere. Angles are in degrees, and the defaults stand
    // for an unturned, unscaled shape centred on its object.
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
    // Touching counts as contact: two spheres of radius 0.5 meet at a distance of 1 but not at
    // 1.01. A box of size 2 ends at x = 1, short of the small sphere that starts at 1.2, but
    // turned 45 degrees its corner reaches 1.414. The turned unit cube's corner lies 0.707 before
    // its centre, so at 1.2 it comes to 0.493, inside the other cube's face at 0.5, and at 1.25
    // only to 0.543. The last case is the one before it with the second box's position multiplied
    // by 0.9.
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
        Stage stage;
        for (const Shape* s : {&c.a, &c.b}) {
            // Told apart by address, since a and b may hold equal values. Only the first is a
            // trigger, which is enough for the pair to be reported.
            const bool first = s == &c.a;  // the trigger
            Collider* collider;
            if (s->box) {
                auto& box = stage.Add<BoxCollider>(first ? "a" : "b", s->position, first);
                box.size = s->size;
                collider = &box;
            } else {
                auto& ball = stage.Add<SphereCollider>(first ? "a" : "b", s->position, first);
                ball.radius = s->size.x;
                collider = &ball;
            }
            // The offset is in the object's own frame: turned 90 degrees about y, (2, 0, 0) ends
            // up at (0, 0, -2), where the small sphere waits.
            collider->center = s->center;
            collider->transform().SetLocalRotation(EulerDegrees(s->euler));
            // A unit box scaled by 3 along x reaches 1.5, past a sphere centred at 1.4. A sphere
            // stays round and takes its largest factor: 0.5 scaled by (1, 3, 1) has radius 1.5,
            // and with the other's 0.5 that spans the distance of 1.9.
            collider->transform().SetLocalScale(s->scale);
        }
        // Everything is set before the first frame, so that frame judges the finished shapes and
        // any line in the journal means contact.
        stage.Frame();
        EXPECT_EQ(!stage.journal.empty(), c.touching) << c.what;
    }
}

TEST_F(TriggerTest, LeavingWhileInsideTellsOnlyTheSurvivorOnce) {
    struct Case {
        const char* what;
        std::function<void(Scene&, GameObject& ball)> leave;
        bool atOnce;  // the exit comes before the next frame
    };
    // Destroy takes effect later, so its exit arrives with the next frame. SetActive and
    // SetEnabled tell the zone before they return.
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
        Stage stage;
        stage.Add<BoxCollider>("zone", Vec3(0), true);
        GameObject& car = stage.scene.CreateObject("car");
        // The ball rides on a car in every case, so that the cases acting on the parent have one
        // to act on.
        GameObject& ball = stage.Add<SphereCollider>("ball", Vec3(0), false, &car).gameObject();
        stage.Frame();
        ASSERT_EQ(stage.Take().size(), 2u) << c.what;

        c.leave(stage.scene, ball);
        if (!c.atOnce) {
            EXPECT_TRUE(stage.journal.empty()) << c.what;
            stage.Frame();
        }
        // The ball is the side that left, so there is no "ball exit zone".
        EXPECT_EQ(stage.journal, (Journal{"zone exit ball"})) << c.what;
        // The contact is over, and a further frame must not report its end again.
        stage.Frame();
        EXPECT_EQ(stage.journal.size(), 1u) << c.what;
    }
}

TEST_F(TriggerTest, ComingBackAfterLeavingEntersAgain) {
    Add<BoxCollider>("zone", Vec3(0), true);
    GameObject& ball = Add<SphereCollider>("ball", Vec3(0), false).gameObject();
    Frame();
    // Going inactive ends the contact at once, and coming back does not revive it: the same
    // contact is entered afresh in the next frame. Until then the journal holds the first two
    // enters and the zone's exit.
    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone", "zone exit ball"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone"}));
}

TEST_F(TriggerTest, EventsComeInPairOrderWhateverTheGridDoes) {
    // Zones straddle cell borders, so the balls meet them in several cells.
    for (auto [name, x] : {std::pair{"z1", 6.0f}, {"z2", 0.0f}, {"z3", 3.0f}}) {
        Add<BoxCollider>(name, Vec3(x, 1, 1), true).size = Vec3(2);
    }
    // Both balls start far from the zones, so the first frame reports nothing. With a radius of 4
    // each then reaches all three zones from the middle one.
    auto& b1 = Add<SphereCollider>("b1", Vec3(30, 0, 0), false);
    auto& b2 = Add<SphereCollider>("b2", Vec3(-30, 0, 0), false);
    b1.radius = 4.0f;
    b2.radius = 4.0f;
    Frame();
    // The second ball is moved first, yet the expected order has b1 before b2 and z1, the zone
    // farthest along x, before the others. Creation decides, not movement or place.
    b2.transform().SetLocalPosition(Vec3(2.9f, 1.1f, 1));
    b1.transform().SetLocalPosition(Vec3(3.1f, 0.9f, 1));
    Frame();
    EXPECT_EQ(Take(), (Journal{"z1 enter b1", "b1 enter z1", "z1 enter b2", "b2 enter z1",
                               "z2 enter b1", "b1 enter z2", "z2 enter b2", "b2 enter z2",
                               "z3 enter b1", "b1 enter z3", "z3 enter b2", "b2 enter z3"}));
}

TEST_F(TriggerTest, CallbacksMayChangeTheSceneWhileEventsAreDelivered) {
    struct Case {
        const char* what;
        // Chooses which object carries the Reactor, and so which side's enter sets off the change.
        bool reactorIsZone;
        std::function<void(Scene&, Collider& self, Collider& other)> react;
        Journal expected;
    };
    // Deactivating the ball at the zone's enter means the ball never hears of the contact, and the
    // zone's exit follows its own enter. Destroying it takes effect later, so the ball still gets
    // its enter. A zone that switches itself off leaves both journals' sides silent. When the ball
    // switches the zone off, the zone has already had its enter, and only the ball, as the side
    // that remains, gets an exit.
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
            // The Reactor is added ahead of the recorder, and the expected lines depend on it: the
            // zone that disables itself does so before its recorder would have noted the enter.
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
        // Has no collider until a reaction adds one, but already stands within reach of the other
        // two. It has no recorder either, so only their side of those contacts is noted.
        local.CreateObject("late").transform().SetLocalPosition(Vec3(0, 0, 0.2f));
        local.Step(kFrame);
        // The collider added during the first frame is met in this one, and an enter delivered
        // twice would show up here as well.
        local.Step(kFrame);
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST_F(TriggerTest, StayReachesAComponentAddedAfterTheContactBegan) {
    Add<BoxCollider>("zone", Vec3(0), true);
    GameObject& ball = Add<SphereCollider>("ball", Vec3(0), false).gameObject();
    Frame();
    Frame();
    EXPECT_EQ(Take().size(), 2u);  // enters only: nobody listens for stays
    // Added while the contact is already going on. The zone still has no listener for stays, so
    // one frame gives a single line.
    ball.AddComponent<StayRecorder>(journal);
    Frame();
    EXPECT_EQ(Take(), (Journal{"ball stay zone"}));
}

TEST_F(TriggerTest, MovingAParentMovesItsChildrensColliders) {
    Add<BoxCollider>("zone", Vec3(10, 0, 0), true).size = Vec3(2);
    GameObject& car = scene.CreateObject("car");
    // The seat hangs 3 along the car's z axis, and only the car is moved from here on.
    Add<SphereCollider>("seat", Vec3(0, 0, 3), false, &car);
    Frame();
    car.transform().SetLocalPosition(Vec3(10, 0, 0));
    // At x = 13 the seat starts at 12.5, clear of the zone, which ends at 11. Moving the car
    // without turning the seat along with it would not show the difference.
    car.transform().SetLocalRotation(EulerDegrees(Vec3(0, 90, 0)));  // seat swings to x = 13
    Frame();
    EXPECT_TRUE(Take().empty());
    car.transform().SetLocalRotation(kIdentityRotation);  // seat at (10, 0, 3)
    // The seat comes to z = 3 - 2.5 = 0.5, inside the zone, which spans -1 to 1.
    car.transform().SetLocalPosition(Vec3(10, 0, -2.5f));
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone enter seat", "seat enter zone"}));
}

// A ball beside a zone shuffles a little, is carried far off and set down
// there; stepping back by less than the padding from where it stood, it is
// tested against what is near it now.
TEST_F(TriggerTest, AColliderCarriedOffAndSetDownIsFollowedFromWhereItIs) {
    Add<BoxCollider>("zone", Vec3(0), true).size = Vec3(2);
    // With radius 0.5 the ball starts at x = 1.3, just beyond the zone's side at 1.
    GameObject& ball = Add<SphereCollider>("ball", Vec3(1.8f, 0, 0), false).gameObject();
    GameObject& carrier = scene.CreateObject("carrier");
    carrier.transform().SetLocalPosition(Vec3(40, 0, 0));
    Frame();
    ball.transform().SetLocalPosition(Vec3(1.85f, 0, 0));
    Frame();
    // The local position is kept, so the ball jumps with its new parent to x = 40 + 1.85 = 41.85.
    ball.transform().SetParent(&carrier.transform(), false);
    Frame();
    // This time the world pose is kept, and the ball stays far off without a parent.
    ball.transform().SetParent(nullptr);
    Frame();
    EXPECT_TRUE(Take().empty());
    // Only 0.45 from its last place beside the zone, but far from where it was set down. At 1.4 -
    // 0.5 = 0.9 it reaches into the zone, so a neighbourhood remembered from before the trip would
    // miss or mistake it.
    ball.transform().SetLocalPosition(Vec3(1.4f, 0, 0));
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone"}));
}

// Walking through a zone across many cell borders, in grids from much finer
// to much coarser than the shapes, is one enter and one exit.
TEST_F(TriggerTest, CrossingCellBordersIsNoExit) {
    for (float cellSize : {0.25f, 2.0f, 50.0f}) {
        Stage stage;
        PhysicsWorld& physics = stage.scene.physics();
        physics.SetCellSize(cellSize);
        stage.Add<BoxCollider>("zone", Vec3(0, 0.5f, 0), true).size = Vec3(10, 1, 10);
        auto& ball = stage.Add<SphereCollider>("ball", Vec3(-8, 0, 0), false);
        ball.radius = 0.3f;
        for (float x = -8.0f; x <= 8.0f; x += 0.35f) {
            // The slant makes the ball cross borders along both axes. It leaves through the zone's
            // x side, since at x = 5 it is only at z = 1.85.
            ball.transform().SetLocalPosition(Vec3(x, 0.2f, 0.37f * x));
            stage.Frame();
            // A change of cell size in the middle of a contact must neither end it nor report it
            // anew.
            if (x > 0.0f && x < 0.4f) physics.SetCellSize(cellSize * 2.0f);  // while inside
        }
        EXPECT_EQ(stage.journal, (Journal{"zone enter ball", "ball enter zone", "zone exit ball",
                                          "ball exit zone"}))
            << cellSize;
    }
}

TEST_F(TriggerTest, VeryLargeCollidersMeetMoversAndMoveThemselves) {
    auto& floor = Add<BoxCollider>("floor", Vec3(0), true);
    floor.size = Vec3(400, 1, 400);
    auto& ball = Add<SphereCollider>("ball", Vec3(0, 10, 0), false);
    // Far from the ball's path and at height 10, it is touched only once the floor is raised to
    // it.
    Add<SphereCollider>("post", Vec3(150, 10, 150), true);
    Frame();
    EXPECT_TRUE(Take().empty());
    // The floor reaches 200 each way from its centre and 0.5 up and down, so the ball is now in
    // it, far from the middle.
    ball.transform().SetLocalPosition(Vec3(120, 0, -90));
    Frame();
    EXPECT_EQ(Take(), (Journal{"floor enter ball", "ball enter floor"}));
    floor.transform().SetLocalPosition(Vec3(150, 10, 150));  // leaves the ball, covers the post
    Frame();
    // Within one frame the exit of the old contact is told before the enter of the new one.
    EXPECT_EQ(Take(), (Journal{"floor exit ball", "ball exit floor", "floor enter post",
                               "post enter floor"}));
}

TEST_F(TriggerTest, TearingDownTheSceneSendsNoExits) {
    Add<BoxCollider>("zone", Vec3(0), true);
    Add<SphereCollider>("ball", Vec3(0), false);
    Frame();
    // Drops the two enters, so that anything found later must come from the teardown.
    Take();
    // Called by hand while the journal can still be read, with the contact still going on.
    scene.TearDown();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST_F(TriggerTest, AStaticVolumeMeetsMoversButIsReadOnlyWhenItJoins) {
    BoxCollider& zone = Add<BoxCollider>("zone", Vec3(0), true);
    zone.size = Vec3(2);
    // Set before the first frame, so the zone is static by the time anything is tested against it.
    zone.isStatic = true;
    GameObject& ball = Add<SphereCollider>("ball", Vec3(5, 0, 0), false).gameObject();
    Frame();
    ball.transform().SetLocalPosition(Vec3(0.5f, 0, 0));
    Frame();
    EXPECT_EQ(Take(), (Journal{"zone enter ball", "ball enter zone"}));

    zone.transform().SetLocalPosition(Vec3(20, 0, 0));  // broken promise: not noticed
    Frame();
    // The ball is still counted as inside the place where the zone joined, so there is no exit.
    EXPECT_TRUE(Take().empty());
    zone.SetEnabled(false);  // re-enabling reads the new pose
    zone.SetEnabled(true);
    Frame();
    // Disabling ended the contact for the ball, while the zone, as the side that left, is told
    // nothing. It rejoins at x = 20, out of the ball's reach, so no enter follows.
    EXPECT_EQ(Take(), (Journal{"ball exit zone"}));
}

}  // namespace
}  // namespace tw
