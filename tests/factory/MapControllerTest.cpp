/*
 * Checks how the map controller arranges parts of the scene: a wall stretched between two corners,
 * fields looked up by name, and a seller moved together with its label. The fixture gives each
 * test a fresh scene with one controller. Tests place plain objects, hand them over as arguments
 * or through the controller's fields, call it directly and read the transforms back; no frame is
 * stepped, so the result must be there as soon as the call returns.
 */
#include <gtest/gtest.h>

#include "factory/MapController.h"
#include "platform/scene/Scene.h"

namespace tw {
namespace {

class MapControllerTest : public ::testing::Test {
protected:
    GameObject& Point(const std::string& name, Vec3 at) {
        GameObject& point = scene.CreateObject(name);
        point.transform().SetLocalPosition(at);
        return point;
    }

    Scene scene;
    // Created through scene, so it must stay declared after it: members are initialised in
    // declaration order.
    MapController& map = scene.CreateObject("Map").AddComponent<MapController>();
};

TEST_F(MapControllerTest, WallSpansTwoCornersAtItsOwnHeight) {
    GameObject& wall = Point("wall", Vec3(0.0f, 1.4f, 0.0f));
    const Quat turned = EulerDegrees(Vec3(-90.0f, 90.0f, 0.0f));
    wall.transform().SetLocalRotation(turned);
    map.TransformWall(Point("a", Vec3(-6.0f, 0.0f, 24.0f)), Point("b", Vec3(20.0f, 3.0f, 24.0f)),
                      wall);
    // The corners lie 26 apart in x (-6 to 20), giving a length scale of 100 * 26 + 19 = 2619. The
    // middle is x = 7, and y stays at the wall's own 1.4 although one corner is at height 3.
    EXPECT_EQ(wall.transform().localScale(), Vec3(100.0f, 100.0f * 26.0f + 19.0f, 140.0f));
    EXPECT_EQ(wall.transform().Position(), Vec3(7.0f, 1.4f, 24.0f));
    EXPECT_EQ(wall.transform().localRotation(), turned);
}

TEST_F(MapControllerTest, EveryPresetAndPieceNameBindsItsOwnField) {
    for (const std::string& name : MapController::PresetNames())
        ASSERT_NE(map.Preset(name), nullptr);
    EXPECT_EQ(map.Preset("tr_corner_BL_4"), &map.tr_corner_BL_4);
    EXPECT_EQ(map.Preset("tr_front_walkPath_left_1"), &map.tr_front_walkPath_left_1);
    EXPECT_EQ(map.Piece("walkPath_front_left"), &map.walkPath_front_left);
    EXPECT_EQ(map.Preset("wall_back"), nullptr);
    EXPECT_EQ(MapController::PresetNames().size(), 43u);
    EXPECT_EQ(MapController::PieceNames().size(), 12u);
}

struct LabelCase {
    int idx;
    int place;  // -1: the label keeps its position
};

TEST_F(MapControllerTest, SellerGoesToItsPlaceAndItsLabelToTheTabledPlace) {
    GameObject& seller = Point("seller", Vec3(0.0f));
    GameObject& label = Point("label", Vec3(50.0f, 0.0f, 0.0f));
    map.carProdSeller = seller;
    map.carProdSeller_text = label;
    for (int p = 0; p < 9; ++p) {
        GameObject& place = Point("place", Vec3(p, 0.0f, 10.0f));
        place.transform().SetLocalRotation(EulerDegrees(Vec3(0.0f, 10.0f * p, 0.0f)));
        map.carProdSeller_targets.push_back(place);
    }
    // Anchor i stands at height i, so a case's place can be compared directly with the label's y.
    for (int i = 0; i < 4; ++i)
        map.carProdSeller_textTargets.push_back(Point("anchor", Vec3(0, i, 0)));
    const LabelCase cases[] = {{0, -1}, {1, 0}, {2, 1}, {3, 3}, {4, 3},
                               {5, 0},  {6, 0}, {7, 3}, {8, 3}};
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.idx);
        // Put back before each case; otherwise index 0, which must leave the label alone, could
        // not be told from a move.
        label.transform().SetLocalPosition(Vec3(50.0f, 0.0f, 0.0f));
        map.PlaceSeller(c.idx);
        EXPECT_EQ(seller.transform().Position(), Vec3(c.idx, 0.0f, 10.0f));
        EXPECT_LT(glm::distance(glm::eulerAngles(seller.transform().Rotation()),
                                glm::eulerAngles(EulerDegrees(Vec3(0.0f, 10.0f * c.idx, 0.0f)))),
                  1e-4f);
        const Vec3 expected = c.place < 0 ? Vec3(50.0f, 0.0f, 0.0f) : Vec3(0.0f, c.place, 0.0f);
        EXPECT_EQ(label.transform().Position(), expected);
        const Quat turned = EulerDegrees(Vec3(35.0f, 45.0f, 0.0f));
        EXPECT_NEAR(glm::dot(label.transform().Rotation(), turned), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace tw
