/*
 * Requests are stored in public fields and not acted on. An address goes to the opened or the
 * refused list by the shared address rule, and the caller gets that same verdict.
 */
#include "platform/services/RecordingApplication.h"

#include "platform/services/OutsideAddress.h"

namespace tw {

bool RecordingApplication::OpenUrl(const std::string& url) {
    const bool openable = IsOpenableAddress(url);
    (openable ? openedUrls : refusedUrls).push_back(url);
    return openable;
}

void RecordingApplication::SetKeepScreenOn(bool keepOn) { keepScreenOn = keepOn; }

void RecordingApplication::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int RecordingApplication::TargetFrameRate() const { return targetFrameRate; }

void RecordingApplication::Quit() { ++quitCalls; }

}  // namespace tw
