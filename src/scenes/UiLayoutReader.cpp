/*
 * Reads a layer's JSON into a UiLayout and refuses what the builder could not use or would
 * misread. Read takes the layer's settings and then calls ReadElement for each root element, which
 * recurses into the children. A list of names travels down that recursion to keep names unique,
 * and a repeated element starts a new list for its descendants. Small readers handle one widget
 * each, checking its keys first and then its ranges. Fail does not return, so code after a check
 * can rely on it.
 */
#include "scenes/UiLayoutReader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/JsonReader.h"
#include "platform/ui/RichText.h"

namespace tw {

namespace {

using Element = UiLayout::Element;

// The array size must equal the number of entries: a larger one would leave null names at the end,
// which the comparison with a std::string must not meet.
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

// UiFillMethod::None has no name here; an image gets it by leaving out "fill".
constexpr std::array<std::pair<const char*, UiFillMethod>, 3> kFillMethods{{
    {"Horizontal", UiFillMethod::Horizontal},
    {"Vertical", UiFillMethod::Vertical},
    {"Radial", UiFillMethod::Radial},
}};

// A misspelt key would otherwise be ignored and its default used in silence.
void OnlyKeys(const JsonReader& r, std::initializer_list<std::string_view> allowed) {
    // Checked first, since only an object has keys to go through.
    if (!r.IsObject()) r.Fail("expected an object");
    for (const std::string& key : r.Keys()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            r[key].Fail("unknown key");
        }
    }
}

// Takes the colour as a string only; a list of numbers is not a form it knows.
Vec4 Colour(const JsonReader& r) {
    const auto colour = ParseHexColor(r.String());
    if (!colour) r.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *colour;
}

// The default is for an absent key only. A key that is present is read as a bool, whatever the
// default.
bool BoolOr(const JsonReader& r, const std::string& key, bool otherwise) {
    return r.Has(key) ? r[key].Bool() : otherwise;
}

// Names match exactly, so "center" fails where "Center" passes. Nothing is returned after Fail,
// which is why Fail must never come back.
UiTextAlign Alignment(const JsonReader& r) {
    const std::string name = r.String();
    for (const auto& [text, align] : kAlignments) {
        if (name == text) return align;
    }
    r.Fail("unknown alignment '" + name + "'");
}

float FloatOr(const JsonReader& r, const std::string& key, float otherwise) {
    return r.Has(key) ? r[key].Float() : otherwise;
}

UiFillMethod FillMethod(const JsonReader& r) {
    const std::string name = r.String();
    for (const auto& [text, method] : kFillMethods) {
        if (name == text) return method;
    }
    r.Fail("unknown fill method '" + name + "' (Horizontal, Vertical or Radial)");
}

UiLayout::Image ReadImage(const JsonReader& r) {
    OnlyKeys(r, {"picture", "color", "raycastTarget", "dimsWithControl", "fill"});
    // The values fill the struct by position, so they must follow the order of the fields in
    // UiLayout::Image. Fields not listed keep their defaults.
    UiLayout::Image image{r["picture"].String(), Colour(r["color"]),
                          BoolOr(r, "raycastTarget", true)};
    image.dimsWithControl = BoolOr(r, "dimsWithControl", true);
    if (r.Has("fill")) {
        const JsonReader fill = r["fill"];
        OnlyKeys(fill, {"method", "amount"});
        image.fillMethod = FillMethod(fill["method"]);
        image.fillAmount = FloatOr(fill, "amount", 1.0f);
        // A missing amount became 1, which passes, so the message below can only concern an amount
        // that is in the file.
        if (image.fillAmount < 0.0f || image.fillAmount > 1.0f)
            fill["amount"].Fail("expected a number from 0 to 1");
    }
    return image;
}

UiLayout::Label ReadLabel(const JsonReader& r) {
    OnlyKeys(r, {"text", "key", "fontSize", "color", "alignment", "raycastTarget",
                 "dimsWithControl", "wrap", "autoSize"});
    UiLayout::Label label;
    label.text = r.Has("text") ? r["text"].String() : "";
    label.key = r.Has("key") ? r["key"].String() : "";
    // Having both is refused even when the text is empty, because the test is for the key's
    // presence. Having neither is allowed and gives an empty label, for text that is set later.
    if (r.Has("key") && (label.key.empty() || r.Has("text")))
        r["key"].Fail("expected a non-empty key, and no \"text\" beside it");
    label.fontSize = r["fontSize"].Float();
    // Written as a negation so that a NaN would fail too; fontSize <= 0 would let it through.
    if (!(label.fontSize > 0.0f)) r["fontSize"].Fail("expected a positive number");
    label.color = Colour(r["color"]);
    label.alignment = Alignment(r["alignment"]);
    label.raycastTarget = BoolOr(r, "raycastTarget", false);
    label.dimsWithControl = BoolOr(r, "dimsWithControl", true);
    label.wrap = BoolOr(r, "wrap", true);
    if (r.Has("autoSize")) {
        const Vec2 range = r["autoSize"].Vector2();
        // Equal limits pass, so [24, 24] is a fixed size, while [0, 36] and [40, 20] fail. The
        // limits are not compared with fontSize.
        if (!(range.x > 0.0f && range.x <= range.y)) {
            r["autoSize"].Fail("expected [min, max] with 0 < min <= max");
        }
        label.autoSize = range;
    }
    return label;
}

// Each of the three values is read without a default, unlike the optional flags of the other
// widgets.
UiLayout::Group ReadGroup(const JsonReader& r) {
    OnlyKeys(r, {"alpha", "interactable", "blocksRaycasts"});
    const float alpha = r["alpha"].Float();
    if (alpha < 0.0f || alpha > 1.0f) r["alpha"].Fail("expected a number from 0 to 1");
    return {alpha, r["interactable"].Bool(), r["blocksRaycasts"].Bool()};
}

UiLayout::Button ReadButton(const JsonReader& r) {
    OnlyKeys(r, {"interactable"});
    return {BoolOr(r, "interactable", true)};
}

UiLayout::Slider ReadSlider(const JsonReader& r) {
    OnlyKeys(r, {"min", "max", "value", "wholeNumbers", "interactable"});
    UiLayout::Slider slider;
    slider.min = FloatOr(r, "min", 0.0f);
    slider.max = FloatOr(r, "max", 1.0f);
    // Compared after the defaults are filled in: a min of 5 with no max fails, because max is then
    // 1.
    if (!(slider.min <= slider.max)) r["max"].Fail("expected max >= min");
    // The default is the minimum and not 0, so that it is in range: a slider from 5 to 10 without
    // a value starts at 5.
    slider.value = FloatOr(r, "value", slider.min);
    if (slider.value < slider.min || slider.value > slider.max)
        r["value"].Fail("expected a value from min to max");
    slider.wholeNumbers = BoolOr(r, "wholeNumbers", false);
    // False by default, unlike a button or a switch: a slider must ask to be draggable.
    slider.interactable = BoolOr(r, "interactable", false);
    return slider;
}

UiLayout::Switch ReadSwitch(const JsonReader& r) {
    OnlyKeys(r, {"isOn", "interactable"});
    return {BoolOr(r, "isOn", false), BoolOr(r, "interactable", true)};
}

UiLayout::Scroll ReadScroll(const JsonReader& r) {
    OnlyKeys(r, {"content", "vertical", "horizontal"});
    UiLayout::Scroll scroll{r["content"].String(), BoolOr(r, "vertical", true),
                            BoolOr(r, "horizontal", false)};
    // Vertical is on by default, so this is reached only when the file turns it off and does not
    // turn horizontal on.
    if (!scroll.vertical && !scroll.horizontal) r.Fail("a scroll area scrolls along some axis");
    return scroll;
}

UiLayout::Repeat ReadRepeat(const JsonReader& r) {
    OnlyKeys(r, {"count", "step"});
    UiLayout::Repeat repeat{r["count"].Int(), r["step"].Vector2()};
    // A count of 1 is still a repeat: its one copy is called "<name>_0", not "<name>".
    if (repeat.count < 1 || repeat.count > 100) r["count"].Fail("expected a count from 1 to 100");
    return repeat;
}

// Whether `name` is an element at or under `e`.
bool Holds(const Element& e, const std::string& name) {
    // Compares names as the file writes them, without the suffix or prefix that copies get when
    // built.
    if (e.name == name) return true;
    return std::any_of(e.children.begin(), e.children.end(),
                       [&](const Element& child) { return Holds(child, name); });
}

// The names an element takes in its scope: its own, or its copies'.
std::vector<std::string> ScopeNames(const Element& e) {
    // Row with a count of 3 takes Row_0, Row_1 and Row_2 but not Row itself. These must be the
    // names UiLayoutBuilder gives the copies, or the check for duplicates would miss a clash.
    if (!e.repeat) return {e.name};
    std::vector<std::string> names;
    for (int i = 0; i < e.repeat->count; ++i) names.push_back(e.name + "_" + std::to_string(i));
    return names;
}

// Adds the element's names to its scope, failing on the first that is taken. A plain element
// called Row_1 thus clashes with a Row repeated twice, whichever comes first in the file.
void Claim(const JsonReader& r, const Element& e, std::vector<std::string>& names) {
    for (const std::string& name : ScopeNames(e)) {
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            r["name"].Fail("another element is already called '" + name + "'");
        }
        names.push_back(name);
    }
}

