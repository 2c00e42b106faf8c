#pragma once
// The touch camera over the factory: an orthographic camera at a fixed
// isometric angle, aimed at this object's position (the focus, on the ground).
// One finger (or the primary pointer) drags the ground along; two fingers
// pinch to zoom, the wheel zooms by steps. A gesture that starts over the
// interface moves nothing. The focus stays inside the hall's floor (it follows
// the hall as it grows) joined with the outdoor area, and the zoom inside its
// limits. Drag and pinch can be switched off; after switching them on the
// tutorial asks for the bounds again (RecomputeBounds).
//
// Runs after other movers (the arrow keys move the focus object), then
// writes the scene's camera.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace tw {

class TouchCamera : public Component {
public:
    static constexpr int ExecutionOrder = 1000;

    struct Settings {
        float yaw = -20.0f;   // degrees about y; 0 looks along +z
        float pitch = 45.0f;  // degrees below the horizon
        float distance = 90.0f;
        Vec3 focus{0.0f};    // where the view starts
        float size = 16.0f;  // starting orthographic half-height
        float minSize = 6.0f, maxSize = 40.0f;
        float wheelFactor = 0.88f;  // size multiplier per wheel step towards the screen
        float keySpeed = 20.0f;     // arrow keys, world units per second
        Vec2 outdoorsMin{0.0f}, outdoorsMax{0.0f};  // x, z of the area outside the hall
        float margin = 2.0f;                        // the focus may go this far past the bounds
    };
    static Settings LoadSettings(const std::string& path);

    Settings settings;
    Ref<GameObject> floor;  // the hall floor: centred, its scale the hall's size
    bool enableDrag = true;
    bool enablePinch = true;

    void RecomputeBounds();
    // Zoomed out as far as allowed, over the middle of the bounds.
    void ShowAll();
    float size() const { return size_; }
    Vec2 boundsMin() const { return boundsMin_; }
    Vec2 boundsMax() const { return boundsMax_; }

    void Start() override;
    void Update() override;

private:
    void Pan();
    void Pinch();
    void Wheel();
    // Where a screen point meets the ground (y = 0).
    Vec3 GroundAt(Vec2 screenPoint) const;
    void Clamp();
    void Apply();
    bool FloorMoved() const;

    float size_ = 16.0f;
    Vec2 boundsMin_{0.0f}, boundsMax_{0.0f};
    Vec3 floorPosition_{0.0f}, floorScale_{0.0f};
    Vec2 lastPan_{0.0f};
    float lastSpread_ = 0.0f;
    bool panning_ = false;  // a one-finger gesture that began off the interface
    bool pinching_ = false;
};

}  // namespace tw
