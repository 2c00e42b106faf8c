#pragma once
// Stand-in until prestige lands: only the flag the save cycle reads.
#include "platform/scene/Component.h"

namespace tw {

class PrestigeController : public Component {
public:
    static PrestigeController* Instance() { return instance_; }

    bool reseting = false;  // a prestige is in progress; blocks the periodic save

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    inline static PrestigeController* instance_ = nullptr;
};

}  // namespace tw
