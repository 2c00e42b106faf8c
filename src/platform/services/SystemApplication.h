#pragma once
// The desktop host. OpenUrl starts the system's opener (xdg-open) with
// posix_spawnp: the opener and the address are the whole argument list, with
// no shell in between, so nothing in an address is ever interpreted. Only
// addresses IsOpenableAddress accepts are opened. Keep-awake, the frame rate
// and a quit request are kept for the client to read and act on.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/Application.h"

namespace tw {

class SystemApplication final : public Application {
public:
    SystemApplication();
    // `opener` is looked up on PATH when it has no slash.
    explicit SystemApplication(std::string opener);
    ~SystemApplication() override;
    SystemApplication(const SystemApplication&) = delete;
    SystemApplication& operator=(const SystemApplication&) = delete;

    bool OpenUrl(const std::string& url) override;
    void SetKeepScreenOn(bool keepOn) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    int TargetFrameRate() const override;
    void Quit() override;

    bool KeepScreenOn() const;
    bool QuitRequested() const;

private:
    // Collects openers that have ended, so none lingers as a zombie.
    void ReapFinished();

    std::string opener_;
    std::vector<pid_t> openers_;
    bool keepScreenOn_ = false;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
};

}  // namespace tw
