#pragma once
// An interface layer as data (data/ui/*.json): the layer's scaler and a tree
// of elements, each a rect with optional widgets (image, label, button,
// slider, switch, scroll area), a view group and a mask. An element may be
// repeated: its copies are named "<name>_<i>" and their descendants
// "<name>_<i>/<child>". UiLayoutReader reads and checks it; UiLayoutBuilder
// makes the objects.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

namespace tw {

struct UiLayout {
    struct Image {
        std::string picture;
        Vec4 color{1.0f};
        bool raycastTarget = true;
        bool dimsWithControl = true;
        UiFillMethod fillMethod = UiFillMethod::None;
        float fillAmount = 1.0f;
    };
    struct Label {
        std::string text;
        std::string key;  // localisation key: the label shows its translation
        float fontSize = 36.0f;
        Vec4 color{1.0f};
        UiTextAlign alignment = UiTextAlign::Center;
        bool raycastTarget = false;
        bool dimsWithControl = true;
        bool wrap = true;
        // Fitted to its rect between these sizes when set (long amounts shrink).
        std::optional<Vec2> autoSize;  // (min, max)
    };
    struct Group {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    struct Button {
        bool interactable = true;
    };
    // Not interactable: a progress bar the pointer cannot drag.
    struct Slider {
        float min = 0.0f;
        float max = 1.0f;
        float value = 0.0f;
        bool wholeNumbers = false;
        bool interactable = false;
    };
    struct Switch {
        bool isOn = false;
        bool interactable = true;
    };
    // The element is the viewport (clipped); `content` names the descendant that scrolls.
    struct Scroll {
        std::string content;
        bool vertical = true;
        bool horizontal = false;
    };
    struct Repeat {
        int count = 1;
        Vec2 step{0.0f};  // each copy's position is the previous one's plus this
    };
    struct Element {
        std::string name;
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 position{0.0f};
        Vec2 size{100.0f};
        bool active = true;
        bool mask = false;
        std::optional<Image> image;
        std::optional<Label> label;
        std::optional<Group> group;
        std::optional<Button> button;
        std::optional<Slider> slider;
        std::optional<Switch> toggle;
        std::optional<Scroll> scroll;
        std::optional<Repeat> repeat;
        std::vector<Element> children;
    };

    std::string file;  // where it was read, for messages
    std::string name;
    int sortOrder = 0;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    std::vector<Element> elements;
};

}  // namespace tw
