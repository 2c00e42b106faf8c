#pragma once
// The scene's boosts, rewards and store: the boosters, the ad controller with
// its rewarded-video adapter, the elite store, the reward queue, the
// welcome-back panel and the HUD's offer buttons.
namespace tw {

class Scene;

class BoostsBuilder {
public:
    static void Build(Scene& scene);
};

}  // namespace tw
