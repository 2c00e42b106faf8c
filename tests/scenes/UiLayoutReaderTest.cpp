/*
 * Checks how interface layouts go from JSON to a scene: UiLayoutReader turns a document into a
 * UiLayout, and UiLayoutBuilder or HudBuilder makes scene objects from it. Most tests start from
 * one small valid document, change it in memory and read it under an invented file name. A fault
 * must surface as a DataError whose field is the path of the faulty place. The layouts shipped
 * with the game are loaded too, so a mistake in one of those fails here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/DataError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Paths.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollArea.h"
#include "scenes/HudBuilder.h"
#include "scenes/PanelBuilder.h"
#include "scenes/UiLayoutBuilder.h"
#include "scenes/UiLayoutReader.h"
#include "ui/UiPanelCatalogue.h"

namespace tw {
namespace {

// Valid as it stands, so a case that changes one thing fails for that thing alone. The bar gives
// its anchors as a minimum and a maximum, its child as one anchor for both.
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
                    "autoSize": [20, 40], "wrap": false, "dimsWithControl": false}
        }]
      }]
    })");
}

// Goes through text as a real file would, but opens none; "hud.json" is the name that errors have
// to report.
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
    // The document leaves these two out, so the defaults show: an image takes raycasts and dims
    // with its control. A label takes no raycasts by default, as checked below.
    EXPECT_TRUE(bar.image->raycastTarget);
    EXPECT_TRUE(bar.image->dimsWithControl);
    EXPECT_FALSE(bar.group->interactable);
    const UiLayout::Element& text = bar.children.at(0);
    // The single "anchor" of the child has been written to anchorMin.
    EXPECT_EQ(text.anchorMin, Vec2(0.5f));
    EXPECT_EQ(text.label->alignment, UiTextAlign::Right);
    // The last two hex digits are the opacity: 80 is 128 of 255, about 0.5.
    EXPECT_FLOAT_EQ(text.label->color.w, 128.0f / 255.0f);
    EXPECT_FALSE(text.label->raycastTarget);
    EXPECT_FALSE(text.label->dimsWithControl);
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
    // The reference return type is essential here and in the next helper: without it the lambda
    // would return a copy and the edit would be lost.
    const auto first = [](nlohmann::json& d) -> nlohmann::json& { return d["elements"][0]; };
    const auto text = [](nlohmann::json& d) -> nlohmann::json& {
        return d["elements"][0]["children"][0];
    };
    const Case cases[] = {
        {[&](auto& d) { first(d)["colour"] = 1; }, "elements[0].colour"},
        {[&](auto& d) { first(d)["image"]["color"] = "red"; }, "elements[0].image.color"},
        {[&](auto& d) {
             // The bar already has anchorMin and anchorMax, and the two ways of giving an anchor
             // exclude each other.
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
             // The pair is smallest size, then largest, so 40 before 20 is refused.
             text(d)["label"]["autoSize"] = {40, 20};
         },
         "elements[0].children[0].label.autoSize"},
        {[&](auto& d) { first(d)["group"]["alpha"] = 2; }, "elements[0].group.alpha"},
        {[&](auto& d) { first(d)["image"]["dimsWithControl"] = 1; },
         "elements[0].image.dimsWithControl"},
        {[&](auto& d) { d["layer"]["matchWidthOrHeight"] = -1; }, "layer.matchWidthOrHeight"},
        {[&](auto& d) { text(d)["name"] = "a/b"; }, "elements[0].children[0].name"},
        {[&](auto& d) {
             first(d)["image"]["fill"] = {{"method", "Spiral"}};
         },
         "elements[0].image.fill.method"},
        {[&](auto& d) {
             // The method is valid here, so the reader gets as far as the amount, and 2 is beyond
             // a full image.
             first(d)["image"]["fill"] = {{"method", "Radial"}, {"amount", 2}};
         },
         "elements[0].image.fill.amount"},
        {[&](auto& d) { text(d)["label"]["key"] = "title"; }, "elements[0].children[0].label.key"},
        {[&](auto& d) {
             // 11 lies outside the range 0 to 10; the reader refuses it instead of clamping it.
             first(d)["slider"] = {{"min", 0}, {"max", 10}, {"value", 11}};
         },
         "elements[0].slider.value"},
        {[&](auto& d) {
             first(d)["slider"] = {{"min", 5}, {"max", 1}};
         },
         "elements[0].slider.max"},
        {[&](auto& d) {
             // An unknown key is a fault inside a widget as well, so a misspelt setting cannot
             // pass unnoticed.
             first(d)["button"] = {{"enabled", true}};
         },
         "elements[0].button.enabled"},
        {[&](auto& d) {
             // Both objects are acceptable alone. The fault is having the two on one element, so
             // the path ends at the element.
             first(d)["button"] = nlohmann::json::object();
             first(d)["switch"] = nlohmann::json::object();
         },
         "elements[0]"},
        {[&](auto& d) {
             first(d)["scroll"] = {{"content", "nowhere"}};
         },
         "elements[0].scroll.content"},
        {[&](auto& d) {
             // The name exists this time, but it is that of the scrolling element itself, which
             // cannot be its own content.
             first(d)["scroll"] = {{"content", "bar"}};
         },
         "elements[0].scroll.content"},
        {[&](auto& d) {
             first(d)["repeat"] = {{"count", 0}, {"step", {0, 1}}};
         },
         "elements[0].repeat.count"},
        {[&](auto& d) {
             // Three copies of the bar take the names bar_0, bar_1 and bar_2, so a separate
             // element called bar_2 collides with the last of them. The fault is reported at the
             // later element.
             first(d)["repeat"] = {{"count", 3}, {"step", {0, -10}}};
             d["elements"].push_back(text(d));
             d["elements"][1]["name"] = "bar_2";
         },
         "elements[1].name"},
        {[&](auto& d) {
             d["layer"]["referenceResolution"] = {0, 1920};
         },
         "layer.referenceResolution"},
    };
    for (const Case& c : cases) {
        // A new document for every case keeps one fault from leaking into the next.
        nlohmann::json doc = Minimal();
        c.edit(doc);
        try {
            // The result is dropped, as only the exception matters. If none comes, the failure is
            // recorded and the other cases still run.
            Read(doc);
            ADD_FAILURE() << "accepted a fault at " << c.field;
        } catch (const DataError& error) {
            EXPECT_EQ(error.file(), "hud.json");
            EXPECT_EQ(error.field(), c.field);
        }
    }
}

// Cards repeat: each copy and what it holds is found by its path, in its place.
TEST(UiLayoutReaderTest, RepeatedElementsAreNamedByCopyAndPlacedByStep) {
    nlohmann::json doc = Minimal();
    nlohmann::json& bar = doc["elements"][0];
    bar["scroll"] = {{"content", "list"}};
    // A copy, taken before the bar's children are replaced further down.
    nlohmann::json card = bar["children"][0];
    card["name"] = "card";
    card["repeat"] = {{"count", 3}, {"step", {0, -100}}};
    // Copied from the card after "repeat" was set, so that has to go again, or the button would be
    // repeated inside each card. The label goes too, because an element may not have both a label
    // and an image.
    nlohmann::json buy = card;
    buy.erase("repeat");
    buy.erase("label");
    buy["name"] = "button_buy";
    buy["button"] = {{"interactable", false}};
    buy["image"] = {{"picture", "button"}, {"color", "#FFFFFF"}};
    // Assignment copies the JSON, so the tree is put together from the inside out: button into
    // card, card into list, list into bar. A change made to the card after it is in the list would
    // not reach the layout.
    card["children"] = {buy};
    nlohmann::json list = bar["children"][0];
    list["name"] = "list";
    list.erase("label");
    list["children"] = {card};
    bar["children"] = {list};
    const UiLayout layout = Read(doc);
    Scene scene;
    UiLayoutBuilder ui(scene, layout);
    ui.Build();
    for (int i = 0; i < 3; ++i) {
        const std::string copy = "card_" + std::to_string(i);
        // The step is added once per copy to the card's own position of (0, 0), which gives y = 0,
        // -100 and -200.
        EXPECT_EQ(ui.Component<UiRect>(copy).anchoredPosition(), Vec2(0.0f, -100.0f * i));
        EXPECT_FALSE(ui.Component<UiButton>(copy + "/button_buy").interactable);
        // The path starts at the copy and leaves out the list and the bar around it. The copy's
        // name in front keeps the three buttons apart.
        EXPECT_EQ(ui.Element(copy + "/button_buy").name, copy + "/button_buy");
    }
    // A count of 3 ends at card_2, and asking for an unknown path throws instead of returning
    // nothing.
    EXPECT_THROW(ui.Element("card_3/button_buy"), DataError);
    // Compares addresses: the scroll area must hold the very rectangle built for "list", not an
    // equal one.
    EXPECT_EQ(ui.Component<UiScrollArea>("bar").content.Get(), &ui.Component<UiRect>("list"));
    scene.TearDown();
}

// Every panel layout the game ships reads and names its layer after its panel.
TEST(UiLayoutReaderTest, EveryPanelLayoutReads) {
    // Driven by the catalogue, so a panel added there is checked without a change here.
    for (const UiPanelRow& row : UiPanelCatalogue::Rows()) {
        const UiLayout layout = UiLayoutReader::Load(DataPath("ui/" + std::string(row.layout)));
        EXPECT_EQ(layout.name, PanelBuilder::LayerName(row)) << row.layout;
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
    // Outside the try block on purpose: the document is a valid layout, since text_gems may well
    // be an image. It is the HUD that needs a label there, so the fault has to come from
    // HudBuilder.
    const UiLayout layout = Read(doc);
    Scene scene;
    try {
        HudBuilder(scene, layout).Build();
        ADD_FAILURE() << "a gem balance without a label was accepted";
    } catch (const DataError& error) {
        // The builder looks elements up by name, so its error carries that name and not a path
        // such as elements[2].
        EXPECT_EQ(error.field(), "text_gems");
    }
    scene.TearDown();
}

}  // namespace
}  // namespace tw
