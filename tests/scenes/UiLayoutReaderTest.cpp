#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "scenes/HudBuilder.h"
#include "scenes/UiLayoutReader.h"

namespace tw {
namespace {

nlohmann::json Minimal() {
    return nlohmann::json::parse(R"({
      "layer": {"name": "L", "sortOrder": 2, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
      "elements": [{
        "name": "bar", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
        "position": [0, -10], "size": [0, 200],
        "image": {"picture": "round", "color": "#102030"},
        "group": {"alpha": 0.5, "interactable": false, "blocksRaycasts": true},
        "children": [{
          "name": "text", "anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "position": [0, 0], "size": [300, 80],
          "label": {"text": "hi", "fontSize": 40, "color": "#FFFFFF80", "alignment": "Right",
                    "autoSize": [20, 40], "wrap": false}
        }]
      }]
    })");
}

UiLayout Read(const nlohmann::json& doc) {
    return UiLayoutReader::Read(JsonReader::FromText(doc.dump(), "hud.json"));
}

TEST(UiLayoutReaderTest, ReadsLayerElementsAndWidgets) {
    const UiLayout layout = Read(Minimal());
    EXPECT_EQ(layout.sortOrder, 2);
    EXPECT_FLOAT_EQ(layout.matchWidthOrHeight, 1.0f);
    ASSERT_EQ(layout.elements.size(), 1u);
    const UiLayout::Element& bar = layout.elements[0];
    EXPECT_EQ(bar.anchorMax, Vec2(1, 1));
    EXPECT_EQ(bar.image->picture, "round");
    EXPECT_TRUE(bar.image->raycastTarget);
    EXPECT_FALSE(bar.group->interactable);
    const UiLayout::Element& text = bar.children.at(0);
    EXPECT_EQ(text.anchorMin, Vec2(0.5f));
    EXPECT_EQ(text.label->alignment, UiTextAlign::Right);
    EXPECT_FLOAT_EQ(text.label->color.w, 128.0f / 255.0f);
    EXPECT_FALSE(text.label->raycastTarget);
    EXPECT_EQ(text.label->autoSize, Vec2(20, 40));
    EXPECT_FALSE(text.label->wrap);
    // The shipped HUD reads too.
    EXPECT_NO_THROW(UiLayoutReader::Load(DataPath("ui/hud.json")));
}

TEST(UiLayoutReaderTest, NamesTheFieldOfEveryFault) {
    struct Case {
        std::function<void(nlohmann::json&)> edit;
        const char* field;
    };
    const auto first = [](nlohmann::json& d) -> nlohmann::json& { return d["elements"][0]; };
    const auto text = [](nlohmann::json& d) -> nlohmann::json& {
        return d["elements"][0]["children"][0];
    };
    const Case cases[] = {
        {[&](auto& d) { first(d)["colour"] = 1; }, "elements[0].colour"},
        {[&](auto& d) { first(d)["image"]["color"] = "red"; }, "elements[0].image.color"},
        {[&](auto& d) {
             first(d)["anchor"] = {0, 0};
         },
         "elements[0].anchor"},
        {[&](auto& d) { first(d).erase("pivot"); }, "elements[0].pivot"},
        {[&](auto& d) { text(d)["name"] = "bar"; }, "elements[0].children[0].name"},
        {[&](auto& d) { text(d)["label"]["alignment"] = "Middle"; },
         "elements[0].children[0].label.alignment"},
        {[&](auto& d) { text(d)["label"]["fontSize"] = 0; },
         "elements[0].children[0].label.fontSize"},
        {[&](auto& d) { text(d)["image"] = first(d)["image"]; }, "elements[0].children[0].label"},
        {[&](auto& d) {
             text(d)["label"]["autoSize"] = {40, 20};
         },
         "elements[0].children[0].label.autoSize"},
        {[&](auto& d) { first(d)["group"]["alpha"] = 2; }, "elements[0].group.alpha"},
        {[&](auto& d) { d["layer"]["matchWidthOrHeight"] = -1; }, "layer.matchWidthOrHeight"},
        {[&](auto& d) {
             d["layer"]["referenceResolution"] = {0, 1920};
         },
         "layer.referenceResolution"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = Minimal();
        c.edit(doc);
        try {
            Read(doc);
            ADD_FAILURE() << "accepted a fault at " << c.field;
        } catch (const DataError& error) {
            EXPECT_EQ(error.file(), "hud.json");
            EXPECT_EQ(error.field(), c.field);
        }
    }
}

TEST(UiLayoutReaderTest, TheHudNeedsTheElementsItShows) {
    nlohmann::json doc = nlohmann::json::parse(R"({
      "layer": {"name": "HUD", "sortOrder": 0, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
      "elements": [
        {"name": "topPanel_background", "anchor": [0, 1], "pivot": [0, 1], "position": [0, 0], "size": [10, 10]},
        {"name": "text_money", "anchor": [0, 1], "pivot": [0, 1], "position": [0, 0], "size": [10, 10],
         "label": {"fontSize": 40, "color": "#FFFFFF", "alignment": "Left"}},
        {"name": "text_gems", "anchor": [0, 1], "pivot": [0, 1], "position": [0, 0], "size": [10, 10],
         "image": {"picture": "", "color": "#FFFFFF"}}
      ]
    })");
    const UiLayout layout = Read(doc);
    Scene scene;
    try {
        HudBuilder(scene, layout).Build();
        ADD_FAILURE() << "a gem balance without a label was accepted";
    } catch (const DataError& error) {
        EXPECT_EQ(error.field(), "text_gems");
    }
    scene.TearDown();
}

}  // namespace
}  // namespace tw
