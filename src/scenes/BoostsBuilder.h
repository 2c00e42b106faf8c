#pragma once
// The scene's boosts: the boosters, the ad controller with its rewarded-video
// adapter and the HUD's offer buttons, with their settings. The elite store,
// the reward queue and the welcome-back panel are panels, built with the interface.
#include "boosts/BoostSettings.h"

namespace tw {

class Scene;

class BoostsBuilder {
public:
    static void Build(Scene& scene, const BoostSettings& settings = {});
};

}  // namespace tw
