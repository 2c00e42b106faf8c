/*
 * Walks agents across a baked floor in a Scene stepped at 1/60 s and checks when they arrive,
 * where they stand and what velocity they report. The fixture bakes a 20 m square with a 4 m box
 * in the middle; a test then spawns an agent, gives it a destination and steps the scene, which
 * moves the agent along its path. The last test plays one seeded scene twice and compares the
 * positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavTestGeometry.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

using navtest::DistanceToPath;
using navtest::PathLength;

constexpr float kDt = 1.0f / 60.0f;

class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() {
        NavSettings settings;
        settings.boundsMin = Vec2(-10.0f);
        settings.boundsMax = Vec2(10.0f);
        scene.navSurface().Configure(settings);
        scene.navSurface().AddObstacle({Vec3(0, 0, 0), Vec3(2, 1, 2), 0.0f});
        scene.navSurface().Bake();
    }
    NavAgent& Spawn(Vec3 at, float speed) {
        NavAgent& agent = scene.CreateObject("walker").AddComponent<NavAgent>();
        agent.speed = speed;
        agent.Warp(at);
        return agent;
    }
    // Frames until the agent has no path; -1 past the limit.
    int FramesToArrive(NavAgent& agent, int limit = 10000) {
        // Counting starts at 1, so a walk finished by the first step returns 1. The velocity check
        // comes after the return because the arriving step already leaves the velocity at zero.
        for (int frame = 1; frame <= limit; ++frame) {
            scene.Step(kDt);
            if (!agent.HasPath()) return frame;
            EXPECT_NE(agent.velocity(), Vec3(0.0f)) << "frame " << frame;
        }
        return -1;
    }
    Vec3 Position(const NavAgent& agent) { return agent.transform().Position(); }

    Scene scene;
};

struct ArrivalCase {
    std::string name;
    Vec3 from, to;
    float speed;
    float stoppingDistance;
};

class NavAgentArrival : public NavAgentTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(NavAgentArrival, ArrivesAfterDistanceOverSpeedWithinAFrameAndStopsDead) {
    const ArrivalCase& c = GetParam();
    NavAgent& agent = Spawn(c.from, c.speed);
    agent.stoppingDistance = c.stoppingDistance;
    ASSERT_TRUE(agent.SetDestination(c.to));
    const float walk = PathLength(agent.path()) - c.stoppingDistance;
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), PathLength(agent.path()));
    const int frames = FramesToArrive(agent);
    ASSERT_GT(frames, 0);
    const float expected = walk / c.speed;
    // The expected time must fall within the last frame counted. Slow walks 2.3 m at 0.7 m/s,
    // which is 3.286 s or 197.1 frames, so it arrives in frame 198: 198 / 60 is 3.3 s and 197 / 60
    // is 3.283 s.
    EXPECT_LE(expected, frames * kDt + 1e-4f);
    EXPECT_GT(expected, (frames - 1) * kDt - 1e-4f);
    EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    // This is a straight-line distance. It equals the 1.2 m left along the path in StoppingShort
    // because the last leg, from the box's corner to the goal, is longer than that.
    EXPECT_NEAR(glm::distance(Position(agent), c.to), c.stoppingDistance, 1e-4f);
    if (c.stoppingDistance == 0.0f) {
        EXPECT_EQ(Position(agent), c.to);
    }
    scene.Step(kDt);
    EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

// At 40 m/s a frame covers 0.67 m, so a single step can pass a corner of the path and must carry
// the rest onto the next leg.
INSTANTIATE_TEST_SUITE_P(
    Nav, NavAgentArrival,
    ::testing::Values(
        ArrivalCase{"Straight", Vec3(-5, 0, -5), Vec3(5, 0, -7), 3.5f, 0.0f},
        ArrivalCase{"RoundTheBox", Vec3(-5, 0, 0.3f), Vec3(5, 0, -0.2f), 2.0f, 0.0f},
        ArrivalCase{"Slow", Vec3(-1, 0, 6), Vec3(1.3f, 0, 6), 0.7f, 0.0f},
        ArrivalCase{"FasterThanACellPerFrame", Vec3(-8, 0, 4), Vec3(8, 0, -4), 40.0f, 0.0f},
        ArrivalCase{"StoppingShort", Vec3(-5, 0, 0.3f), Vec3(5, 0, -0.2f), 2.0f, 1.2f}),
    [](const auto& info) { return info.param.name; });

TEST_F(NavAgentTest, KeepsToThePathAtSpeedAndFacesTheWayItWalks) {
    NavAgent& agent = Spawn(Vec3(-5, 0, 0.3f), 3.0f);
    agent.SetDestination(Vec3(5, 0, -0.2f));
    // A copy, so positions are held against the whole route whatever the agent does to its own
    // path while walking. Going round the box takes at least two corners between the ends, hence
    // four points.
    const std::vector<Vec3> path = agent.path();
    ASSERT_GE(path.size(), 4u);
    float remaining = agent.RemainingDistance();
    // One frame covers 3 × 1/60 = 0.05 m. Ending the loop when no more than that is left keeps the
    // arriving step, which drops the path, out of the checks.
    while (remaining > 3.0f * kDt) {
        const Vec3 before = Position(agent);
        scene.Step(kDt);
        ASSERT_TRUE(agent.HasPath());
        const Vec3 after = Position(agent);
        EXPECT_LT(DistanceToPath(after, path), 1e-4f);
        // Corners cost no distance: each frame takes exactly speed × dt off.
        EXPECT_NEAR(remaining - agent.RemainingDistance(), 3.0f * kDt, 1e-4f);
        EXPECT_NEAR(glm::length(agent.velocity()), 3.0f, 1e-4f);
        const Vec3 heading = glm::normalize(agent.velocity());
        EXPECT_LT(glm::distance(agent.transform().Forward(), heading), 1e-4f);
        // A frame that rounds a corner moves along two legs, so its displacement need not be
        // parallel to the new heading, only lead forward along it.
        EXPECT_GT(glm::dot(after - before, heading), 0.0f);
        remaining = agent.RemainingDistance();
    }
}

struct HoldCase {
    std::string name;
    std::function<void(NavAgent&)> hold, release;
};

class NavAgentHold : public NavAgentTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(NavAgentHold, StaysPutWithZeroVelocityThenWalksOn) {
    NavAgent& agent = Spawn(Vec3(-5, 0, -5), 2.0f);
    agent.SetDestination(Vec3(5.11f, 0, -5));  // 5.055 s: 303.3 frames
    for (int i = 0; i < 10; ++i) scene.Step(kDt);
    GetParam().hold(agent);
    const Vec3 held = Position(agent);
    for (int i = 0; i < 30; ++i) scene.Step(kDt);
    EXPECT_EQ(Position(agent), held);
    EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    EXPECT_TRUE(agent.HasPath());
    GetParam().release(agent);
    // The walk needs 304 frames, ten of them taken before the hold, and the 30 held frames add
    // nothing. Ending 0.3 into a frame keeps rounding from shifting the count.
    EXPECT_EQ(FramesToArrive(agent), 304 - 10);
    EXPECT_EQ(Position(agent), Vec3(5.11f, 0, -5));
}

INSTANTIATE_TEST_SUITE_P(
    Nav, NavAgentHold,
    ::testing::Values(HoldCase{"Disabled", [](NavAgent& a) { a.SetEnabled(false); },
                               [](NavAgent& a) { a.SetEnabled(true); }},
                      HoldCase{"ObjectInactive",
                               [](NavAgent& a) { a.gameObject().SetActive(false); },
                               [](NavAgent& a) { a.gameObject().SetActive(true); }},
                      HoldCase{"Stopped", [](NavAgent& a) { a.isStopped = true; },
                               [](NavAgent& a) { a.isStopped = false; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(NavAgentTest, NewDestinationMidWalkReplansFromWhereItIs) {
    NavAgent& agent = Spawn(Vec3(-5, 0, -5), 2.0f);
    agent.SetDestination(Vec3(5, 0, -5));
    for (int i = 0; i < 60; ++i) scene.Step(kDt);
    const Vec3 here = Position(agent);
    EXPECT_NEAR(here.x, -3.0f, 1e-4f);
    agent.SetDestination(Vec3(-3, 0, 5));  // straight past the box's side
    EXPECT_EQ(agent.destination(), Vec3(-3, 0, 5));
    EXPECT_EQ(agent.path().front(), here);
    EXPECT_EQ(agent.path().size(), 2u);
    EXPECT_GT(FramesToArrive(agent), 0);
    EXPECT_EQ(Position(agent), Vec3(-3, 0, 5));
}

TEST_F(NavAgentTest, WarpMovesAndDropsThePath) {
    NavAgent& agent = Spawn(Vec3(-5, 0, -5), 2.0f);
    // Warp alone already sets the destination to the new spot.
    EXPECT_EQ(agent.destination(), Vec3(-5, 0, -5));
    agent.SetDestination(Vec3(5, 0, -5));
    scene.Step(kDt);
    agent.Warp(Vec3(6, 0, 6));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    scene.Step(kDt);
    EXPECT_EQ(Position(agent), Vec3(6, 0, 6));
}

TEST_F(NavAgentTest, UnreachableDestinationWalksAsNearAsItCanAndStops) {
    // Wall the agent's corner off: a room x, z in [5, 9] with no door.
    NavSurface& surface = scene.navSurface();
    // The walls end at 9.6, and the 0.4 m left to the bounds is too narrow for the agent, so the
    // room is closed.
    surface.AddObstacle({Vec3(7, 0, 4.6f), Vec3(2.6f, 1, 0.2f), 0.0f});
    surface.AddObstacle({Vec3(4.6f, 0, 7), Vec3(0.2f, 1, 2.6f), 0.0f});
    surface.Bake();
    NavAgent& agent = Spawn(Vec3(-5, 0, -5), 4.0f);
    // False reports that the goal is cut off, yet the agent gets a path to the nearest point it
    // can reach and keeps the goal asked for as its destination.
    EXPECT_FALSE(agent.SetDestination(Vec3(7, 0, 7)));
    EXPECT_EQ(agent.destination(), Vec3(7, 0, 7));
    EXPECT_GT(FramesToArrive(agent), 0);
    EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    // Just outside the south wall, below the goal.
    const Vec3 end = Position(agent);
    EXPECT_NEAR(end.x, 7.0f, 0.13f);
    // The wall's south face is at 4.4; less the 0.3 m radius, the end must lie between 3.85 and
    // 4.1.
    EXPECT_LT(end.z, 4.4f - 0.3f);
    EXPECT_GT(end.z, 4.4f - 0.3f - 0.25f);
}

TEST(NavAgentDeterminism, SameSeedSameWalk) {
    const auto run = [] {
        Scene scene(SceneSettings{"nav", 99});
        NavSettings settings;
        scene.navSurface().Configure(settings);
        for (int i = 0; i < 20; ++i) {
            scene.navSurface().AddObstacle(
                {Vec3(scene.random().Range(-25.0f, 25.0f), 0, scene.random().Range(-25.0f, 25.0f)),
                 Vec3(scene.random().Range(0.5f, 3.0f), 1, scene.random().Range(0.5f, 3.0f)),
                 scene.random().Range(0.0f, 90.0f)});
        }
        scene.navSurface().Bake();
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 20; ++i) {
            agents.push_back(&scene.CreateObject("w").AddComponent<NavAgent>());
            agents.back()->Warp(
                Vec3(scene.random().Range(-28.0f, 28.0f), 0, scene.random().Range(-28.0f, 28.0f)));
        }
        std::vector<Vec3> trace;
        for (int frame = 0; frame < 600; ++frame) {
            // New destinations are drawn from the scene's own generator on arrival, so one agent
            // arriving a frame later would change the draws after it and show up in the trace.
            for (NavAgent* a : agents) {
                if (!a->HasPath()) {
                    a->SetDestination(Vec3(scene.random().Range(-28.0f, 28.0f), 0,
                                           scene.random().Range(-28.0f, 28.0f)));
                }
            }
            scene.Step(kDt);
            for (NavAgent* a : agents) trace.push_back(a->transform().Position());
        }
        return trace;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace tw
