#include "scenes/UiLayoutBuilder.h"

#include "platform/core/DataError.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiViewGroup.h"

namespace tw {

GameObject& UiLayoutBuilder::Build() {
    GameObject& layer = scene_.ui().CreateLayer(layout_.name, layout_.sortOrder);
    UiScaler& scaler = *layer.GetComponent<UiScaler>();
    scaler.SetReferenceResolution(layout_.referenceResolution);
    scaler.SetMatchWidthOrHeight(layout_.matchWidthOrHeight);
    for (const UiLayout::Element& element : layout_.elements) BuildElement(element, layer);
    return layer;
}

void UiLayoutBuilder::BuildElement(const UiLayout::Element& e, GameObject& parent) {
    GameObject& object = scene_.CreateObject(e.name, &parent);
    UiRect& rect = object.AddComponent<UiRect>();
    rect.SetAnchors(e.anchorMin, e.anchorMax);
    rect.SetPivot(e.pivot);
    rect.SetSizeDelta(e.size);
    rect.SetAnchoredPosition(e.position);
    if (e.group) {
        UiViewGroup& group = object.AddComponent<UiViewGroup>();
        group.alpha = e.group->alpha;
        group.interactable = e.group->interactable;
        group.blocksRaycasts = e.group->blocksRaycasts;
    }
    if (e.image) {
        UiImage& image = object.AddComponent<UiImage>();
        image.picture = e.image->picture;
        image.color = e.image->color;
        image.raycastTarget = e.image->raycastTarget;
    }
    if (e.label) {
        UiLabel& label = object.AddComponent<UiLabel>();
        label.text = e.label->text;
        label.fontSize = e.label->fontSize;
        label.color = e.label->color;
        label.alignment = e.label->alignment;
        label.raycastTarget = e.label->raycastTarget;
        label.wordWrap = e.label->wrap;
        if (e.label->autoSize) {
            label.autoSize = true;
            label.fontSizeMin = e.label->autoSize->x;
            label.fontSizeMax = e.label->autoSize->y;
        }
    }
    built_.emplace_back(e.name, &object);
    for (const UiLayout::Element& child : e.children) BuildElement(child, object);
}

GameObject& UiLayoutBuilder::Element(const std::string& name) const {
    for (const auto& [builtName, object] : built_) {
        if (builtName == name) return *object;
    }
    throw DataError(layout_.file, name, "missing: the game needs an element of this name");
}

template <class T>
T& UiLayoutBuilder::Component(const std::string& name) const {
    GameObject& object = Element(name);
    if (T* component = object.GetComponent<T>()) return *component;
    throw DataError(layout_.file, name, "this element lacks the widget the game needs");
}

template UiImage& UiLayoutBuilder::Component<UiImage>(const std::string&) const;
template UiLabel& UiLayoutBuilder::Component<UiLabel>(const std::string&) const;

}  // namespace tw