// Image, label, group and mask are not counted, so a button can have a picture and a slider can
// sit in a group.
int WidgetCount(const Element& e) {
    return (e.button ? 1 : 0) + (e.slider ? 1 : 0) + (e.toggle ? 1 : 0) + (e.scroll ? 1 : 0);
}

}  // namespace

UiLayout UiLayoutReader::Load(const std::string& path) { return Read(JsonReader::Load(path)); }

UiLayout UiLayoutReader::Read(const JsonReader& root) {
    OnlyKeys(root, {"layer", "elements"});
    const JsonReader layer = root["layer"];
    OnlyKeys(layer, {"name", "sortOrder", "referenceResolution", "matchWidthOrHeight"});
    UiLayout layout;
    // Kept so that the builder's errors can name the file long after this reader is gone.
    layout.file = root.file();
    layout.name = layer["name"].String();
    layout.sortOrder = layer["sortOrder"].Int();
    layout.referenceResolution = layer["referenceResolution"].Vector2();
    // Both sides must be above zero; the negated test also stops a NaN.
    if (!(layout.referenceResolution.x > 0.0f && layout.referenceResolution.y > 0.0f)) {
        layer["referenceResolution"].Fail("expected two positive numbers");
    }
    layout.matchWidthOrHeight = layer["matchWidthOrHeight"].Float();
    if (layout.matchWidthOrHeight < 0.0f || layout.matchWidthOrHeight > 1.0f) {
        layer["matchWidthOrHeight"].Fail("expected a number from 0 to 1");
    }
    // One list serves the whole layer, so elements in different branches cannot share a name
    // unless a repeat separates them.
    std::vector<std::string> names;
    const JsonReader elements = root["elements"];
    for (std::size_t i = 0; i < elements.Size(); ++i) {
        layout.elements.push_back(ReadElement(elements[i], names));
    }
    return layout;
}

