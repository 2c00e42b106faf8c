/*
 * Pins down when a scene calls its components' lifecycle methods, and in what order. Small
 * components write a line to a shared string list when they are called; a test builds objects,
 * steps the scene and compares the list with the expected sequence. The first tests cover waking,
 * starting, destroying, instantiating and world transforms. The two table-driven tests after them
 * change objects from inside a Start or an Update, where the outcome depends on whether the
 * affected component's turn in that frame has already passed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

// Records every lifecycle call into a shared journal.
class Probe : public Component {
public:
    // The journal is held by reference and written to as late as OnDestroy, so it must be declared
    // before the scene that owns the probe.
    Probe(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Lower orders go first in the Start and Update passes, so this one overtakes a plain Probe added
// before it.
class EarlyProbe : public Probe {
public:
    static constexpr int ExecutionOrder = -100;
    using Probe::Probe;
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the scene, whose teardown still writes
    Scene scene;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdateInDeclaredOrder) {
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<Probe>(journal, "late");
    a.AddComponent<EarlyProbe>(journal, "early");
    // Both calls happen inside AddComponent, so they follow the order of adding; ExecutionOrder
    // has no say here, and Start waits for the next Step.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "early.Awake",
                                                 "early.OnEnable"}));
    journal.clear();
    scene.Step(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Start", "late.Start", "early.Update",
                                                 "late.Update"}));
    journal.clear();
    scene.Step(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Update", "late.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedAndStartsAfterwards) {
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    // The child is not switched off itself; its parent's state alone keeps the probe from waking,
    // even across a whole frame.
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Probe>(journal, "c");
    scene.Step(1.0f / 60);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    scene.Step(1.0f / 60);
    EXPECT_EQ(journal.back(), "c.Update");
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    scene.Step(1.0f / 60);
    // Still just the OnDisable from above: the frame added no Update.
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadEmptyAfterwards) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    auto& probe = child.AddComponent<Probe>(journal, "c");
    Ref<Probe> ref(probe);
    Ref<GameObject> parentRef(parent);
    scene.Step(1.0f / 60);
    journal.clear();

    // Marks the parent and, with it, the child. Both live through the next Step, which is why the
    // journal shows one more Update before OnDisable and OnDestroy.
    scene.Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    scene.Step(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));

    // The freed slot is reused, but the old reference stays empty.
    GameObject& reused = scene.CreateObject("reused");
    EXPECT_FALSE(parentRef);
    // The parent reference dangles by now. As parentRef is empty, the conditional picks the
    // default ObjectId and parent.id() is not called.
    EXPECT_NE(reused.id(), parentRef == nullptr ? ObjectId{} : parent.id());
}

TEST_F(LifecycleTest, InstantiateWakesTheWholeTreeOnlyWhenBuilt) {
    std::size_t wokenWhileBuilding = 0;
    GameObject& root = scene.Instantiate(
        [&](GameObject& r) {
            r.AddComponent<Probe>(journal, "root");
            GameObject& part = scene.CreateObject("part", &r);
            part.AddComponent<Probe>(journal, "part");
            // Taken inside the builder, after both probes were added, to show that neither has
            // woken yet; once Instantiate returns, the journal already holds their calls.
            wokenWhileBuilding = journal.size();
        },
        "car", Vec3(1, 2, 3));
    EXPECT_EQ(wokenWhileBuilding, 0u);
    // The parent comes before its child, and each probe is enabled right after its own Awake
    // instead of all Awakes running first.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake",
                                                 "part.OnEnable"}));
    // The part was given no position of its own, so it sits exactly at the root's.
    EXPECT_EQ(root.transform().Find("part")->Position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, TransformWorldPositionFollowsParentRotationAndScale) {
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetLocalPosition(Vec3(10, 0, 0));
    parent.transform().SetLocalRotation(EulerDegrees(Vec3(0, 90, 0)));
    parent.transform().SetLocalScale(Vec3(2.0f));
    GameObject& child = scene.CreateObject("child", &parent);
    child.transform().SetLocalPosition(Vec3(0, 0, 1));
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns
    // 90 degrees about y to (2, 0, 0), and moves by 10 to (12, 0, 0).
    const Vec3 world = child.transform().Position();
    EXPECT_NEAR(world.x, 12.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);

    // With true the world position is kept, so without a parent the local x becomes the former
    // world x of 12.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().localPosition().x, 12.0f, 1e-5f);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Notes its Start and, in its own Start or Update, wakes an object.
class Waker : public Component {
public:
    Waker(std::vector<std::string>& journal, std::string label, GameObject* wakes, bool inStart)
        : journal_(journal), label_(std::move(label)), wakes_(wakes), inStart_(inStart) {}
    void Start() override {
        journal_.push_back(label_ + ".Start");
        if (inStart_ && wakes_ != nullptr) wakes_->SetActive(true);
    }
    void Update() override {
        // The exchange clears the pointer before the call, so the object is woken by one Update
        // and not again in later frames.
        if (!inStart_ && wakes_ != nullptr) std::exchange(wakes_, nullptr)->SetActive(true);
    }

private:
    std::vector<std::string>& journal_;
    std::string label_;
    GameObject* wakes_;
    bool inStart_;
};

// Orders -10 and 10 put the two waker variants on either side of the sleeper, which is a plain
// Waker.
class EarlyWaker : public Waker {
public:
    static constexpr int ExecutionOrder = -10;
    using Waker::Waker;
};

class LateWaker : public Waker {
public:
    static constexpr int ExecutionOrder = 10;
    using Waker::Waker;
};

// Steps one frame, checks what was noted in it and forgets that.
void ExpectNextFrame(Scene& scene, std::vector<std::string>& seen,
                     const std::vector<std::string>& expected, const char* what) {
    scene.Step(1.0f / 60);
    EXPECT_EQ(seen, expected) << what;
    seen.clear();
}

// A component whose object slept through earlier frames starts in the frame
// it is woken when its turn (order, then creation) is still to come, and in
// the next frame otherwise.
TEST_F(LifecycleTest, ASleeperWokenWhileOthersStartTakesItsTurn) {
    struct Case {
        const char* what;
        int waker;  // -1 an early Start, 1 a late Start, 0 an Update
        std::vector<std::string> frame1;
        std::vector<std::string> frame2;
    };
    // The sleeper's Start falls in the waker's frame only if the waker starts ahead of it. A later
    // Start has already passed the sleeper's turn, and an Update runs after the frame's Starts, so
    // both leave it to frame 2.
    const Case cases[] = {
        {"woken by an earlier Start", -1, {"waker.Start", "sleeper.Start"}, {}},
        {"woken by a later Start", 1, {"waker.Start"}, {"sleeper.Start"}},
        {"woken by an Update", 0, {"waker.Start"}, {"sleeper.Start"}},
    };
    for (const Case& c : cases) {
        // Declared before the scene, because the components inside hold a reference to it.
        std::vector<std::string> seen;
        Scene local;
        GameObject& sleeper = local.CreateObject("sleeper");
        sleeper.SetActive(false);
        // Added while the object is inactive, and with nothing to wake, so this one just notes its
        // own Start.
        sleeper.AddComponent<Waker>(seen, "sleeper", nullptr, true);
        local.Step(1.0f / 60);
        local.Step(1.0f / 60);  // slept through two frames
        GameObject& o = local.CreateObject("waker");
        if (c.waker < 0) o.AddComponent<EarlyWaker>(seen, "waker", &sleeper, true);
        if (c.waker > 0) o.AddComponent<LateWaker>(seen, "waker", &sleeper, true);
        if (c.waker == 0) o.AddComponent<Waker>(seen, "waker", &sleeper, false);
        ExpectNextFrame(local, seen, c.frame1, c.what);
        ExpectNextFrame(local, seen, c.frame2, c.what);
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Notes each Update; in its second one it runs `act`.
class Actor : public Component {
public:
    Actor(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Update() override {
        journal_.push_back(label_);
        // Each actor counts its own updates. The acting one is present from the first frame, so
        // its second Update falls in frame 2, the first frame that is checked; the others have no
        // act and just note their label.
        if (++updates_ == 2 && act) act();
    }
    void Sleep() { SleepUpdates(); }
    void Wake() { WakeUpdates(); }
    std::function<void()> act;

private:
    std::vector<std::string>& journal_;
    std::string label_;
    int updates_ = 0;
};

// Order -5 places it ahead of the plain actors once it has started, although it is added last.
class EarlyActor : public Actor {
public:
    static constexpr int ExecutionOrder = -5;
    using Actor::Actor;
};

// Requires an Actor on the object, as the result is dereferenced unchecked.
Actor& Of(GameObject& object) { return *object.GetComponent<Actor>(); }

// What an Update switches on or off counts at once for the updaters still to
// come in the same pass, and from the next frame for those already passed;
// what it adds waits for its Start, and its order holds from then on. So for
// sleepers: one woken runs in the frames it would have run in awake.
TEST_F(LifecycleTest, SwitchesDuringTheUpdatePassCountFromTheNextEntry) {
    struct Objects {
        Scene& scene;
        GameObject& first;
        GameObject& actor;
        GameObject& last;
        std::vector<std::string>& seen;
    };
    struct Case {
        const char* what;
        std::function<void(Objects&)> before;  // after the first frame
        std::function<void(Objects&)> act;     // in the actor's second Update
        std::vector<std::string> frame2;
        std::vector<std::string> frame3;
    };
    const auto none = [](Objects&) {};
    const Case cases[] = {
        {"deactivating a later object",
         none,
         [](Objects& o) { o.last.SetActive(false); },
         {"first", "actor"},
         {"first", "actor"}},
        {"activating a later object",
         [](Objects& o) { o.last.SetActive(false); },
         [](Objects& o) { o.last.SetActive(true); },
         {"first", "actor", "last"},
         {"first", "actor", "last"}},
        {"activating an earlier object",
         [](Objects& o) { o.first.SetActive(false); },
         [](Objects& o) { o.first.SetActive(true); },
         {"actor", "last"},
         {"first", "actor", "last"}},
        {"switching a later object off and on again",
         none,
         [](Objects& o) {
             // The last object's turn is still to come, so the pass finds it active again and it
             // runs in this frame as usual, once.
             o.last.SetActive(false);
             o.last.SetActive(true);
         },
         {"first", "actor", "last"},
         {"first", "actor", "last"}},
        {"switching its own object off and on again",
         none,
         [](Objects& o) {
             // Done from within the actor's own Update: its entry has been used for this frame, so
             // coming back on must not earn it a second run.
             o.actor.SetActive(false);
             o.actor.SetActive(true);
         },
         {"first", "actor", "last"},
         {"first", "actor", "last"}},
        {"disabling a later component",
         none,
         [](Objects& o) { o.last.GetComponent<Actor>()->SetEnabled(false); },
         {"first", "actor"},
         {"first", "actor"}},
        {"adding an earlier-ordered component",
         none,
         [](Objects& o) { o.actor.AddComponent<EarlyActor>(o.seen, "added"); },
         {"first", "actor", "last"},
         {"added", "first", "actor", "last"}},
        {"destroying one and creating another",
         none,
         [](Objects& o) {
             // The first object has already run in this frame and goes at its end. The new one has
             // to Start before it may update, so it appears in frame 3, behind the older objects.
             o.scene.Destroy(o.first);
             o.scene.CreateObject("new").AddComponent<Actor>(o.seen, "new");
         },
         {"first", "actor", "last"},
         {"actor", "last", "new"}},
        {"putting a later one to sleep",
         none,
         [](Objects& o) { Of(o.last).Sleep(); },
         {"first", "actor"},
         {"first", "actor"}},
        {"putting a later one to sleep and waking it",
         none,
         [](Objects& o) {
             // A sleep undone before the turn comes leaves no trace: the last one runs once, in
             // its usual place.
             Of(o.last).Sleep();
             Of(o.last).Wake();
         },
         {"first", "actor", "last"},
         {"first", "actor", "last"}},
        {"waking a later sleeper",
         [](Objects& o) { Of(o.last).Sleep(); },
         [](Objects& o) { Of(o.last).Wake(); },
         {"first", "actor", "last"},
         {"first", "actor", "last"}},
        {"waking an earlier sleeper",
         [](Objects& o) { Of(o.first).Sleep(); },
         [](Objects& o) { Of(o.first).Wake(); },
         {"actor", "last"},
         {"first", "actor", "last"}},
        {"waking a later sleeper, then destroying one after it",
         [](Objects& o) {
             // The extra object is created between frames, so it starts in frame 2 and updates
             // there after the last one.
             Of(o.last).Sleep();
             o.scene.CreateObject("extra").AddComponent<Actor>(o.seen, "extra");
         },
         [](Objects& o) {
             // The woken entry and the doomed one are both still ahead in the running pass. Both
             // must run in this frame, since destruction waits for its end, and in frame 3 the
             // extra one is gone.
             Of(o.last).Wake();
             o.scene.Destroy(*o.scene.Find("extra"));
         },
         {"first", "actor", "last", "extra"},
         {"first", "actor", "last"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> seen;
        Scene local;
        // A braced list is evaluated from left to right, so the objects are created as first,
        // actor, last. Actors of equal order update in creation order, and the expected lists rely
        // on that.
        Objects o{local, local.CreateObject("first"), local.CreateObject("actor"),
                  local.CreateObject("last"), seen};
        o.first.AddComponent<Actor>(seen, "first");
        // Captures by reference are enough: act is called from a Step below, while o and c are
        // both alive.
        o.actor.AddComponent<Actor>(seen, "actor").act = [&o, &c] { c.act(o); };
        o.last.AddComponent<Actor>(seen, "last");
        // Uses up the Starts and first Updates, so that before changes objects that are already
        // running and the act comes in the next frame.
        local.Step(1.0f / 60);
        c.before(o);
        // Drops the notes of that first frame; frame2 and frame3 describe the two steps that
        // follow.
        seen.clear();
        ExpectNextFrame(local, seen, c.frame2, c.what);
        ExpectNextFrame(local, seen, c.frame3, c.what);
    }
}

}  // namespace
}  // namespace tw
