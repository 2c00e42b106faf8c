#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace tw {
namespace {

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->name);
    return names;
}

std::vector<std::string> AllNames(const Scene& scene) {
    std::vector<std::string> names;
    scene.ForEachObject([&](GameObject& object) { names.push_back(object.name); });
    return names;
}

// Objects a, b, c, d made in that order, a, b and d tagged "node"; each case
// changes them, then the lists must read as a scan in creation order would.
TEST(SceneFindTest, TaggedObjectsAreListedInCreationOrderThroughRetagsAndDestroys) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<std::string> nodes;
        std::vector<std::string> others;  // tagged "other"
        std::vector<std::string> untagged;
    };
    const Case cases[] = {
        {"as made", [](Scene&) {}, {"a", "b", "d"}, {}, {"c"}},
        {"an early one retagged away and back",
         [](Scene& s) {
             s.Find("a")->SetTag("other");
             s.Find("a")->SetTag("node");
         },
         {"a", "b", "d"},
         {},
         {"c"}},
        {"an untagged one tagged between others",
         [](Scene& s) { s.Find("c")->SetTag("node"); },
         {"a", "b", "c", "d"},
         {},
         {}},
        {"one moved to another tag",
         [](Scene& s) { s.Find("b")->SetTag("other"); },
         {"a", "d"},
         {"b"},
         {"c"}},
        {"one untagged", [](Scene& s) { s.Find("d")->SetTag(""); }, {"a", "b"}, {}, {"c", "d"}},
        {"one destroyed",
         [](Scene& s) {
             s.Destroy(*s.Find("b"));
             s.Step(1.0f / 60);
         },
         {"a", "d"},
         {},
         {"c"}},
        {"one destroyed and its slot used again",
         [](Scene& s) {
             s.Destroy(*s.Find("a"));
             s.Step(1.0f / 60);
             s.CreateObject("e").SetTag("node");
         },
         {"b", "d", "e"},
         {},
         {"c"}},
    };
    for (const Case& c : cases) {
        Scene scene;
        for (const char* name : {"a", "b", "c", "d"}) {
            GameObject& object = scene.CreateObject(name);
            if (std::string(name) != "c") object.SetTag("node");
        }
        c.change(scene);
        EXPECT_EQ(Names(scene.FindWithTag("node")), c.nodes) << c.what;
        EXPECT_EQ(Names(scene.FindWithTag("other")), c.others) << c.what;
        EXPECT_EQ(Names(scene.FindWithTag("")), c.untagged) << c.what;
    }
}

// An object marked for destruction is still found until the end of the frame.
TEST(SceneFindTest, AnObjectBeingDestroyedIsFoundUntilTheFrameEnds) {
    Scene scene;
    GameObject& doomed = scene.CreateObject("doomed");
    doomed.SetTag("node");
    scene.Destroy(doomed);
    EXPECT_EQ(Names(scene.FindWithTag("node")), std::vector<std::string>{"doomed"});
    scene.Step(1.0f / 60);
    EXPECT_TRUE(scene.FindWithTag("node").empty());
}

// Gone objects leave the creation-order list only now and then: whatever the
// mix of frames, the walks see exactly the live objects, in creation order.
TEST(SceneFindTest, WalksSeeOnlyLiveObjectsWhileTheGoneAreCleanedAway) {
    Scene scene;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string name = std::string("o").append(std::to_string(i));
        scene.CreateObject(name);
        expected.push_back(name);
        if (i % 3 == 0) {  // destroy the oldest and make its namesake anew
            scene.Destroy(*scene.Find(expected.front()));
            scene.Step(1.0f / 60);
            const std::string again = expected.front();
            expected.erase(expected.begin());
            EXPECT_EQ(scene.Find(again), nullptr) << again;
            if (i % 2 == 0) {
                scene.CreateObject(again);
                expected.push_back(again);
                EXPECT_EQ(scene.Find(again)->name, again);
            }
        }
        ASSERT_EQ(AllNames(scene), expected) << "after " << name;
        ASSERT_EQ(scene.ObjectCount(), expected.size());
    }
}

}  // namespace
}  // namespace tw
