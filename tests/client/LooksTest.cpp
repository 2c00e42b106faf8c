/*
 * Checks the registry of looks, the models the game draws by string id, and the builder that bakes
 * them into meshes. The fixture registers all looks into a mesh library of its own for each test.
 * Tests then find a look by id and inspect the vertices behind its mesh handles: whether it has
 * triangles, takes paint, has a see-through part or grows with its fill level. The last two cases
 * cover the order of baked parts and the lookup of an unknown id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LookBuilder.h"
#include "looks/Looks.h"
#include "platform/core/Log.h"

namespace tw {
namespace {

class LooksTest : public ::testing::Test {
protected:
    // Must stay declared above looks: members are initialised in this order, and the registration
    // fills this library.
    MeshLibrary meshes;
    LookRegistry looks = RegisterAllLooks(meshes);

    // Adds up the opaque and see-through meshes, either of which may be absent. Vertices are not
    // shared, so three positions make a triangle.
    std::size_t Triangles(const Look& look) const {
        std::size_t n = 0;
        for (const auto& mesh : {look.opaque, look.clear}) {
            if (mesh) n += meshes.Mesh(*mesh).positions.size() / 3;
        }
        return n;
    }
    // True when at least one vertex carries the full paint weight of 1. The look must have an
    // opaque mesh, as the handle is used unchecked.
    bool Paintable(const Look& look) const {
        const MeshData& mesh = meshes.Mesh(*look.opaque);
        return std::find(mesh.paint.begin(), mesh.paint.end(), 1.0f) != mesh.paint.end();
    }
};

// The ids LOOKS.md documents.
std::vector<std::string> DocumentedIds() {
    // 58 ids are written out; the loops below add 2 signs, 18 producers and stands, 4 cars and 60
    // car parts, 142 in all.
    std::vector<std::string> ids{
        "hall_floor",       "hall_wall",      "walkway",         "door",
        "office",           "office_bubble",  "stand_press",     "stand_press_side",
        "stand_hook",       "stand_hook_arm", "stand_robot_arm", "stand_platform",
        "stand_tester",     "stand_machine",  "stand_spray",     "conveyor",
        "car_body",         "car_chassis",    "car_part_wheels", "car_part_frame",
        "car_part_engine",  "car_part_seats", "car_part_mask",   "spawner",
        "spawner_gold",     "seller",         "seller_fan",      "booth_entrance",
        "booth_departure",  "booth_closed",   "rest_area",       "vending_machine",
        "progress_ring",    "icon_express",   "marker_buy",      "worker",
        "worker_golden",    "emoji_happy",    "emoji_satisfied", "emoji_sad",
        "barrier",          "barrier_arm",    "parking_row",     "parking_ramp",
        "parking_point",    "parking_sign",   "solar_roof",      "solar_cell",
        "solar_cell_dirty", "scenery_tree",   "scenery_crate",   "particle_spark",
        "particle_smoke",   "particle_coin",  "particle_paint",  "particle_confetti",
        "tutorial_hand",    "tutorial_arrow"};
    for (const char* sign : {"booth_entrance_sign", "booth_departure_sign"}) ids.push_back(sign);
    for (int i = 0; i < 9; ++i) {
        ids.push_back("producer_" + std::to_string(i));
        ids.push_back("stand_" + std::to_string(i));
    }
    for (int i = 0; i < 4; ++i) ids.push_back("car_" + std::to_string(i));
    for (const char* part : {"wheels", "frame", "engine", "seats", "mask"}) {
        for (int type = 0; type < 12; ++type) {
            // Types are padded to two digits: type 3 of the wheels is car_part_wheels_03, type 11
            // is car_part_wheels_11.
            ids.push_back(std::string("car_part_") + part + (type < 10 ? "_0" : "_") +
                          std::to_string(type));
        }
    }
    return ids;
}

TEST_F(LooksTest, EveryDocumentedIdDrawsSomething) {
    for (const std::string& id : DocumentedIds()) {
        const Look* look = looks.Find(id);
        // ASSERT rather than EXPECT, since the next line dereferences the pointer.
        ASSERT_NE(look, nullptr) << id;
        EXPECT_GT(Triangles(*look), 0u) << id;
    }
    // Every listed id was found above, so equal counts mean that the registry holds no further
    // one. This relies on the list having no duplicates.
    EXPECT_EQ(looks.Ids().size(), DocumentedIds().size())
        << "a look was added without documenting it";
}

TEST_F(LooksTest, PaintGoesOnTheShellAndTheCarsNotTheChassis) {
    EXPECT_FALSE(Paintable(*looks.Find("car_chassis")));
    EXPECT_TRUE(Paintable(*looks.Find("car_part_frame")));
    EXPECT_TRUE(Paintable(*looks.Find("car_part_mask")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Paintable(*looks.Find("car_" + std::to_string(i)))) << i;
}

TEST_F(LooksTest, ProgressRingFillsSegmentBySegment) {
    const Look& ring = *looks.Find("progress_ring");
    // With fewer than two fills the loop would compare nothing and the test would pass without
    // proof.
    ASSERT_GE(ring.fills.size(), 2u);
    for (std::size_t i = 1; i < ring.fills.size(); ++i) {
        EXPECT_GT(meshes.Mesh(ring.fills[i]).positions.size(),
                  meshes.Mesh(ring.fills[i - 1]).positions.size())
            << i;
    }
}

TEST_F(LooksTest, GlassGoesToTheSeeThroughMesh) {
    EXPECT_TRUE(looks.Find("stand_6")->clear.has_value());  // the paint booth's walls
    EXPECT_FALSE(looks.Find("worker")->clear.has_value());
}

// Drawn from the top down, a pad hides the floor under it from the depth
// test; see-through parts keep the order they blend in.
TEST_F(LooksTest, OpaquePartsAreBakedHighestFirst) {
    // An alpha of 0.4 sends a box to the see-through mesh; the boxes with alpha 1 go to the opaque
    // one.
    const Vec4 glass(0.5f, 0.7f, 0.9f, 0.4f);
    const Look look =
        LookBuilder(meshes)
            .Box(Vec3(0, -0.05f, 0), Vec3(4.0f, 0.1f, 4.0f), Vec4(0.2f, 0.2f, 0.2f, 1))
            .Box(Vec3(0, 0.5f, 0), Vec3(1.0f), glass)
            .Box(Vec3(0, 0.01f, 0), Vec3(2.0f, 0.02f, 2.0f), Vec4(0.9f, 0.9f, 0.9f, 1))
            .Box(Vec3(0, 0.5f, 0), Vec3(0.5f), Vec4(glass.x, glass.y, 0.1f, 0.4f))
            .Ground()
            .Build();
    const MeshData& opaque = meshes.Mesh(*look.opaque);
    // Both opaque boxes have the same number of vertices, so the second one baked starts halfway.
    // The pad's top is at 0.02 and the floor's at 0, which puts the pad first although it was
    // added later.
    const std::size_t half = opaque.colours.size() / 2;
    EXPECT_EQ(opaque.colours.front(), Vec4(0.9f, 0.9f, 0.9f, 1)) << "the pad comes first";
    EXPECT_EQ(opaque.colours[half], Vec4(0.2f, 0.2f, 0.2f, 1));
    const MeshData& clear = meshes.Mesh(*look.clear);
    EXPECT_EQ(clear.colours.front(), glass);
    // The second glass box differs by its blue of 0.1, which shows that it is still last, as
    // added.
    EXPECT_EQ(clear.colours.back().z, 0.1f);
}

TEST_F(LooksTest, UnknownIdDrawsNothingAndIsLoggedOnce) {
    int lines = 0;
    SetLogSink([&](std::string_view, std::string_view line) {
        if (line.find("no_such_look") != std::string_view::npos) ++lines;
    });
    EXPECT_EQ(looks.Find("no_such_look"), nullptr);
    EXPECT_EQ(looks.Find("no_such_look"), nullptr);
    // The sink refers to the local counter, so it is taken out before the test returns.
    SetLogSink({});
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace tw
