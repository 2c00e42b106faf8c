#pragma once
// Draws the scene's interface model (every layer of scene.ui()) into the
// frame's draw lists (UiDrawLists), drawn over the 3D scene and under ImGui's
// own windows (the developer overlay). Construct and call within an ImGui
// context, Draw inside a frame.
#include <cstddef>

#include "Fonts.h"
#include "UiDrawLists.h"
#include "UiDrawPlan.h"

namespace tw {

class Scene;
class UiIcons;
class UiPainter;
class UiPictures;
class UiTextMetrics;

class UiRenderer {
public:
    explicit UiRenderer(const Fonts& fonts) : fonts_(fonts) {}

    void Draw(Scene& scene);
    // Whether the interface hides the whole 3D scene this frame (see UiDrawPlan).
    bool CoversScene(Scene& scene);
    const UiDrawPlan& plan() const { return plan_; }
    UiDrawLists& lists() { return lists_; }

private:
    struct Tools {
        UiPainter& painter;
        UiIcons& icons;
        UiPictures& pictures;
        const UiTextMetrics& metrics;
    };
    void DrawItems(ImDrawList& list, std::size_t first, std::size_t end);
    void DrawItem(const UiDrawItem& item, Tools& tools) const;
    void DrawImage(const UiDrawItem& item, Tools& tools) const;
    void DrawLabel(const UiDrawItem& item, Tools& tools) const;
    void DrawSlider(const UiDrawItem& item, Tools& tools) const;
    void DrawSwitch(const UiDrawItem& item, Tools& tools) const;
    void DrawScrollBar(const UiDrawItem& item, Tools& tools) const;

    const Fonts& fonts_;
    UiDrawPlan plan_;
    UiDrawLists lists_;
};

}  // namespace tw
