#pragma once
// The browser's host: an outside address opens in a new tab of the page's
// browser (handed over as a string, never pasted into script), only those
// IsOpenableAddress accepts. Keep-awake, the frame rate and a quit request
// are kept; the page's loop sets its own pace.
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
