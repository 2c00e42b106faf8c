/*
 * Advances the current state's clock each frame, poses the tracked objects at the new time, then
 * fires the events crossed on the way. Play and Stop both raise playSerial_, which tells Update
 * and FireEvents that a callback changed the state, and tells Targets that its cached objects are
 * out of date. clip_ points into the set held by clips_, so the two must change together. Update
 * goes to sleep when nothing plays, and Play wakes it.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tw {

void Animator::SetClips(std::shared_ptr<const ClipSet> clips) {
    // This must come before the assignment, which may free the old set that clip_ points into.
    Stop();
    clips_ = std::move(clips);
}

void Animator::Play(const std::string& state) {
    const AnimationClip* clip = clips_ != nullptr ? clips_->Find(state) : nullptr;
    if (clip == nullptr) {
        LogOnce("animator of '" + gameObject().name + "': no state '" + state + "'");
        return;
    }
    clip_ = clip;
    state_ = state;
    time_ = 0.0;
    playing_ = true;
    // Makes the first Update include events at time 0, which the crossing test would otherwise
    // count as already fired.
    fresh_ = true;
    ++playSerial_;
    WakeUpdates();
}

void Animator::Stop() {
    clip_ = nullptr;
    state_.clear();
    time_ = 0.0;
    playing_ = false;
    ++playSerial_;
}

float Animator::NormalizedTime() const {
    return clip_ != nullptr ? static_cast<float>(time_ / clip_->length) : 0.0f;
}

void Animator::BindEvent(const std::string& operation, std::function<void()> fn) {
    bindings_[operation] = std::move(fn);
}

void Animator::Update() {
    if (!playing_) {
        SleepUpdates();  // until the next Play
        return;
    }
    const double from = time_;
    double to = from + static_cast<double>(scene().time().deltaTime) * std::max(speed, 0.0f);
    // Stopping exactly at the length shows the end pose, lets events at the end fire, and meets
    // the test that clears playing_ below.
    if (!clip_->loop) to = std::min(to, static_cast<double>(clip_->length));
    time_ = to;
    ApplyPose(to);
    const std::uint64_t serial = playSerial_;
    FireEvents(from, to, std::exchange(fresh_, false));
    // If an event called Play or Stop, playing_ already belongs to the new situation and clip_ may
    // be null, so the serial is compared before clip_ is read.
    if (playSerial_ == serial && !clip_->loop && time_ >= clip_->length) playing_ = false;
}

const std::vector<Transform*>& Animator::Targets() {
    const std::uint64_t version = scene().hierarchyVersion();
    if (targetsSerial_ == playSerial_ && targetsVersion_ == version) return targets_;
    Transform& root = transform();
    targets_.clear();
    // An object that is not found keeps a null entry, so that targets_[i] still matches tracks[i]
    // in ApplyPose.
    for (const AnimationClip::Track& track : clip_->tracks)
        targets_.push_back(track.path.empty() ? &root : root.Find(track.path));
    targetsSerial_ = playSerial_;
    targetsVersion_ = version;
    return targets_;
}

void Animator::ApplyPose(double time) {
    const float t = static_cast<float>(clip_->loop ? clip_->LoopTime(time) : time);
    const std::vector<Transform*>& targets = Targets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const AnimationClip::Track& track = clip_->tracks[i];
        Transform* target = targets[i];
        if (target == nullptr) {
            LogOnce("clip '" + clip_->name + "': no object '" + track.path + "' below '" +
                    gameObject().name + "'");
            continue;
        }
        if (!track.position.empty())
            target->SetLocalPosition(AnimationClip::Sample(track.position, t));
        if (!track.rotation.empty())
            target->SetLocalRotation(EulerDegrees(AnimationClip::Sample(track.rotation, t)));
        if (!track.scale.empty()) target->SetLocalScale(AnimationClip::Sample(track.scale, t));
    }
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
    if (clip_->events.empty()) return;
    const double length = clip_->length;
    // With length 2, a frame from 1.5 to 4.5 visits cycles 0 to 2: an event at 0.5 is skipped in
    // cycle 0, then fires at 2.5 and at 4.5.
    const double firstCycle = clip_->loop ? std::floor(from / length) : 0.0;
    const double lastCycle = clip_->loop ? std::floor(to / length) : 0.0;
    std::shared_ptr<const ClipSet> keep;  // an event may swap the clips
    const std::vector<AnimationClip::Event>& events = clip_->events;
    const std::uint64_t serial = playSerial_;
    for (double cycle = firstCycle; cycle <= lastCycle; cycle += 1.0) {
        const double start = cycle * length;
        // Events are by time, so those crossed in this cycle are a run of them.
        auto event = std::partition_point(events.begin(), events.end(), [&](const auto& e) {
            const double at = start + e.time;
            // A frame covers the times after `from` up to and including `to`. An event exactly at
            // `from` was fired by the frame before, unless the state is fresh.
            return at < from || (at == from && !includeFrom);
        });
        for (; event != events.end() && start + event->time <= to; ++event) {
            // Taken once an event is due, so frames without one skip the copy. It keeps `events`
            // and the operation's name alive if the callback calls SetClips.
            if (!keep) keep = clips_;
            Fire(event->operation);
            if (playSerial_ != serial || !IsActiveAndEnabled()) return;
        }
    }
}

void Animator::Fire(const std::string& operation) {
    const auto it = bindings_.find(operation);
    if (it == bindings_.end()) {
        LogOnce("animator of '" + gameObject().name + "': event '" + operation + "' of '" + state_ +
                "' calls nothing");
        return;
    }
    const std::function<void()> fn = it->second;  // the call may rebind it
    fn();
}

}  // namespace tw
