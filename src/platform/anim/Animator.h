#pragma once
// Plays the clips of one clip set; each clip is a state of the same name.
//
// Playback runs on scaled frame time × speed, in the animator's Update. Each
// frame it poses the tracks at the new time, then fires the events it crossed,
// in time order. An event fires exactly once per crossing: at time 0 in the
// first frame of a state, at the clip's end, again on every loop, and as often
// as one long frame crosses it. An event that starts another state (or stops,
// or disables this one) ends the firing of the old state's events. A looping
// state plays until told otherwise; any other one holds its last pose.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipSet.h"
#include "platform/scene/Component.h"

namespace tw {

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const ClipSet> clips = nullptr) : clips_(std::move(clips)) {}

    void SetClips(std::shared_ptr<const ClipSet> clips);

    // Starts the state from its beginning, also when it is the current one.
    // An unknown state is logged once and changes nothing.
    void Play(const std::string& state);
    // No state any more; the pose stays where it is.
    void Stop();
    const std::string& CurrentState() const { return state_; }  // "" when none
    // A state runs: looping, or not yet at its end.
    bool IsPlaying() const { return playing_; }
    // Played time over the clip's length: the whole part counts finished
    // loops; 1 once a non-looping state has ended.
    float NormalizedTime() const;

    float speed = 1.0f;  // below 0 counts as 0

    // The operation an event of this name calls. The component owning the
    // operation binds it; an event nobody bound is logged once.
    void BindEvent(const std::string& operation, std::function<void()> fn);

    void Update() override;

private:
    void ApplyPose(double time);
    // The objects the tracks of the state move, looked up again after a Play
    // or any change of the hierarchy (an object keeps the name it was made with).
    const std::vector<Transform*>& Targets();
    void FireEvents(double from, double to, bool includeFrom);
    void Fire(const std::string& operation);

    std::shared_ptr<const ClipSet> clips_;
    const AnimationClip* clip_ = nullptr;  // in clips_
    std::string state_;
    double time_ = 0.0;  // seconds played in this state, loops not wrapped
    bool playing_ = false;
    bool fresh_ = false;  // the state has not advanced yet: time 0 is still ahead
    std::uint64_t playSerial_ = 0;
    std::vector<Transform*> targets_;                   // by track; null when not found
    std::uint64_t targetsSerial_ = 0;                   // targets_ are those of this play...
    std::uint64_t targetsVersion_ = ~std::uint64_t{0};  // ...and this hierarchy
    std::map<std::string, std::function<void()>, std::less<>> bindings_;
};

}  // namespace tw
