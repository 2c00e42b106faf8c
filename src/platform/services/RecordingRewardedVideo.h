#pragma once
// A rewarded-video provider for tests: every call is recorded, and the
// outcome of each load and each show comes from a script (loads succeed and
// shown videos grant their reward when the script is empty). A load answers,
// and every event arrives, at the next Poll, as with a real provider.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RewardedVideo.h"
#include "platform/services/RewardedVideoEvents.h"

namespace tw {

class RecordingRewardedVideo final : public RewardedVideo {
public:
    enum class LoadOutcome { Loads, Fails, NeverAnswers };
    enum class ShowOutcome { Watched, Skipped };

    void Initialize() override;
    void SetListener(Listener listener) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;
    void Poll(float seconds) override;

    std::deque<LoadOutcome> loadScript;
    std::deque<ShowOutcome> showScript;

    int initializeCalls = 0;
    std::vector<std::string> loadRequests;  // ad unit of every Load
    int showCalls = 0;                      // every Show, loaded or not
    int videosShown = 0;

private:
    template <typename Outcome>
    static Outcome Next(std::deque<Outcome>& script, Outcome otherwise);

    RewardedVideoEvents events_;
    bool loaded_ = false;
    std::optional<LoadOutcome> pendingLoad_;
};

}  // namespace tw
