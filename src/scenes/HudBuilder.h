#pragma once
#include "scenes/UiLayout.h"

namespace tw {

class Scene;
class UI_Hud;

// Builds the HUD's layer from its layout (data/ui/hud.json), with a view group
// on its root for the window manager to show and hide it, and wires UI_Hud
// to the elements it names (balances, multiplier, boost strip, investor button,
// the bar of panel buttons, the 30 "coinPopup_<i>" of the gem effect);
// UI_Notice shows the player's notices in "notice" / "text_notice".
class HudBuilder {
public:
    HudBuilder(Scene& scene, const UiLayout& layout) : scene_(scene), layout_(layout) {}
    UI_Hud& Build();

private:
    Scene& scene_;
    const UiLayout& layout_;
};

}  // namespace tw
