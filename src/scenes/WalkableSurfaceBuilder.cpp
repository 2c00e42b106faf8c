/*
 * Turns the scene layout into navigation boxes and hands them to a NavSurface. Build passes the
 * settings first, then the floor areas, then the list gathered by Obstacles, and bakes last. The
 * layout is held by reference, so it must outlive the builder.
 */
#include "scenes/WalkableSurfaceBuilder.h"

#include <cmath>

#include "platform/nav/NavSurface.h"

namespace tw {

namespace {

NavBox ToNav(const SceneLayout::Box& box) { return {box.centre, box.halfExtents, box.yaw}; }

// The layout box given in a frame at `pose`, placed in the world.
NavBox Placed(const SceneLayout::Box& local, const SceneLayout::Pose& pose) {
    // The centre turns with the pose before it is added, so an off-centre footprint stays on the
    // same side of its stand at any yaw.
    const Vec3 offset = EulerDegrees(Vec3(0.0f, pose.yaw, 0.0f)) * local.centre;
    return {pose.position + offset, local.halfExtents, pose.yaw + local.yaw};
}

// The floor strip under a belt between two points, reaching `half` past both.
NavBox Strip(Vec3 a, Vec3 b, float half) {
    const Vec2 d(b.x - a.x, b.z - a.z);
    const float length = glm::length(d);
    // Yaw is measured from +z towards +x, because the length lies on the box's z axis. From
    // (0,0,0) to (0,0,4) with half 0.5 the yaw is 0, the centre z 2 and the half length 2.5, which
    // covers z from -0.5 to 4.5.
    const float yaw = glm::degrees(std::atan2(d.x, d.y));
    return {(a + b) * 0.5f, Vec3(half, 1.0f, length * 0.5f + half), yaw};
}

}  // namespace

void WalkableSurfaceBuilder::Build(NavSurface& surface) const {
    const SceneLayout::Nav& nav = layout_.nav;
    NavSettings settings;
    settings.boundsMin = nav.boundsMin;
    settings.boundsMax = nav.boundsMax;
    settings.cellSize = nav.cellSize;
    settings.agentRadius = nav.agentRadius;
    surface.Configure(settings);
    for (const SceneLayout::Box& area : nav.walkable) surface.AddWalkableArea(ToNav(area));
    for (const NavBox& box : Obstacles()) surface.AddObstacle(box);
    surface.Bake();
}

std::vector<NavBox> WalkableSurfaceBuilder::Obstacles() const {
    std::vector<NavBox> out;
    for (const SceneLayout::Box& box : layout_.nav.obstacles) out.push_back(ToNav(box));
    AddStands(out);
    AddBelts(out);
    AddStations(out);
    return out;
}

void WalkableSurfaceBuilder::AddStands(std::vector<NavBox>& out) const {
    for (int p = 0; p < SceneLayout::kProducers; ++p) {
        // Producer 0 has a footprint of its own; the others share one.
        const SceneLayout::Box& footprint =
            p == 0 ? layout_.stands.press.footprint : layout_.stands.footprint;
        for (const SceneLayout::Line& line : layout_.producers[static_cast<std::size_t>(p)].lines) {
            out.push_back(Placed(footprint, line.stand));
        }
    }
}

// A belt that rises above head height blocks the floor only where it is lower.
void WalkableSurfaceBuilder::AddBelts(std::vector<NavBox>& out) const {
    const float top = layout_.nav.overheadHeight;
    const float half = layout_.nav.beltHalfWidth;
    for (const SceneLayout::Segment& s : layout_.segments) {
        Vec3 a = s.start, b = s.end;
        if (a.y >= top && b.y >= top) continue;
        // After the swap `a` is the end below top, so the division that follows cannot be by zero.
        // With top 2, a.y 1 and b.y 3 the factor is 0.5 and the belt is cut at its midpoint.
        if (a.y >= top) std::swap(a, b);
        if (b.y > top) b = a + (b - a) * ((top - a.y) / (b.y - a.y));
        out.push_back(Strip(a, b, half));
    }
}

void WalkableSurfaceBuilder::AddStations(std::vector<NavBox>& out) const {
    // The cabin centre is taken as it stands, without the turn Placed applies; the pose gives only
    // the yaw.
    const auto cabin = [&](const SceneLayout::Booth& booth) {
        out.push_back({booth.cabin, layout_.booths.cabinHalfExtents, booth.pose.yaw});
    };
    for (const SceneLayout::Booth& booth : layout_.booths.entrances) cabin(booth);
    for (const SceneLayout::Booth& booth : layout_.booths.departures) cabin(booth);
    for (const SceneLayout::RestArea& area : layout_.restAreas.areas) {
        for (const SceneLayout::Pose& machine : area.machines) {
            out.push_back({machine.position, layout_.restAreas.machineHalfExtents, machine.yaw});
        }
    }
}

}  // namespace tw
