/*
 * Drives UiCommands against scenes built from JSON layouts, going through the same reader and
 * builder for each. Every button gets a handler that records its press, so a test can compare the
 * text a command returns with the button that was really reached. One fixture has a scrolling
 * list, for scrolling and dumping; the other has three overlapping layers, for name lookup,
 * covering and visibility.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// The members are built in declaration order and each needs those above it: ui takes the scene and
// the layout, commands the scene. The constructor body then builds the objects and subscribes to
// their buttons.
class UiCommandsTest : public ::testing::Test {
protected:
    UiCommandsTest() {
        ui.Build();
        for (int i = 0; i < 10; ++i) {
            const std::string card = "card_" + std::to_string(i);
            // All ten buttons are called button_buy, so the card's name is needed to tell them
            // apart.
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

// The view is 400 high and a card 200, so cards 0 and 1 fill it at the start. Card 8 begins 1600
// down the content and must be scrolled to. The order 8, 0, 9, 1 then forces a scroll up, down and
// up again.
TEST_F(UiCommandsTest, AButtonOutOfItsListIsScrolledIntoViewAndPressed) {
    for (int card : {8, 0, 9, 1}) {
        const std::string name = "card_" + std::to_string(card) + "/button_buy";
        EXPECT_TRUE(commands.Press(name).ok) << name;
        EXPECT_EQ(pressed.back(), card);
    }
    EXPECT_EQ(pressed.size(), 4u) << "each press reached only its own button";
    // This press comes after the count of four, which it would otherwise raise to five.
    EXPECT_TRUE(commands.Press("panel_List/card_5/button_buy").ok) << "by its layer's name too";
    // A count of 10 gives card_0 to card_9, so card_10 is the first name past the end.
    EXPECT_EQ(commands.Press("card_10/button_buy").text,
              "press card_10/button_buy: no such button");
}

TEST_F(UiCommandsTest, ADumpListsTheButtonsInViewOnly) {
    const nlohmann::json dump = nlohmann::json::parse(commands.Dump());
    const nlohmann::json& buttons = dump["layers"]["panel_List"]["buttons"];
    EXPECT_TRUE(buttons.contains("card_0/button_buy"));
    EXPECT_TRUE(buttons.contains("card_1/button_buy"));
    // Card 5 spans 1000 to 1200 of the content, while the unscrolled view shows 0 to 400.
    EXPECT_FALSE(buttons.contains("card_5/button_buy")) << "scrolled out of sight";
    EXPECT_FALSE(dump.contains("openedPanelIDX")) << "no window manager in this scene";
}

using Json = nlohmann::json;

// Makes one 200 by 120 button element, with x and y as the offset of its centre from the middle of
// its parent.
Json Box(const std::string& name, int x, int y) {
    return {{"name", name},
            {"anchor", {0.5, 0.5}},
            {"pivot", {0.5, 0.5}},
            {"position", {x, y}},
            {"size", {200, 120}},
            {"button", Json::object()},
            {"image", {{"picture", ""}, {"color", "#2AC566"}}}};
}

// A layer with a button_same and a button_own, on the left (side -1) or the right (1).
Json Layer(const std::string& name, int sortOrder, int side) {
    // With side -1 the buttons are centred on (-300, 0) and (0, -500), with side 1 on (300, 0) and
    // (0, 500). Two layers given the same side therefore overlap exactly.
    return {{"layer",
             {{"name", name},
              {"sortOrder", sortOrder},
              {"referenceResolution", {1080, 1920}},
              {"matchWidthOrHeight", 0}}},
            {"elements", {Box("button_same", side * 300, 0), Box("button_own", 0, side * 500)}}};
}

// Three layers made in the order Back, Front, Faded and drawn Back, Faded,
// Front. Back's buttons lie apart from the others, Faded's under Front's.
// Back's button_off is inactive, Faded's button_ghost lies under a
// see-through group, its button_far off the window to the left (where a
// panel's content waits before it slides in).
class UiCommandsLookupTest : public ::testing::Test {
protected:
    UiCommandsLookupTest() {
        Json back = Layer("panel_Back", -10, -1);
        Json off = Box("button_off", 0, 0);
        off["active"] = false;
        back["elements"].push_back(off);
        // 200 wide and centred on -1500, it spans -1600 to -1400, while a layer 1080 wide ends at
        // -540.
        back["elements"].push_back(Box("button_far", -1500, 0));
        Json faded = Layer("panel_Faded", 0, 1);
        Json content = Box("content", 0, 0);
        // Without its button entry the box is a mere container, whose group with alpha 0 hides
        // what lies inside.
        content.erase("button");
        content["group"] = {{"alpha", 0}, {"interactable", true}, {"blocksRaycasts", true}};
        content["children"] = {Box("button_ghost", 0, 0)};
        faded["elements"].push_back(content);
        for (const Json& layer : {back, Layer("panel_Front", 20, 1), faded})
            layouts.push_back(UiLayoutReader::Read(JsonReader::FromText(layer.dump(), "l.json")));
        for (const UiLayout& layout : layouts) UiLayoutBuilder(scene, layout).Build();
        scene.ForEachObject([this](GameObject& o) {
            if (auto* button = o.GetComponent<UiButton>()) {
                // The label has the form the test table expects, parent/button. It is copied into
                // the handler, so renaming an object later does not change what its press records.
                const std::string name = o.transform().Parent()->gameObject().name + "/" + o.name;
                button->onPress.Subscribe(this, [this, name] { pressed = name; });
            }
        });
        commands.Wait(0.1);
    }
    ~UiCommandsLookupTest() override { scene.TearDown(); }

    Scene scene;
    std::vector<UiLayout> layouts;
    UiCommands commands{scene};
    std::string pressed;
};

// A bare name held by several layers goes to the one in front, while a layer's name picks that
// layer even if its button is covered. The prefix must be the layer's whole name: "anel_Back" and
// "Back" find nothing, though both are endings of panel_Back.
TEST_F(UiCommandsLookupTest, AButtonIsFoundByItsNameOrWithItsLayer) {
    struct Case {
        const char* name;
        const char* result;
        const char* pressed;  // "" when nothing is
    };
    const Case cases[] = {
        {"button_same", "pressed", "panel_Front/button_same"},  // the one in front
        {"panel_Back/button_same", "pressed", "panel_Back/button_same"},
        {"panel_Back/button_own", "pressed", "panel_Back/button_own"},
        {"panel_Faded/button_same", "covered by panel_Front/button_same", ""},
        {"anel_Back/button_same", "no such button", ""},
        {"Back/button_same", "no such button", ""},
        {"button_off", "not shown", ""},
        {"panel_Back/button_off", "not shown", ""},
        {"button_ghost", "not shown", ""},
        {"button_none", "no such button", ""},
        {"button_far", "not on the screen", ""},  // the hit test alone would take it
    };
    for (const Case& c : cases) {
        // Handlers write only on a press, so without this a refused command would still show the
        // button of an earlier row.
        pressed.clear();
        EXPECT_EQ(commands.Press(c.name).text, std::string("press ") + c.name + ": " + c.result);
        EXPECT_EQ(pressed, c.pressed) << c.name;
    }
}

// Asked again and again, a hidden button's name follows the scene: renamed or
// destroyed, it is no longer found.
TEST_F(UiCommandsLookupTest, AHiddenButtonIsToldFromOneThatHasGone) {
    // The reference is taken once and serves through both renames; it must not be used after the
    // Destroy below.
    GameObject& off = *scene.Find("button_off");
    EXPECT_EQ(commands.Press("button_off").text, "press button_off: not shown");
    off.name = "button_renamed";
    EXPECT_EQ(commands.Press("button_off").text, "press button_off: no such button");
    off.name = "button_off";
    EXPECT_EQ(commands.Press("button_off").text, "press button_off: not shown");
    scene.Destroy(off);
    // Lets frames run after Destroy before the name is asked for again.
    commands.Wait(0.1);
    EXPECT_EQ(commands.Press("button_off").text, "press button_off: no such button");
}

// Sorting by draw order would put panel_Faded before panel_Front. Hidden layers drop out of the
// list, and with none left the text is "no panel", not an empty string.
TEST_F(UiCommandsLookupTest, ShownPanelsAreListedInTheOrderTheyWereMade) {
    EXPECT_EQ(commands.ShownPanels(), "panel_Back panel_Front panel_Faded");
    scene.Find("panel_Faded")->SetActive(false);
    scene.Find("panel_Back")->SetActive(false);
    EXPECT_EQ(commands.ShownPanels(), "panel_Front");
    scene.Find("panel_Front")->SetActive(false);
    EXPECT_EQ(commands.ShownPanels(), "no panel");
}

}  // namespace
}  // namespace tw
