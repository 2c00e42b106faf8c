#pragma once
// What the interface model looks like this frame, as a list of things to
// draw in order (later over earlier, as the hit test sees them): each with its
// box and clip in ImGui points, the opacity it inherits from its view groups,
// and the state of the control it belongs to. Reading the model only, so
// tests check the picture's geometry without a GPU.
//
// World labels (on objects under no layer) come first, over the 3D scene at
// their object's projection, sized as a layout of kWorldReferenceHeight units
// would size them and scaled with their object.
//
// A pressed button or switch draws its whole subtree squeezed about its
// centre; a control that is not interactable (itself or through a view group)
// marks its subtree disabled. A scroll area's bar comes after its content.
//
// A plain opaque rectangle over the whole window hides everything before it:
// those items are left out, and CoversScene says the 3D scene is hidden too.
//
// The items come in three runs: the world labels, then the backdrop (layers of
// negative sort order: the full-screen panels, which lie under the HUD), then
// the layers in front.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiBox.h"
#include "platform/ui/UiNode.h"

namespace tw {

class Scene;
class UiCanvas;
class UiGraphic;

struct UiDrawItem {
    enum class Kind { Image, Label, Slider, Switch, ScrollBar };

    Kind kind = Kind::Image;
    const UiGraphic* graphic = nullptr;  // Image, Label
    UiBox box;                           // points
    UiBox clip;                          // points
    float alpha = 1.0f;                  // from the view groups above
    float unitPoints = 1.0f;             // points per layer unit: sizes and radii
    bool pressed = false;
    bool disabled = false;
    bool outlined = false;  // text over the 3D scene: outlined to read on any ground
    // Slider: (normalized value, interactable). Switch: (on, 0).
    // ScrollBar: (share of the content in view, normalized position from the top).
    Vec2 value{0.0f};
};

class UiDrawPlan {
public:
    static constexpr float kPressedScale = 0.94f;
    static constexpr float kWorldReferenceHeight = 1920.0f;

    void Build(Scene& scene, float pointsPerPixel);
    const std::vector<UiDrawItem>& items() const { return items_; }
    bool CoversScene() const { return coversScene_; }
    // Items [0, worldEnd) are world labels, [worldEnd, backdropEnd) the backdrop's.
    std::size_t worldEnd() const { return worldEnd_; }
    std::size_t backdropEnd() const { return backdropEnd_; }

private:
    struct Squeeze {
        Vec2 centre{0.0f};
        float scale = 1.0f;
    };
    void AddWorldLabels(Scene& scene);
    void AddNode(UiCanvas& canvas, const std::vector<UiNode>& nodes, int index);
    void AddScrollBar(UiCanvas& canvas, const std::vector<UiNode>& nodes, int index,
                      const UiDrawItem& base);
    void CloseScrollAreas(const std::vector<UiNode>& nodes, int index);
    Squeeze SqueezeOf(const std::vector<UiNode>& nodes, const UiNode& node) const;
    UiBox Points(const UiBox& pixels) const;
    void DropCovered(const UiBox& window);

    float pointsPerPixel_ = 1.0f;
    std::vector<UiDrawItem> items_;
    bool coversScene_ = false;
    std::size_t worldEnd_ = 0;
    std::size_t backdropEnd_ = 0;
    std::vector<std::pair<int, UiDrawItem>> openScrolls_;  // node, its bar: drawn after the subtree
};

}  // namespace tw
