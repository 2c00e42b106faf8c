#pragma once
// Stand-in until the boosters land: only the express-production levels the
// producers read. The scene holds none yet, so producers see level 0.
#include <array>

#include "platform/scene/Component.h"

namespace tw {

class Boosters_Data : public Component {
public:
    static Boosters_Data* Instance() { return instance_; }

    // Chance of an instant work step per booster level.
    float booster_producer_express_profitStep = 0.05f;
    std::array<int, 9> booster_producer_express_lvl{};  // per producer

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    inline static Boosters_Data* instance_ = nullptr;
};

}  // namespace tw
