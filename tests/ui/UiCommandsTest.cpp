#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "scenes/UiLayoutBuilder.h"
#include "scenes/UiLayoutReader.h"
#include "ui/UiCommands.h"

namespace tw {
namespace {

// A list of ten cards, two in view at a time, each with a buy button.
const char* kList = R"({
  "layer": {"name": "panel_List", "sortOrder": 0, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
  "elements": [{
    "name": "list", "anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "position": [0, 0], "size": [800, 400],
    "image": {"picture": "", "color": "#000000"},
    "scroll": {"content": "content"},
    "children": [{
      "name": "content", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
      "position": [0, 0], "size": [0, 2000],
      "children": [{
        "name": "card", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
        "position": [0, 0], "size": [0, 200], "repeat": {"count": 10, "step": [0, -200]},
        "children": [{
          "name": "button_buy", "anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "position": [0, 0],
          "size": [300, 120], "image": {"picture": "button", "color": "#2AC566"}, "button": {}
        }]
      }]
    }]
  }]
})";

class UiCommandsTest : public ::testing::Test {
protected:
    UiCommandsTest() {
        ui.Build();
        for (int i = 0; i < 10; ++i) {
            const std::string card = "card_" + std::to_string(i);
            ui.Component<UiButton>(card + "/button_buy").onPress.Subscribe(this, [this, i] {
                pressed.push_back(i);
            });
        }
        commands.Wait(0.1);
    }
    ~UiCommandsTest() override { scene.TearDown(); }

    Scene scene;
    UiLayout layout = UiLayoutReader::Read(JsonReader::FromText(kList, "list.json"));
    UiLayoutBuilder ui{scene, layout};
    UiCommands commands{scene};
    std::vector<int> pressed;
};

TEST_F(UiCommandsTest, AButtonOutOfItsListIsScrolledIntoViewAndPressed) {
    for (int card : {8, 0, 9, 1}) {
        const std::string name = "card_" + std::to_string(card) + "/button_buy";
        EXPECT_TRUE(commands.Press(name).ok) << name;
        EXPECT_EQ(pressed.back(), card);
    }
    EXPECT_EQ(pressed.size(), 4u) << "each press reached only its own button";
    EXPECT_TRUE(commands.Press("panel_List/card_5/button_buy").ok) << "by its layer's name too";
    EXPECT_EQ(commands.Press("card_10/button_buy").text,
              "press card_10/button_buy: no such button");
}

TEST_F(UiCommandsTest, ADumpListsTheButtonsInViewOnly) {
    const nlohmann::json dump = nlohmann::json::parse(commands.Dump());
    const nlohmann::json& buttons = dump["layers"]["panel_List"]["buttons"];
    EXPECT_TRUE(buttons.contains("card_0/button_buy"));
    EXPECT_TRUE(buttons.contains("card_1/button_buy"));
    EXPECT_FALSE(buttons.contains("card_5/button_buy")) << "scrolled out of sight";
    EXPECT_FALSE(dump.contains("openedPanelIDX")) << "no window manager in this scene";
}

}  // namespace
}  // namespace tw
