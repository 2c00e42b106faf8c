/*
 * Checks the route search over hand-drawn road graphs and the speed of a car driving the route it
 * found. Draw() creates tagged waypoints and links them, Car() adds a car with its animator, and
 * NavigateTo() fills currentPath, which the scene steps then use up. The search cases pin down
 * exact results for ties and detours, including a route that is not the shortest. The last two
 * tests cover a car that has nowhere to go and the slowdown when pulling into a place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "parking/F_Car.h"
#include "parking/PathManager.h"
#include "parking/Waypoint.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipSet.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "scenes/ParkingLayoutReader.h"
#include "state/DataBase.h"

namespace tw {
namespace {

// A road graph drawn by hand: named nodes at points, edges by name.
struct Graph {
    // Names must be unique within a graph, because nodes are looked up by name.
    std::vector<std::pair<std::string, Vec3>> nodes;
    // Each edge leads one way, from the first name to the listed ones. The listed order becomes
    // the neighbor order, which decides ties in the search.
    std::vector<std::pair<std::string, std::vector<std::string>>> edges;
};

class PathManagerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Draw(const Graph& graph) {
        for (const auto& [name, at] : graph.nodes) {
            GameObject& node = scene.CreateObject(name);
            node.SetTag(Waypoint::kTag);
            node.transform().SetPosition(at);
            node.AddComponent<Waypoint>();
        }
        // Runs after the nodes exist, since an edge may point to a node listed later.
        for (const auto& [from, to] : graph.edges) {
            for (const std::string& next : to) {
                Node(from).neighbors.emplace_back(Node(next));
            }
        }
    }

    // The name must belong to a drawn node, as the lookup result is dereferenced unchecked.
    Waypoint& Node(const std::string& name) { return *scene.Find(name)->GetComponent<Waypoint>(); }
    Vec3 At(const std::string& name) { return scene.Find(name)->transform().Position(); }

    PathManager& Car(Vec3 at) {
        GameObject& object = scene.CreateObject("Car");
        object.transform().SetPosition(at);
        object.SetTag(F_Car::kTag);
        PathManager& path = object.AddComponent<PathManager>();
        F_Car& car = object.AddComponent<F_Car>();
        car.animator = object.AddComponent<Animator>(ClipSet::Load(
            DataPath(std::string("anim/") + ParkingLayoutReader::kCarClips + ".json")));
        // The path manager's car, and through it the animator, must be set before NavigateTo(),
        // which starts the driving animation.
        path.f_Car = car;
        return path;
    }

    // The route as node names, next first (the car's own position left out).
    std::vector<std::string> Route(const PathManager& path) {
        std::vector<std::string> names;
        // currentPath is stored backwards, with the destination at the front and the next point at
        // the back, so it is read from the end.
        for (auto it = path.currentPath.rbegin(); it != path.currentPath.rend(); ++it) {
            if (it == path.currentPath.rbegin()) continue;
            scene.ForEachObject([&](GameObject& object) {
                // Points are matched to nodes by exact position, so two nodes in the same spot
                // would both be listed.
                if (object.CompareTag(Waypoint::kTag) && object.transform().Position() == *it) {
                    names.push_back(object.name);
                }
            });
        }
        return names;
    }

    Scene scene{SceneSettings{"PathManagerTest", 3}};
};

struct RouteCase {
    const char* what;
    Graph graph;
    std::vector<std::string> route;  // empty: no route
};

TEST_F(PathManagerTest, SearchesTheRoadGraphAsTheLotDoes) {
    // Mirror images: both side nodes get exactly the same key.
    const Vec3 s(0, 0, 0), l(5, 0, 3), r(5, 0, -3), g(10, 0, 0);
    // From B the detour to A is longer than through C, but B is taken first
    // and A keeps the distance it was queued with.
    const Vec3 a(10, 0, 0), b(8, 0, 2), c(2, 0, -1.58f), far(20, 0, 0);
    const std::vector<RouteCase> cases = {
        {"a chain", {{{"S", s}, {"M", l}, {"G", g}}, {{"S", {"M"}}, {"M", {"G"}}}}, {"M", "G"}},
        {"equal keys: the first listed is queued",
         {{{"S", s}, {"L", l}, {"R", r}, {"G", g}},
          {{"S", {"L", "R"}}, {"L", {"G"}}, {"R", {"G"}}}},
         {"L", "G"}},
        {"equal keys, other order",
         {{{"S", s}, {"L", l}, {"R", r}, {"G", g}},
          {{"S", {"R", "L"}}, {"L", {"G"}}, {"R", {"G"}}}},
         {"R", "G"}},
        {"a colliding key is queued later from another node",
         {{{"S", s}, {"L", l}, {"R", r}, {"G", g}},
          {{"S", {"L", "R"}}, {"L", {"R"}}, {"R", {"G"}}}},
         {"L", "R", "G"}},
        {"a queued distance is never lowered",
         {{{"S", s}, {"B", b}, {"C", c}, {"A", a}, {"G", far}},
          {{"S", {"B", "C"}}, {"B", {"A"}}, {"C", {"A"}}, {"A", {"G"}}}},
         {"B", "A", "G"}},
        {"edges are one-way", {{{"S", s}, {"M", l}, {"G", g}}, {{"M", {"S"}}, {"G", {"M"}}}}, {}},
        {"an unreachable goal", {{{"S", s}, {"M", l}, {"G", g}}, {{"S", {"M"}}}}, {}},
    };
    // Via B the way is 8.25 + 2.83 = 11.07, via C it is 2.55 + 8.15 = 10.70. The expected route
    // still goes through B.
    const float viaB = glm::distance(s, b) + glm::distance(b, a);
    const float viaC = glm::distance(s, c) + glm::distance(c, a);
    ASSERT_LT(viaC, viaB);  // the case above takes the longer way on purpose
    for (const RouteCase& test : cases) {
        // The cases reuse names such as S and G, so the old nodes have to go before the next graph
        // is drawn.
        scene.TearDown();
        Draw(test.graph);
        // Car and goal both lie slightly off their nodes, so the search has to pick the nearest
        // node for each.
        PathManager& path = Car(At("S") + Vec3(0.05f, 0, 0));
        path.NavigateTo(At("G") + Vec3(0, 0, 0.2f));
        EXPECT_EQ(Route(path), test.route) << test.what;
        if (!test.route.empty()) {
            // The back of the path is the car's own position, which Route() skips.
            EXPECT_EQ(path.currentPath.back(), path.transform().Position()) << test.what;
        }
        const Animator& animator = *path.f_Car->animator;
        // Holds for the cases without a route too: the animation starts even though currentPath is
        // empty.
        EXPECT_EQ(animator.CurrentState(), "car_move") << test.what << ": the car tries to drive";
    }
}

TEST_F(PathManagerTest, ACarAtItsDestinationsNearestNodeStaysPut) {
    Draw({{{"S", Vec3(0, 0, 0)}, {"G", Vec3(10, 0, 0)}}, {{"S", {"G"}}}});
    PathManager& path = Car(Vec3(0.3f, 0, 0));
    // The goal is about 1.1 from S and 9.0 from G, so start and goal share the node S. Neither a
    // route nor an animation may result, though the two points differ.
    path.NavigateTo(Vec3(1.0f, 0, 0.5f));
    EXPECT_TRUE(path.currentPath.empty());
    EXPECT_EQ(path.f_Car->animator->CurrentState(), "");
    scene.Step(kFrame);
    EXPECT_EQ(path.transform().Position(), Vec3(0.3f, 0, 0));
}

TEST_F(PathManagerTest, OnlyThePullIntoAPlaceSlowsTheCarDown) {
    scene.CreateObject("DataBase")
        .AddComponent<DataBase>(EconomyTables::Load(DataPath("economy.json")));
    Draw(
        {{{"S", Vec3(0, 0, 0)}, {"N1", Vec3(2, 0, 0)}, {"N2", Vec3(4, 0, 0)}, {"P", Vec3(4, 0, 3)}},
         {{"S", {"N1"}}, {"N1", {"N2"}}, {"N2", {"P"}}}});
    PathManager& path = Car(At("S"));
    ASSERT_FLOAT_EQ(path.speed_move, 3.0f);

    // To the booth: the route is driven at full speed.
    path.NavigateTo(At("P"));
    std::vector<float> speeds;
    while (!path.currentPath.empty()) {
        scene.Step(kFrame);
        speeds.push_back(path.speed_move);
    }
    // Every sampled frame must be at exactly 3.0; a single slower one makes the count fall short.
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), 3.0f), static_cast<long>(speeds.size()));

    // Into a place: from two points left, 0.2 at once and every 0.1 s, down to 1.
    path.transform().SetPosition(At("S"));
    // These two flags make the same route count as the drive into a place instead of the drive to
    // the booth.
    path.toBooth = false;
    path.enter = true;
    path.NavigateTo(At("P"));
    std::vector<std::pair<float, float>> changes;  // (time, speed)
    float time = 0.0f;
    float last = path.speed_move;
    while (path.enter) {
        scene.Step(kFrame);
        time += kFrame;
        // The speed is reset to 3.0 when the car has parked and enter turns false; the second
        // condition keeps that jump out of the list.
        if (path.speed_move != last && path.enter) changes.emplace_back(time, path.speed_move);
        last = path.speed_move;
        ASSERT_LT(time, 20.0f);
    }
    // The loop below reads the first ten changes, so fewer must stop the test.
    ASSERT_GE(changes.size(), 10u);
    // N1 is 2 units away at speed 3, so it is reached after 0.67 s. From there N2 and P are the
    // two points left.
    const float reachedN1 = 2.0f / 3.0f;
    EXPECT_NEAR(changes[0].first, reachedN1, 2 * kFrame);
    for (std::size_t i = 0; i < 10; ++i) {
        // The first change gives 2.8 and the tenth 1.0. The tolerance covers the rounding that
        // builds up over repeated subtraction.
        EXPECT_NEAR(changes[i].second, 3.0f - 0.2f * static_cast<float>(i + 1), 1e-4) << i;
        EXPECT_NEAR(changes[i].first - changes[0].first, 0.1f * static_cast<float>(i),
                    1.5f * kFrame);
    }
    EXPECT_LE(changes.back().second, 1.0f + 1e-4f);
    // Rounding may leave the tenth value just above 1 and allow one more step to 0.8, but a second
    // one to 0.6 would fail.
    EXPECT_GT(changes.back().second, 0.7f);
    EXPECT_FLOAT_EQ(path.speed_move, 3.0f) << "parked: back to the initial speed";
    EXPECT_EQ(path.f_Car->animator->CurrentState(), "Idle");
}

}  // namespace
}  // namespace tw
