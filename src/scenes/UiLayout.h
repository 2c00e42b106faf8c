#pragma once
// An interface layer as data (data/ui/*.json): the layer's scaler and a tree
// of elements, each a rect with an optional image, label and view group.
// UiLayoutReader reads and checks it; UiLayoutBuilder makes the objects.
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
    };
    struct Label {
        std::string text;
        float fontSize = 36.0f;
        Vec4 color{1.0f};
        UiTextAlign alignment = UiTextAlign::Center;
        bool raycastTarget = false;
        bool wrap = true;
        // Fitted to its rect between these sizes when set (long amounts shrink).
        std::optional<Vec2> autoSize;  // (min, max)
    };
    struct Group {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    struct Element {
        std::string name;
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 position{0.0f};
        Vec2 size{100.0f};
        std::optional<Image> image;
        std::optional<Label> label;
        std::optional<Group> group;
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
