#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Delegate.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

StaticDelegate broadcast;

// Listens while active; never unsubscribes by hand.
class Listener : public Component {
public:
    void OnEnable() override {
        Listen(broadcast, [this] { ++heard; });
    }
    int heard = 0;
};

// A listener hears the broadcast only while active: disabling, deactivating
// and destroying each take its handler out, with nothing paired by hand.
TEST(SceneBroadcast, AComponentHearsOnlyWhileActive) {
    Scene scene;
    GameObject& object = scene.CreateObject("listener");
    Listener& listener = object.AddComponent<Listener>();
    broadcast.Invoke();
    listener.SetEnabled(false);
    broadcast.Invoke();
    listener.SetEnabled(true);
    broadcast.Invoke();
    object.SetActive(false);
    broadcast.Invoke();
    object.SetActive(true);
    EXPECT_EQ(listener.heard, 2);
    EXPECT_EQ(broadcast.Count(), 1u);
    scene.Destroy(object);
    scene.Step(1.0f / 60);
    EXPECT_EQ(broadcast.Count(), 0u);
}

// What no component holds (a handler of a panel's builder, say) goes when the
// last scene goes; a scene still loading keeps its own.
TEST(SceneBroadcast, TheLastSceneTornDownEmptiesEveryStaticList) {
    auto loading = std::make_unique<Scene>();
    auto next = std::make_unique<Scene>();
    Listener& listener = next->CreateObject("listener").AddComponent<Listener>();
    int stray = 0;
    broadcast.Subscribe(&stray, [&stray] { ++stray; });
    loading->TearDown();
    broadcast.Invoke();
    EXPECT_EQ(listener.heard, 1) << "the scene that goes on keeps its listeners";
    EXPECT_EQ(stray, 1);
    next->TearDown();
    EXPECT_EQ(broadcast.Count(), 0u);
    broadcast.Invoke();
    EXPECT_EQ(stray, 1);
}

}  // namespace
}  // namespace tw
