#pragma once
#include <functional>
#include <string>

namespace tw {

// A rewarded-video advertising service. Events are delivered on the main
// thread from Poll(), which the program calls once a frame.
class RewardedVideo {
public:
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const std::string& error)> onFailedToLoad;
        std::function<void()> onClosed;
        std::function<void(const std::string& rewardType, double amount)> onEarnedReward;
    };
    virtual ~RewardedVideo() = default;
    virtual void Initialize() = 0;
    virtual void SetListener(Listener listener) = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Seconds until the video showing now ends; 0 while none shows.
    virtual float ShowSecondsLeft() const { return 0.0f; }
    // Advances the service by `seconds` of real time and delivers due events.
    virtual void Poll(float seconds) = 0;
};

}  // namespace tw
