#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/UiLabel.h"

namespace tw {
namespace {

// Labels over the factory (a sale's amount) belong to no layer: listed for
// drawing while shown, never laid out or hit.
TEST(UiWorldLabels, LabelsOutsideEveryLayerAreListedWhileShown) {
    UiTestScene ui;
    GameObject& seller = ui.scene.CreateObject("seller");
    GameObject& amount = ui.scene.CreateObject("amount", &seller);
    UiLabel& world = amount.AddComponent<UiLabel>();
    ui.Element("hud_text").AddComponent<UiLabel>();
    UiCanvas& canvas = ui.scene.ui();
    EXPECT_EQ(canvas.WorldLabels(), std::vector<UiLabel*>{&world});
    EXPECT_TRUE(canvas.HitTest(Vec2(540, 960)).size() == 1u);  // only the layer's label

    amount.SetActive(false);
    EXPECT_TRUE(canvas.WorldLabels().empty());
    amount.SetActive(true);
    EXPECT_EQ(canvas.WorldLabels(), std::vector<UiLabel*>{&world});
    // Its machine moved under a layer: no longer over the factory (and not laid out: no rect).
    seller.transform().SetParent(&ui.layer->transform());
    EXPECT_TRUE(canvas.WorldLabels().empty());
    seller.transform().SetParent(nullptr);
    EXPECT_EQ(canvas.WorldLabels(), std::vector<UiLabel*>{&world});
    // Moved under a layer, it is laid out with it instead.
    amount.transform().SetParent(&ui.layer->transform());
    EXPECT_TRUE(canvas.WorldLabels().empty());
}

}  // namespace
}  // namespace tw
