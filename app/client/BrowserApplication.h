#pragma once
// The browser host. An outside address opens in a new tab that gets no hold
// on the game's page (noopener); only addresses IsOpenableAddress accepts are
// opened. The page cannot quit or keep the screen awake by itself: those,
// and the frame rate, are kept as asked.
#include <string>

#include "platform/services/Application.h"

namespace tw {

class BrowserApplication final : public Application {
public:
    bool OpenUrl(const std::string& url) override;
    void SetKeepScreenOn(bool keepOn) override { keepScreenOn_ = keepOn; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const override { return targetFrameRate_; }
    void Quit() override { quitRequested_ = true; }

private:
    bool keepScreenOn_ = false;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
};

}  // namespace tw
