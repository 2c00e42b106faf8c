#pragma once
// Builds one panel from its layout (data/ui/panel_*.json) as every panel is
// built: its layer (named "panel_<field>" after the window manager's field),
// a hidden view group on the layer's root, the animator of its kind (moving
// "content", and for a full-screen panel "toppanel"), the panel component,
// and "button_close" wired to the panel's close operation (where its catalogue
// row has one). The panel's own
// wiring then finds its elements through ui() while the scene is being built.
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "scenes/UiLayoutBuilder.h"
#include "ui/UiPanelCatalogue.h"

namespace tw {

class Scene;

class PanelBuilder {
public:
    PanelBuilder(Scene& scene, const UiLayout& layout, const UiPanelRow& row)
        : ui_(scene, layout), row_(row) {}

    template <class P>
    P& Build() {
        GameObject& root = BuildLayer();
        P& panel = root.AddComponent<P>();
        if (row_.closeButton) WireClose(panel);
        return panel;
    }
    const UiLayoutBuilder& ui() const { return ui_; }

    // The layer name a panel's layout must carry.
    static std::string LayerName(const UiPanelRow& row);

private:
    GameObject& BuildLayer();
    void WireClose(Component& panel);

    UiLayoutBuilder ui_;
    const UiPanelRow& row_;
};

}  // namespace tw
