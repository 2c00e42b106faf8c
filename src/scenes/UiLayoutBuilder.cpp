/*
 * Creates a layer's objects depth first from a UiLayout. Build makes the layer and sets its
 * scaler, BuildElement expands repeats into names and positions, and BuildCopy makes one object
 * with its rect, widgets and children. Each object is recorded in built_ under its full name, and
 * Element searches that list, both for callers and for connecting scroll areas. Lookups therefore
 * succeed only for what has been built so far.
 */
#include "scenes/UiLayoutBuilder.h"

#include "platform/scene/Scene.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSwitch.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {

namespace {

void AddImage(const UiLayout::Image& from, GameObject& object) {
    UiImage& image = object.AddComponent<UiImage>();
    image.picture = from.picture;
    image.color = from.color;
    image.raycastTarget = from.raycastTarget;
    image.dimsWithControl = from.dimsWithControl;
    image.fillMethod = from.fillMethod;
    image.fillAmount = from.fillAmount;
}

void AddLabel(const UiLayout::Label& from, GameObject& object) {
    UiLabel& label = object.AddComponent<UiLabel>();
    label.text = from.text;
    label.fontSize = from.fontSize;
    label.color = from.color;
    label.alignment = from.alignment;
    label.raycastTarget = from.raycastTarget;
    label.dimsWithControl = from.dimsWithControl;
    label.wordWrap = from.wrap;
    // fontSize is set above in either case; the two limits are only set together with autoSize.
    if (from.autoSize) {
        label.autoSize = true;
        label.fontSizeMin = from.autoSize->x;
        label.fontSizeMax = from.autoSize->y;
    }
    // The reader refuses a key beside a text, so a layout it has read leaves label.text empty here
    // and the words come from the key.
    if (!from.key.empty()) object.AddComponent<LocalizedLabel>().Bind(from.key);
}

void AddGroup(const UiLayout::Group& from, GameObject& object) {
    UiViewGroup& group = object.AddComponent<UiViewGroup>();
    group.alpha = from.alpha;
    group.interactable = from.interactable;
    group.blocksRaycasts = from.blocksRaycasts;
}

void AddSlider(const UiLayout::Slider& from, GameObject& object) {
    UiSlider& slider = object.AddComponent<UiSlider>();
    // The number mode and the range go in before the value, so the value is set against its final
    // limits and not the component's initial ones.
    slider.SetWholeNumbers(from.wholeNumbers);
    slider.SetMinValue(from.min);
    slider.SetMaxValue(from.max);
    slider.SetValueWithoutNotify(from.value);
    slider.interactable = from.interactable;
}

}  // namespace

GameObject& UiLayoutBuilder::Build() {
    GameObject& layer = scene_.ui().CreateLayer(layout_.name, layout_.sortOrder);
    // The pointer is used unchecked, so CreateLayer must give the layer a UiScaler.
    UiScaler& scaler = *layer.GetComponent<UiScaler>();
    scaler.SetReferenceResolution(layout_.referenceResolution);
    scaler.SetMatchWidthOrHeight(layout_.matchWidthOrHeight);
    // The empty prefix leaves names as the layout has them. The layer itself is not put in built_,
    // so Element does not find it.
    for (const UiLayout::Element& element : layout_.elements) BuildElement(element, layer, "");
    return layer;
}

void UiLayoutBuilder::BuildElement(const UiLayout::Element& e, GameObject& parent,
                                   const std::string& prefix) {
    // A plain element passes its prefix on unchanged, so its own name does not enter its
    // children's names. Inside copy Row_1, an Icon holding a Dot gives "Row_1/Icon" and
    // "Row_1/Dot".
    if (!e.repeat) {
        BuildCopy(e, parent, prefix + e.name, e.position, prefix);
        return;
    }
    // With name Row, count 3, position (0, -100) and step (0, -120), this gives Row_0 at y -100,
    // Row_1 at -220 and Row_2 at -340. Prefixes add up in nested repeats: a repeated Star in Row_1
    // starts with "Row_1/Star_0".
    for (int i = 0; i < e.repeat->count; ++i) {
        const std::string name = prefix + e.name + "_" + std::to_string(i);
        BuildCopy(e, parent, name, e.position + e.repeat->step * static_cast<float>(i), name + "/");
    }
}

// Name and position come as arguments because a copy's differ from those in e. The prefix is for
// the descendants, and for a copy it already contains the copy's name.
GameObject& UiLayoutBuilder::BuildCopy(const UiLayout::Element& e, GameObject& parent,
                                       const std::string& name, Vec2 position,
                                       const std::string& prefix) {
    GameObject& object = scene_.CreateObject(name, &parent);
    UiRect& rect = object.AddComponent<UiRect>();
    rect.SetAnchors(e.anchorMin, e.anchorMax);
    rect.SetPivot(e.pivot);
    rect.SetSizeDelta(e.size);
    rect.SetAnchoredPosition(position);
    AddWidgets(e, object);
    // Holds a plain pointer to an object the scene made, so it is good only as long as that object
    // exists.
    built_.emplace_back(name, &object);
    for (const UiLayout::Element& child : e.children) BuildElement(child, object, prefix);
    // Comes after the children, because the scroll's content is one of the descendants and must
    // already be in built_.
    ConnectScroll(e, object, prefix);
    // An inactive element is still recorded and has its whole subtree, so it can be found by name
    // like the others.
    if (!e.active) object.SetActive(false);
    return object;
}

void UiLayoutBuilder::AddWidgets(const UiLayout::Element& e, GameObject& object) {
    if (e.group) AddGroup(*e.group, object);
    if (e.image) AddImage(*e.image, object);
    if (e.label) AddLabel(*e.label, object);
    // A scroll area clips as well; the single condition avoids adding two masks when both are set.
    if (e.mask || e.scroll) object.AddComponent<UiMask>();
    if (e.button) object.AddComponent<UiButton>().interactable = e.button->interactable;
    if (e.slider) AddSlider(*e.slider, object);
    if (e.toggle) {
        UiSwitch& toggle = object.AddComponent<UiSwitch>();
        toggle.SetIsOnWithoutNotify(e.toggle->isOn);
        toggle.interactable = e.toggle->interactable;
    }
}

void UiLayoutBuilder::ConnectScroll(const UiLayout::Element& e, GameObject& object,
                                    const std::string& prefix) {
    if (!e.scroll) return;
    UiScrollArea& area = object.AddComponent<UiScrollArea>();
    area.vertical = e.scroll->vertical;
    area.horizontal = e.scroll->horizontal;
    // The layout gives the content's plain name and the prefix picks the right copy: for content
    // Items, the copy List_1 finds "List_1/Items" and not the one in List_0.
    area.content = Component<UiRect>(prefix + e.scroll->content);
}

// Compares full names, copy prefix included, from the first built to the last. The cost grows with
// the number of elements, which suits wiring at build time more than calls in each frame.
GameObject& UiLayoutBuilder::Element(const std::string& name) const {
    for (const auto& [builtName, object] : built_) {
        if (builtName == name) return *object;
    }
    throw DataError(layout_.file, name, "missing: the game needs an element of this name");
}

}  // namespace tw