// Reads an element and, through recursion, all below it. The names parameter is the scope the
// element belongs to, and it grows as elements are read.
Element UiLayoutReader::ReadElement(const JsonReader& r, std::vector<std::string>& names) {
    OnlyKeys(r, {"name", "anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "active",
                 "mask", "image", "label", "group", "button", "slider", "switch", "scroll",
                 "repeat", "children"});
    Element e;
    e.name = r["name"].String();
    // The slash is kept for the paths of copies. If a plain name could hold one, an element called
    // "Row_1/Icon" would clash with the Icon inside the copy Row_1 without Claim noticing.
    if (e.name.empty() || e.name.find('/') != std::string::npos)
        r["name"].Fail("expected a name without '/'");
    // Read before Claim, because the repeat decides which names the element takes.
    if (r.Has("repeat")) e.repeat = ReadRepeat(r["repeat"]);
    Claim(r, e, names);
    ReadGeometry(r, e);
    e.active = BoolOr(r, "active", true);
    e.mask = BoolOr(r, "mask", false);
    if (r.Has("image")) e.image = ReadImage(r["image"]);
    if (r.Has("label")) e.label = ReadLabel(r["label"]);
    if (e.image && e.label) r["label"].Fail("an element shows an image or a label, not both");
    if (r.Has("group")) e.group = ReadGroup(r["group"]);
    if (r.Has("button")) e.button = ReadButton(r["button"]);
    if (r.Has("slider")) e.slider = ReadSlider(r["slider"]);
    if (r.Has("switch")) e.toggle = ReadSwitch(r["switch"]);
    if (r.Has("scroll")) e.scroll = ReadScroll(r["scroll"]);
    // Tested once the four controls have been read, since any two of them could be the ones that
    // clash.
    if (WidgetCount(e) > 1)
        r.Fail("an element is one control at most: button, slider, switch or scroll");
    // The copies' descendants are named within their copy, so a repeat opens a scope of its own.
    std::vector<std::string> inner;
    // Children of a plain element share its scope, so a child cannot reuse the name of an ancestor
    // or of an element elsewhere in that scope. Under a repeat, two different rows may each hold
    // an Icon, and the children are checked once for all the copies.
    std::vector<std::string>& scope = e.repeat ? inner : names;
    if (r.Has("children")) {
        const JsonReader children = r["children"];
        for (std::size_t i = 0; i < children.Size(); ++i) {
            e.children.push_back(ReadElement(children[i], scope));
        }
    }
    // Must follow the children, which Holds searches. The element's own name is excluded
    // separately, because Holds also accepts the element it starts from.
    if (e.scroll && (e.scroll->content == e.name || !Holds(e, e.scroll->content)))
        r["scroll"]["content"].Fail("expected the name of an element inside this one");
    return e;
}

void UiLayoutReader::ReadGeometry(const JsonReader& r, Element& e) {
    // A single anchor is the short form for a point: [0.5, 1] sets both corners to that value.
    // Without it, the two corners are read separately. Mixing the forms is refused, as one would
    // silently override the other.
    if (r.Has("anchor")) {
        if (r.Has("anchorMin") || r.Has("anchorMax"))
            r["anchor"].Fail("give anchor or anchorMin and anchorMax, not both");
        e.anchorMin = e.anchorMax = r["anchor"].Vector2();
    } else {
        e.anchorMin = r["anchorMin"].Vector2();
        e.anchorMax = r["anchorMax"].Vector2();
    }
    // These three are read without a fallback, so the defaults in UiLayout::Element do not stand
    // in for them.
    e.pivot = r["pivot"].Vector2();
    e.position = r["position"].Vector2();
    e.size = r["size"].Vector2();
}

}  // namespace tw
