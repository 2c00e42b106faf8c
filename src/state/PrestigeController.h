#pragma once
// The prestige level and its income multiplier, which every producer's car
// value carries; the prestige itself (the reset and reload) is not built yet.
// Starts before the producers, which compute car value from the multiplier.
#include "platform/scene/Component.h"

namespace tw {

class PrestigeController : public Component {
public:
    static constexpr int ExecutionOrder = -900;

    static PrestigeController* Instance() { return instance_; }

    int prestigeLvl = 0;
    double prestigeMultiplier = 1.0;  // 1 until computed
    bool reseting = false;            // a prestige is in progress; blocks the periodic save

    // The product of the multipliers of levels 0 .. prestigeLvl.
    void CalculatePrestigeMultiplier();

    // The level survives a prestige: no reset handlers.
    void Save();
    void Save_New();
    void Load();
    void Load_New();

    void Awake() override { instance_ = this; }
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static PrestigeController* instance_ = nullptr;
};

}  // namespace tw
