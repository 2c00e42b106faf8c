#pragma once
#include <string>

namespace tw {

// The host application: outside addresses, sleep, frame rate, quitting.
class Application {
public:
    virtual ~Application() = default;
    // Opens an outside address with the system's opener (never through a shell).
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void SetKeepScreenOn(bool keepOn) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void Quit() = 0;
};

}  // namespace tw
