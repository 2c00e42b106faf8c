#pragma once
// Where audio sources post what they want heard. One per process, shared by
// every scene; the engine makes no sound. The desktop client switches
// listening on and drains the requests every frame; while nobody listens
// (headless runs) requests are dropped, so nothing piles up.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AudioRequest.h"

namespace tw {

class AudioBus {
public:
    static AudioBus& Instance();

    void SetListening(bool listening);
    bool IsListening() const { return listening_; }
    void Post(AudioRequest request);
    // Hands over the requests posted since the last drain, oldest first.
    std::vector<AudioRequest> Drain();
    const std::vector<AudioRequest>& Pending() const { return pending_; }

    // Mutes a whole group, on top of each source's own mute.
    void SetMuted(AudioGroup group, bool muted);
    bool IsMuted(AudioGroup group) const;
    // Neither the source nor its group is muted.
    bool IsAudible(const AudioRequest& request) const;

    // Seconds a clip lasts at pitch 1, told by whoever knows the sounds; 0 when unknown.
    void SetClipLength(const std::string& clip, float seconds);
    float ClipLength(std::string_view clip) const;

    // Back to a fresh start: not listening, nothing pending, nothing muted, no lengths.
    void Reset();

private:
    std::vector<AudioRequest> pending_;
    std::map<std::string, float, std::less<>> clipLengths_;
    bool listening_ = false;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

}  // namespace tw
