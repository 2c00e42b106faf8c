#pragma once
// The scene's boosts: the boosters, the ad controller with its rewarded-video
// adapter and the HUD's offer buttons, with their settings. The elite store,
// the reward queue and the welcome-back panel are panels, built with the interface.
#include "boosts/BoostSettings.h"
#include "scenes/UiLayout.h"

namespace tw {

class Scene;

class BoostsBuilder {
public:
    static void Build(Scene& scene, const BoostSettings& settings = {});
    // The settings of the boosts' panels, once the interface is built, and
    // the full-screen stand-in of a playing video over it.
    static void Configure(Scene& scene, const BoostSettings& settings, const UiLayout& videoScreen);
};

}  // namespace tw
