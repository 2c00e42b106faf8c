#pragma once
// A sound emitter on an object. Playing posts a request on the AudioBus at the
// object's world position; the client makes the sound.
//
// IsPlaying follows the clip: a looping clip plays until stopped; any other
// for its length on the bus divided by |pitch| (a clip of unknown length is
// over at once), counted in unscaled time as sound is. A source that is not
// active plays nothing, and one that becomes inactive stops.
#include <cstdint>
#include <string>

#include "platform/anim/AudioRequest.h"
#include "platform/scene/Component.h"

namespace tw {

class AudioSource : public Component {
public:
    AudioSource();

    std::string clip;  // what Play plays
    AudioGroup group = AudioGroup::Effects;

    void Play();
    // Plays a clip over whatever the source plays, at volume × volumeScale.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
    // Silences the source's clip and its one-shots.
    void Stop();
    bool IsPlaying() const { return playing_; }

    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    bool loop() const { return loop_; }
    bool mute() const { return mute_; }
    // Each change reaches the sounds already playing.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void SetMute(bool mute);

    std::uint64_t sourceId() const { return sourceId_; }

    void Update() override;
    void OnDisable() override;

private:
    bool CanPlay(const std::string& what) const;
    AudioRequest Request(AudioRequest::Kind kind) const;
    void PostChange();

    std::uint64_t sourceId_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    float remaining_ = 0.0f;  // unscaled seconds left of a clip that does not loop
};

}  // namespace tw
