#pragma once
// Stand-in until the rewarded-video boosts land: only the flag the save cycle
// reads and clears.
#include "platform/scene/Component.h"

namespace tw {

class Ads_Controller : public Component {
public:
    static Ads_Controller* Instance() { return instance_; }

    // A video just closed: the coming return from pause was the video's.
    bool rewardedVideoPauseAfterClose = false;

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    inline static Ads_Controller* instance_ = nullptr;
};

}  // namespace tw
