#include "scenes/UiLayoutReader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/JsonReader.h"
#include "platform/ui/RichText.h"

namespace tw {

namespace {

using Element = UiLayout::Element;

constexpr std::array<std::pair<const char*, UiTextAlign>, 9> kAlignments{{
    {"TopLeft", UiTextAlign::TopLeft},
    {"Top", UiTextAlign::Top},
    {"TopRight", UiTextAlign::TopRight},
    {"Left", UiTextAlign::Left},
    {"Center", UiTextAlign::Center},
    {"Right", UiTextAlign::Right},
    {"BottomLeft", UiTextAlign::BottomLeft},
    {"Bottom", UiTextAlign::Bottom},
    {"BottomRight", UiTextAlign::BottomRight},
}};

// A misspelt key would otherwise be ignored and its default used in silence.
void OnlyKeys(const JsonReader& r, std::initializer_list<std::string_view> allowed) {
    if (!r.IsObject()) r.Fail("expected an object");
    for (const std::string& key : r.Keys()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            r[key].Fail("unknown key");
        }
    }
}

Vec4 Colour(const JsonReader& r) {
    const auto colour = ParseHexColor(r.String());
    if (!colour) r.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *colour;
}

bool BoolOr(const JsonReader& r, const std::string& key, bool otherwise) {
    return r.Has(key) ? r[key].Bool() : otherwise;
}

UiTextAlign Alignment(const JsonReader& r) {
    const std::string name = r.String();
    for (const auto& [text, align] : kAlignments) {
        if (name == text) return align;
    }
    r.Fail("unknown alignment '" + name + "'");
}

UiLayout::Image ReadImage(const JsonReader& r) {
    OnlyKeys(r, {"picture", "color", "raycastTarget"});
    return {r["picture"].String(), Colour(r["color"]), BoolOr(r, "raycastTarget", true)};
}

UiLayout::Label ReadLabel(const JsonReader& r) {
    OnlyKeys(r, {"text", "fontSize", "color", "alignment", "raycastTarget", "wrap", "autoSize"});
    UiLayout::Label label;
    label.text = r.Has("text") ? r["text"].String() : "";
    label.fontSize = r["fontSize"].Float();
    if (!(label.fontSize > 0.0f)) r["fontSize"].Fail("expected a positive number");
    label.color = Colour(r["color"]);
    label.alignment = Alignment(r["alignment"]);
    label.raycastTarget = BoolOr(r, "raycastTarget", false);
    label.wrap = BoolOr(r, "wrap", true);
    if (r.Has("autoSize")) {
        const Vec2 range = r["autoSize"].Vector2();
        if (!(range.x > 0.0f && range.x <= range.y)) {
            r["autoSize"].Fail("expected [min, max] with 0 < min <= max");
        }
        label.autoSize = range;
    }
    return label;
}

UiLayout::Group ReadGroup(const JsonReader& r) {
    OnlyKeys(r, {"alpha", "interactable", "blocksRaycasts"});
    const float alpha = r["alpha"].Float();
    if (alpha < 0.0f || alpha > 1.0f) r["alpha"].Fail("expected a number from 0 to 1");
    return {alpha, r["interactable"].Bool(), r["blocksRaycasts"].Bool()};
}

}  // namespace

UiLayout UiLayoutReader::Load(const std::string& path) { return Read(JsonReader::Load(path)); }

UiLayout UiLayoutReader::Read(const JsonReader& root) {
    OnlyKeys(root, {"layer", "elements"});
    const JsonReader layer = root["layer"];
    OnlyKeys(layer, {"name", "sortOrder", "referenceResolution", "matchWidthOrHeight"});
    UiLayout layout;
    layout.file = root.file();
    layout.name = layer["name"].String();
    layout.sortOrder = layer["sortOrder"].Int();
    layout.referenceResolution = layer["referenceResolution"].Vector2();
    if (!(layout.referenceResolution.x > 0.0f && layout.referenceResolution.y > 0.0f)) {
        layer["referenceResolution"].Fail("expected two positive numbers");
    }
    layout.matchWidthOrHeight = layer["matchWidthOrHeight"].Float();
    if (layout.matchWidthOrHeight < 0.0f || layout.matchWidthOrHeight > 1.0f) {
        layer["matchWidthOrHeight"].Fail("expected a number from 0 to 1");
    }
    std::vector<std::string> names;
    const JsonReader elements = root["elements"];
    for (std::size_t i = 0; i < elements.Size(); ++i) {
        layout.elements.push_back(ReadElement(elements[i], names));
    }
    return layout;
}

Element UiLayoutReader::ReadElement(const JsonReader& r, std::vector<std::string>& names) {
    OnlyKeys(r, {"name", "anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "image",
                 "label", "group", "children"});
    Element e;
    e.name = r["name"].String();
    if (std::find(names.begin(), names.end(), e.name) != names.end()) {
        r["name"].Fail("another element is already called '" + e.name + "'");
    }
    names.push_back(e.name);
    if (r.Has("anchor")) {
        if (r.Has("anchorMin") || r.Has("anchorMax"))
            r["anchor"].Fail("give anchor or anchorMin and anchorMax, not both");
        e.anchorMin = e.anchorMax = r["anchor"].Vector2();
    } else {
        e.anchorMin = r["anchorMin"].Vector2();
        e.anchorMax = r["anchorMax"].Vector2();
    }
    e.pivot = r["pivot"].Vector2();
    e.position = r["position"].Vector2();
    e.size = r["size"].Vector2();
    if (r.Has("image")) e.image = ReadImage(r["image"]);
    if (r.Has("label")) e.label = ReadLabel(r["label"]);
    if (e.image && e.label) r["label"].Fail("an element shows an image or a label, not both");
    if (r.Has("group")) e.group = ReadGroup(r["group"]);
    if (r.Has("children")) {
        const JsonReader children = r["children"];
        for (std::size_t i = 0; i < children.Size(); ++i) {
            e.children.push_back(ReadElement(children[i], names));
        }
    }
    return e;
}

}  // namespace tw
