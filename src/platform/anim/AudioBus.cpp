/*
 * Queues audio requests for a listener and holds the group mutes and clip lengths that sources and
 * listener share. Muting does not filter Post: muted requests are queued too, and IsAudible gives
 * the answer for each.
 */
#include "platform/anim/AudioBus.h"

#include <utility>

namespace tw {

AudioBus& AudioBus::Instance() {
    static AudioBus bus;
    return bus;
}

void AudioBus::SetListening(bool listening) {
    listening_ = listening;
    if (!listening_) pending_.clear();
}

void AudioBus::Post(AudioRequest request) {
    if (listening_) pending_.push_back(std::move(request));
}

// The exchange leaves an empty queue behind, so no request is handed over twice.
std::vector<AudioRequest> AudioBus::Drain() { return std::exchange(pending_, {}); }

void AudioBus::SetMuted(AudioGroup group, bool muted) {
    (group == AudioGroup::Music ? musicMuted_ : effectsMuted_) = muted;
}

bool AudioBus::IsMuted(AudioGroup group) const {
    return group == AudioGroup::Music ? musicMuted_ : effectsMuted_;
}

bool AudioBus::IsAudible(const AudioRequest& request) const {
    return !request.muted && !IsMuted(request.group);
}

void AudioBus::SetClipLength(const std::string& clip, float seconds) {
    clipLengths_[clip] = seconds;
}

float AudioBus::ClipLength(std::string_view clip) const {
    const auto it = clipLengths_.find(clip);
    return it != clipLengths_.end() ? it->second : 0.0f;
}

// Assigns into the same object, so references from Instance stay valid.
void AudioBus::Reset() { *this = AudioBus(); }

}  // namespace tw
