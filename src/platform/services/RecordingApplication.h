#pragma once
#include <string>
#include <vector>

#include "platform/services/Application.h"

namespace tw {

// Records what the game asked of the host; opens nothing. Addresses are
// accepted or refused by the same rule as the real host.
class RecordingApplication final : public Application {
public:
    bool OpenUrl(const std::string& url) override;
    void SetKeepScreenOn(bool keepOn) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    int TargetFrameRate() const override;
    void Quit() override;

    std::vector<std::string> openedUrls;
    std::vector<std::string> refusedUrls;
    bool keepScreenOn = false;
    int targetFrameRate = 60;
    int quitCalls = 0;
};

}  // namespace tw
