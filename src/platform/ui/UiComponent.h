#pragma once
#include "platform/scene/Component.h"

namespace tw {

class UiCanvas;
struct UiNode;

// Base of the interface components that shape the layout tree (rect, graphics,
// controls, view groups, masks). While enabled, one is registered with the
// canvas under its object, and the canvas rebuilds its cached tree whenever
// one comes or goes; so subclasses must not override OnEnable or OnDisable.
class UiComponent : public Component {
public:
    UiCanvas& canvas() const;

protected:
    void OnEnable() final;
    void OnDisable() final;
    // Records this component in its element's node of the cached tree.
    virtual void DescribeTo(UiNode& node) = 0;

private:
    friend class UiCanvas;
};

}  // namespace tw
