/*
 * Checks the questions a scene's physics world answers, rays and sphere overlaps, and the taps
 * that a pointer press and release produce. The fixture lays out four named shapes in a row, and
 * its tests compare the names of the colliders found with short tables worked out by hand. A
 * larger randomized test compares each ray with a plain loop over every collider's WorldShape.
 * Queries see moved colliders after a scene step, so tests that move something step before they
 * ask. The tap test drives the scene's input and camera instead, frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/input/InputState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Pose.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kAll = ~0u;

// A null collider becomes "-", so a miss can stand in the same tables as a hit.
std::string NameOf(const Collider* c) { return c ? c->gameObject().name : "-"; }

// A row of shapes along +z: a box (layer 0), a sphere (layer 3), a box turned
// 45 degrees (layer 0) and a trigger box (layer 5).
class QueryTest : public ::testing::Test {
protected:
    Scene scene;

    // Sizes are left at their defaults, 1 for boxes and a radius of 0.5 for the sphere, and the
    // expected distances rest on that: the box at z = 5 is struck at 4.5 and the ball at z = 10 at
    // 9.5.
    QueryTest() {
        Add<BoxCollider>("box", Vec3(0, 0, 5), 0);
        Add<SphereCollider>("ball", Vec3(0, 0, 10), 3);
        Add<BoxCollider>("turned", Vec3(0, 0, 15), 0, Vec3(0, 45, 0));
        Add<BoxCollider>("zone", Vec3(0, 0, 20), 5).isTrigger = true;
    }
    // Euler angles are in degrees. The collider is returned so that the caller can go on setting
    // it up, as the constructor does for the zone's isTrigger.
    template <class T>
    T& Add(const char* name, Vec3 position, int layer, Vec3 euler = Vec3(0)) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalRotation(EulerDegrees(euler));
        o.layer = layer;
        return o.AddComponent<T>();
    }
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
    // The unit box turned 45 degrees reaches half its diagonal, 0.70711, towards the ray, so from
    // z = 6 it is met after 15 - 0.70711 - 6 = 8.29289. A ray at x = 0.6 passes the square box,
    // which ends at 0.5, and strikes the slanted face 0.10711 in front of the turned box's centre.
    // At x = 0.8 it passes even that corner.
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
        // A miss has no distance or point to compare, and its name was checked above.
        if (!struck) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-4f) << c.what;
    }
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    std::vector<RaycastHit> hits;
    // Looking back along the row makes the order by distance the reverse of the order of creation,
    // so a list left in creation order would fail.
    scene.physics().RaycastAll(Ray{Vec3(0, 0, 30), Vec3(0, 0, -1)}, 100, kAll, hits);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(NameOf(h.collider));
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "turned", "ball", "box"}));
}

TEST_F(QueryTest, RaysFollowCollidersThatMoved) {
    GameObject& box = *scene.Find("box");
    // The box now stands behind the ball at z = 10 but still before the turned box. The mask 1u
    // keeps to layer 0, so the ball is passed over and the near face is met at 12 - 0.5 = 11.5.
    box.transform().SetLocalPosition(Vec3(0, 0, 12));
    scene.Step(kFrame);
    RaycastHit hit;
    ASSERT_TRUE(scene.physics().Raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 100, 1u, hit));
    EXPECT_NEAR(hit.distance, 11.5f, 1e-4f);
    // No step follows: a deactivated object must be gone from the very next query.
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
    // From z = 7.5 the box's far face at 5.5 and the ball's near side at 9.5 are both 2 away, so a
    // radius of 2.1 finds both and 1.9 neither. A negative radius finds nothing, even in the
    // middle of the row.
    const Case cases[] = {
        {Vec3(0, 0, 7.5f), 2.1f, kAll, {"box", "ball"}},
        {Vec3(0, 0, 7.5f), 1.9f, kAll, {}},
        {Vec3(0, 0, 7.5f), 2.1f, 1u << 3, {"ball"}},
        {Vec3(1.2f, 0, 16.2f), 0.1f, kAll, {}},  // in the turned box's bounds only
        {Vec3(0, 0, 12), 1000, kAll, {"box", "ball", "turned", "zone"}},
        {Vec3(0, 0, 12), -1, kAll, {}},
    };
    // Starts with a stale entry and is reused for every case, so a query that added to the list
    // instead of replacing it would show an extra name.
    std::vector<Collider*> out{nullptr};
    for (const Case& c : cases) {
        scene.physics().OverlapSphere(c.center, c.radius, c.mask, out);
        std::vector<std::string> names;
        for (Collider* collider : out) names.push_back(NameOf(collider));
        EXPECT_EQ(names, c.found) << c.center.z << " r " << c.radius;
    }
}

// Rays short and long, in every direction, against a crowd of turned shapes
// (some moved far since they joined, some a little, one too large for the
// grid): the hit is the nearest one a search of every shape finds, ties to the
// first created.
TEST(RayOracleTest, RaysHitWhatASearchOfEveryShapeFinds) {
    Scene scene;
    // The fixed seed makes a failing ray number point to the same ray on the next run.
    Random random(11);
    std::vector<Collider*> colliders;
    const auto anywhere = [&] {
        return Vec3(random.Range(-40.0f, 40.0f), random.Range(0.0f, 2.0f),
                    random.Range(-40.0f, 40.0f));
    };
    for (int i = 0; i < 300; ++i) {
        std::string name = "o";  // not "o" + …: g++ 12 warns wrongly about that
        name += std::to_string(i);
        GameObject& o = scene.CreateObject(name);
        o.transform().SetLocalPosition(anywhere());
        o.transform().SetLocalRotation(EulerDegrees(Vec3(0, random.Range(0.0f, 90.0f), 0)));
        // Layers go round in threes and shapes in twos, so every layer holds both boxes and
        // spheres.
        o.layer = i % 3;
        if (i % 2 == 0) {
            o.AddComponent<BoxCollider>().size =
                Vec3(random.Range(0.3f, 3.0f), random.Range(0.3f, 3.0f), random.Range(0.3f, 3.0f));
        } else {
            o.AddComponent<SphereCollider>().radius = random.Range(0.2f, 1.5f);
        }
        colliders.push_back(o.GetComponent<Collider>());
    }
    GameObject& floor = scene.CreateObject("floor");
    floor.transform().SetLocalPosition(Vec3(0, -5, 0));
    floor.AddComponent<BoxCollider>().size = Vec3(300, 0.2f, 300);
    colliders.push_back(floor.GetComponent<Collider>());
    // Lets all colliders join at their first poses, so that the changes below reach the world as
    // moves.
    scene.Step(kFrame);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Transform& t = colliders[i]->transform();
        // A third of the shapes jump, a third shift slightly and a third stay. The floor has index
        // 300, so it jumps too.
        if (i % 3 == 0) t.SetLocalPosition(anywhere());
        if (i % 3 == 1) t.SetLocalPosition(t.localPosition() + Vec3(0.2f, 0.0f, -0.1f));
    }
    scene.Step(kFrame);

    const float lengths[] = {0.5f, 1.0f, 3.0f, 10.0f, 200.0f, INFINITY};
    const std::uint32_t masks[] = {kAll, 1u, 1u << 1 | 1u << 2};
    for (int r = 0; r < 600; ++r) {
        const Vec3 direction = glm::normalize(
            Vec3(random.Range(-1.0f, 1.0f), random.Range(-0.3f, 0.1f), random.Range(-1.0f, 1.0f)));
        const Ray ray{anywhere(), direction};
        // Six hundred rays give each of the six lengths a run of 100, while the mask changes with
        // every ray, so each length is tried with each mask.
        const float length = lengths[r / 100];  // the short ones first: they see no far shape
        const std::uint32_t mask = masks[r % 3];
        const Collider* nearest = nullptr;
        float best = 0.0f;
        for (const Collider* c : colliders) {
            const WorldShape shape = WorldShape::From(c->Shape(), Pose::Of(c->transform()));
            float d = 0.0f;
            if ((mask >> c->layer() & 1u) == 0 || !shape.Raycast(ray, length, d)) continue;
            // The strict comparison keeps the earlier collider on a tie, and the list is in
            // creation order.
            if (nearest == nullptr || d < best) {
                nearest = c;
                best = d;
            }
        }
        RaycastHit hit;
        const bool struck = scene.physics().Raycast(ray, length, mask, hit);
        ASSERT_EQ(NameOf(struck ? hit.collider : nullptr), NameOf(nearest)) << "ray " << r;
        if (struck) {
            // Compared without a tolerance: the world has to arrive at the very same float as the
            // shape's own Raycast.
            EXPECT_EQ(hit.distance, best) << "ray " << r;
        }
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
        // From above and behind, the line of sight to b passes over a: at z = 1, where a ends, it
        // is still almost 4 high, and a's top is at 1.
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
        // Any other name gives a point on the near side of a, where the line of sight meets no
        // collider.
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
        // One more frame after the release, so that a tap delivered twice would be counted.
        scene.Step(kFrame);
        EXPECT_EQ(a.taps, c.tapsA) << c.what;
        EXPECT_EQ(b.taps, c.tapsB) << c.what;
    }
}

}  // namespace
}  // namespace tw
