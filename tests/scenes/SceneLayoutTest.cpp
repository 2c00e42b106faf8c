// The shipped layout as geometry: the belts a body rides from each press line
// to the end of the hall, and where stands, sellers and spawners lie on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/core/Paths.h"
#include "scenes/SceneLayoutReader.h"

namespace tw {
namespace {

Vec2 Flat(Vec3 v) { return Vec2(v.x, v.z); }

struct Road {
    std::vector<const SceneLayout::Segment*> segments;
    std::vector<float> startsAt;  // road distance of each segment's start
};

// Distance of p from the segment's centre line and how far along it p lies.
std::pair<float, float> Project(const SceneLayout::Segment& s, Vec2 p) {
    const Vec2 a = Flat(s.start), b = Flat(s.end);
    const float length = glm::distance(a, b);
    const float t = std::clamp(glm::dot(p - a, b - a) / (length * length), 0.0f, 1.0f);
    return {glm::distance(p, a + (b - a) * t), t * glm::length(Vec3(s.end - s.start))};
}

// A body leaves a segment at its end; the next belt is the one whose centre
// line passes under that end and still leads somewhere.
Road RideFrom(const SceneLayout& layout, const SceneLayout::Segment& first) {
    Road road;
    const SceneLayout::Segment* at = &first;
    float distance = 0.0f;
    while (at != nullptr) {
        road.segments.push_back(at);
        road.startsAt.push_back(distance);
        const float end = distance + glm::length(Vec3(at->end - at->start));
        const SceneLayout::Segment* next = nullptr;
        for (const SceneLayout::Segment& s : layout.segments) {
            const bool ridden =
                std::find(road.segments.begin(), road.segments.end(), &s) != road.segments.end();
            const auto [off, t] = Project(s, Flat(at->end));
            if (!ridden && off < 0.15f && glm::distance(Flat(s.end), Flat(at->end)) > 0.5f) {
                next = &s;
                distance = end - t;  // joins the next belt part way along
            }
        }
        at = next;
    }
    return road;
}

// Where the road passes within 5 cm of the point: distance along the road and
// the segment there.
std::optional<std::pair<float, const SceneLayout::Segment*>> Locate(const Road& road, Vec3 point) {
    for (std::size_t i = 0; i < road.segments.size(); ++i) {
        const auto [off, t] = Project(*road.segments[i], Flat(point));
        if (off < 0.05f) return std::make_pair(road.startsAt[i] + t, road.segments[i]);
    }
    return std::nullopt;
}

class SceneLayoutTest : public ::testing::Test {
protected:
    SceneLayout layout = SceneLayoutReader::Load(DataPath("scene"));

    const SceneLayout::Segment& Feeder(int line) const {
        return *std::find_if(layout.segments.begin(), layout.segments.end(),
                             [line](const auto& s) { return s.line == line; });
    }
};

// Every press line's bodies pass every stand of producers 1..8 in index order,
// each seller place right after its producer's stands and before the next
// producer's, on belts shown with that producer.
TEST_F(SceneLayoutTest, EveryPressLineReachesEveryStandInProducerOrder) {
    for (int line = 0; line < SceneLayout::kLines; ++line) {
        SCOPED_TRACE("press line " + std::to_string(line));
        const Road road = RideFrom(layout, Feeder(line));
        const auto press = Locate(road, layout.producers[0].lines[line].stand.position);
        ASSERT_TRUE(press.has_value());
        float previous = press->first;
        for (int p = 0; p < SceneLayout::kProducers; ++p) {
            SCOPED_TRACE("producer " + std::to_string(p));
            float last = previous;
            for (int k = 0; p > 0 && k < SceneLayout::kLines; ++k) {
                const auto stand = Locate(road, layout.producers[p].lines[k].stand.position);
                ASSERT_TRUE(stand.has_value()) << "line " << k << " is off the road";
                EXPECT_GT(stand->first, previous);
                EXPECT_EQ(stand->second->producer, p);
                last = std::max(last, stand->first);
            }
            const auto seller = Locate(road, layout.seller.places[p].position);
            ASSERT_TRUE(seller.has_value());
            EXPECT_GT(seller->first, last);
            previous = seller->first;
        }
    }
}

// A held body must stay clear of its belt's ends: reaching one drops it from
// the belt, and nothing would pick it up again.
TEST_F(SceneLayoutTest, StandsLieWellInsideTheirBelt) {
    for (int p = 0; p < SceneLayout::kProducers; ++p) {
        for (int k = 0; k < SceneLayout::kLines; ++k) {
            const Vec3 at = layout.producers[p].lines[k].stand.position;
            const auto on =
                std::find_if(layout.segments.begin(), layout.segments.end(),
                             [&](const auto& s) { return Project(s, Flat(at)).first < 0.05f; });
            ASSERT_NE(on, layout.segments.end()) << p << "/" << k;
            const float along = Project(*on, Flat(at)).second;
            const float length = glm::length(Vec3(on->end - on->start));
            EXPECT_GT(along, 1.0f) << p << "/" << k;
            EXPECT_GT(length - along, 1.0f) << p << "/" << k;
        }
    }
}

// The next body of a press line appears when the pressed one is pushed out;
// it must reach the press's volume only after the back press is back, even on
// the fastest belt (6 m/s), or the press would never take it.
TEST_F(SceneLayoutTest, NewBodyReachesThePressAfterItIsFree) {
    const SceneLayout::Press& press = layout.stands.press;
    const float stroke = press.press_back_pos_0.x - press.press_back_pos_1.x + 0.01f;
    const float backPressReturns = stroke / press.movePressBackFrontSpeed;
    const float twoFrames = 2.0f / 60.0f;
    for (int k = 0; k < SceneLayout::kLines; ++k) {
        const SceneLayout::Line& line = layout.producers[0].lines[k];
        const float entry = line.stand.position.x + press.triggerHalfExtents.x +
                            layout.templates.bodyColliderRadius;
        const float travel = line.spawner.x - entry;
        EXPECT_GT(travel / 6.0f, backPressReturns + twoFrames) << "line " << k;
        EXPECT_LT(Project(Feeder(k), Flat(line.spawner)).first, 0.05f);
    }
}

}  // namespace
}  // namespace tw
