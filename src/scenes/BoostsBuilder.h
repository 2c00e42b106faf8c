#pragma once
// The scene's boosts: the boosters, the ad controller with its rewarded-video
// adapter and the HUD's offer buttons. The elite store, the reward queue and
// the welcome-back panel are panels, built with the interface.
namespace tw {

class Scene;

class BoostsBuilder {
public:
    static void Build(Scene& scene);
};

}  // namespace tw
