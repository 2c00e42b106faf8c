/*
 * Asks a surface for paths round obstacles, through a door, to goals that are cut off, blocked or
 * out of bounds, and again after a rebake, then checks ends, length, clearance and return value.
 * Tests describe a layout as boxes and pass it to Build, which configures the surface, adds the
 * boxes and bakes, before they call FindPath. Equal descriptions must give identical paths,
 * whatever was searched before.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavTestGeometry.h"

namespace tw {
namespace {

using navtest::Clearance;
using navtest::PathLength;
using navtest::Samples;

// With Room20's 0.25 m cells half a diagonal is 0.177 m, taken as 0.18 below, so paths must keep
// 0.12 m clear. Changing the cell size there means changing that number too.
constexpr float kRadius = 0.3f;
// A walkable cell's centre is at least the radius from an obstacle; a point of
// the cell may be half a diagonal closer.
constexpr float kMinClearance = kRadius - 0.18f;

NavSettings Room20() {
    NavSettings s;
    s.boundsMin = Vec2(-10.0f);
    s.boundsMax = Vec2(10.0f);
    s.cellSize = 0.25f;
    s.agentRadius = kRadius;
    return s;
}

// Sizes are half extents and yaw is in degrees: Box(0, 0, 0.2f, 6) is a wall 0.4 m thick and 12 m
// long.
NavBox Box(float x, float z, float halfX, float halfZ, float yaw = 0.0f) {
    return NavBox{Vec3(x, 0.0f, z), Vec3(halfX, 1.0f, halfZ), yaw};
}

struct Described {
    std::vector<NavBox> obstacles;
    std::vector<NavBox> walkableAreas;
};

void Build(NavSurface& surface, const Described& d, NavSettings settings = Room20()) {
    surface.Configure(settings);
    for (const NavBox& b : d.obstacles) surface.AddObstacle(b);
    for (const NavBox& a : d.walkableAreas) surface.AddWalkableArea(a);
    surface.Bake();
}

struct AroundCase {
    std::string name;
    NavBox obstacle;
    Vec3 from, to;
    float detourLength;  // the axis-aligned way round
    float maxLength;     // the taut way round plus a little
};

class AroundObstacle : public ::testing::TestWithParam<AroundCase> {};

TEST_P(AroundObstacle, GoesRoundNeverInsideAndNearlyTaut) {
    const AroundCase& c = GetParam();
    NavSurface surface;
    Build(surface, {{c.obstacle}, {}});
    std::vector<Vec3> path;
    ASSERT_TRUE(surface.FindPath(c.from, c.to, path));
    EXPECT_EQ(path.front(), c.from);
    EXPECT_EQ(path.back(), c.to);
    EXPECT_GT(path.size(), 2u);
    EXPECT_GE(Clearance(path, {c.obstacle}), kMinClearance);
    EXPECT_LT(PathLength(path), c.detourLength);
    EXPECT_LE(PathLength(path), c.maxLength);
}

// Square's axis-aligned way is 10 m across plus 2.5 m out and 2.5 m back, 15 m; LongWall's is 6 m
// plus twice 6.3 m, 18.6 m. Square's taut way past (-2.3, 2.3) and (2.3, 2.3) is 2 × 3.55 + 4.6 =
// 11.7 m, just under its limit of 12.1 m.
INSTANTIATE_TEST_SUITE_P(Nav, AroundObstacle,
                         ::testing::Values(AroundCase{"Square", Box(0, 0, 2, 2), Vec3(-5, 0, 0),
                                                      Vec3(5, 0, 0), 15.0f, 12.1f},
                                           AroundCase{"Corner", Box(0, 0, 2, 2), Vec3(-4, 0, 0),
                                                      Vec3(0, 0, 4), 8.0f, 6.0f},
                                           AroundCase{"Diamond", Box(0, 0, 1.5f, 1.5f, 45.0f),
                                                      Vec3(-5, 0, -5), Vec3(5, 0, 5), 20.0f, 15.3f},
                                           AroundCase{"LongWall", Box(0, 0, 0.2f, 6),
                                                      Vec3(-3, 0, 0), Vec3(3, 0, 0), 18.6f, 14.9f}),
                         [](const auto& info) { return info.param.name; });

struct DoorCase {
    std::string name;
    Described layout;
};

class ThroughDoor : public ::testing::TestWithParam<DoorCase> {};

// The first box covers z from -10 to 2 and the second from 4 to 10, which leaves the door between
// them.
const std::vector<NavBox> kWallWithDoor = {Box(0, -4, 0.2f, 6), Box(0, 7, 0.2f, 3)};

// Two rooms split at x = 0 with a door at z in [2, 4].
TEST_P(ThroughDoor, CrossesTheWallOnlyThroughTheGap) {
    NavSurface surface;
    Build(surface, GetParam().layout);
    const Vec3 from(-5, 0, -5), to(5, 0, -5);
    std::vector<Vec3> path;
    ASSERT_TRUE(surface.FindPath(from, to, path));
    EXPECT_EQ(path.back(), to);
    int crossings = 0;
    const std::vector<Vec3> samples = Samples(path);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_TRUE(surface.IsWalkable(samples[i])) << samples[i].x << ", " << samples[i].z;
        // A change of sign in x between neighbouring samples is a crossing. Its z must lie between
        // 2.12 and 3.88, the door less the clearance on both sides.
        if (i > 0 && (samples[i - 1].x < 0.0f) != (samples[i].x < 0.0f)) {
            ++crossings;
            EXPECT_GT(samples[i].z, 2.0f + kMinClearance);
            EXPECT_LT(samples[i].z, 4.0f - kMinClearance);
        }
    }
    EXPECT_EQ(crossings, 1);
    // Measured against the wall boxes in both cases, also where the surface was built from
    // walkable areas and knows no obstacle.
    EXPECT_GE(Clearance(path, kWallWithDoor), kMinClearance);
    // Straight to the door's corners, through it and straight on: the taut way
    // round corners kept a radius plus a cell off the wall ends.
    EXPECT_LT(PathLength(path), 2.0f * std::hypot(5.0f - 0.75f, 5.0f + 2.55f) + 1.5f);
}

// In the second layout the rooms end at x = -0.2 and 0.2 while the door piece spans -0.3 to 0.3.
// The 0.1 m overlap on each side joins the three areas into one floor.
INSTANTIATE_TEST_SUITE_P(
    Nav, ThroughDoor,
    ::testing::Values(DoorCase{"WallsAsObstacles", {kWallWithDoor, {}}},
                      // The same wall, as what the rooms and the door leave out.
                      DoorCase{
                          "FloorAsWalkableAreas",
                          {{}, {Box(-5, 0, 4.8f, 10), Box(5, 0, 4.8f, 10), Box(0, 3, 0.3f, 1)}}}),
    [](const auto& info) { return info.param.name; });

TEST(NavSurface, ClearLineIsExactlyTheTwoEnds) {
    NavSurface surface;
    Build(surface, {{Box(0, 0, 1, 1)}, {}});
    const struct {
        Vec3 from, to;
    } cases[] = {
        {Vec3(-5, 0, -5), Vec3(5, 0, -5)},
        {Vec3(-5, 0, 5), Vec3(5, 0, 9)},
        {Vec3(-2, 0, -5), Vec3(-2, 0, 5)},  // 0.7 m beside the box's inflated side
        {Vec3(3, 0, 3), Vec3(3, 0, 3)},
    };
    for (const auto& c : cases) {
        std::vector<Vec3> path;
        ASSERT_TRUE(surface.FindPath(c.from, c.to, path));
        // The ends come back exactly as given, not moved to cell centres, and equal ends still
        // give two points.
        EXPECT_EQ(path, (std::vector<Vec3>{c.from, c.to}));
    }
}

TEST(NavSurface, PointsLieOnTheGroundAndOpenGroundIsStraight) {
    NavSurface unbaked;
    std::vector<Vec3> path;
    // Before a bake the ground counts as open and without bounds; the heights passed in are
    // replaced by the ground height.
    EXPECT_TRUE(unbaked.FindPath(Vec3(1, 2, 3), Vec3(40, 5, -40), path));
    EXPECT_EQ(path, (std::vector<Vec3>{Vec3(1, 0, 3), Vec3(40, 0, -40)}));

    NavSurface raised;
    NavSettings settings = Room20();
    settings.groundHeight = 0.5f;
    Build(raised, {{Box(0, 0, 2, 2)}, {}}, settings);
    ASSERT_TRUE(raised.FindPath(Vec3(-5, 0, 0), Vec3(5, 3, 0), path));
    for (const Vec3& p : path) EXPECT_EQ(p.y, 0.5f);
}

TEST(NavSurface, UnreachableGoalLeadsToTheNearestReachablePoint) {
    NavSurface surface;
    // A closed box room round (5, 5), 3 m inside, walls 0.2 thick.
    Build(surface, {{Box(5, 3.3f, 1.7f, 0.2f), Box(5, 6.7f, 1.7f, 0.2f), Box(3.3f, 5, 0.2f, 1.7f),
                     Box(6.7f, 5, 0.2f, 1.7f)},
                    {}});
    // The goal stands on free floor inside the room, so it is cut off rather than blocked.
    // FindPath then returns false but still fills the path.
    const Vec3 from(-5, 0, -5), goal(5.5f, 0, 3.9f);
    std::vector<Vec3> path;
    EXPECT_FALSE(surface.FindPath(from, goal, path));
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), from);
    // Outside the south wall, straight below the goal.
    EXPECT_NEAR(path.back().x, goal.x, 0.2f);
    EXPECT_LT(path.back().z, 3.1f - kRadius + 0.01f);
    EXPECT_GT(path.back().z, 3.1f - kRadius - 0.3f);
    std::vector<Vec3> back;
    // The end must belong to the start's own floor, so the walk back from it succeeds.
    EXPECT_TRUE(surface.FindPath(path.back(), from, back));
}

TEST(NavSurface, SurfaceWithoutFloorGivesNoPath) {
    NavSurface surface;
    Build(surface, {{Box(0, 0, 11, 11)}, {}});
    // Filled beforehand, so the empty result shows that the old points are cleared when there is
    // no floor to walk on.
    std::vector<Vec3> path{Vec3(1)};
    EXPECT_FALSE(surface.FindPath(Vec3(-5, 0, 0), Vec3(5, 0, 0), path));
    EXPECT_TRUE(path.empty());
}

struct SnapCase {
    std::string name;
    Vec3 from, to;
    bool startSnaps;  // otherwise the goal does
};

class SnapsOutOfObstacle : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapsOutOfObstacle, ToTheNearestWalkableCell) {
    const SnapCase& c = GetParam();
    const NavBox machine = Box(0, 0, 1, 2);
    NavSurface surface;
    Build(surface, {{machine}, {}});
    std::vector<Vec3> path;
    ASSERT_TRUE(surface.FindPath(c.from, c.to, path));
    EXPECT_EQ(path.front(), c.from);
    // A blocked start stays in the path as its first point, followed by the snapped one. A blocked
    // goal is replaced: the path ends at the snapped point.
    const Vec3 snapped = c.startSnaps ? path[1] : path.back();
    const Vec3 inside = c.startSnaps ? c.from : c.to;
    EXPECT_TRUE(surface.IsWalkable(snapped));
    // The nearest way out of the box from (0.6, 0.5) is through its +x side.
    EXPECT_GE(snapped.x, 1.0f + kMinClearance);
    EXPECT_LE(snapped.x, 1.0f + kRadius + 0.25f);
    EXPECT_NEAR(snapped.z, inside.z, 0.25f);
    // A start inside the box has no clearance to keep, so it is left out; in the goal cases the
    // snapped end, checked above, is left out instead.
    const std::vector<Vec3> rest(path.begin() + (c.startSnaps ? 1 : 0),
                                 path.end() - (c.startSnaps ? 0 : 1));
    EXPECT_GE(Clearance(rest, {machine}), kMinClearance);
}

INSTANTIATE_TEST_SUITE_P(
    Nav, SnapsOutOfObstacle,
    ::testing::Values(SnapCase{"Start", Vec3(0.6f, 0, 0.5f), Vec3(-5, 0, 6), true},
                      SnapCase{"Goal", Vec3(-5, 0, 6), Vec3(0.6f, 0, 0.5f), false},
                      SnapCase{"GoalFromBehind", Vec3(6, 0, -6), Vec3(0.6f, 0, 0.5f), false}),
    [](const auto& info) { return info.param.name; });

TEST(NavSurface, GoalOutsideTheBoundsSnapsInside) {
    NavSurface surface;
    Build(surface, {});
    std::vector<Vec3> path;
    // A goal beyond the bounds is moved inside and still counts as reached, unlike one that is
    // walled off.
    ASSERT_TRUE(surface.FindPath(Vec3(0), Vec3(25, 0, 0), path));
    EXPECT_TRUE(surface.IsWalkable(path.back()));
    EXPECT_GT(path.back().x, 10.0f - kRadius - 0.3f);
    EXPECT_EQ(path.size(), 2u);
}

Described Scatter(std::uint64_t seed, int count) {
    Random random(seed);
    Described d;
    for (int i = 0; i < count; ++i) {
        d.obstacles.push_back(Box(random.Range(-9.0f, 9.0f), random.Range(-9.0f, 9.0f),
                                  random.Range(0.2f, 1.5f), random.Range(0.2f, 1.5f),
                                  random.Range(0.0f, 90.0f)));
    }
    return d;
}

Vec3 RandomFloorPoint(const NavSurface& surface, Random& random) {
    // Draws until a point is walkable, so the surface must have floor within 9.5 m of the centre
    // or this doesn't return.
    while (true) {
        const Vec3 p(random.Range(-9.5f, 9.5f), 0.0f, random.Range(-9.5f, 9.5f));
        if (surface.IsWalkable(p)) return p;
    }
}

TEST(NavSurface, SameDescriptionSamePaths) {
    const Described layout = Scatter(7, 30);
    NavSurface a, b;
    Build(a, layout);
    Build(b, layout);
    Random random(11);
    std::vector<std::pair<Vec3, Vec3>> queries;
    std::vector<std::vector<Vec3>> first;
    for (int i = 0; i < 60; ++i) {
        const Vec3 from = RandomFloorPoint(a, random), to = RandomFloorPoint(a, random);
        std::vector<Vec3> pa, pb;
        EXPECT_EQ(a.FindPath(from, to, pa), b.FindPath(from, to, pb));
        EXPECT_EQ(pa, pb);
        EXPECT_GE(Clearance(pa, layout.obstacles), kMinClearance);
        queries.emplace_back(from, to);
        first.push_back(pa);
    }
    // Again on the same surface, after all the searches in between.
    for (std::size_t i = 0; i < queries.size(); ++i) {
        std::vector<Vec3> path;
        a.FindPath(queries[i].first, queries[i].second, path);
        EXPECT_EQ(path, first[i]);
    }
}

// Walks between fixed places on both sides of a wall, from starts scattered
// within a cell of them, reuse the routes found before: each path is the one
// a surface that never searched gives, also after a rebake closes the way
// round the wall's top end.
TEST(NavSurface, KeptRoutesGiveTheSamePathsAsAFreshSurface) {
    Described layout{{Box(0, 0, 0.5f, 6)}, {}};
    NavSurface warm;
    Build(warm, layout);
    Random random(5);
    const Vec3 places[] = {Vec3(-6, 0, -3), Vec3(6, 0, 3), Vec3(-6, 0, 5), Vec3(6, 0, -5)};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 24; ++i) {
            const Vec3 from =
                places[i % 4] + Vec3(random.Range(-0.1f, 0.1f), 0.0f, random.Range(-0.1f, 0.1f));
            // The goal is one or three places on from the start, by turns of four walks: i = 0
            // goes from 0 to 1, i = 4 from 0 to 3. An odd offset leads across the wall, and 24
            // walks repeat each of the eight pairs three times.
            const Vec3 to = places[(i + 1 + 2 * (i / 4 % 2)) % 4];
            NavSurface cold;
            Build(cold, layout);
            std::vector<Vec3> kept, fresh;
            EXPECT_EQ(warm.FindPath(from, to, kept), cold.FindPath(from, to, fresh));
            EXPECT_EQ(kept, fresh) << "round " << round << ", walk " << i;
        }
        // The new box covers z from 5.8 to 10.2, overlapping the wall's end at 6 and the bounds,
        // so only the way round the bottom is left. It goes into the layout as well, so that the
        // cold surfaces of the next round match the warm one.
        layout.obstacles.push_back(Box(0, 8, 0.5f, 2.2f));
        warm.AddObstacle(layout.obstacles.back());
        warm.Bake();
    }
}

TEST(NavSurface, RebakeSeesNewObstacles) {
    NavSurface surface;
    Build(surface, {});
    std::vector<Vec3> path;
    surface.FindPath(Vec3(-5, 0, 0), Vec3(5, 0, 0), path);
    EXPECT_EQ(path.size(), 2u);
    surface.AddObstacle(Box(0, 0, 1, 1));
    surface.Bake();
    surface.FindPath(Vec3(-5, 0, 0), Vec3(5, 0, 0), path);
    EXPECT_GT(path.size(), 2u);
}

TEST(NavSurface, BakeRejectsSettingsThatMakeNoGrid) {
    // Changes one field of settings that do bake, so each entry is rejected for a single reason.
    const auto with = [](auto change) {
        NavSettings s = Room20();
        change(s);
        return s;
    };
    const NavSettings bad[] = {
        with([](NavSettings& s) { s.cellSize = 0.0f; }),
        with([](NavSettings& s) { s.cellSize = -1.0f; }),
        with([](NavSettings& s) { s.agentRadius = -0.1f; }),
        with([](NavSettings& s) { s.boundsMax.x = s.boundsMin.x; }),
        with([](NavSettings& s) { s.cellSize = 0.001f; }),  // 400 million cells
    };
    for (const NavSettings& s : bad) {
        NavSurface surface;
        surface.Configure(s);
        // Configure accepts the settings without complaint; the error comes from Bake.
        EXPECT_THROW(surface.Bake(), std::invalid_argument);
    }
}

}  // namespace
}  // namespace tw
