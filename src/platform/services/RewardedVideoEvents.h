#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/RewardedVideo.h"

namespace tw {

// The events a rewarded-video provider has raised and not yet delivered. A
// provider queues them as they happen and delivers them from its Poll(), on
// the main thread, in the order raised. A handler may call back into the
// provider (load the next video); what that raises waits for the next Poll.
class RewardedVideoEvents {
public:
    void SetListener(RewardedVideo::Listener listener);

    void Loaded();
    void FailedToLoad(const std::string& error);
    void Closed();
    void EarnedReward(const std::string& rewardType, double amount);

    void Deliver();

private:
    using Event = std::function<void(const RewardedVideo::Listener&)>;

    RewardedVideo::Listener listener_;
    std::vector<Event> pending_;
};

}  // namespace tw
