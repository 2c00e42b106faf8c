#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kAll = ~0u;

// A row of shapes along +z: a box (layer 0), a sphere (layer 3), a box turned
// 45 degrees (layer 0) and a trigger box (layer 5).
class QueryTest : public ::testing::Test {
protected:
    Scene scene;

    QueryTest() {
        Add<BoxCollider>("box", Vec3(0, 0, 5), 0);
        Add<SphereCollider>("ball", Vec3(0, 0, 10), 3);
        Add<BoxCollider>("turned", Vec3(0, 0, 15), 0, Vec3(0, 45, 0));
        Add<BoxCollider>("zone", Vec3(0, 0, 20), 5).isTrigger = true;
    }
    template <class T>
    T& Add(const char* name, Vec3 position, int layer, Vec3 euler = Vec3(0)) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalRotation(EulerDegrees(euler));
        o.layer = layer;
        return o.AddComponent<T>();
    }
    static std::string NameOf(const Collider* c) { return c ? c->gameObject().name : "-"; }
};

TEST_F(QueryTest, RaycastFindsTheNearestHitOnTheMaskedLayers) {
    struct Case {
        const char* what;
        Vec3 origin;
        float maxDistance;
        std::uint32_t mask;
        const char* hit;
        float distance;
    };
    const Case cases[] = {
        {"nearest of all", Vec3(0), 100, kAll, "box", 4.5f},
        {"layer 3 only", Vec3(0), 100, 1u << 3, "ball", 9.5f},
        {"layers 0 and 5 behind the box", Vec3(0, 0, 6), 100, 1u | 1u << 5, "turned",
         15.0f - 0.70711f - 6.0f},
        {"triggers are hit", Vec3(0, 0, 17), 100, kAll, "zone", 2.5f},
        {"no layer", Vec3(0), 100, 0u, "-", 0},
        {"too short", Vec3(0), 4.4f, kAll, "-", 0},
        {"starting inside the box skips it", Vec3(0, 0, 5), 100, kAll, "ball", 4.5f},
        {"beside the square box, into the turned one's corner", Vec3(0.6f, 0, 0), 100, kAll,
         "turned", 15.0f - (0.70711f - 0.6f)},
        {"beside everything", Vec3(0.8f, 0, 0), 100, kAll, "-", 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool struck =
            scene.physics().Raycast(Ray{c.origin, Vec3(0, 0, 1)}, c.maxDistance, c.mask, hit);
        EXPECT_EQ(NameOf(struck ? hit.collider : nullptr), c.hit) << c.what;
        if (!struck) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-4f) << c.what;
    }
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    std::vector<RaycastHit> hits;
    scene.physics().RaycastAll(Ray{Vec3(0, 0, 30), Vec3(0, 0, -1)}, 100, kAll, hits);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(NameOf(h.collider));
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "turned", "ball", "box"}));
}

TEST_F(QueryTest, RaysFollowCollidersThatMoved) {
    GameObject& box = *scene.Find("box");
    box.transform().SetLocalPosition(Vec3(0, 0, 12));
    scene.Step(kFrame);
    RaycastHit hit;
    ASSERT_TRUE(scene.physics().Raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 100, 1u, hit));
    EXPECT_NEAR(hit.distance, 11.5f, 1e-4f);
    box.SetActive(false);
    ASSERT_TRUE(scene.physics().Raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 100, 1u, hit));
    EXPECT_EQ(NameOf(hit.collider), "turned");
}

TEST_F(QueryTest, OverlapSphereListsCollidersInCreationOrder) {
    struct Case {
        Vec3 center;
        float radius;
        std::uint32_t mask;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {Vec3(0, 0, 7.5f), 2.1f, kAll, {"box", "ball"}},
        {Vec3(0, 0, 7.5f), 1.9f, kAll, {}},
        {Vec3(0, 0, 7.5f), 2.1f, 1u << 3, {"ball"}},
        {Vec3(1.2f, 0, 16.2f), 0.1f, kAll, {}},  // in the turned box's bounds only
        {Vec3(0, 0, 12), 1000, kAll, {"box", "ball", "turned", "zone"}},
        {Vec3(0, 0, 12), -1, kAll, {}},
    };
    std::vector<Collider*> out{nullptr};
    for (const Case& c : cases) {
        scene.physics().OverlapSphere(c.center, c.radius, c.mask, out);
        std::vector<std::string> names;
        for (Collider* collider : out) names.push_back(NameOf(collider));
        EXPECT_EQ(names, c.found) << c.center.z << " r " << c.radius;
    }
}

class TapCounter : public Component {
public:
    int taps = 0;
    void OnTap() override { ++taps; }
};

TEST(TapTest, APressAndReleaseOverTheSameColliderIsOneTap) {
    struct Case {
        const char* what;
        const char* pressOn;
        const char* releaseOn;
        int tapsA;
        int tapsB;
    };
    const Case cases[] = {
        {"same collider", "a", "a", 1, 0},
        {"the other one", "b", "b", 0, 1},
        {"pressed on one, released on another", "a", "b", 0, 0},
        {"pressed on nothing", "-", "a", 0, 0},
        {"released on nothing", "b", "-", 0, 0},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.camera().position = Vec3(0, 20, -20);
        scene.camera().LookAt(Vec3(0));
        InputState& input = scene.input();
        const auto make = [&](const char* name, Vec3 at) -> TapCounter& {
            GameObject& o = scene.CreateObject(name);
            o.transform().SetLocalPosition(at);
            o.AddComponent<BoxCollider>().size = Vec3(2);
            return o.AddComponent<TapCounter>();
        };
        TapCounter& a = make("a", Vec3(0));
        TapCounter& b = make("b", Vec3(0, 0, 6));  // above a on the screen
        const auto screenOf = [&](const char* name) {
            const Vec3 at = name[0] == 'a'   ? Vec3(0)
                            : name[0] == 'b' ? Vec3(0, 0, 6)
                                             : Vec3(0, 0, -6);
            return scene.camera().WorldToScreenPoint(at, input.screenSize);
        };
        input.PressPointer(screenOf(c.pressOn));
        scene.Step(kFrame);
        input.EndFrame();
        scene.Step(kFrame);  // held
        input.ReleasePointer(screenOf(c.releaseOn));
        scene.Step(kFrame);
        input.EndFrame();
        scene.Step(kFrame);
        EXPECT_EQ(a.taps, c.tapsA) << c.what;
        EXPECT_EQ(b.taps, c.tapsB) << c.what;
    }
}

}  // namespace
}  // namespace tw
