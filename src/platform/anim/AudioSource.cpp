/*
 * Turns calls on a source into requests on the AudioBus and keeps its own count of how long the
 * current clip still runs. Request takes a snapshot of the source's settings, so the setters store
 * the new value before they post. Play sets the time left and wakes Update, which counts it down;
 * nothing is reported back from the bus.
 */
#include "platform/anim/AudioSource.h"

#include <cmath>
#include <limits>

#include "platform/anim/AudioBus.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

namespace {

// Ids start at 1, so the default sourceId of 0 in an AudioRequest matches no source.
std::uint64_t NextSourceId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

AudioSource::AudioSource() : sourceId_(NextSourceId()) {}

bool AudioSource::CanPlay(const std::string& what) const {
    if (IsActiveAndEnabled()) return true;
    LogOnce("audio source of '" + gameObject().name + "' is inactive: '" + what + "' not played");
    return false;
}

// A clip of 3 seconds at pitch -1.5 gets 3 / 1.5 = 2 seconds. An unknown clip has length 0, so the
// next counting Update ends it.
void AudioSource::Play() {
    if (!CanPlay(clip)) return;
    AudioRequest request = Request(AudioRequest::Kind::Play);
    request.clip = clip;
    AudioBus::Instance().Post(std::move(request));
    playing_ = true;
    WakeUpdates();
    // A pitch of 0 holds the clip where it is: it never ends.
    remaining_ = pitch_ == 0.0f ? std::numeric_limits<float>::infinity()
                                : AudioBus::Instance().ClipLength(clip) / std::abs(pitch_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!CanPlay(oneShotClip)) return;
    AudioRequest request = Request(AudioRequest::Kind::PlayOneShot);
    request.clip = oneShotClip;
    request.volume *= volumeScale;
    // A one-shot ends by itself even on a looping source. It leaves playing_ and remaining_ alone,
    // so IsPlaying speaks only of the clip started by Play.
    request.loop = false;
    AudioBus::Instance().Post(std::move(request));
}

void AudioSource::Stop() {
    playing_ = false;
    // Posted even when playing_ is false, because one-shots that playing_ does not track may still
    // sound.
    AudioBus::Instance().Post(Request(AudioRequest::Kind::Stop));
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    PostChange();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    PostChange();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    // Update sleeps while the source loops, so without this wake nothing would count the clip down
    // and playing_ would stay true.
    if (!loop) WakeUpdates();
    PostChange();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    PostChange();
}

void AudioSource::Update() {
    if (!playing_ || loop_) {
        SleepUpdates();  // until a clip that ends plays
        return;
    }
    remaining_ -= scene().time().unscaledDeltaTime;
    if (remaining_ <= 0.0f) playing_ = false;
}

void AudioSource::OnDisable() {
    if (playing_) Stop();
}

AudioRequest AudioSource::Request(AudioRequest::Kind kind) const {
    AudioRequest request;
    request.kind = kind;
    request.sourceId = sourceId_;
    request.volume = volume_;
    request.pitch = pitch_;
    request.position = transform().Position();
    request.loop = loop_;
    request.muted = mute_;
    request.group = group;
    return request;
}

void AudioSource::PostChange() { AudioBus::Instance().Post(Request(AudioRequest::Kind::Change)); }

}  // namespace tw
